-- The hall, from which everything else is reached.

Hall = {}

-- The client's chat writes its latest lines into the text box at this path of tags.
local HALL_TAG, CHAT_TAG, CHAT_LINES_TAG = 100001, 789, 1
local STATUS_TAG = 10

-- Each button is tagged with its place in this list. The other files are read later, hence the functions.
Hall.BUTTONS = {
    {"dive", function() Dives.open() end},
    {"treasure", function() Treasure.open() end},
    {"duel", function() Duel.open() end},
    {"dock", function() Outfit.openDock() end},
    {"bag", function() Outfit.openBag() end},
    {"shop", function() Outfit.openShop() end},
    {"chat", function() Chat.open() end},
}

local news
local visits = 0

local function addCaptain(parent)
    local hero = Hero:getSingleton()
    local card = Ui.panel(parent, "Tip", 200, Ui.HEIGHT - 66, 370, 108)
    Ui.image(card, "faceicon/" .. hero:getID() % 3 .. ".png", 56, 54)
    Ui.left(Ui.label(card, hero:getName():getData(), 112, 78, 26))
    Ui.left(Ui.label(card, "Level " .. hero:getLeval(), 112, 36, 20, Ui.AQUA))

    local track = Ui.image(card, "img/slider_track.png", 275, 36, 0.75)
    local fill = Ui.left(Ui.image(track, "img/slider_fill.png", 4, 8))
    fill:setScaleX(192 * math.min(1, hero:getcurExp() / hero:getnextMaxExp()))
end

local function addPurse(parent)
    local hero = Hero:getSingleton()
    local purse = Ui.panel(parent, "Tip", Ui.WIDTH - 280, Ui.HEIGHT - 42, 260, 60)
    Ui.amount(purse, "img/coin.png", hero:getMoney(), 34, 30)
    Ui.amount(purse, "img/diamond.png", hero:getEmoney(), 170, 30)
end

local function addSubmarine(parent)
    local items = ItemProcessor:getSingleton()
    local model = items:getSubModeDataInfo(items:getstprepareInfo().submarineid)
    Ui.skeleton(parent, model.face_photo_id:getData(), "stand01", Ui.WIDTH / 2, Ui.HEIGHT / 2 + 10, 1.3)
    Ui.label(parent, Hero:getSingleton():getName():getData(), Ui.WIDTH / 2 + 6, Ui.HEIGHT / 2 - 62, 20, Ui.NAVY)
end

local function addBoard(parent)
    local board = Ui.panel(parent, "Tip3", Ui.WIDTH - 155, Ui.HEIGHT - 200, 280, 220)
    if news then
        Ui.label(board, news.title, 140, 192, 20, Ui.GOLD)
        Ui.paragraph(board, news.text, 140, 140, 30, 17)
    end
    Ui.paragraph(board, "Tip: " .. TIPS[visits % #TIPS + 1], 140, 56, 30, 17, Ui.AQUA)
end

local function addChatLines(hall)
    local strip = Ui.panel(hall, "window5", 170, Ui.HEIGHT - 190, 310, 116)
    strip:setTag(CHAT_TAG)
    local lines = KXTextBox:boxWithWidthHeightFont(286, 96, getDefaultFontName(), 16)
    lines:setPosition(12, 10)
    lines:addLine("Tap CHAT to hail other captains.")
    strip:addChild(lines, 0, CHAT_LINES_TAG)
end

local function addButtons(hall)
    local step = math.min(142, Ui.WIDTH / #Hall.BUTTONS)
    for i, entry in ipairs(Hall.BUTTONS) do
        local x = Ui.WIDTH / 2 + (i - (#Hall.BUTTONS + 1) / 2) * step
        Ui.imageButton(hall, "img/hall_" .. entry[1] .. ".png", x, 84, entry[2]):setTag(i)
    end
    Ui.button(hall, "red", "Quit", Ui.WIDTH - 78, Ui.HEIGHT - 42, exitGame, 0.6)
end

-- Redraws all that can change while the hall is open.
function Hall.refresh()
    local hall = Ui.root():getChildByTag(HALL_TAG)
    if not hall then
        return
    end
    hall:removeChildByTag(STATUS_TAG, true)
    local status = KXNode:node()
    hall:addChild(status, 0, STATUS_TAG)
    addSubmarine(status)
    addCaptain(status)
    addPurse(status)
    addBoard(status)
end

function Hall.open()
    local hall = Ui.screen()
    hall:setTag(HALL_TAG)
    addChatLines(hall)
    addButtons(hall)
    Hall.refresh()
    visits = visits + 1
    playBackgroundMusic("hall.mp3")
end

function Announcement_AnnouncementWindow()
    news = {title = Net.receiver:getAnnouncementTitle():getData(), text = Net.receiver:getAnnouncementStr():getData()}
    Hall.refresh()
end

-- A battle was left by its exit button.
openGameScreen_Wnd = Hall.open

-- The purse, the level or the submarine has changed.
updateGameScreen = Hall.refresh
refreshCurrencyInfo = Hall.refresh
GameScreen_UpIcon = Hall.refresh
