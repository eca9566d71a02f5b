local battle = require "battle_steps"
local harbour = require "harbour_steps"
local player = require "player"

-- After a battle, so that there is something to tear down.
harbour.enlist()
battle.dive("Sunlit Shallows")
battle.winShallows()
player.tapText("Continue")
player.tapText("Quit")
assert(getRunningScene() == nil, "the game is still running")
