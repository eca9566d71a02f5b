-- The hall shows one of these at each visit. The server's update brings a longer list.

TIPS = {
    "Press on your submarine, pull back and let go to fire.",
}
