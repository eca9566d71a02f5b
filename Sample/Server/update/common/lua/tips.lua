-- This file comes with the server's update, and is found before the pack's own tips.lua.

TIPS = {
    "Press on your submarine, pull back and let go to fire.",
    "Drag the handles at the foot of a battle to bend your shot.",
    "A direct hit hurts twice: in passing, and with the blast.",
    "The three items that you pack in your bag go into battle.",
    "The treasure run pays in diamonds, and diamonds raise a sunken boat.",
}
