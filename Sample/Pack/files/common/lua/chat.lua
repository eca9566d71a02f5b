-- The chat window is the client's own. The scripts connect it, open it, and answer its questions.

Chat = {}

local SIGN_IN = 2101
local WINDOW_TAG, FRIENDS_TAG = 9000, 9304

-- Chat travels on the second channel, which has no login: its first line carries the game server's ticket.
function Chat.join(address, port, ticket)
    setTcpAddress(address, port, function(connected)
        if connected == 1 then
            ChatProcessor:getSingleton():sendTalkPacket(SIGN_IN, KXString(ticket), KXString(""), KXString(""))
        end
    end)
end

function Chat.open()
    onOpenClickChat(0, getRunningScene())
    -- The window may be narrower than the screen.
    local shade = Ui.shade()
    shade:setContentSize(Size(3 * Ui.WIDTH, 3 * Ui.HEIGHT))
    shade:setPosition(-Ui.WIDTH, -Ui.HEIGHT)
    getCurentSceneWindow(WINDOW_TAG):addChild(shade, -1)
end

-- In a chat line, k, l or m and some digits stand for a title, an achievement or a partner. The client hands over the
-- digits and takes back the text to show. This game has none of the three, so "10 km2" stays as it is.
local function keepCode(letter)
    return function()
        local exchange = LuaReCall:getSingleton()
        exchange:setText(letter .. exchange:getszText())
    end
end

titleAnalytic = keepCode("k")
achievementAnalytic = keepCode("l")
partnerAnalytic = keepCode("m")

-- The window has opened an empty list of friends for the scripts to fill.
function chatopenTalkToFriend()
    getCurentSceneWindow(WINDOW_TAG):removeChildByTag(FRIENDS_TAG, true)
    showMessage("This game keeps no list of friends. Tap a name to whisper.")
end
