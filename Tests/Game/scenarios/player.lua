-- A player's eyes and fingers, shared by the scenarios. It changes the game only by touching and typing.

local player = {name = os.getenv("PLAYER")}

local FRAMES_PER_SECOND = 60
local PATIENCE = 60

host.rasterise(false)

-- Of this very frame. Gives the file's path.
function player.snapshot(name)
    local path = os.getenv("SCREENSHOT_DIR") .. "/" .. name .. ".png"
    host.screenshot(path)
    return path
end

-- For a person to look at: skeletons appear one a frame, and get a moment for it.
function player.screenshot(name)
    host.step(6)
    player.snapshot(name)
end

local function giveUp(what)
    local picture = player.snapshot("failure-" .. os.getenv("SCENARIO") .. "-" .. player.name)
    error("gave up waiting for " .. what .. "; see " .. picture, 3)
end

-- Waiting

function player.pause(seconds)
    host.step(seconds * FRAMES_PER_SECOND)
end

-- Gives what `test` gave. The game is hurried along, unless `speed` says otherwise: some of its time limits also hold
-- for what other threads and processes do.
function player.await(what, test, speed)
    local result
    host.await(function()
        host.step((speed or 20) - 1)
        result = test()
        return result
    end, PATIENCE)
    return result or giveUp(what)
end

-- Seeing

-- The topmost visible widget at or below `node` that passes the test.
function player.find(node, test)
    if not node:isVisible() then
        return nil
    end
    local children = node:getChildren()
    for index = children:count() - 1, 0, -1 do
        local found = player.find(tolua.cast(children:at(index), "KXNode"), test)
        if found then
            return found
        end
    end
    return test(node) and node or nil
end

local function root()
    return getRunningScene() and getRunningScene():getUINode()
end

-- The topmost visible label with that text.
function player.sees(text)
    return root() and player.find(root(), function(node)
        local label = KXTypeCast:castNodeToLabel(node)
        return label and label:getText() == text
    end)
end

function player.awaitText(text)
    return player.await('"' .. text .. '"', function() return player.sees(text) end)
end

-- The visible widget at the end of a path of tags.
function player.widget(...)
    local node = root()
    for _, tag in ipairs({...}) do
        node = node and node:getChildByTag(tag)
    end
    return node and node:isVisible() and node or nil
end

-- Touching

function player.tapAt(x, y)
    host.touch("down", x, y)
    host.step(2)
    host.touch("up", x, y)
    host.step(2)
end

function player.centreOf(node)
    local size = node:getContentSize()
    local centre = node:convertToWorldSpace(Point(size.width / 2, size.height / 2))
    return centre.x, centre.y
end

function player.tap(node)
    player.tapAt(player.centreOf(node))
end

-- The busy indicator, which takes all touches, lies in the scene itself.
function player.awaitIdle()
    player.await("the busy indicator", function() return not KXActivityIndicator:getSingleton():getParent() end, 1)
end

function player.tapText(text)
    player.awaitText(text)
    player.awaitIdle()
    player.tap(player.sees(text))
end

-- `beforeRelease` runs with the finger still down.
function player.drag(x, y, right, up, beforeRelease)
    host.touch("down", x, y)
    for move = 1, 10 do
        host.step(1)
        host.touch("move", x + right * move / 10, y + up * move / 10)
    end
    if beforeRelease then
        beforeRelease()
    end
    host.touch("up", x + right, y + up)
    host.step(1)
end

-- Between processes: one leaves a note, and the other waits for it.

local function cuePath(name)
    return os.getenv("CUE_DIR") .. "/" .. name
end

function player.readFile(path)
    local file = io.open(path, "rb")
    local text = file and file:read("*a")
    return file and file:close() and text
end

function player.cue(name, text)
    local file = assert(io.open(cuePath(name .. ".part"), "w"))
    file:write(text or "")
    file:close()
    assert(os.rename(cuePath(name .. ".part"), cuePath(name)))
end

function player.readCue(name)
    return player.readFile(cuePath(name))
end

-- For the test that runs us.
function player.announce(text)
    io.stderr:write(text, "\n")
end

return player
