-- The few widgets that every screen is made of. Each is centred on (x, y), in points from its parent's lower left.

Ui = {
    WIDTH = getScreenWidth(),
    HEIGHT = getScreenHeight(),
    CLOSE_TAG = 5001,

    WHITE = ColorRGBA(234, 252, 255),
    GOLD = ColorRGBA(255, 208, 69),
    AQUA = ColorRGBA(127, 233, 236),
    NAVY = ColorRGBA(14, 58, 102),
    GREY = ColorRGBA(147, 171, 196),
}

local WINDOW_TAG = 5000
local WINDOW_Z = 100
local TITLE_BAR = 74
local SHADE = ColorRGBA(4, 14, 32, 170)

local function resource(name)
    return _RES("", name):getData()
end

local function place(parent, node, x, y)
    node:setAnchorPoint(Point(0.5, 0.5))
    node:setPosition(x, y)
    parent:addChild(node)
    return node
end

-- Makes x the widget's left edge.
function Ui.left(node)
    node:setAnchorPoint(Point(0, 0.5))
    return node
end

-- An invisible box to put things in.
function Ui.group(parent, x, y, width, height)
    local group = KXNode:node()
    group:setContentSize(Size(width, height))
    return place(parent, group, x, y)
end

function Ui.image(parent, name, x, y, scale)
    local image = KXImage:imageWithFile(resource(name))
    image:setScale(scale or 1)
    return place(parent, image, x, y)
end

function Ui.skeleton(parent, name, movement, x, y, scale)
    local skeleton = KXArmatureNode:createWithJsonFile(name)
    skeleton:playWithName(movement)
    skeleton:setScale(scale or 1)
    return place(parent, skeleton, x, y)
end

function Ui.label(parent, text, x, y, size, colour)
    local label = KXLabel:labelWithStringFont(text, getDefaultFontName(), size or 22)
    label:setColor(colour or Ui.WHITE)
    return place(parent, label, x, y)
end

-- Centred lines of at most `columns` letters.
function Ui.paragraph(parent, text, x, y, columns, size, colour)
    local lines = {}
    for word in text:gmatch("%S+") do
        if #lines > 0 and #lines[#lines] + #word < columns then
            lines[#lines] = lines[#lines] .. " " .. word
        else
            lines[#lines + 1] = word
        end
    end
    for i, line in ipairs(lines) do
        Ui.label(parent, line, x, y - (i - (#lines + 1) / 2) * size * 1.35, size, colour)
    end
end

-- `skin` names a frame in kernal/.
function Ui.panel(parent, skin, x, y, width, height)
    local panel = KXDragNode:node()
    panel:setContentSize(Size(width, height))
    panel:setFrameWithFile(resource("kernal/" .. skin .. ".png"), resource("kernal/" .. skin .. ".ini"))
    panel:setFrameVisibled(true)
    return place(parent, panel, x, y)
end

function Ui.imageButton(parent, name, x, y, onClick)
    local button = KXButton:button()
    button:setBackgroundImage(resource(name))
    button:setTouchForce(true)
    button:luaSetSelectorOnClicked(function() onClick() end)
    return place(parent, button, x, y)
end

-- `colour` is "green", "blue" or "red".
function Ui.button(parent, colour, text, x, y, onClick, scale)
    local button = Ui.imageButton(parent, "img/button_" .. colour .. ".png", x, y, onClick)
    button:setSelectedImage(resource("img/button_" .. colour .. "_down.png"))
    button:setScale(scale or 1)
    local size = button:getContentSize()
    Ui.label(button, text, size.width / 2, size.height / 2 + 1, 27)
    return button
end

-- An icon and a number, side by side.
function Ui.amount(parent, icon, amount, x, y)
    Ui.image(parent, icon, x, y)
    Ui.left(Ui.label(parent, tostring(amount), x + 24, y, 24, Ui.GOLD))
end

function Ui.stars(parent, earned, x, y, scale)
    for i = 1, 3 do
        Ui.image(parent, i <= earned and "img/star.png" or "img/star_empty.png", x + (i - 2) * 76 * scale, y, scale)
    end
end

-- Screens and windows. The battle's own display shares this root, and empties it when the battle ends.

function Ui.root()
    return CMapMgr:getSingleton():getGameScene():getUINode()
end

function Ui.clear()
    removeAllWindwoController()
    Ui.root():removeAllChildrenWithCleanup(true)
end

-- Replaces everything with the sea.
function Ui.screen()
    Ui.clear()
    local screen = Ui.group(Ui.root(), Ui.WIDTH / 2, Ui.HEIGHT / 2, Ui.WIDTH, Ui.HEIGHT)
    local sea = Ui.image(screen, "img/hall.jpg", Ui.WIDTH / 2, 0)
    sea:setAnchorPoint(Point(0.5, 0))
    sea:setScale(math.max(1, Ui.WIDTH / sea:getContentSize().width))
    return screen
end

-- Darkens what lies behind it, and keeps touches from it.
function Ui.shade()
    local shade = KXDragNode:node()
    shade:setBackgroundColor(SHADE)
    shade:setDragEnabled(true)
    return shade
end

function Ui.closeWindow()
    Ui.root():removeChildByTag(WINDOW_TAG, true)
end

-- The one open window. Its title bar comes on top of `height`, with a close button if `onClose` is given.
function Ui.window(title, width, height, onClose)
    Ui.closeWindow()
    local cover = Ui.shade()
    Ui.root():addChild(cover, WINDOW_Z, WINDOW_TAG)

    local window = Ui.panel(cover, "Window", Ui.WIDTH / 2, Ui.HEIGHT / 2, width, height + TITLE_BAR)
    window:setScale(math.min(1, Ui.WIDTH / width))
    Ui.label(window, title, width / 2, height + 34, 32, Ui.GOLD)
    if onClose then
        Ui.imageButton(window, "img/Btn2110.png", width - 40, height + 35, onClose):setTag(Ui.CLOSE_TAG)
    end
    return window
end

-- A window with a text and a row of buttons, each given as {colour, text, onClick}.
function Ui.dialog(title, text, buttons)
    local window = Ui.window(title, 600, 255)
    Ui.paragraph(window, text, 300, 178, 46, 23)
    for i, button in ipairs(buttons) do
        Ui.button(window, button[1], button[2], 300 + (i - (#buttons + 1) / 2) * 250, 62, button[3])
    end
end
