-- Calls the bound functions with the worst arguments that their checks let through. HostileCallsTest.cpp drives it.
--
-- The signatures come from the .pkg files, since a live function does not tell its overloads. Every call therefore
-- passes the checks, and must come back without an error.

hostile = {}

-- Declarations

--- By class name, with "" for the global functions: {base, functions = {{owner, name, static, result, parameters}}}.
local classes = {}
--- By package: the functions that it declares, and for each of its classes those that the class inherits.
local packages = {}

local function bareType(text)
    return (text:gsub("%f[%w]const%f[%W]", ""):gsub("[&%s]", ""))
end

local function readFunction(owner, line)
    local head, name, list = line:match("^%s*(.-)([%w_]+)%((.*)%)[ const]*;")
    if not head or head == "~" or head:find("operator") then return nil end
    local parameters = {}
    for parameter in list:gmatch("[^,]+") do
        local kind, label = parameter:gsub("=.*", ""):match("^(.-)([%w_]+)%s*$")
        parameters[#parameters + 1] = { type = bareType(kind), name = label }
    end
    local isConstructor = name == owner
    return {
        owner = owner,
        name = isConstructor and "new_local" or name,
        static = isConstructor or head:find("^static ") ~= nil,
        result = head:match("([%w_]+)%* $"),
        parameters = parameters,
    }
end

function hostile.readPackage(path)
    local package, owner = { classes = {} }, ""
    for line in io.lines(path) do
        line = line:gsub("//.*", ""):gsub("^%$.*", "")
        local opened = line:match("^class ([%w_]+)") or line:match("^namespace ([%w_]+)")
        if opened then
            owner = opened
            classes[owner] = { base = line:match("public ([%w_]+)") or line:match(': "(.-)"'), isNamespace = line:find("^namespace") }
            table.insert(package.classes, owner)
        end
        -- A field that scripts know by another name is declared as "native @ name".
        local fieldLine = line:gsub("[%w_]+%s*@%s*", "")
        local field = not opened and owner ~= "" and not line:find("%(") and fieldLine:match("([%w_]+)%s*%b[]%s*;%s*$")
            or not opened and owner ~= "" and not line:find("%(") and fieldLine:match("^%s*[%w_:<>,*& ]-[%s*]([%w_]+)%s*;%s*$")
        if field then
            classes[owner].fields = classes[owner].fields or {}
            table.insert(classes[owner].fields, field)
        end
        local declared = not opened and readFunction(owner, line)
        if declared then
            classes[owner] = classes[owner] or {}
            table.insert(classes[owner], declared)
            table.insert(package, declared)
        end
        if line:find("}") then owner = "" end
    end
    packages[path:match("([%w_]+)%.pkg$")] = package
end

--- The native functions of the live state that no declaration accounts for, and the other way round.
function hostile.mismatches(globalsBefore)
    local found, declared = {}, {}
    for owner, class in pairs(classes) do
        for _, entry in ipairs(class) do
            local live = rawget(owner == "" and _G or _G[owner], entry.name)
            if live then declared[live] = true else found[#found + 1] = "absent " .. owner .. "." .. entry.name end
        end
    end
    for owner in pairs(classes) do
        for name, live in pairs(owner == "" and _G or _G[owner]) do
            local isNative = type(live) == "function" and debug.getinfo(live, "S").what == "C"
            local isGenerated = name:find("^__") or name:find("^%.") or name == "new" or name == "delete"
            if isNative and not isGenerated and not declared[live] and not (owner == "" and globalsBefore[name]) then
                found[#found + 1] = "undeclared " .. owner .. "." .. name
            end
        end
    end
    -- Bases and fields, which a live table tells.
    local registry = debug.getregistry()
    for owner, class in pairs(classes) do
        local live = owner ~= "" and _G[owner]
        if live and not class.isNamespace then
            local base = registry[class.base or "tolua_commonclass"]
            if getmetatable(live) ~= base then found[#found + 1] = "base " .. owner end
            local getters, fields = rawget(live, ".get") or {}, {}
            for _, name in ipairs(class.fields or {}) do
                fields[name] = true
                if getters[name] == nil then found[#found + 1] = "absent " .. owner .. "." .. name end
            end
            for name in pairs(getters) do
                if not fields[name] then found[#found + 1] = "undeclared " .. owner .. "." .. name end
            end
        end
    end
    table.sort(found)
    return table.concat(found, ", ")
end

--- The names of a list that no declaration holds. A line of the list names a member or field as "Class.name", or a
--- class or global function by its name alone; "#" begins a comment.
function hostile.undeclared(listPath)
    local found = {}
    for line in io.lines(listPath) do
        local name = line:gsub("#.*", ""):match("^%s*(%S+)")
        if name then
            local owner, member = name:match("^(.-)%.(.+)$")
            if not owner then owner, member = "", name end
            local class = classes[owner] or {}
            local isDeclared = owner == "" and classes[member] ~= nil
            for _, entry in ipairs(class) do isDeclared = isDeclared or entry.name == member end
            for _, field in ipairs(class.fields or {}) do isDeclared = isDeclared or field == member end
            if not isDeclared then found[#found + 1] = name end
        end
    end
    return table.concat(found, ", ")
end

-- Arguments

local function set(words)
    local members = {}
    for word in words:gmatch("%S+") do members[word] = true end
    return members
end

local numberTypes = set [[int int* unsignedint short uint8_t uint16_t float LUA_STRICT_NUMBER NavigateStyle
    KXKeyboardType KXReturnKeyType EnumMultiPageType EnumPageHintType EnumProgressBarType]]
local textTypes = set "char* std::string LUA_BYTES"
--- Scripts have no way to make these. As pointers they are passed as nil; by value they put a function out of reach.
local outOfReach = set [[PlatformSDK GotyeVoiceBridge KXAStart Zone KXEngine::KXNode ChatType SRV_MSG_INFO
    vector<KXString> ButtonSelector WindowSelector ResultSelector LoadProgressSelector]]

--- Texts that mean something, by the name of their parameter. Any other text is the resource name of an image.
local texts
local kImageName = "img/2555.png"

function hostile.useTexts(imagePath, host)
    texts = { path = imagePath, imagePath = imagePath, file = "saved", saveFile = "saved", plist = "ani/plist/5003.plist",
              host = host, url = "http://" .. host .. ":1/" }
end

local builders = {
    Point = function(n) return Point(n, n) end,
    Size = function(n) return Size(n, n) end,
    Rect = function(n) return Rect(n, n, n, n) end,
    ColorRGBA = function(n) return ColorRGBA(n, n, n, n) end,
}

local function animation() return LookfaceParser:getSingleton():getAnimationByIndex(7003, 7003) end
local function delay() return Actions.delay(0.01) end

--- For the types whose first factory will not do, or that have none.
local makers = {
    bool = function() return true end,
    LUA_FUNCTION = function() return function() end end,
    LUA_USERDATA = newproxy,
    Object = function() return KXNode:node() end,
    Node = function() return KXNode:node() end,
    Layer = function() return KXNode:node() end,
    Array = function() return KXNode:node():getChildren() end,
    Dictionary = function() return LookfaceParser:getSingleton():getDictOfEeffct(1) end,
    ProgressTimer = function() return KXProgressTimer:newProgressTimer() end,
    FiniteTimeAction = delay,
    IntervalAction = delay,
    KXAnimation = animation,
    KXAnimationNode = function() return KXAnimationNode:nodeWithAnimation(animation()) end,
    KXRole = function() return KXRole:roleWithAnimation(animation()) end,
    KXString = function() return KXString("a b/c.d") end,
    KXHttpClient = function() return getKXHttpClient() end,
    KXNavigationController = function() return getCurentSceneNavigationController() end,
    KXTextParserDelegate = function() return TextParser:getSingleton() end,
    KXArmatureNode = function() return KXArmatureNode:createWithJsonFile("monster_001") end,
    triggerEffect = function() return triggerEffect:createShowedEffect(7003, 7003) end,
    MainInterface = function() return CMapMgr:getSingleton():getMainInterface() end,
    CFighter = function() return BattleMge:getSingleton():getcurPlay() end,
    Item = function() return ItemProcessor:getSingleton():luaGetItem(0) end,
}

--- These exist only in some states of the game.
local sometimesAbsent = set "Dictionary Item CFighter"

local kOrdinary = 2
local argumentsOf

local function make(type)
    if makers[type] then return makers[type]() end
    if builders[type] then return builders[type](kOrdinary) end
    if outOfReach[type] then return nil end
    for _, entry in ipairs(classes[type] or {}) do
        if entry.static and entry.result == type then
            return _G[type][entry.name](_G[type], argumentsOf(entry, {}))
        end
    end
    error("no maker for " .. type)
end

local function takesNumbers(parameter)
    return numberTypes[parameter.type] or builders[parameter.type]
end

local function takesNil(parameter)
    local type = parameter.type
    return not takesNumbers(parameter) and (textTypes[type] or type == "bool" or type:find("%*$"))
end

--- Ordinary arguments, but for the positions in `spoilt`: those get `number`, or nil without one.
function argumentsOf(entry, spoilt, number)
    local values = {}
    for position, parameter in ipairs(entry.parameters) do
        if takesNumbers(parameter) then
            values[position] = (builders[parameter.type] or tonumber)(spoilt[position] and number or kOrdinary)
        elseif spoilt[position] then
            values[position] = nil
        elseif textTypes[parameter.type] then
            values[position] = texts[parameter.name] or kImageName
        else
            values[position] = make((parameter.type:gsub("%*$", "")))
        end
    end
    return unpack(values, 1, #entry.parameters)
end

-- Calls

--- After these, a class has no object left or the client is shut down, so they come last.
local enders = set "purgeSingleton purgeInstance releaseObj finalization exitGame"

--- No argument spoilt, each one that can be, and all of those together.
local function variantsOf(entry, number)
    local variants, all = { {} }, {}
    for position, parameter in ipairs(entry.parameters) do
        if outOfReach[parameter.type] then return {} end
        if number and takesNumbers(parameter) or not number and takesNil(parameter) then
            variants[#variants + 1] = { [position] = true }
            all[position] = true
        end
    end
    if #variants > 2 then variants[#variants + 1] = all end
    return variants
end

local function isWidget(object)
    return pcall(Node.getTag, object) and not object.getUINode
end

--- One object takes all the calls of its class, so that a later call meets what an earlier one has stored.
local function receiverOf(class, receivers)
    local receiver = receivers[class]
    if not receiver or tolua.cast(receiver, class) == nil then
        receiver = make(class)
        assert(receiver or outOfReach[class] or sometimesAbsent[class], "no receiver for " .. class)
        receivers[class] = receiver
    end
    -- On the screen it is also updated and drawn.
    if isWidget(receiver) and not receiver:getParent() then getRunningScene():addChild(receiver) end
    return receiver
end

local function dismiss(receivers)
    for _, receiver in pairs(receivers) do
        if isWidget(receiver) then Node.removeFromParentAndCleanup(receiver) end
    end
end

local function call(class, entry, receivers, number)
    for _, spoilt in ipairs(variantsOf(entry, number)) do
        if class == "" or classes[class].isNamespace then
            (class == "" and _G or _G[class])[entry.name](argumentsOf(entry, spoilt, number))
        else
            local receiver = entry.static and _G[class] or receiverOf(class, receivers)
            if receiver then _G[entry.owner][entry.name](receiver, argumentsOf(entry, spoilt, number)) end
        end
    end
end

local function hasInstanceMembers(class)
    for _, entry in ipairs(classes[class]) do
        if not entry.static then return true end
    end
end

--- Pairs of a class and a function to call on it: inherited members first, since they may be virtual.
local function callsOf(package)
    local calls = {}
    for _, class in ipairs(package.classes) do
        local base = hasInstanceMembers(class) and classes[class].base
        while classes[base] do
            for _, entry in ipairs(classes[base]) do
                if not entry.static and #entry.parameters > 0 then calls[#calls + 1] = { class, entry } end
            end
            base = classes[base].base
        end
    end
    for _, entry in ipairs(package) do calls[#calls + 1] = { entry.owner, entry } end
    return calls
end

--- Gives the steps of a package's run. The caller lets a frame pass after each.
function hostile.plan(name)
    local steps, lastSteps = {}, {}
    for _, number in ipairs { false, 0, -1, 100000, 1e30, -1e30, 1 / 0, 0 / 0 } do
        local receivers = {}
        for _, pair in ipairs(callsOf(packages[name])) do
            local class, entry = unpack(pair)
            local step = {
                label = ("%s:%s/%d with %s"):format(class, entry.name, #entry.parameters, tostring(number or nil)),
                run = function() call(class, entry, receivers, number) end,
            }
            if not enders[entry.name] then
                table.insert(steps, step)
            elseif not number then
                table.insert(lastSteps, step)
            end
        end
        table.insert(steps, { label = "touching, then clearing", touchFirst = true, run = function() dismiss(receivers) end })
    end
    for _, step in ipairs(lastSteps) do table.insert(steps, step) end
    return steps
end
