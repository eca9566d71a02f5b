-- From the title to the hall: the first battle, the account, the server, the captain's name. Also the way back in
-- after a lost connection. The global functions are called by the client.

local MIDDLE = Ui.WIDTH / 2

local automatic = false
local nameField

local function lastServer()
    return TableParser:getSingleton():getcurServerinfo():getData()
end

local function titleScreen()
    local screen = Ui.screen()
    Ui.image(screen, "img/title.png", MIDDLE, Ui.HEIGHT - 120)
    return screen
end

-- The server makes a new account for the id 0, and for a saved login that it does not know.
local function logIn()
    local id, password = Net.sender:getLocalUidAndPassword(0, "")
    Net.sender:send_isexist_account(id, id == 0 and "0" or password)
end

local function startFirstBattle()
    Ui.clear()
    Novicebattle:getSingleton():MapCreation()
end

local function showTitle(offerFirstBattle)
    local screen = titleScreen()
    Ui.skeleton(screen, "sub_001", "stand01", MIDDLE, Ui.HEIGHT / 2, 1.2)
    if offerFirstBattle then
        Ui.button(screen, "green", "Set sail", MIDDLE - 125, 130, startFirstBattle)
        Ui.button(screen, "blue", "Skip the lesson", MIDDLE + 125, 130, logIn)
    else
        Ui.button(screen, "green", "Log in", MIDDLE, 130, logIn)
    end
end

function login_setautologing()
    automatic = true
end

function loginInterface_setnotAutologin()
    automatic = false
end

-- After the update, or on a first run after the story.
function login_openWnd()
    local firstRun = lastServer() == ""
    showTitle(firstRun)
    playBackgroundMusic("hall.mp3")
    if automatic and not firstRun then
        logIn()
    end
end

-- The first battle is won.
function openloginInterfaceServerList()
    showTitle(false)
    playBackgroundMusic("hall.mp3")
    logIn()
end

-- The server list has come.
function EnterGameNode_openWnd()
    local count = Net.receiver:getserverlistSize()
    local height = 90 + 80 * count
    local list = Ui.panel(titleScreen(), "Tip", MIDDLE, Ui.HEIGHT / 2 - 40, 420, height)
    Ui.label(list, "Choose your harbour", 210, height - 40, 28, Ui.GOLD)

    for index = 0, count - 1 do
        local name = Net.receiver:getServerlistIndexData(index).name:getData()
        local function choose()
            Net.sender:sendGameServe(index)
        end
        Ui.button(list, "green", name, 210, height - 110 - 80 * index, choose)
        if automatic and name == lastServer() then
            choose()
        end
    end
end

-- The account has no captain to play.
function NewroleOpening_openwnd2()
    local form = Ui.panel(titleScreen(), "Tip", MIDDLE, Ui.HEIGHT / 2 - 60, 540, 270)
    Ui.label(form, "What shall we call you, Captain?", 270, 225, 28, Ui.GOLD)

    nameField = KXEdit:editWithFont(getDefaultFontName(), 28)
    nameField:setContentSize(Size(340, 40))
    nameField:setPosition(20, 9)
    nameField:setMaxCharCount(16)
    nameField:setBottomColor(colorTransparent())
    nameField:setFontColor(Ui.WHITE)
    Ui.panel(form, "Inputbox", 270, 155, 380, 58):addChild(nameField)

    Ui.button(form, "blue", "Another name", 150, 62, function() Net.sender:send_phpRandomName() end)
    Ui.button(form, "green", "That's me", 390, 62, function()
        Net.sender:send_phpCreaterole(nameField:getContentText(), 0)
    end)
    Net.sender:send_phpRandomName()
end

function updateRandName()
    nameField:setContentText(LuaReCall:getSingleton():getszText())
end

-- The player's record has come and the client has emptied the screen. The bag and the fleet are still on their way.
function loginInterfaceStartCloud()
    titleScreen()
end

-- The last message of a login.
Net.on(Message.CHAT_INVITATION, function()
    local address = Net.receiver:LuaWSDataReadString()
    local port = Net.receiver:LuaWSDataReadInt()
    Chat.join(address, port, Net.receiver:LuaWSDataReadString())
    automatic = true
    Hall.open()
end)

local function leaveGame()
    colseTcpLink()
    CMapMgr:getSingleton():releaseObj()
    playBackgroundMusic("hall.mp3")
end

-- The connection to the game server is lost.
function stopGame_openWnd()
    leaveGame()
    Ui.screen()
    Ui.dialog("Connection lost", "The harbour does not answer.", {
        {"red", "Quit", exitGame},
        {"green", "Log in again", logIn},
    })
end

-- The second channel is lost, and the player has confirmed the client's own window about it.
function openlogin()
    leaveGame()
    showTitle(false)
    logIn()
end
