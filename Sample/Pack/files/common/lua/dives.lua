-- Battles against monsters: the list, the way in, and the offers made to a captain who has lost.

Dives = {}

-- In diamonds, as the server charges them.
local REVIVAL_PRICE = 5
local EXTRA_SHOT_PRICE = 1

local chosenIndex

-- The client tells one function of every map that is ready, so each kind of battle says here what is to follow.
local whenMapIsReady

function onMapReady(action)
    whenMapIsReady = action
end

CMapMgr:getSingleton():luaSetSelectorOnLaunchMapFinish(function()
    local action = whenMapIsReady
    whenMapIsReady = nil
    if action then
        action()
    end
end)

function Dives.open()
    Net.sender:send_CopyList(0, 0)
end

local function addCard(window, index)
    local dives = ItemProcessor:getSingleton()
    local id = dives:getcopyListid(index)
    local function enter()
        chosenIndex = index
        Net.sender:send_entercopy(id)
    end

    local card = Ui.panel(window, "window1", 172 + 308 * index, 245, 298, 440)
    Ui.imageButton(card, "img/map" .. dives:getMapIcon(index) .. ".png", 149, 345, enter)
    Ui.label(card, dives:getcopyListName(index), 149, 236, 25, Ui.GOLD)
    Ui.stars(card, dives:getcopyListMapLevel(index), 149, 200, 0.45)
    Ui.paragraph(card, dives:getcopyListdes(index), 149, 132, 32, 17)
    Ui.button(card, "green", "Dive", 149, 44, enter, 0.85):setTag(id)
end

-- The list has come.
function CopyGameListWnd()
    local window = Ui.window("Choose a dive", 960, 485, Ui.closeWindow)
    for index = 0, ItemProcessor:getSingleton():getcopygamenum() - 1 do
        addCard(window, index)
    end
end

-- The monsters have come, and with them all that the battle needs.
function EntercopyCallBack()
    local maps = CMapMgr:getSingleton()
    Ui.clear()
    onMapReady(function() maps:statecopyMap() end)
    maps:getMapScreen(chosenIndex)
end

local function giveUp()
    CMapMgr:getSingleton():releaseObj()
    Results.showDefeat()
end

-- The map is still there. If the server sends the request back, the client takes the battle up again.
local function offer(title, question, answer, request, price)
    local text = ("%s It costs %d of your %d diamonds."):format(question, price, Hero:getSingleton():getEmoney())
    Ui.dialog(title, text, {
        {"red", "Give up", giveUp},
        {"green", answer, function() Net.send(request) end},
    })
end

function defeat_battle_openWnd()
    offer("Sunk!", "Shall the crew raise her and fight on?", "Revive", Message.REVIVE, REVIVAL_PRICE)
end

function defeat_battle_yl_openWnd()
    offer("Out of torpedoes", "Shall the crew load one more?", "Reload", Message.BUY_SHOT, EXTRA_SHOT_PRICE)
end

Net.on(Message.REVIVE, Ui.closeWindow)
Net.on(Message.BUY_SHOT, Ui.closeWindow)
