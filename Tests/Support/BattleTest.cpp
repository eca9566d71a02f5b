/*
 * Builds a small arena from table rows and a map file, logs a player in by delivering the server's
 * messages, and plays battles through touches and stepped frames. The constructor opens the script
 * bindings, starts the game scene and writes the data. launch() parses it through logIn(),
 * delivers the monsters and waits for the Lua stub mapReady. From there a test alternates between
 * firing, which acts for the unit whose turn it is, and running frames until a condition holds,
 * while a watcher notes who fired.
 */
#include "Support/BattleTest.h"

#include "Armature/Data/DataReaderHelper.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/IO/Files.h"
#include "Engine/Script/Lua.h"
#include "ScriptApi/ScriptExport.h"
#include "World/CMapMgr.h"
#include "World/GameScene.h"
#include "World/ZRMainScene.h"

#include <stdexcept>
#include <thread>

using namespace engine;

namespace {

constexpr int kSubmarine = 1001;
constexpr int kTorpedo = 2001;

// Each listed global becomes a stub that counts its calls in `calls`, where scriptCalls() looks.
// The launch handler counts mapReady before it calls statecopyMap(), and launch() waits for that
// count to rise.
constexpr const char* kScripts = R"lua(
    calls = {}
    for name in ([[choose_no CopyGameListWnd copyGameOpenGame EntercopyCallBack openGameScreen_Flage openBattleSkillWnd
            nbRole_openWnd unShowMoveTip MoveTip openGameScreen_Wnd WinCopyAchievementnew AchievementnewLevel1_Wnd
            AchievementWnd_fasle defeat_battle_openWnd defeat_battle_yl_openWnd
            pvp1v1_getbyInfo pvp1v1OpenGame pvpReward_openWnd pvpReward_FailureWnd mapReady]]):gmatch("%S+") do
        _G[name] = function() calls[name] = (calls[name] or 0) + 1 end
    end
    CMapMgr:getSingleton():luaSetSelectorOnLaunchMapFinish(function()
        mapReady()
        CMapMgr:getSingleton():statecopyMap()
    end))lua";

/// An AI that stays put and fires group 900, with that many waves a second apart.
std::string aiRow(int id, int waves)
{
    std::string row = std::to_string(id) + "|0|0|0|900";
    // The id and four values fill columns 0 to 4 and the loop adds 23 zeros for 5 to 27, so the
    // number of waves lands in column 28 and the delay of 1000 in column 29.
    for (int column = 5; column < 28; ++column)
        row += "|0";
    return row + "|" + std::to_string(waves) + "|1000|0\n";
}

CFighter& unit(int id)
{
    if (CFighter* found = BattleMge::getSingleton()->getcurBattlePlay(id))
        return *found;
    throw std::runtime_error("unit " + std::to_string(id) + " is not on the map");
}

} // namespace

/// Looks on once a frame.
class BattleTest::Watcher : public Object {
public:
    Watcher() { schedule(&Watcher::look); }

    std::vector<int> shooters;

private:
    void look()
    {
        while (DataReaderHelper::sharedDataReaderHelper()->isReading())
            std::this_thread::yield();

        UnitList shots = unitsOnMap(UnitType::Shot);
        for (const auto& shot : shots) {
            // A shot is new when the last frame's list lacks it. One without a shooter is skipped
            // but still enters m_shots, so it is not recorded on a later frame either.
            const CFighter* shooter = dynamic_cast<SkillFighter&>(*shot).shooter();
            if (shooter && std::ranges::find(m_shots, shot.get(), &Ref<CFighter>::get) == m_shots.end())
                shooters.push_back(shooter->getId());
        }
        m_shots = std::move(shots);
    }

    // Holds references to the last frame's shots, so a new shot cannot turn up at the address of
    // one it is compared with.
    UnitList m_shots;
};

BattleTest::BattleTest() : m_watcher(makeRef<Watcher>())
{
    // The bindings must be open before kScripts runs, because its last statement calls CMapMgr at
    // once.
    tolua_scriptexport_open(lua::state());
    LanguageTextParser::getSingleton()->initdata();
    CMapMgr::getSingleton()->init();
    director().runScene(CMapMgr::getSingleton()->getGameScene());
    runLua(kScripts);

    writeFile("common/map/900.tmx",
              R"(<map orientation="orthogonal" width="64" height="32" tilewidth="32" tileheight="32"/>)");
    addRows("instance_template", "900||900|12|13||0|0|0|0|0|0|0|0|0|0|0|0|900|0|0|0\n");
    addRows("s_map", "900|Arena||900|0|dive|101\n");
    addRows("s_ai", aiRow(Gunner, 1) + aiRow(Boss, 3));
    addRows("s_ai_attack", "900|900|7101|0|0|0|0|0|0|0|0|0|0|0\n");
    // The third column names the row in s_ai: 900 with one wave for the Gunner, 901 with three for
    // the Boss, and 0 for the Dummy. Both AI rows lead to group 900 in s_ai_attack.
    addRows("s_monster_lookface", "900|Gunner|900|1|monster_002|60|0|torpedo_006|0|7101|501\n"
                                  "901|Boss|901|2|monster_001|60|0|torpedo_006|0|7101|505\n"
                                  "902|Dummy|0|1|monster_002|60|0|torpedo_006|0|7101|501\n");
}

// Defined here because destroying m_watcher needs the complete Watcher, which the header only
// declares.
BattleTest::~BattleTest() = default;

void BattleTest::addRows(const std::string& table, const std::string& rows)
{
    const std::string name = "common/table/" + table + ".txt";
    // The writable copy shadows the pack's table, so later calls read it back and add to it. The
    // leading newline keeps the first new row apart from a last line that lacks one.
    writeFile(name, files::read(name).value_or("") + "\n" + rows + "\n");
}

void BattleTest::logIn(const Setup& setup)
{
    TableParser::getSingleton()->initData();
    auto info = std::make_unique<__SRV_USER_INFO__>();
    info->nID = kPlayerId;
    info->strName = "Nemo";
    info->ucLevel = static_cast<std::uint8_t>(setup.level);
    Hero::getSingleton()->setHeroInfo(std::move(info));

    deliver(MessageId::Submarines, 1, 1, kSubmarine, 1, 0);
    deliver(MessageId::Torpedoes, 1, 2, kTorpedo, 1, 0);
    deliver(MessageId::PvpPreparation, 0, kSubmarine, kTorpedo, setup.tools[0], setup.tools[1], setup.tools[2],
            setup.killSkill);
    Hero::getSingleton()->setSkilldata(setup.numbers);
    for (const int tool : setup.tools) {
        if (tool != 0)
            own(tool);
    }
}

void BattleTest::own(int typeId)
{
    __item_info item = ItemProcessor::getSkillItem(typeId);
    item.realid = typeId;
    item.usAmount = 3;
    ItemProcessor::getSingleton()->addItem(item);
}

void BattleTest::launch(const Setup& setup)
{
    logIn(setup);
    deliver(MessageId::DungeonList, 0, 1, setup.dungeon, 0);

    WSTransData items(MessageId::MapItems, setup.shotLimit, setup.mapItems.size());
    for (const __Mapuseiteminfo__& item : setup.mapItems)
        items.write(item.row, item.itemTypeId);
    deliver(items);

    WSTransData monsters(MessageId::Monsters, setup.monsters.size());
    // Ids follow the order of the list, so the entry at index 2 becomes unit 9003, which
    // monster(2) finds.
    int id = kFirstMonsterId;
    for (const Monster& monster : setup.monsters) {
        monsters.write(id++, monster.kind, monster.cell.x, monster.cell.y, monster.attack, monster.defence, 0,
                       monster.life, 0, monster.range, monster.weight, 100, 0, std::vector{0, 0, 0, 0});
    }
    deliver(monsters);

    // Taken before the map screen is asked for, so that a second battle in one test waits for its
    // own mapReady and not the first one's.
    const int launches = scriptCalls("mapReady");
    runLua("CMapMgr:getSingleton():getMapScreen(0)");
    runUntil([&] { return scriptCalls("mapReady") > launches; });
}

void BattleTest::enter(const Setup& setup)
{
    launch(setup);
    // A named map opens with a tip that waits for a tap.
    if (!CMapMgr::getSingleton()->mapName().isEmpty()) {
        step();
        tap(director().winSize().center());
    }
    runUntilPlayerTurn();
}

KXNode& BattleTest::ui()
{
    return *CMapMgr::getSingleton()->getUIRoot();
}

CFighter& BattleTest::player()
{
    return unit(kPlayerId);
}

CFighter& BattleTest::monster(int index)
{
    return unit(kFirstMonsterId + index);
}

Point BattleTest::onScreen(Point mapPoint)
{
    const ZRMainScene* layer = getRunningMainScene();
    return layer->convertToWorldSpace(layer->flipMapY(mapPoint));
}

void BattleTest::pullBack(float pull, Facing facing)
{
    // Starts on the unit whose turn it is, so there has to be one. m_finger keeps the place
    // between calls, because release() must lift the finger where the pull ended.
    m_finger = onScreen(battle().getcurPlay()->getPosition());
    touch(TouchPhase::Began, m_finger);
    step(2);
    m_finger.x -= pull * facingSign(facing);
    touch(TouchPhase::Moved, m_finger);
    step(2);
}

void BattleTest::release()
{
    touch(TouchPhase::Ended, m_finger);
    step();
}

void BattleTest::fire(float pull, Facing facing)
{
    pullBack(pull, facing);
    release();
}

void BattleTest::fireAt(const CFighter& target)
{
    const CFighter& shooter = *battle().getcurPlay();
    const float distance = std::abs(target.getPosition().x - shooter.getPosition().x);
    // The pull grows with the horizontal distance alone: with a reach of 900, a target 450 away
    // gets half of kFullPull. Beyond the reach it stays at kFullPull.
    fire(std::min(kFullPull, kFullPull * distance / static_cast<float>(shooter.getskillDist())),
         facingTowards(shooter.getPosition(), target.getPosition()));
}

bool BattleTest::isPlayersTurn()
{
    const BattleTurn& turn = battle().turn();
    // The fired flag rules out the time after a shot, so runUntilPlayerTurn() right after fireAt()
    // does not stop at the turn just used.
    return battle().getcurIsHeroplayAttack() && !turn.locked && !turn.betweenRounds && !battle().aim().fired &&
           !battle().progress().isOver();
}

void BattleTest::runUntil(const std::function<bool()>& test)
{
    // The limit is 60 seconds of game time. Throwing ends the test body, where a mere expectation
    // would let it go on with a stuck battle.
    if (!stepUntil(test, 60)) {
        throw std::runtime_error("the battle is stuck in round " + std::to_string(battle().progress().round) +
                                 ", state " + std::to_string(battle().progress().state) + ", with unit " +
                                 std::to_string(battle().turn().actorId));
    }
}

void BattleTest::runUntilPlayerTurn()
{
    runUntil(isPlayersTurn);
    // The controls slide in, and take their place among the touch delegates.
    stepSeconds(0.5);
}

void BattleTest::runUntilScriptCall(const std::string& name)
{
    const int before = scriptCalls(name);
    runUntil([&] { return scriptCalls(name) > before; });
}

const std::vector<int>& BattleTest::shooters() const
{
    return m_watcher->shooters;
}

int BattleTest::scriptCalls(const std::string& name)
{
    return std::stoi(evalLua("calls." + name + " or 0"));
}

GamePeer& BattleTest::server()
{
    if (!m_server) {
        m_server = std::make_unique<GamePeer>();
        m_server->connectClient();
    }
    return *m_server;
}
