#pragma once

#include "Data/Records/PlayerRecords.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"

#include <map>
#include <memory>

namespace KXEngine {
class KXDataTransStream;
}

/// The logged-in player. Before the login there is no record: numbers then read as 0, and changes are dropped.
class Hero : public engine::Object, public engine::Singleton<Hero> {
public:
    ~Hero() override;

    // The account record

    void setHeroInfo(std::unique_ptr<__SRV_USER_INFO__> info);
    /// Null before the login.
    __SRV_USER_INFO__* getHeroInfo() const { return m_info.get(); }
    /// Drops the record; the stream is not read.
    void updateWithServerInfo(KXDataTransStream& stream);

    /// -1 before the login.
    int getID() const { return m_info ? m_info->nID : -1; }
    KXString getName() const { return info().strName; }
    int getLeval() const { return info().ucLevel; }
    int getVipLevel() const { return info().ucVipLevel; }
    virtual int getLookFace() const { return info().dwLookFace; }
    int getFaceIconID() const { return info().nHeadImg; }
    void setFaceIconID(int icon);
    unsigned getMoney() const { return info().dwMoney; }
    unsigned getEmoney() const { return info().dwEMoney; }
    /// Shortened to tens of thousands or hundreds of millions.
    KXString getStrMoney() const;
    KXString getStrEMoney() const;
    unsigned getcurExp() const { return info().dwExp; }
    unsigned getExperience() const { return info().dwGodExp; }
    int getMaxExp() const { return info().dwMaxExp; }
    /// What the table says of the current level, which may have changed since the login.
    int getnextMaxExp() const;
    int getWorldMap() const { return info().worldMap; }
    int getGuide() const { return info().guide; }
    void setGuide(int step);

    // Submarines and torpedoes. A lookup that finds nothing repeats its own previous result.

    int getsubDatalen() const { return static_cast<int>(info().subData.size()); }
    __battleFighterInfo__ getSubInfo(int index);
    __battleFighterInfo__ getIDSubInfo(int id);
    __battleFighterInfo__ getTypeIDSubInfo(int typeId);
    /// Completes `fighter` from its model and appends it.
    void addSubDatainfo(__battleFighterInfo__ fighter, const __SubModeData__& model);
    /// A record made of the ids and levels of `fighter` and of its model; it is appended unless `mode` is kBuildOnly.
    __battleFighterInfo__ getSubInfo_uopdate(int mode, const __SubModeData__& model,
                                             const __battleFighterInfo__& fighter);
    enum : int { kBuildOnly = 1, kBuildAndAppend = 2 };
    void setHero_sub(int orderLevel, int id, int typeId, int level, int index);

    int getTorpedoinfolen() const { return static_cast<int>(info().torpedoinfo.size()); }
    __TorpedoInfo__ getTorpedoInfo(int index);
    __TorpedoInfo__ getIDTorpedoInfo(int id);
    __TorpedoInfo__ getTypeIDTorpedoInfo(int typeId);
    void addBombDatainfo(__TorpedoInfo__ torpedo, const __BombinfoModeData__& model);
    void addBombDatainfo_update(const __TorpedoInfo__& torpedo, const __BombinfoModeData__& model)
    {
        addBombDatainfo(torpedo, model);
    }
    void setHero_Bomb(int orderLevel, int id, int typeId, int level, int index);

    // The battle at hand

    void setSkilldata(const __battleSubData__& numbers) { m_battleNumbers = numbers; }
    const __battleSubData__& getSkilldata() const { return m_battleNumbers; }
    int getSubDist() const { return m_battleNumbers.xDist; }
    int getSubYDist() const { return m_battleNumbers.yDist; }
    /// Gives a submarine its level's additions and the battle numbers.
    void setSubLevelData(__battleFighterInfo__& fighter) const;

    /// 0 means no limit.
    int getShotLimit() const { return m_shotLimit; }
    void setShotLimit(int shots) { m_shotLimit = shots; }
    int getShotsUsed() const { return m_shotsUsed; }
    void setShotsUsed(int shots) { m_shotsUsed = shots; }
    bool isOutOfShots() const { return m_shotLimit != 0 && m_shotsUsed >= m_shotLimit; }
    /// The map cell where the player's submarine starts, in a dungeon or a duel.
    const engine::Point& getStartPoint() const { return m_startPoint; }
    void setStartPoint(const engine::Point& cell) { m_startPoint = cell; }
    void rememberBattleStartExp() { m_battleStartExp = getcurExp(); }
    unsigned getBattleStartExp() const { return m_battleStartExp; }

    virtual int getDir() const { return m_direction; }
    virtual void setDir(int direction) { m_direction = direction; }
    virtual bool getCanMove() const { return m_canMove; }
    virtual void setCanMove(bool canMove) { m_canMove = canMove; }

    /// Shows or stops the effect that marks automatic play.
    void setAutoWork(bool on);
    bool getAutoWork() const { return m_autoWork; }
    bool isAutoWorking() const { return m_autoWork; }

    // Features that open with the level

    void init_Levalunlock();
    /// Tells the scripts of the feature that opens at `level`. Call it before the record's level changes.
    void up_Levalunlock(int level);

    // Scripts ask for these, but this game has no such things.

    int getMapFlag() const { return 0; }
    KXString getTitle() const { return {}; }
    bool iSATeamLeader() const { return false; }
    bool isATeamMember() const { return false; }
    bool isSocietyLeader() const { return false; }
    bool isSocietymember() const { return false; }
    int getIdTribe() const { return 0; }
    int getRank() const { return 0; }
    int getTiredness() const { return 0; }
    int getTirednessAdd() const { return 0; }
    int getFragment() const { return 0; }
    int getWizardLevel() const { return 0; }
    int getProfessionID() const { return 0; }
    void setFragment(unsigned) {}
    void clearData() {}
    void releaseStatic() {}
    virtual void onKeepEffectChange() {}

private:
    /// What each of the three lookups in one list found last.
    template <class Record> struct LastResults {
        Record byIndex, byId, byType;
    };

    /// The record, or an empty one.
    const __SRV_USER_INFO__& info() const;

    std::unique_ptr<__SRV_USER_INFO__> m_info;
    LastResults<__battleFighterInfo__> m_lastSubmarine;
    LastResults<__TorpedoInfo__> m_lastTorpedo;
    std::map<int, __hero_unlock_type__> m_unlocksByLevel;

    __battleSubData__ m_battleNumbers;
    engine::Point m_startPoint;
    int m_shotLimit = 0;
    int m_shotsUsed = 0;
    unsigned m_battleStartExp = 0;
    int m_direction = 0;
    bool m_canMove = false;
    bool m_autoWork = false;
};
