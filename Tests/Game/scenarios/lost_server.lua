-- The test kills the server at each "ready", and starts a new one at each "refused".

local battle = require "battle_steps"
local harbour = require "harbour_steps"
local player = require "player"

local function loseServerIn(place)
    player.announce("ready in " .. place)
    player.awaitText("Connection lost")
    player.pause(0.5)
    player.screenshot("lost-" .. place:match("%a+$"))
    assert(#host.units() == 0)

    player.tapText("Log in again")
    player.awaitText(_LTParser("str6103"))
    player.screenshot("lost-refused")
    player.announce("refused after " .. place)

    -- The new server does not know the saved login, and asks for a captain.
    player.await("the new server", function() return player.readCue("restarted after " .. place) end)
    player.pause(7) -- for the message to go
    player.tapText("Log in again")
    harbour.nameCaptain()
end

harbour.enlist()
loseServerIn("the hall")

battle.dive("Sunlit Shallows")
battle.fire(-200)
loseServerIn("a battle")

battle.dive("Sunlit Shallows")
battle.winShallows()
