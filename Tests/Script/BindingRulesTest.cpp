/*
 * Checks the rules by which Lua scripts reach C++ objects: argument errors, number conversion,
 * lifetime and type. The BindingRules fixture registers the bindings and the Probe classes, then
 * stores the running scene in a Lua global. Tests set up state with runLua, read it back as text
 * through expectValues and catch raised errors with errorOf. Lifetime tests call collect or step
 * before they count, as Lua or the engine may hold references until then.
 */
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Script/BindingSupport.h"
#include "Engine/Script/Lua.h"
#include "ScriptApi/ScriptExport.h"
#include "Support/EngineTest.h"

// Declared outside the unnamed namespace below, where it would name another function and fail to
// link.
int tolua_Probe_open(lua_State* lua);

using namespace engine;
using testing::HasSubstr;

namespace {

class BindingRules : public EngineTest {
protected:
    BindingRules()
    {
        tolua_scriptexport_open(lua::state());
        const lua_CFunction probe[] = {tolua_Probe_open};
        binding::open(lua::state(), probe);

        auto* scene = makeAutoreleased<Scene>();
        director().runScene(scene);
        binding::pushPointer<Scene>(lua::state(), scene, "Scene");
        lua_setglobal(lua::state(), "scene");
    }

    // pcall returns false and then the message, so the second value is the error text.
    std::string errorOf(const std::string& statement)
    {
        return evalLua("select(2, pcall(function() " + statement + " end))");
    }

    void expectValues(std::initializer_list<std::pair<const char*, const char*>> cases)
    {
        for (const auto& [expression, value] : cases)
            EXPECT_EQ(evalLua(expression), value) << expression;
    }

    // An object with a finalizer outlives the cycle that runs it, so the second pass frees what
    // the first released.
    void collect() { runLua("collectgarbage() collectgarbage()"); }
};

TEST_F(BindingRules, MisuseRaisesTheAgreedErrors)
{
    runLua("probe = Probe:make() record = probe:getCopy()");
    // parts has the indexes 0 and 1, so 2 is the first one out of range.
    const std::pair<const char*, const char*> cases[] = {
        {"probe:setPosition('a')", "error in function 'setPosition'."},
        {"probe:setPosition(nil)", "error in function 'setPosition'."},
        {"probe:getTag(1)", "error in function 'getTag'."},
        {"probe:setTag(nil)", "error in function 'setTag'."},
        {"probe:setHandler(5)", "'LUA_FUNCTION' expected"},
        {"Probe.make(nil)", "error in function 'make'."},
        {"DeepProbe:make()", "error in function 'make'."},
        {"probe.getTag(nil)", "invalid 'self' in function 'getTag'"},
        {"probe.retain(nil)", "invalid 'self' in function 'retain'"},
        {"record.count = 'many'", "invalid type in variable assignment."},
        {"record.part = nil", "invalid type in variable assignment."},
        {"record.parts[0] = nil", "invalid type in variable assignment."},
        {"record.parts[0] = record", "invalid type in variable assignment."},
        {"record.tip = 'other'", "read-only"},
        {"return ProbeRecord['.get'].spare(nil)", "invalid 'self' in accessing variable 'spare'"},
        {"return record.parts.first", "invalid type in array indexing."},
        {"return record.parts[2]", "array indexing out of range."},
    };
    for (const auto& [statement, message] : cases)
        EXPECT_THAT(errorOf(statement), HasSubstr(message)) << statement;
}

TEST_F(BindingRules, NumbersSaturateAndThenTakeTheLowBits)
{
    runLua("record = Probe:make():getCopy() function stored(f, n) record[f] = n return record[f] end");
    // Values are first clamped to the 32-bit range, then cut to the field: 300 in level keeps its
    // low eight bits, 300 - 256 = 44. Fractions are dropped towards zero and NaN becomes 0.
    expectValues({{"stored('count', -1)", "0"},
                  {"stored('count', 1e30)", "4294967295"},
                  {"stored('level', 300)", "44"},
                  {"stored('offset', -2.9)", "-2"},
                  {"stored('offset', 1e30)", "2147483647"},
                  {"stored('offset', 0/0)", "0"},
                  {"stored('offset', '12')", "12"}});
}

TEST_F(BindingRules, AliasesWriteThroughAndKeepACopyAlive)
{
    // getCopy returns a new record each time, so count = 1 is lost with its temporary, while
    // getRecord refers to the probe's own and depth 7 stays. The three globals at the end point
    // into two copies that no variable names after this chunk, so they must keep those copies
    // alive.
    runLua(R"(probe = Probe:make()
        probe:getCopy().count = 1
        probe:getRecord().part.depth = 7
        local copy = probe:getCopy()
        copy.parts[1] = copy.part
        copy.part.name = KXString("Nautilus")
        name, parts, element = copy.part.name, probe:getCopy().parts, copy.parts[1])");
    collect();
    expectValues({{"probe:getRecord().count", "0"},
                  {"name:getData()", "Nautilus"},
                  {"element.depth", "7"},
                  {"parts[0].depth", "0"}});

    const std::size_t before = Object::liveCount();
    // name and element lie in one copy and parts in another, so both copies go once the three are
    // nil.
    runLua("name, parts, element = nil");
    collect();
    EXPECT_EQ(Object::liveCount(), before - 6); // the three strings of either copy
}

TEST_F(BindingRules, HandlesAndTheirAliasesDieWithTheObject)
{
    runLua(R"(probe = Probe:make() scene:addChild(probe, 0, 5)
        name, parts = probe:getRecord().part.name, probe:getRecord().parts
        store = ProbeStore:getSingleton() part = store.record.part)");
    step();
    EXPECT_EQ(evalLua("scene:getChildByTag(5) == probe and tolua.type(probe)"), "Probe");

    runLua("probe:removeFromParentAndCleanup() ProbeStore:purgeSingleton()");
    step();
    // New objects may land where the dead ones lay; an old handle must not come to life through
    // that.
    runLua("fresh, freshStore = Probe:make(), ProbeStore:getSingleton()");
    for (const char* use : {"probe:getTag()", "name:length()", "parts[0]", "store.record", "part.depth"})
        EXPECT_THAT(errorOf(std::string("return ") + use), HasSubstr("invalid 'self'")) << use;
    EXPECT_THAT(errorOf("KXString('a'):find(name)"), HasSubstr("error in function 'find'."));
    runLua("scene:addChild(probe) scene:addChild(nil) scene:addChild(fresh) freshStore.record.count = 1");
}

TEST_F(BindingRules, AScriptDropsItsOwnReferenceOnceAndNoOther)
{
    const std::size_t before = Object::liveCount();
    // A script gives up its reference once: the second delete and the release after it do nothing,
    // so the scene's child lives on. kept carries one retain, which takes it through collect and
    // step; the second of its two releases below does nothing.
    runLua(R"(scene:addChild(DeepProbe:new_local(), 0, 1)
        local deleted = DeepProbe() scene:addChild(deleted, 0, 2) deleted:delete() deleted:delete() deleted:release()
        kept = Probe:make() kept:retain()
        local text = KXString("gone") text:delete()
        KXString:stringWithInt(5):delete()
        made = DeepProbe:new())");
    collect();
    step();
    expectValues({{"scene:getChildByTag(1):getTag() + scene:getChildByTag(2):getTag()", "3"}, {"kept:fire()", "0"}});

    runLua(R"(made:delete() kept:release() kept:release()
        for tag = 1, 2 do scene:getChildByTag(tag):removeFromParentAndCleanup() end)");
    step();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(BindingRules, ADowncastResultIsChecked)
{
    auto* layer = makeAutoreleased<Layer>();
    director().runningScene()->addChild(layer, 0, 1);
    // collect drops the script's handle to the layer, so findProbe has to judge the type anew. The
    // child is no Probe and comes back as Node, which a cast may still turn into Layer.
    runLua(R"(probe = Probe:make() probe:addChild(Probe:make(), 0, 2)
        local layer = scene:getChildByTag(1) layer:removeFromParentAndCleanup() probe:addChild(layer))");
    collect();
    expectValues({{"tolua.type(probe:findProbe(1))", "Node"},
                  {"tolua.type(probe:findProbe(2))", "Probe"},
                  {"probe:findProbe(3)", "nil"},
                  {"tolua.type(tolua.cast(probe:findProbe(1), 'Layer'))", "Layer"}});
}

TEST_F(BindingRules, AReplacedHandlerIsCollectedAndARefusedOneNeverKept)
{
    const std::size_t before = lua::handlerCount();
    // The weak keys of seen show whether first still exists. Both of its uses must let go of it:
    // the handler that was replaced, and the call refused for its nil self.
    runLua(R"(probe, seen = Probe:make(), setmetatable({}, {__mode = 'k'})
        local first = function() return 1 end
        seen[first] = true
        probe:setHandler(first)
        probe:setHandler(function() return 2 end)
        pcall(probe.setHandler, nil, first))");
    collect();
    expectValues({{"probe:fire()", "2"}, {"next(seen)", "nil"}});
    EXPECT_EQ(lua::handlerCount(), before + 1);
}

TEST_F(BindingRules, EngineValuesAndActionsWork)
{
    runLua(R"(probe = Probe:make() scene:addChild(probe)
        probe:setPosition(Point(10, 20))
        probe:runAction(Actions.moveBy(0.1, Point(5, 0))))");
    stepSeconds(0.2);
    expectValues({{"probe:getPosition().x", "15"},
                  {"Rect(1, 2, 3, 4).size.height", "4"},
                  {"ColorRGBA(1, 2, 3, 4).b", "3"},
                  {"HALF_WIN_WIDTH", "569"}});
}

TEST_F(BindingRules, StringsKeepTheirTextAndClampTheirCounts)
{
    // Quoted digits stay text, so 007 keeps its zeros. In Lua '\200' is the byte 200, which must
    // not come back as -56. deepCopy returns the text and its length.
    expectValues({{"KXString('007'):getData()", "007"},
                  {"KXString(5):getData()", "5"},
                  {"KXString(nil):length()", "0"},
                  {"KXString('ab', 99):getData()", "ab"},
                  {"KXString(KXString('ab')):substr(1):getData()", "b"},
                  {"KXString('\\200')[0] .. ' ' .. KXString('a')[99]", "200 0"},
                  {"table.concat({KXString():deepCopy(KXString('abc'))}, ' ')", "abc 3"},
                  {"tolua.type(KXString('a|b'):split(KXString('|')))", "std::map<int,KXString>"}});
}

TEST_F(BindingRules, StreamsTakeOnlyTheBytesOfALuaString)
{
    // The counts of 1000 are cut to the strings: 3 bytes, then 2 with a two-byte length, then 4
    // for the number, which makes 11. Lua strings cannot change, so read moves on by 3 and leaves
    // buffer at xx. The order of the cases matters, as each read starts where the last one ended.
    runLua(R"(stream, buffer = KXDataTransStream:streamWithCommand(9), 'xx'
        stream:write('a\0b', 1000) stream:writeData('cd', 1000) stream:writeUint(4000000000))");
    expectValues({{"stream:getSize()", "11"},
                  {"stream:getBuffer()", "a"},
                  {"stream:read(buffer, 3) and buffer", "xx"},
                  {"stream:readString():getData()", "cd"},
                  {"stream:readUint()", "4000000000"},
                  {"stream:read(buffer, 1)", "false"}});
}

using PreloadingThreaded = BindingRules;

TEST_F(PreloadingThreaded, ImagesAreCachedBeforeTheHandlerIsCalled)
{
    writeImage("reef.pn", Image(4, 4));
    runLua("function onLoaded() loaded = true end");
    lua_getglobal(lua::state(), "onLoaded");
    // Neither the absent image nor nil may hold up reef.pn or the handler.
    runLua("loader = KXPreLoadImage:getSingleton() loader:luaSetSelectorOnCompleted(" +
           std::to_string(lua::addHandler(lua::state(), -1)) +
           ") loader:addImage('absent.pn') loader:addImage(nil) loader:addImage('reef.pn') loader:doPatchAsyncLoad()");

    ASSERT_TRUE(await([&] { return evalLua("loaded") == "true"; }));
    textureCache().removeUnused();
    EXPECT_NE(textureCache().find("reef.pn"), nullptr);
}

} // namespace
