-- Getting into the game, and about in its hall.

local player = require "player"
local harbour = {}

local HALL = 100001

function harbour.awaitHall()
    player.await("the hall", function() return player.widget(HALL) end)
    player.awaitIdle()
end

function harbour.open(name)
    for tag, button in ipairs(Hall.BUTTONS) do
        if button[1] == name then
            return player.tap(player.widget(HALL, tag))
        end
    end
    error("the hall has no button " .. name)
end

-- The script's one window, once it has this title.
function harbour.window(title)
    local window = player.awaitText(title):getParent()
    player.awaitIdle()
    return tolua.cast(window, "KXNode")
end

function harbour.close(title)
    player.tap(harbour.window(title):getChildByTag(Ui.CLOSE_TAG))
    assert(not player.sees(title))
end

-- The updater does not wait long for the server, so it is not hurried much.
function harbour.awaitScripts()
    player.await("the scripts", function() return Hall end, 2)
end

-- Replaces the name that the server suggests.
function harbour.nameCaptain(beforeAnswering)
    local form = tolua.cast(player.awaitText("What shall we call you, Captain?"):getParent(), "KXNode")
    local function asEdit(node)
        return KXTypeCast:castNodeToEdit(node)
    end
    local field = asEdit(player.find(form, asEdit))
    player.await("a suggested name", function() return field:getCharCount() > 0 end)
    player.tap(field)
    host.type(("\b"):rep(20) .. player.name)
    if beforeAnswering then
        beforeAnswering()
    end
    player.tapText("That's me")
    harbour.awaitHall()
    assert(player.sees(player.name))
end

-- The shortest way from a fresh installation to the hall.
function harbour.enlist()
    harbour.awaitScripts()
    player.tapText("Skip the lesson")
    player.tapText("Coral Harbour")
    harbour.nameCaptain()
end

function harbour.amountOf(item)
    local owned = ItemProcessor:getSingleton():getItem(item)
    return owned and owned:getAmount() or 0
end

return harbour
