local battle = require "battle_steps"
local harbour = require "harbour_steps"
local player = require "player"

local function picture(name)
    return player.readFile(player.snapshot(name))
end

harbour.enlist()
battle.dive("Sunlit Shallows")
local lives = battle.lives()
battle.fire(-200)
player.pause(1.3)

local before = picture("interruption-before")
host.background(true)
host.step(120)
host.recreateContext()
host.background(false)
assert(picture("interruption-after") == before, "the battle looks different")

assert(battle.goesOn("Dive complete"))
assert(battle.lives() ~= lives, "the monsters have not had their turn")
battle.winShallows()
