local harbour = require "harbour_steps"
local player = require "player"

local HUD_BAR, RAID_BUTTON = 1202, {100, 100}
local hero = Hero:getSingleton()

harbour.enlist()
local coins, diamonds = hero:getMoney(), hero:getEmoney()
harbour.open("treasure")
player.screenshot("treasure-rules")
player.tapText("Start")
player.await("the run", function() return player.widget(HUD_BAR) end)

for shot = 1, 16 do
    player.pause(0.6)
    player.tapAt(2 * HALF_WIN_WIDTH - 250, 150 + shot % 4 * 110)
end
player.pause(0.2)
player.screenshot("treasure-run")

player.tapAt(unpack(RAID_BUTTON))
for sweep = 1, 24 do
    player.drag(200, 100 + sweep % 8 * 60, 800, 0)
end
player.screenshot("treasure-raid")

player.awaitText("The hold is heavy, Captain.")
player.screenshot("treasure-reward")
assert(hero:getMoney() > coins and player.sees("+" .. hero:getMoney() - coins))
assert(hero:getEmoney() > diamonds, "the raid has broken no chests")
player.tapText("Continue")
harbour.awaitHall()
