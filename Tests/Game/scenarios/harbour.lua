local battle = require "battle_steps"
local harbour = require "harbour_steps"
local player = require "player"

local TRIPLE_SHOT, BARRACUDA, EXIT_BUTTON, EXIT_DIALOG = 10003, 1002, 1774, 1775
local hero = Hero:getSingleton()

local function loadout()
    return ItemProcessor:getSingleton():getstprepareInfo()
end

local function tapBeside(text, right, up)
    local x, y = player.centreOf(player.awaitText(text))
    player.tapAt(x + right, y + up)
    player.awaitIdle()
end

harbour.enlist()

-- The purse holds two of them.
harbour.open("shop")
for _ = 1, 3 do
    tapBeside("Triple Shot", -100, -20)
end
assert(harbour.amountOf(TRIPLE_SHOT) == 2 and hero:getMoney() == 0)
player.awaitText("You have too few coins.")
player.pause(7) -- for the message to go
player.screenshot("shop")
harbour.close("Shop")

harbour.open("bag")
player.tap(player.find(harbour.window("Bag"), function(node) return node:getTag() == TRIPLE_SHOT end))
player.screenshot("bag")
tapBeside("Tap a slot", 0, -200)
assert(loadout().tool2id == TRIPLE_SHOT)
harbour.close("Bag")

-- Two wins bring the level that the second submarine asks for.
for _ = 1, 2 do
    harbour.open("dock")
    assert(not player.sees("Take command"))
    harbour.close("Dock")
    battle.dive("Sunlit Shallows")
    battle.winShallows()
    player.screenshot("level-up")
    player.tapText("Continue")
end
harbour.open("dock")
player.screenshot("dock")
player.tapText("Take command")
player.await("the new submarine", function() return loadout().submarineid == BARRACUDA end)
harbour.close("Dock")

harbour.open("dive")
harbour.window("Choose a dive")
player.screenshot("dives")
harbour.close("Choose a dive")

battle.dive("The Sunken Throne")
assert(battle.own().life == 850)
player.screenshot("dive-throne")
player.tap(player.widget(EXIT_BUTTON))
player.screenshot("dive-exit")
local x, y = player.centreOf(player.widget(EXIT_DIALOG))
player.tapAt(x - 122, y - 70)
harbour.awaitHall()
player.pause(0.5)
player.screenshot("hall-tall")
