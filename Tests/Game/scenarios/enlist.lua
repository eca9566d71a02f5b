require("harbour_steps").enlist()
