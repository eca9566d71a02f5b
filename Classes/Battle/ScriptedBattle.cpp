/*
 * Prepares the pieces of a scripted battle: it clears the UI and starts the map, fills a fixed
 * player record, turns that record into the unit the battle manager treats as the player, and
 * places torpedoes for others to send off. A caller completes the record from playerRecord before
 * addPlayer builds the unit. Both addPlayer and placeTorpedo need a running main scene and change
 * nothing without one.
 */
#include "Battle/ScriptedBattle.h"

#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Manager/BattleMge.h"
#include "Battle/Shot/SkillFighter.h"
#include "Data/LanguageTextParser.h"
#include "World/CMapMgr.h"
#include "World/ZRMainScene.h"

using namespace engine;

namespace scripted {

namespace {

constexpr unsigned kMapId = 1100009200;
constexpr unsigned kMapValue = 2097152;
constexpr int kAuraAnimation = 204801;
constexpr float kMuzzleDistance = 140;

} // namespace

bool launchMap(unsigned tmxNo, int background)
{
    if (KXNode* root = hud::gameRoot())
        root->removeAllChildrenWithCleanup();
    // Shots do not fly while the previous battle's outcome stands.
    BattleMge::getSingleton()->progress().state = BattleState::Playing;
    return CMapMgr::getSingleton()->lualaunchMap(kMapId, tmxNo, languageText("str1001"), kMapValue, background);
}

__battleFighterInfo__ playerRecord()
{
    __battleFighterInfo__ record;
    record.idRole = kPlayerId;
    record.nCurrMana = kFullEnergy;
    record.sp = kFullSp;
    record.nAtk = 120;
    record.nDef = 30;
    record.ucDir = static_cast<std::uint8_t>(Facing::Right);
    record.ucCamp = 1;
    record.nsort = 1;
    record.ucMagicAmount = 1;
    return record;
}

CFighter* addPlayer(const __battleFighterInfo__& record)
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return nullptr;
    CFighter* player = CFighter::create(record);
    layer->addElement(player, kPlayerId);
    // Attached hidden and under a tag, so that the aura can be found again and shown later.
    hud::addFrameAnimation(player->getBackUINode(), {kAuraAnimation},
                           {.at = {10, 10}, .tag = kAuraTag, .visible = false});
    BattleMge::getSingleton()->setcurPlayID(kPlayerId);
    return player;
}

Point muzzleOf(const CFighter& unit)
{
    // Only x moves: a unit at x 500 fires from 640 when it faces right and from 360 when it faces
    // left.
    return unit.getPosition() + Point(kMuzzleDistance * facingSign(unit.getDirection()), 0);
}

bool placeTorpedo(SkillFighter& torpedo, Point at, Facing facing, int trailAnimation)
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return false;
    // A torpedo made from a look alone has not been through initInfo, which sets the scene for the
    // others.
    torpedo.setMainScene(layer);
    torpedo.setDirection(facing);
    // This already runs SkillFighter::setPosition, so a running profit battle hears of the
    // starting point too.
    torpedo.setPosition(at);
    torpedo.setTrailAnimation(trailAnimation);
    layer->addElement(&torpedo, kTorpedoSortKey);
    return true;
}

} // namespace scripted
