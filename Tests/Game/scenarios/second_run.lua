local battle = require "battle_steps"
local harbour = require "harbour_steps"
local player = require "player"

local PEARL, REPAIR_KIT = 40001, 10001
local hero = Hero:getSingleton()

-- Without a touch.
harbour.awaitScripts()
harbour.awaitHall()
assert(player.sees(player.name))

local coins = hero:getMoney()
battle.dive("Sunlit Shallows")
player.screenshot("dive-turn")
battle.winShallows()
player.screenshot("dive-won")
assert(player.sees("Pearl") and player.sees("+" .. hero:getMoney() - coins))
player.tapText("Continue")
assert(harbour.amountOf(PEARL) == 1)

-- A captain who fires backwards is sunk, repair kit or not.
battle.dive("Wreckers' Reef")
local fullLife = battle.own().life
local kits = harbour.amountOf(REPAIR_KIT)
battle.fire(-200)
assert(battle.goesOn("Sunk!"))
local damaged = battle.own().life
player.tap(battle.tool(1))
player.await("the kit to be used up", function() return harbour.amountOf(REPAIR_KIT) == kits - 1 end)
player.pause(2)
assert(damaged < battle.own().life)
player.screenshot("dive-reef")
repeat
    battle.fire(-200)
until not battle.goesOn("Sunk!")
player.screenshot("dive-sunk")

local diamonds = hero:getEmoney()
player.tapText("Revive")
player.await("the turn after the revival", battle.isOwnTurn)
assert(battle.own().life == fullLife and hero:getEmoney() == diamonds - 5)
player.pause(1)
battle.fire(-200)
assert(battle.goesOn("Sunk!"))
