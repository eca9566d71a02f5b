// The files that an update brings: skeletons, tables, texts and tile maps.

#include "App/Support/Resources.h"
#include "Armature/Data/ArmatureDataManager.h"
#include "Armature/Data/SkeletonFile.h"
#include "Armature/Skeleton/Armature.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/IO/Files.h"
#include "Fuzz/Targets/Targets.h"
#include "KX/KXMainScene.h"
#include "Support/BattleTest.h"
#include "World/CMapMgr.h"

#include <filesystem>
#include <ranges>

using namespace engine;
namespace fs = std::filesystem;

namespace fuzz {

namespace {

// Two armatures that lean on each other: b1 of a1 offers the sprite frame f1.png, the armature a2
// and the particle file sparks.plist, and the frames of m1 pick them by index 0, 1 and 2 in turn.
constexpr const char* kSkeletonJson = R"({"content_scale":1,"armature_data":[
{"name":"a1","version":1.1,"bone_data":[
 {"name":"b1","x":4,"y":2,"z":1,"kX":0,"kY":0,"cX":1,"cY":1,"display_data":[
  {"displayType":0,"name":"f1.png","skin_data":[{"x":1,"kX":0,"kY":0}]},{"displayType":1,"name":"a2"},
  {"displayType":2,"plist":"sparks.plist"}]},
 {"name":"b2","parent":"b1","display_data":[{"name":"f1.png"}]}]},
{"name":"a2","version":0.2,"bone_data":[{"name":"b1","display_data":[{"name":"f1.png"}]}]}],
"animation_data":[
{"name":"a1","mov_data":[
 {"name":"m1","dr":9,"to":2,"drTW":6,"sc":1,"twE":0,"lp":true,"mov_bone_data":[
  {"name":"b1","dl":0,"frame_data":[{"fi":0,"dI":0,"twE":5,"color":{"a":255,"r":9}},
   {"fi":4,"dI":1,"x":9,"kX":3,"evt":"bang","twE":-1,"twEP":[0,0,1,0,0,1,1,1]},{"fi":8,"dI":2,"bd_src":1}]}]},
 {"name":"m2","dr":3,"lp":false,"mov_bone_data":[{"name":"b2","frame_data":[{"fi":0,"tweenFrame":false},{"fi":2}]}]}]},
{"name":"a2","mov_data":[{"name":"m1","dr":4,"mov_bone_data":[{"name":"b1","frame_data":[{"dr":2},{"dr":2,"kY":4}]}]}]}],
"texture_data":[{"name":"f1","width":8,"height":8,"pX":0.5,"pY":0.5,"contour_data":[{"vertex":[{"x":1,"y":1},{"x":4,"y":5}]}]}],
"config_file_path":["sheet.plist"]})";

std::string propertyList(const std::string& entries)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + entries + "</dict></plist>";
}

// Puts in place what the seed refers to by name: f1.png goes into the shared sprite frames, and
// sparks.plist into the client's files, with the sheet's image as its texture.
Inputs prepareSkeleton(BattleTest& client)
{
    const std::string image = client.writeImage("sheet.pn", Image(8, 8, Color::white()));
    const std::string sheet = client.writeFile("sheet.plist", propertyList(R"(<key>frames</key><dict><key>f1.png</key>
        <dict><key>width</key><integer>8</integer><key>height</key><integer>8</integer></dict></dict>)"));
    ArmatureDataManager::sharedArmatureDataManager()->addSpriteFrameFromFile(sheet, image);
    client.writeFile("sparks.plist", propertyList(R"(<key>maxParticles</key><integer>4</integer>
        <key>particleLifespan</key><real>1</real><key>textureFileName</key><string>sheet.pn</string>)"));
    return {kSkeletonJson};
}

// Enters, updates and draws the armature by hand, since it has not been added to a scene. At most
// three movements are played, however many the input holds; with none, onEnter and onExit still
// run as a pair.
void playMovements(Armature& armature)
{
    constexpr int kMostMovements = 3;
    armature.onEnter();
    for (int index = 0; index < std::min(armature.getAnimation()->getMovementCount(), kMostMovements); ++index) {
        armature.getAnimation()->playWithIndex(index);
        // The steps add up to 0.64 seconds. The last is at least ten times as long as any other,
        // so it can pass several frames at once.
        for (const float seconds : {0.02f, 0.04f, 0.05f, 0.03f, 0.5f}) {
            armature.update(seconds);
            armature.visit();
        }
        armature.boundingBox();
        armature.getAnimation()->gotoAndPlay(1);
    }
    armature.onExit();
}

// Registers the decoded parts under one path, plays the armatures and removes the parts by that
// path. Input that does not decode returns before the shared store is touched. The decoded file is
// a local, so what it holds stays alive until after the removal.
void playSkeleton(BattleTest& client, std::string_view input)
{
    const std::optional<SkeletonFile> file = decodeSkeletonFile(input, files::writablePath());
    if (!file)
        return;
    const std::string path = "skeleton.json";
    ArmatureDataManager& store = *ArmatureDataManager::sharedArmatureDataManager();
    // All parts are registered before anything plays, because an armature can name another as a
    // display, as a1 does with a2.
    for (const ArmatureData* armature : file->armatures)
        store.addArmatureData(armature->name, armature, path);
    for (const AnimationData* animation : file->animations)
        store.addAnimationData(animation->name, animation, path);
    for (const TextureData* texture : file->textures)
        store.addTextureData(texture->name, texture, path);

    for (const ArmatureData* armature : file->armatures)
        playMovements(*makeRef<Armature>(armature->name));
    client.step();
    store.removeArmatureFileInfo(path);
}

constexpr std::string_view kDiveTables[] = {
    "instance_template",  "s_map",      "s_ai",          "s_ai_attack",
    "s_monster_lookface", "magictype",  "MapAllobjinfo", "Mapgoldeninfo",
    "MapobjData",         "s_obj_type", "s_water_run",   "s_instance_special_objects",
    "s_bomb_type",
};

// Names are relative to the common folder, such as table/s_map.txt. The folder is read once, on
// the first call. The set keeps the seeds in the same order however the directory lists its files,
// and std::less<> allows a search by string_view.
const std::set<std::string, std::less<>>& tableNames()
{
    static const auto names = [] {
        std::set<std::string, std::less<>> found{"zh-cn.ini", "srv.ini"};
        const fs::path folder = fs::path(files::packagedPath("common/table/s_map.txt")).parent_path();
        for (const fs::directory_entry& file : fs::directory_iterator(folder))
            found.insert("table/" + file.path().filename().string());
        return found;
    }();
    return names;
}

/// The first line of an input names the file that the rest replaces.
Inputs prepareTables(BattleTest&)
{
    // The size is tested before a line is added, so a seed can pass this mark: at 990 bytes it
    // still takes a line of 200 and ends at 1191.
    constexpr std::size_t kSeedBytes = 1000;
    Inputs seeds;
    for (const std::string& name : tableNames()) {
        std::string seed = name + '\n';
        for (const std::string& line : readLines(files::packagedPath("common/" + name))) {
            if (!line.starts_with('#') && seed.size() < kSeedBytes)
                seed += line + '\n';
        }
        seeds.push_back(seed);
    }
    return seeds;
}

Inputs prepareDive(BattleTest& client)
{
    Inputs seeds = prepareTables(client);
    std::erase_if(seeds, [](const std::string& seed) {
        // The first line table/s_map.txt has the stem s_map and stays; zh-cn.ini has the stem
        // zh-cn, which is not listed, and goes.
        return std::ranges::count(kDiveTables, fs::path(seed.substr(0, seed.find('\n'))).stem().string()) == 0;
    });
    return seeds;
}

// Tries one key of the changed table on other tables too, where it may be absent. The results are
// dropped, as only the lookups matter.
void lookUp(int key)
{
    TableParser& tables = *TableParser::getSingleton();
    tables.getFormulaTypeByIndex(key);
    tables.getpointPropertyDataByKey(key);
    tables.getdailytaskInfoByKey(key);
    tables.gettaskInfoByKey(key);
    tables.getshopInfoByKey(key);
    tables.getItemInfoByKey(key);
    tables.getlevelInfoByKey(key);
    tables.getsubmaInfo(key);
    ItemProcessor::getSkillItem(key);
    ItemProcessor::getLeveltypeData(key);
    ItemProcessor::getstartypeData(key);
    ItemProcessor::getChievemenDataInfo(key);
    ItemProcessor::getVIPShow(key);
    ItemProcessor::getMapDropItemInfo(key, 1);
    deliver(MessageId::Submarines, 1, 1, key, 1, 1);
    deliver(MessageId::Torpedoes, 1, 2, key, 1, 1);
    deliver(MessageId::DungeonList, 0, 1, key, 0);
}

/// The sample's dive with currents and objects: a shot, and the monsters' answers.
void playDive(BattleTest& client)
{
    constexpr int kDungeon = 102, kMapItem = 10201, kItem = 10001, kMonster = 501, kBoss = 506;
    constexpr float kTimeScale = 15;
    CMapMgr& maps = *CMapMgr::getSingleton();
    // The input may have replaced a table that launching needs, so a runtime_error is an expected
    // outcome and ends the dive early. Other exceptions pass through.
    try {
        client.launch({.monsters = {{.kind = kMonster}, {.kind = kBoss, .cell = {36, 8}}},
                       .mapItems = {{.row = kMapItem, .itemTypeId = kItem}},
                       .dungeon = kDungeon});
    } catch (const std::runtime_error&) { // the tables no longer name a map
        return maps.releaseObj();
    }
    // Sets the time scale as a side effect each time stepUntil asks whose turn it is.
    const auto isPlayersTurn = [&] {
        maps.setTimeScale(kTimeScale); // the battle sets its own now and then
        return client.isPlayersTurn();
    };
    client.step();
    client.tap(director().winSize().center());
    if (client.stepUntil(isPlayersTurn, 1) && client.battle().getcurPlay()) {
        client.step(2);
        client.fire(128);
        static_cast<void>(client.stepUntil(isPlayersTurn, 1.5));
    }
    maps.releaseObj();
}

// Writes the input in place of one table, lets the callback work with it, then removes the file so
// that the next input does not meet it. The name must match an entry of tableNames exactly, so a
// damaged first line ends here with nothing written.
void withTable(BattleTest& client, std::string_view input, const std::function<void(const std::string& name)>& use)
{
    // Without a newline, find gives npos and the whole input counts as the name.
    const auto name = tableNames().find(input.substr(0, input.find('\n')));
    if (name == tableNames().end())
        return;
    // Only the name is cut off, so the file begins with the newline that followed it.
    const std::string path = client.writeFile("common/" + *name, input.substr(name->size()));
    if (name->ends_with(".ini"))
        LanguageTextParser::getSingleton()->initdata();
    // Earlier rows live in the parser, so it is dropped once the new file is in place, and the
    // next getSingleton starts afresh.
    TableParser::purgeSingleton();
    use(*name);
    fs::remove(path);
}

// After the parser has initialised, reads the changed table by itself to learn its keys, and looks
// up the first four. A table without rows leads to no lookups.
void lookUpInTable(BattleTest& client, std::string_view input)
{
    withTable(client, input, [](const std::string& name) {
        constexpr int kMostKeys = 4;
        TableParser::getSingleton()->initData();
        const TableParser::Table rows = TableParser::load(name);
        for (const int key : rows | std::views::keys | std::views::take(kMostKeys))
            lookUp(key);
    });
}

void diveWithTable(BattleTest& client, std::string_view input)
{
    withTable(client, input, [&](const std::string&) { playDive(client); });
}

std::string tileMap(const std::string& tileSet, const std::string& data)
{
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">)" + tileSet +
           R"(<group opacity="0.5" offsetx="3"><layer name="background" width="2" height="2" offsety="1" visible="1">)" +
           data + R"(</layer></group><layer name="mask" width="2" height="2">)" + data + "</layer></map>";
}

Inputs prepareTileMap(BattleTest& client)
{
    // The tail of a tileset element, used inside the map with a firstgid and in tiles.tsx without
    // one. Each side of the 20 by 20 image holds two tiles, 1 + 8 + 2 + 8 + 1 = 20, so the four
    // are numbered 1 to 4.
    const std::string tiles = R"( tilewidth="8" tileheight="8" margin="1" spacing="2">
        <tileoffset x="1" y="2"/><image source="tiles.png"/></tileset>)";
    client.writeImage("tiles.pn", Image(20, 20, Color::white()));
    client.writeFile("tiles.tsx", "<tileset" + tiles);
    const std::string inlined = R"(<tileset firstgid="1")" + tiles;
    // The seeds differ in how cells are written: CSV, tile elements, base64, and zlib in base64
    // with an external tileset. In the CSV, 0 is an empty cell, and 2147483650 is 2^31 + 2: tile 2
    // with the bit for a horizontal flip.
    return {
        tileMap(inlined, R"(<data encoding="csv">1,0,2147483650,4</data>)"),
        tileMap(inlined, R"(<data><tile gid="1"/><tile/><tile gid="2"/><tile gid="3"/></data>)"),
        tileMap(inlined, R"(<data encoding="base64">AQAAAAIAAAADAAAABAAAAA==</data>)"),
        tileMap(R"(<tileset firstgid="1" source="tiles.tsx"/>)",
                R"(<data encoding="base64" compression="zlib">eJxjZGBgYAJiZiBmAWIAAGAACw==</data>)"),
    };
}

// A map that does not load ends the run. Otherwise the masks are queried before the layer joins
// the scene, and the layer is taken out after one step, so that it does not pile up over many
// inputs.
void showTileMap(BattleTest& client, std::string_view input)
{
    const Ref<KXTileMap> map = KXTileMap::load(client.writeFile("map.tmx", input));
    if (!map)
        return;
    const auto layer = makeRef<KXMainScene>();
    layer->setMap(map);
    layer->setSlowBackgroud(true);
    // The last point lies far outside the seeds' map of 16 by 16 pixels.
    for (const Point point : {Point(), map->getSize().center(), Point(2000, -100)}) {
        layer->isPassMaskPos(point);
        layer->isObjectMaskPos(point);
    }
    director().runningScene()->addChild(layer);
    client.step();
    layer->removeFromParentAndCleanup();
}

} // namespace

// A const at namespace scope is private to its file by default; the extern declarations in
// Targets.h let allTargets take the address of these.
const Target kSkeleton{"skeleton", Shape::Text, prepareSkeleton, playSkeleton};
const Target kTables{"tables", Shape::Text, prepareTables, lookUpInTable};
const Target kDive{"dive", Shape::Text, prepareDive, diveWithTable};
const Target kTileMap{"tilemap", Shape::Text, prepareTileMap, showTileMap};

} // namespace fuzz
