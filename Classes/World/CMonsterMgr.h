#pragma once

#include "Battle/MapUnits.h"
#include "Data/Records.h"
#include "Engine/Core/Singleton.h"
#include "World/MonsterAi.h"

#include <array>
#include <map>
#include <string>

namespace HttpDataTrans {
class WSTransData;
}

/// The monsters of the current battle, and the tables that they are made from.
class CMonsterMgr : public engine::Object, public engine::Singleton<CMonsterMgr> {
public:
    enum Table { AiTable, AttackTable, TemplateTable, TableCount };

    CMonsterMgr();
    ~CMonsterMgr() override;

    bool init() { return true; }

    /// Adds the monsters of the server's list to those already there.
    void copyMonsterInfo(HttpDataTrans::WSTransData* message);
    void addMonster_MainScreen();
    void addFighter(CFighter* unit);
    bool remove_Monster(int id);
    void removeAllMonster();

    /// In the order in which they take their turns, the dying included.
    const UnitList& monsters() const { return m_monsters; }
    /// The living monster with that id; for kAnyMonster the first living one.
    CFighter* getByattackobj(int id) const;
    static constexpr int kAnyMonster = -1;
    /// How many live.
    int getMonstSize() const;
    CFighter* getMonsteCollisionBone(const engine::Rect& box) const;

    /// Loads the tables anew.
    void getAiFile();
    /// "" for a missing row.
    std::string getAI_FileData(int key, Table table) const;
    // These three leave the record as it is when the row is missing.
    void setmonsterBaseinfo(int templateId, __battleFighterInfo__& info);
    void getplayAI_Info(int aiId, __monster_AI__& ai) const;
    void addAttack_ai_file_data(int attackGroup, __monster_AI__& ai) const;
    /// The record of an AI that some monster template has named so far, or an empty one.
    __monster_AI__ getAI_Data(int aiId) const;

private:
    void readMonster(HttpDataTrans::WSTransData& message);

    UnitList m_monsters;
    std::map<int, __monster_AI__> m_aiById;
    std::array<std::map<int, std::string>, TableCount> m_tables;
};
