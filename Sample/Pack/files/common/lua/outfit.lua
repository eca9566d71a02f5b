-- The bag, the shop and the dock. Each is simply built again when the server reports a change.

Outfit = {}

local TOOL_BAG = 1
local COINS = 1
local BAG_COLUMNS = 7

local function items()
    return ItemProcessor:getSingleton()
end

-- An item in its frame. The button is tagged with the item's id.
local function addItem(parent, id, x, y, onClick, highlighted)
    local image = highlighted and "img/item_frame_select.png" or "img/item_frame.png"
    local frame = Ui.imageButton(parent, image, x, y, onClick)
    frame:setTag(id)
    if id ~= 0 then
        local owned = items():getItem(id)
        Ui.image(frame, "item/" .. id .. ".png", 40, 40)
        Ui.label(frame, tostring(owned and owned:getAmount() or 0), 66, 14, 20)
    end
end

-- The bag

local chosenItem

local function packedTools()
    local loadout = items():getstprepareInfo()
    return {loadout.tool1id, loadout.tool2id, loadout.tool3id}
end

local function pack(slot)
    local tools = packedTools()
    for i, id in ipairs(tools) do
        tools[i] = id ~= chosenItem and id or 0
    end
    tools[slot] = chosenItem
    Net.sender:send_change_prepareItem(unpack(tools))
end

local function addDetails(window, item)
    local details = Ui.panel(window, "window1", 345, 75, 640, 100)
    if not item then
        Ui.label(details, "Tap an item to see what it does.", 320, 50, 20, Ui.GREY)
        return
    end
    Ui.left(Ui.label(details, item:getName(), 20, 70, 24, Ui.GOLD))
    Ui.left(Ui.label(details, item:getTip(), 20, 32, 20))
end

local function addToolSlots(window, item)
    local packable = item and item:getBagType() == TOOL_BAG
    local column = Ui.panel(window, "window1", 760, 225, 160, 400)
    Ui.paragraph(column, packable and "Tap a slot to pack it" or "Packed for battle", 80, 360, 12, 19, Ui.AQUA)
    for slot, id in ipairs(packedTools()) do
        addItem(column, id, 80, 370 - 100 * slot, function() return packable and pack(slot) end, packable)
    end
end

function Outfit.openBag()
    local window = Ui.window("Bag", 865, 445, Ui.closeWindow)
    local shelf = Ui.panel(window, "window1", 345, 282, 640, 286)
    for index = 0, items():luaGetAllItemSize() - 1 do
        local id = items():luaGetItem(index):getID()
        local x, y = 53 + index % BAG_COLUMNS * 89, 234 - math.floor(index / BAG_COLUMNS) * 91
        addItem(shelf, id, x, y, function()
            chosenItem = id
            Outfit.openBag()
        end, id == chosenItem)
    end
    local item = chosenItem and items():getItem(chosenItem)
    addDetails(window, item)
    addToolSlots(window, item)
end

ReloBag_receivePrepareItem = Outfit.openBag

-- The shop

local function addOffer(window, offer, x, y)
    local function buy()
        Net.send(Message.BUY, offer.id)
    end
    local card = Ui.panel(window, "window1", x, y, 430, 104)
    addItem(card, offer.itemtype, 52, 52, buy)
    Ui.left(Ui.label(card, offer.iteminfo.strName:getData(), 104, 74, 22, Ui.GOLD))
    Ui.left(Ui.label(card, offer.iteminfo.strTip:getData(), 104, 30, 17))
    local button = Ui.button(card, "green", "", 362, 72, buy, 0.55)
    Ui.image(button, offer.cost_type == COINS and "img/coin.png" or "img/diamond.png", 50, 37, 1.3)
    Ui.label(button, tostring(offer.cost_num), 130, 35, 40)
end

function Outfit.openShop()
    local window = Ui.window("Shop", 920, 486, Ui.closeWindow)
    Ui.amount(window, "img/coin.png", Hero:getSingleton():getMoney(), 60, 521)
    Ui.amount(window, "img/diamond.png", Hero:getSingleton():getEmoney(), 200, 521)
    local shop = shopProcessor:getSingleton()
    for index = 0, shop:getSellItmeLen() - 1 do
        addOffer(window, shop:getSellItem(index), 240 + index % 2 * 440, 416 - math.floor(index / 2) * 113)
    end
end

-- The server's answer follows the changes to the purse and the bag.
Net.on(Message.BUY, Outfit.openShop)

-- The dock

local function addBoat(window, model, x)
    local card = Ui.panel(window, "window1", x, 205, 286, 360)
    Ui.image(card, "img/sub" .. model.id .. ".png", 143, 270, 0.66)
    Ui.label(card, model.name:getData(), 143, 175, 26, Ui.GOLD)
    Ui.label(card, model.des:getData(), 143, 140, 17)
    Ui.label(card, "Hull " .. model.base_hp .. "   Armour " .. model.base_defense, 143, 108, 18, Ui.AQUA)
    if model.id == items():getstprepareInfo().submarineid then
        Ui.label(card, "Under your command", 143, 48, 22, Ui.GOLD)
    elseif model.unlock_rule > Hero:getSingleton():getLeval() then
        Ui.label(card, model.unlock_des:getData(), 143, 48, 22, Ui.GREY)
    else
        Ui.button(card, "green", "Take command", 143, 48, function()
            Net.sender:send_setPlay_prepare(model.id, 0, 0)
        end, 0.85)
    end
end

function Outfit.openDock()
    local window = Ui.window("Dock", 930, 405, Ui.closeWindow)
    local hero = Hero:getSingleton()
    for index = 0, hero:getsubDatalen() - 1 do
        addBoat(window, items():getSubModeDataInfo(hero:getSubInfo(index).type_id), 167 + 298 * index)
    end
end

PrepareforwarNode_UpDatePrepareData = Outfit.openDock
