-- Fighting.

local harbour = require "harbour_steps"
local player = require "player"
local battle = {}

local DIALOGUE, TURN_PANEL, EDITOR_PANEL, EDITOR = 54323, 9223, 14100, 14102

function battle.own()
    for _, unit in ipairs(host.units()) do
        if unit.own then
            return unit
        end
    end
end

-- Every unit's life, in a form that can be compared.
function battle.lives()
    local lives = {}
    for _, unit in ipairs(host.units()) do
        lives[#lives + 1] = unit.id .. "=" .. unit.life
    end
    table.sort(lives)
    return table.concat(lives, " ")
end

-- Reads a dialogue and taps it away.
function battle.hearOut(screenshot)
    player.await("a dialogue", function() return player.widget(DIALOGUE) end)
    player.pause(0.5)
    if screenshot then
        player.screenshot(screenshot)
    end
    player.tapAt(HALF_WIN_WIDTH, HALF_WIN_HEIGHT)
end

function battle.isOwnTurn()
    return player.widget(TURN_PANEL)
end

-- The slots of the three packed items.
function battle.tool(slot)
    return player.widget(TURN_PANEL, slot, slot)
end

function battle.dive(name)
    harbour.open("dive")
    local card = tolua.cast(player.awaitText(name):getParent(), "KXNode")
    player.awaitIdle()
    player.tap(tolua.cast(card:getChildren():at(0), "KXNode"))
    battle.hearOut("dive-" .. name:match("%a+$"):lower() .. "-opening")
    player.await("the first turn", battle.isOwnTurn)
    player.pause(1)
end

-- Raises all three handles of the shot's curve.
function battle.bend(up)
    local editor = player.widget(EDITOR_PANEL, EDITOR)
    local x, y = player.centreOf(editor)
    for _, share in ipairs({-0.25, 0.1, 0.42}) do
        player.drag(x + share * editor:getContentSize().width, y, 0, up)
    end
end

-- A pull of 200 has full power; a negative one fires to the left.
function battle.fire(pull, beforeRelease)
    local own = battle.own()
    player.drag(own.x, own.y, -pull, 0, beforeRelease)
end

-- After a shot: true at the player's next turn, false when a window with that title ends the battle.
function battle.goesOn(title)
    player.pause(1)
    player.await("a turn or the end", function() return battle.isOwnTurn() or player.sees(title) end)
    player.pause(1)
    return not player.sees(title)
end

-- The first dive: the puffer lies straight ahead, the jelly further and higher.
function battle.winShallows()
    battle.fire(110)
    assert(battle.goesOn("Dive complete"))
    battle.bend(9)
    for _ = 1, 4 do
        battle.fire(165)
        if not battle.goesOn("Dive complete") then
            return
        end
    end
    error("the dive was not won: " .. battle.lives())
end

return battle
