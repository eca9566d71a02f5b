#include "World/CMonsterMgr.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/ItemProcessor.h"
#include "Data/TableParser.h"
#include "Engine/Script/Lua.h"
#include "Net/WSTransData.h"
#include "World/ZRMainScene.h"

#include <algorithm>

namespace {

constexpr std::array kTableFiles{"table/s_ai.txt", "table/s_ai_attack.txt", "table/s_monster_lookface.txt"};
constexpr int kItemUses = 4;
constexpr float kMonsterScale = 0.66f;

Facing facingThePlayer()
{
    const CFighter* player = BattleMge::getSingleton()->getcurPlay();
    return !player || player->getDirection() == Facing::Right ? Facing::Left : Facing::Right;
}

CFighter* makeMonster(const __battleFighterInfo__& info)
{
    CFighter* monster = CFighter::create(info);
    monster->setCurScale(kMonsterScale);
    if (monster->isBoss())
        monster->setBossStandAction();
    monster->setArmatureRoleScale(1);
    monster->setType(UnitType::Monster);
    monster->showName();
    monster->initZoomPos();
    monster->addSkillinfo(info.battleTorpedoinfo);
    monster->setMonsterLifeNode(info.nCurrLife, info.nMaxLife);
    return monster;
}

} // namespace

CMonsterMgr::CMonsterMgr() = default;
CMonsterMgr::~CMonsterMgr() = default;

void CMonsterMgr::copyMonsterInfo(WSTransData* message)
{
    getAiFile();
    message->forEachEntry(message->ReadInt(), [&] { readMonster(*message); });
    engine::lua::callGlobal("EntercopyCallBack");
}

void CMonsterMgr::readMonster(WSTransData& message)
{
    __battleFighterInfo__ info;
    message.read(info.idRole, info.type_id);
    setmonsterBaseinfo(info.type_id, info);
    message.read(info.usPosX, info.usPosY, info.nAtk, info.nDef, info.Lucky, info.nMaxLife, info.sp,
                 info.attackDistance, info.battleTorpedoinfo.powerWeight, info.nMaxMana, info.fetter_magic);
    info.nCurrLife = info.nMaxLife;
    info.nCurrMana = info.nMaxMana;
    info.ucDir = static_cast<std::uint8_t>(facingThePlayer());

    __monster_AI__ ai = getAI_Data(info.ai_id);
    message.read(ai.itemIds[0], ai.itemIds[1], ai.itemIds[2]);
    if (message.atEnd())
        return;
    message.read(ai.spare);

    CFighter* monster = makeMonster(info);
    monster->ai() = std::move(ai);
    addFighter(monster);
}

void CMonsterMgr::addMonster_MainScreen()
{
    ZRMainScene* layer = getRunningMainScene();
    if (!layer)
        return;
    for (const auto& monster : m_monsters) {
        monster->setMainScene(layer);
        monster->updatePosData();
        layer->addElement(monster);
    }
    engine::lua::callGlobal("copyGameOpenGame");
}

void CMonsterMgr::addFighter(CFighter* unit)
{
    if (unit)
        m_monsters.emplace_back(unit);
}

bool CMonsterMgr::remove_Monster(int id)
{
    const auto found = std::ranges::find(m_monsters, id, [](const auto& monster) { return monster->getId(); });
    if (found == m_monsters.end())
        return false;
    m_monsters.erase(found);
    return true;
}

void CMonsterMgr::removeAllMonster()
{
    m_monsters.clear();
}

CFighter* CMonsterMgr::getByattackobj(int id) const
{
    for (const auto& monster : m_monsters) {
        if (monster->isMonster() && monster->isAlive() && (id == kAnyMonster || monster->getId() == id))
            return monster;
    }
    return nullptr;
}

int CMonsterMgr::getMonstSize() const
{
    return static_cast<int>(std::ranges::count_if(m_monsters, [](const auto& monster) { return monster->isAlive(); }));
}

CFighter* CMonsterMgr::getMonsteCollisionBone(const engine::Rect& box) const
{
    for (const auto& monster : m_monsters) {
        if (monster->getCurCollisionBone(box))
            return monster;
    }
    return nullptr;
}

void CMonsterMgr::getAiFile()
{
    std::ranges::transform(kTableFiles, m_tables.begin(), &TableParser::load);
}

std::string CMonsterMgr::getAI_FileData(int key, Table table) const
{
    const auto row = m_tables[table].find(key);
    return row != m_tables[table].end() ? row->second : std::string();
}

void CMonsterMgr::setmonsterBaseinfo(int templateId, __battleFighterInfo__& info)
{
    const TableRow row(getAI_FileData(templateId, TemplateTable));
    if (!row)
        return;
    row.read(0, info.type_id, info.szName, info.ai_id, info.FighterType, info.nLookface, info.attack_offsetX,
             info.attack_offsetY, info.bomblook);
    row.read(9, info.magicid, info.strPosFace);

    if (info.ai_id > 0) {
        __monster_AI__ ai;
        getplayAI_Info(info.ai_id, ai);
        m_aiById[info.ai_id] = std::move(ai);
    }
    ItemProcessor::getBombSkilldata(info.magicid, info.bombSkill);
}

void CMonsterMgr::getplayAI_Info(int aiId, __monster_AI__& ai) const
{
    const TableRow row(getAI_FileData(aiId, AiTable));
    if (!row)
        return;
    row.read(0, ai.id, ai.movement);
    row.read(4, ai.attackGroup);
    for (int i = 0; i < kItemUses; ++i) {
        MonsterItemUse& use = ai.itemUses.emplace_back();
        row.read(6 + 5 * i, use.kind, use.round, use.itemId, use.chance);
    }
    row.read(25, ai.lineSkillId, ai.lineChance, ai.lineLifePercent, ai.waves, ai.wavePauseMs, ai.approachStep);
    addAttack_ai_file_data(ai.attackGroup, ai);
}

void CMonsterMgr::addAttack_ai_file_data(int attackGroup, __monster_AI__& ai) const
{
    for (const auto& [key, line] : m_tables[AttackTable]) {
        const TableRow row(line);
        if (row.number(1) != attackGroup)
            continue;
        __m_monster_attack_AI__& attack = ai.attacks.emplace_back();
        row.read(0, attack.id, attack.group, attack.skillId);
        row.read(5, attack.scatterAngle, attack.mode, attack.camera, attack.heights[0], attack.heights[1]);
        row.read(11, attack.spreads[0], attack.spreads[1], attack.spreads[2]);
    }
}

__monster_AI__ CMonsterMgr::getAI_Data(int aiId) const
{
    const auto found = m_aiById.find(aiId);
    return found != m_aiById.end() ? found->second : __monster_AI__();
}
