-- Run by two clients at once, as Alpha and Bravo.

local battle = require "battle_steps"
local harbour = require "harbour_steps"
local player = require "player"

local CHAT_WINDOW, CHAT_INPUT, WORLD_LINES, CLOSE_BUTTON = 9000, "22-21-7", 9200, 5918742
local HALL_LINES, WAITING_STRIP = {100001, 789, 1}, 9224
local rival = player.name == "Alpha" and "Bravo" or "Alpha"

-- Waits until the rival is at the same point, and gives what it has to say there. No frame runs meanwhile, so that
-- the clock of a turn does not run out on the faster of the two.
local function meet(point, text)
    player.cue(player.name .. "-" .. point, text)
    local deadline = host.clock() + 120
    while host.clock() < deadline do
        local answer = player.readCue(rival .. "-" .. point)
        if answer then
            return answer
        end
        os.execute("sleep 0.02")
    end
    error(rival .. " has not come to " .. point)
end

local function chatLines()
    local box = getCurentSceneWindow(CHAT_WINDOW):getChildByTag(WORLD_LINES)
    return KXTypeCast:castNodeToTextBox(box):getText()
end

harbour.enlist()
player.await("the chat's welcome", function()
    return KXTypeCast:castNodeToTextBox(player.widget(unpack(HALL_LINES))):getText():find(player.name)
end)
harbour.open("chat")
player.pause(1)
meet("chat")
player.tap(KXFunction:getUiNodeByIdlistAndParent(CHAT_INPUT, getCurentSceneWindow(CHAT_WINDOW)))
host.type("Ahoy from " .. player.name .. "\n")
player.await("the rival's greeting", function() return chatLines():find("Ahoy from " .. rival) end)
player.pause(0.5)
player.screenshot("chat-" .. player.name)
player.tap(getCurentSceneWindow(CHAT_WINDOW):getChildByTag(CLOSE_BUTTON))
player.pause(1)
assert(not ChatProcessor:getSingleton():isChating())
player.screenshot("hall-" .. player.name)

-- Who asks first has the first turn, and the left side.
if player.name == "Alpha" then
    harbour.open("duel")
    player.awaitIdle()
    player.screenshot("duel-waiting")
    meet("queue")
else
    meet("queue")
    harbour.open("duel")
end

local function isOver()
    return player.sees("Continue")
end

local PULL = player.name == "Alpha" and 128 or -128
local REPAIR_KIT, TWIN_SHOT = 1, 2
-- The slot of the item that is used before the shot, by turn.
local TOOLS = {[2] = TWIN_SHOT, [3] = REPAIR_KIT}

local function attack(turn)
    if TOOLS[turn] then
        player.tap(battle.tool(TOOLS[turn]))
        player.await("the item", function() return not battle.tool(TOOLS[turn]) end, 1)
    end
    player.screenshot("duel-" .. player.name)
    battle.fire(PULL)
    player.pause(8)
end

local attacking = player.name == "Alpha"
local previous
player.await("the arena", function() return #host.units() == 2 end)

for turn = 1, math.huge do
    -- The watcher stands still until the shot has landed, so it does not matter which process is the faster.
    if attacking then
        player.await("the turn", function() return battle.isOwnTurn() or isOver() end)
    else
        player.await("the rival's turn", function() return player.widget(WAITING_STRIP) or isOver() end)
    end
    if isOver() then
        break
    end
    player.pause(1)
    local lives = battle.lives()
    assert(lives == meet("turn" .. turn, lives), "the other client does not see " .. lives)
    assert(lives ~= previous, "a shot has missed")
    previous = lives

    if attacking then
        attack(turn)
    end
    meet("shot" .. turn)
    if not attacking then
        player.await("the replay", function() return battle.lives() ~= lives or isOver() end, 2)
    end
    attacking = not attacking
end

-- The last to fire has won.
player.screenshot("duel-result-" .. player.name)
assert((player.sees("You have beaten " .. rival .. ".") == nil) == attacking)
meet("end")
