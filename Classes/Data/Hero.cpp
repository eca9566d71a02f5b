/*
 * Keeps the player's record and answers questions about it, its submarines and its torpedoes.
 * Replacing the record also drops what the scripts hold of the old one and refreshes the
 * experience limit from the table. Lookups go through shared helpers that search a list and fall
 * back on a remembered result, one for each kind of lookup. The battle numbers live apart from the
 * record and are copied onto a submarine by setSubLevelData. Level unlocks have to be loaded by
 * init_Levalunlock before up_Levalunlock can find them.
 */
#include "Data/Hero.h"

#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/Script/Lua.h"
#include "Net/Presentation.h"

#include <algorithm>

namespace {

constexpr int kFullMana = 100;

/// The experience that ends a level, if the table has it.
std::optional<int> experienceOf(int level)
{
    const TableRow row = TableParser::getSingleton()->row(level, TableId::LevelExperience);
    // The experience is in column 2, so a row with fewer than three columns counts as having none.
    return row.size() > 2 ? std::optional(row.number(2)) : std::nullopt;
}

// Division drops the remainder: 25,999 becomes 2 with the text str0285, 123,456,789 becomes 1 with
// str0284, and 9,999 stays in full.
KXString shortAmount(unsigned amount)
{
    if (amount >= 100'000'000)
        return KXString(amount / 100'000'000) + languageText("str0284");
    if (amount >= 10'000)
        return KXString(amount / 10'000) + languageText("str0285");
    return KXString(amount);
}

template <class List> auto* entryAt(List& list, int index)
{
    // The cast turns a negative index into a huge one, so this single test rejects both ends. The
    // pointer is good only until the list grows or is replaced.
    return static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

template <class Record, class Key> const Record* entryWith(const std::vector<Record>& list, Key Record::*field, int key)
{
    // With duplicate keys the first record in the list wins.
    const auto found = std::ranges::find(list, static_cast<Key>(key), field);
    return found != list.end() ? &*found : nullptr;
}

template <class Record> const Record& foundOrLast(const Record* found, Record& last)
{
    // A hit is copied into `last` before returning, so callers never hold a reference into the
    // list itself. Until the first hit, `last` is a default record.
    if (found)
        last = *found;
    return last;
}

void applyModel(__battleFighterInfo__& fighter, const __SubModeData__& model)
{
    fighter.szName = model.name;
    fighter.nLookface = model.face_photo_id;
    fighter.fetter_bomb = model.fetter_bomb;
    fighter.fetter_magic = model.fetter_magic;
    fighter.icon = model.icon;
    fighter.ticon = model.ticon;
    fighter.poto_icon = model.allicon;
    fighter.submodedata = model;
}

} // namespace

Hero::~Hero()
{
    setHeroInfo(nullptr);
}

const __SRV_USER_INFO__& Hero::info() const
{
    static const __SRV_USER_INFO__ nobody;
    return m_info ? *m_info : nobody;
}

void Hero::setHeroInfo(std::unique_ptr<__SRV_USER_INFO__> info)
{
    // The scripts must forget the old record while it still exists; the assignment below frees it.
    if (m_info)
        engine::lua::forgetRecord(m_info.get());
    m_info = std::move(info);
    // This has to follow the move, because getnextMaxExp reads the level from m_info. Without a
    // table entry the record keeps the limit it came with.
    if (m_info)
        m_info->dwMaxExp = getnextMaxExp();
}

void Hero::updateWithServerInfo(KXDataTransStream& /*stream*/)
{
    setHeroInfo(nullptr);
}

void Hero::setFaceIconID(int icon)
{
    if (m_info)
        m_info->nHeadImg = icon;
}

void Hero::setGuide(int step)
{
    if (m_info)
        m_info->guide = step;
}

KXString Hero::getStrMoney() const
{
    return m_info ? shortAmount(getMoney()) : KXString();
}

KXString Hero::getStrEMoney() const
{
    return m_info ? shortAmount(getEmoney()) : KXString();
}

int Hero::getnextMaxExp() const
{
    // The record's own limit is the fallback for a level that the table doesn't have.
    return m_info ? experienceOf(getLeval()).value_or(getMaxExp()) : 0;
}

__battleFighterInfo__ Hero::getSubInfo(int index)
{
    return foundOrLast(entryAt(info().subData, index), m_lastSubmarine.byIndex);
}

__battleFighterInfo__ Hero::getIDSubInfo(int id)
{
    return foundOrLast(entryWith(info().subData, &__battleFighterInfo__::idRole, id), m_lastSubmarine.byId);
}

__battleFighterInfo__ Hero::getTypeIDSubInfo(int typeId)
{
    return foundOrLast(entryWith(info().subData, &__battleFighterInfo__::type_id, typeId), m_lastSubmarine.byType);
}

void Hero::addSubDatainfo(__battleFighterInfo__ fighter, const __SubModeData__& model)
{
    // The model's fields overwrite those that came with `fighter`, so this must happen before the
    // record is appended.
    applyModel(fighter, model);
    if (m_info)
        m_info->subData.push_back(std::move(fighter));
}

__battleFighterInfo__ Hero::getSubInfo_uopdate(int mode, const __SubModeData__& model,
                                               const __battleFighterInfo__& fighter)
{
    // Starts from a blank record: whatever else `fighter` holds, beyond these four fields, is not
    // carried over.
    __battleFighterInfo__ built;
    built.idRole = fighter.idRole;
    built.type_id = fighter.type_id;
    built.usLevel = fighter.usLevel;
    built.order_level = fighter.order_level;
    applyModel(built, model);
    // The record is returned in either case, so a caller without a login still gets its result.
    if (mode != kBuildOnly && m_info)
        m_info->subData.push_back(built);
    return built;
}

void Hero::setHero_sub(int orderLevel, int id, int typeId, int level, int index)
{
    // Points into the live list, so the changes stay in the record. Nothing happens for an index
    // outside the list.
    if (__battleFighterInfo__* fighter = m_info ? entryAt(m_info->subData, index) : nullptr) {
        fighter->order_level = orderLevel;
        fighter->idRole = id;
        fighter->type_id = typeId;
        fighter->usLevel = level;
    }
}

__TorpedoInfo__ Hero::getTorpedoInfo(int index)
{
    return foundOrLast(entryAt(info().torpedoinfo, index), m_lastTorpedo.byIndex);
}

__TorpedoInfo__ Hero::getIDTorpedoInfo(int id)
{
    return foundOrLast(entryWith(info().torpedoinfo, &__TorpedoInfo__::idRole, id), m_lastTorpedo.byId);
}

__TorpedoInfo__ Hero::getTypeIDTorpedoInfo(int typeId)
{
    return foundOrLast(entryWith(info().torpedoinfo, &__TorpedoInfo__::type, typeId), m_lastTorpedo.byType);
}

void Hero::addBombDatainfo(__TorpedoInfo__ torpedo, const __BombinfoModeData__& model)
{
    torpedo.bombModel = model;
    torpedo.yDistance = model.Ydistance;
    if (m_info)
        m_info->torpedoinfo.push_back(std::move(torpedo));
}

void Hero::setHero_Bomb(int orderLevel, int id, int typeId, int level, int index)
{
    if (__TorpedoInfo__* torpedo = m_info ? entryAt(m_info->torpedoinfo, index) : nullptr) {
        torpedo->order_level = orderLevel;
        torpedo->idRole = id;
        torpedo->type = typeId;
        torpedo->usLevel = level;
    }
}

void Hero::setSubLevelData(__battleFighterInfo__& fighter) const
{
    // The level's additions come first, so that the battle numbers below win wherever both set the
    // same field.
    ItemProcessor::setplayBattleFighter_data(
        fighter, ItemProcessor::getLevelStep(fighter.submodedata.level_type, fighter.usLevel));

    fighter.nCurrMana = fighter.nMaxMana = kFullMana;
    // Life and mana start full: current and maximum get the same value.
    fighter.nCurrLife = fighter.nMaxLife = m_battleNumbers.life;
    fighter.nAtk = m_battleNumbers.atk;
    fighter.nDef = m_battleNumbers.def;
    fighter.Lucky = m_battleNumbers.lucky;
    fighter.attackDistance = m_battleNumbers.xDist;
    fighter.attackDistanceY = m_battleNumbers.yDist;
    // damageTermsOf reads this as the shooter's weight, and 0 there means that the target's myuAtk
    // is used.
    fighter.battleTorpedoinfo.powerWeight = m_battleNumbers.power;
    fighter.skilldata = m_battleNumbers;
}

void Hero::setAutoWork(bool on)
{
    // Repeating the present state returns early, so the effect is not started or stopped twice.
    if (on == m_autoWork)
        return;
    presentation::showAutoPlayEffect(getID(), on);
    m_autoWork = on;
}

void Hero::init_Levalunlock()
{
    for (const auto& [key, line] : TableParser::getSingleton()->indexTable(TableId::SystemUnlock)) {
        const TableRow row(line);
        // Four columns are read below, so shorter rows are skipped.
        if (row.size() <= 3)
            continue;
        __hero_unlock_type__ unlock;
        row.read(0, unlock.id, unlock.name, unlock.sysId, unlock.level);
        // One unlock is kept for each level; a later row for the same level replaces the earlier
        // one.
        m_unlocksByLevel[unlock.level] = unlock;
    }
}

void Hero::up_Levalunlock(int level)
{
    const auto unlock = m_unlocksByLevel.find(level);
    // Going from level 9 to 10, a call with 10 passes while the record still says 9. Once it says
    // 10 the call does nothing, so an unlock isn't announced again.
    if (!m_info || getLeval() >= level || unlock == m_unlocksByLevel.end() || unlock->second.sysId <= 0)
        return;
    // The number is handed over first, so that it is in place when the script function runs.
    presentation::passNumber(unlock->second.sysId);
    engine::lua::callGlobal("hero_unlock");
}
