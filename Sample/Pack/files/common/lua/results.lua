-- What a battle has brought. By the time the client calls one of the globals here, it has left the map.

Results = {}

-- By the kinds that the server names; kind 0 is an item.
local ITEM = 0
local KINDS = {
    {name = "Coins", icon = "img/coin.png", scale = 1.6},
    {name = "Diamonds", icon = "img/diamond.png", scale = 1.6},
    {name = "Experience", icon = "img/star.png", scale = 0.8},
}
local VALUE, KIND, AMOUNT = 1, 2, 3

local unlockedSubmarine = false

local function addReward(window, index, x)
    local items = ItemProcessor:getSingleton()
    local kind = items:getcopyRewardTypeinfo(KIND, index)
    local look = KINDS[kind]
    if kind == ITEM then
        local id = items:getcopyRewardTypeinfo(VALUE, index)
        look = {name = items:getSkillItem(id).strName:getData(), icon = "item/" .. id .. ".png"}
    end
    local card = Ui.panel(window, "window1", x, 205, 160, 160)
    Ui.image(card, look.icon, 80, 112, look.scale)
    Ui.label(card, "+" .. items:getcopyRewardTypeinfo(AMOUNT, index), 80, 56, 26, Ui.GOLD)
    Ui.label(card, look.name, 80, 24, 19)
end

local function openWindow(title, ribbon)
    Hall.open()
    local window = Ui.window(title, 620, 485)
    Ui.image(window, ribbon, 310, 420)
    Ui.button(window, "green", "Continue", 310, 58, Ui.closeWindow)
    return window
end

-- Gives the window, for a line under its ribbon.
local function showRewards(title)
    local window = openWindow(title, "img/victory.png")
    local count = ItemProcessor:getSingleton():getcopyRewardinfoSize()
    for index = 0, count - 1 do
        addReward(window, index, 310 + (index - (count - 1) / 2) * 180)
    end
    if unlockedSubmarine then
        Ui.label(window, "A new submarine waits in the dock!", 310, 109, 20, Ui.AQUA)
        unlockedSubmarine = false
    end
    return window
end

function Results.showDefeat()
    local window = openWindow("Back in the harbour", "img/defeat.png")
    Ui.skeleton(window, "sub_001", "stand01", 310, 270, 0.9)
    Ui.label(window, "She is patched up and ready to try again.", 310, 145, 23)
end

function WinCopyAchievementnew()
    Ui.stars(showRewards("Dive complete"), ItemProcessor:getSingleton():getwincopyStatnum(), 310, 328, 0.9)
end

function profitReward_openWnd()
    Ui.label(showRewards("Treasure run"), "The hold is heavy, Captain.", 310, 325, 24)
end

function pvpReward_openWnd()
    local rival = PVPBattle:getSingleton():getFailure_objInfo().szName:getData()
    Ui.label(showRewards("Duel"), "You have beaten " .. rival .. ".", 310, 325, 24)
end

AchievementWnd_fasle = Results.showDefeat
pvpReward_FailureWnd = Results.showDefeat

-- A new level has opened something.
function hero_unlock()
    unlockedSubmarine = true
end
