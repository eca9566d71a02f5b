-- The treasure run. The server's answer carries its terms, and the client does the rest.

Treasure = {}

function Treasure.open()
    Ui.dialog("Treasure run", "Tap the water to fire at gold and chests before the time is up. "
        .. "Once a run, tap Raid and sweep the screen.", {
        {"blue", "Back", Ui.closeWindow},
        {"green", "Start", function() Net.send(Message.TREASURE_RUN) end},
    })
end

-- The run is about to load its map.
colseAllBattlWnd = Ui.clear
