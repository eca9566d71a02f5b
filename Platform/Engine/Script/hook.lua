-- Loaded by the tolua++ generator (-L). It teaches the parser a few types, and rewrites the generated C++ to go through
-- BindingSupport.h, which is where conversions, ownership and the life of handles are decided.

_basic.LUA_FUNCTION = "handler"
_basic.LUA_BYTES = "bytes"
_basic.LUA_USERDATA = "userbytes"
_basic.LUA_STRICT_NUMBER = "strictnumber"
for _, name in ipairs { "int8_t", "int16_t", "int32_t", "uint8_t", "uint16_t", "uint32_t", "size_t" } do
    _basic[name] = "number"
end

local quotedBases = {}

function preparse_hook(package)
    -- `enum Name;` names a native enumeration that scripts see as a number.
    package.code = package.code:gsub("%f[%w]enum%s+([%w_:]+)%s*;", function(name)
        _basic[name] = "number"
        return ""
    end)
    -- `class Name : "any text"` has a base whose name the parser would not take.
    package.code = package.code:gsub('(class%s+[%w_]+%s*:)%s*"([^"]+)"', function(head, base)
        local placeholder = "QuotedBase" .. (#quotedBases + 1)
        quotedBases[#quotedBases + 1] = { placeholder, base }
        return head .. " public " .. placeholder
    end)
end

--- Applies rows of {pattern, replacement} in order.
local function rewrite(text, rules)
    for _, rule in ipairs(rules) do
        text = text:gsub(rule[1], rule[2])
    end
    return text
end

local function withoutConst(type)
    return (type:gsub("^%s*const%s+", ""))
end

--- The C++ type and the quoted Lua name of a pushed type. Scripts know no constness.
local function names(type)
    return withoutConst(type), '"' .. withoutConst(type) .. '"'
end

local cleanUp = {
    { "^/%*.-%*/", "" }, -- the date would defeat the compiler cache
    { '#include "tolua%+%+.h"', '#include "Engine/Script/BindingSupport.h"\n\nnamespace binding = engine::binding;' },
    { "TOLUA_API ", "" },
    { "#if defined%(LUA_VERSION_NUM%).*", "" },
    { "static int tolua_collect_[%w_]+ %b()\n%b{}", "" },
    { "%f[%w_]tolua_outside ", "" },
    { "(invalid 'self' in function ')[%w_]-%w__", "%1" }, -- adapters are named Class__member
}

local arguments = {
    { "tolua_tonumber%(", "binding::toNumber(" },
    { "tolua_isvaluenil%(", "binding::isMissing(" },
    { "tolua_tousertype%(", "binding::toPointer(" },
    { "tolua_ishandler%(", "binding::isHandler(" },
    { "tolua_tohandler%(", "binding::toHandler(" },
    { "tolua_isbytes%(", "tolua_isstring(" },
    { "tolua_tobytes%(", "binding::toBytes(" },
    { "tolua_isuserbytes%(", "tolua_isuserdata(" },
    { "tolua_touserbytes%(", "binding::toUserdataBytes(" },
    { "tolua_isstrictnumber%(", "binding::isStrictNumber(" },
    { "tolua_tostrictnumber%(", "binding::toNumber(" },
    -- An error jumps past destructors, so the receiver is checked before any string or handler is made.
    { "(%* self = [^\n]*\n)(.-)(#ifndef TOLUA_RELEASE\n%s*if %(!self%) [^\n]*\n#endif\n)", "%1%3%2" },
}

local arrays = {
    { 'lua_pushstring%(tolua_S,"%.self"%);%s*lua_rawget%(tolua_S,1%);%s*(self = %b())%s*lua_touserdata%b()',
      "%1 binding::toArrayOwner(tolua_S)" },
    { "(%[tolua_index%] = %*%(%(([^\n]-)%*%))%s*binding::toPointer%b()", '%1 binding::toArrayElement(tolua_S,"%2")' },
    { 'tolua_pushusertype%(tolua_S,%(void%*%)&(self%->[%w_]+%[tolua_index%]),"([^"]+)"%)', function(element, type)
        return ("binding::pushPart(tolua_S,%s,%s,-1)"):format(element, select(2, names(type)))
    end },
}

local kResult = "\n[^\n]- tolua_ret = %b()%s*([^\n]*);%s*"

local function results(hasReceiver)
    return {
        { "Mtolua_delete%(self%)", "engine::handles::disown(tolua_S,1)" },
        { '\n[^\n]- tolua_ret = %b()%s*Mtolua_new%(%((.-)%)(%b())%);%s*tolua_pushusertype%b();(%s*)(%S*)',
          function(type, parameters, space, following)
            local collected = following:match("^tolua_register_gc") ~= nil
            return ('\n   binding::pushCreated(tolua_S,new %s%s,"%s",%s);%s%s'):format(type, parameters, type,
                tostring(collected), space, collected and "" or following)
        end },
        { '#ifdef __cplusplus%s*void%* tolua_obj = [^\n]*%s*tolua_pushusertype%(tolua_S,tolua_obj,"([^"]+)"%).-#endif',
          function(type)
            return ("    binding::pushCopy<%s>(tolua_S,std::move(tolua_ret),%s);"):format(names(type))
        end },
        { kResult .. 'tolua_pushusertype%(tolua_S,%(void%*%)tolua_ret,"([^"]+)"%)', function(call, type)
            local native, quoted = names(type)
            return ("\n   binding::pushPointer<%s>(tolua_S,%s,%s)"):format(native, call, quoted)
        end },
        { kResult .. 'tolua_pushusertype%(tolua_S,%(void%*%)&tolua_ret,"([^"]+)"%)', function(call, type)
            local native, quoted = names(type)
            local push = hasReceiver and "pushMemberReference<%s,decltype(tolua_ret)>" or "pushCopy<%s>"
            return ("\n   decltype(auto) tolua_ret = %s;\n   binding::" .. push .. "(tolua_S,tolua_ret,%s)"):format(
                call, native, quoted)
        end },
        { kResult .. "tolua_pushc?p?p?string%(tolua_S,%(const char%*%)tolua_ret%)",
          "\n   binding::pushText(tolua_S,%1)" },
        { "tolua_pushc?p?p?string%(tolua_S,%(const char%*%)", "binding::pushText(tolua_S," },
        { 'tolua_pushusertype%(tolua_S,%(void%*%)&(self%->[%w_]+),"([^"]+)"%)', function(field, type)
            return ("binding::pushPart(tolua_S,%s,%s,1)"):format(field, select(2, names(type)))
        end },
        { 'tolua_pushusertype%(tolua_S,%(void%*%)(self%->[%w_]+),"([^"]+)"%)', function(field, type)
            local native, quoted = names(type)
            return ("binding::pushPointer<%s>(tolua_S,%s,%s)"):format(native, field, quoted)
        end },
    }
end

local function declarations(statics)
    return {
        { "tolua_usertype%(", "binding::declareType(" },
        { 'tolua_cclass%(tolua_S,("[^"]*"),"[^"]*",("[^"]*"),[%w_]+%)', "binding::declareClass(tolua_S,%1,%2)" },
        { "tolua_variable%(", "binding::declareField(" },
        { "tolua_array%(", "binding::declareArray(" },
        { 'tolua_function(%(tolua_S,"[^"]*",([%w_]+)%))', function(parameters, binding)
            return statics[binding] and "binding::declareStatic" .. parameters
        end },
    }
end

function post_output_hook()
    writeto() -- closes the generated file
    local file = assert(io.open(flags.o))
    local text = rewrite(file:read("*a"), cleanUp)
    file:close()

    -- A field declared as "native @ name" is named to scripts by the name they know it by.
    local fieldNames = {}
    for name, getter, setter in text:gmatch('tolua_variable%(tolua_S,"([^"]+)",([%w_]+),([%w_]+)%)') do
        fieldNames[getter], fieldNames[setter] = name, name
    end

    local statics = {}
    text = text:gsub("(static int ([%w_]+)%(lua_State%* tolua_S%)\n)(%b{})", function(head, name, body)
        local isConstructor = body:find("tolua_ret = %b()%s*Mtolua_new")
        statics[name] = body:find("tolua_isusertable") and not isConstructor
        if fieldNames[name] then
            body = body:gsub("(accessing variable ')[^']*'", "%1" .. fieldNames[name] .. "'")
        end
        body = rewrite(rewrite(body, arguments), arrays)
        return head .. rewrite(body, results(body:find("%* self = ") ~= nil))
    end)
    text = rewrite(text, declarations(statics))
    for _, base in ipairs(quotedBases) do
        text = text:gsub('"' .. base[1] .. '"', '"' .. base[2] .. '"')
    end

    local missed = text:match("tolua_pushusertype[^\n]*")
    if missed then
        os.remove(flags.o)
        io.stderr:write(flags.f, ": error: no rule in hook.lua for ", missed, "\n")
        os.exit(1)
    end

    file = assert(io.open(flags.o, "w"))
    file:write(text)
    file:close()
end
