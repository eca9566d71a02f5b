-- One captain against another.

Duel = {}

local function stopWaiting()
    Net.sender:send_pvp_1v1_end()
    Ui.closeWindow()
end

function Duel.open()
    Ui.dialog("Waiting for a rival", "The duel begins when another captain taps Duel. "
        .. "Alone? Start the game a second time, and be your own rival.", {{"blue", "Cancel", stopWaiting}})
    Net.sender:send_pvp_1v1_match()
end

-- A rival is found. The server opens the first turn once both are ready.
function pvp1v1_pkbattleInfo()
    Ui.clear()
    onMapReady(function()
        BattleMge:getSingleton():setsubattackmoveTip(1) -- lets the turn's clock run
        Net.sender:send_pvp_1v1_ready()
    end)
    CMapMgr:getSingleton():getPvP_1v1_MapScreen()
    playBackgroundMusic("blackmusic.mp3")
end

-- The client shows the rival's phrases only once a script has asked for that message.
Net.on(Message.DUEL_PHRASE, function() end)
