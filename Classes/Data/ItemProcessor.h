#pragma once

#include "Data/Item.h"
#include "Data/Records.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"

#include <memory>
#include <vector>

class DragButton;

namespace HttpDataTrans {
class WSTransData;
}

namespace KXEngine {
class KXDataTransStream;
}

enum class RewardSource { None = 0, DungeonWin = 1, DungeonAchievement = 2, Pvp = 3, ProfitBattle = 4 };

/// The player's bag, battle preparation, dungeon list and last reward as the server reports them, and the typed
/// lookups in the data tables.
class ItemProcessor : public engine::Object, public engine::Singleton<ItemProcessor> {
public:
    using Message = HttpDataTrans::WSTransData;

    /// A dungeon of the last list.
    struct Dungeon {
        int id = 0;
        int level = 0;
        __mapTemp__ mapTemplate;
        __mapDatainfo__ map;
    };

    ItemProcessor();
    ~ItemProcessor() override;

    // The bag. Lookups give the first match in order of arrival, or null; an item lives until it is removed.

    /// Appends the item, dropping an earlier one with the same instance id.
    void addItem(const __item_info& info);
    void deleteItem(unsigned typeId);
    /// Takes one of that type and gives how many are left; -1 when there was none.
    int useitems(int typeId);
    void tempAddItem(int) {}

    Item* getItem(unsigned typeId) const;
    /// By item class, not by type id.
    Item* getItemByTypeID(unsigned itemClass) const;
    Item* getItemByPlace(int place) const;
    Item* getItemByPosition(int position) const;
    Item* luaGetItem(int index) const;
    int luaGetAllItemSize() const { return static_cast<int>(m_bag.size()); }
    std::vector<__item_info> getTorpedoItem() const;
    /// Selects the items of a class for getTempItemTypeObj() and gives their number.
    int getTempItemByTypeID(unsigned itemClass);
    Item* getTempItemTypeObj(int index) const;
    int getBagSelectItem_id() const { return 0; }

    /// The kind of slot that an owned item fits; 200 for none.
    int getItemPostionType(int typeId) const;
    int getItemPostionTypeByTypeID(int itemClass) const;
    static int changeItemTypeToItemUsedType(unsigned typeId);
    /// The resolved icon, or the stand-in icon, or "".
    static KXString getItemImagePath(int typeId, engine::Rect& rect);

    /// These read the Item_Script_Data of a drag button; place and position are 1024 without one.
    Item* getItemByNode(DragButton* button) const;
    static int getItemPlace(DragButton* button);
    static int getItemPos(DragButton* button);

    // Battle preparation

    const stprepareInfo& getstprepareInfo() const { return m_preparation; }
    /// Applies the items that the server says were used on entering the battle, and forgets them.
    void _UseItemInfo();

    // The dungeon list, by index

    /// Null outside the list.
    const Dungeon* getDungeon(int index) const;
    int getcopygamenum() const { return static_cast<int>(m_dungeons.size()); }
    int getcopylistConst() const { return m_dungeonListCost; }
    int getcopyListid(int index) const { return dungeonAt(index).id; }
    /// -1 outside the list, like getcopyListMapid().
    int getcopyListMapLevel(int index) const { return dungeonAt(index).level; }
    int getcopyListMapid(int index) const { return dungeonAt(index).map.id; }
    /// The stars earned in all dungeons.
    int getAllcopyListMapLevel() const;
    const char* getcopyListName(int index) const { return dungeonAt(index).mapTemplate.name.getData(); }
    const char* getcopyListdes(int index) const { return dungeonAt(index).mapTemplate.des.getData(); }
    int getcopyListConst(int index) const { return dungeonAt(index).mapTemplate.listConst; }
    int getMapIcon(int index) const { return dungeonAt(index).mapTemplate.icon; }

    // The last reward. Entries that it does not have read as -1.

    int getcopyRewardinfoSize() const { return static_cast<int>(m_rewards.size()); }
    int getcopyRewardIteminfoSize() const { return static_cast<int>(m_rewardItems.size()); }
    int getwincopyStatnum() const { return m_rewardStars; }
    /// These four see only the first three entries, and give 0 beyond. `field` is 1 value, 2 kind or 3 amount.
    int getcopyRewardTypeinfo(int field, int index) const;
    int getCopyRewardTypeData(int kind) const;
    int getcopyRewardIteminfo(int index) const;
    int getcopyRewardIteminfoNum(int index) const;
    int getCopyReawardItemIndexData(int index) const;
    int getCopyReawardItemIndexNum(int index) const;

    // Game messages

    void itemDataMessage(Message* message);
    void UpdateAllItem(Message* message);
    void SubDataMessage(Message* message);
    void UpdateAllSub(Message* message);
    void BombinfoInfoMessage(Message* message);
    void UpdateAllBomb(Message* message);
    void prepareInfoMessage(Message* message);
    void Update_uninstallprepareItemMessage(Message* message);
    void Update_changeprepareItemMessage(Message* message);
    void Update_Forcedata(Message* message);
    void Update_prepareInfo(Message* message);
    void getBattle_UseItemInfo(Message* message);
    void useItemCallBack(Message* message);
    void copyListCallBack(Message* message);
    void copyRewardCallBack(Message* message, RewardSource source);
    void profitbattleEarnings(Message* message) { copyRewardCallBack(message, RewardSource::ProfitBattle); }

    // Second-channel commands

    void processItemInfo(KXDataTransStream* stream);
    void processItem(KXDataTransStream* stream);

    // Table lookups. A missing row leaves the record as it is.

    static void getItemTypeInfo(int typeId, __item_info& info);
    static __item_info getSkillItem(int typeId);
    static void getSubModeDataInfo(unsigned typeId, __SubModeData__& model);
    static __SubModeData__ getSubModeDataInfo(unsigned typeId);
    static int getMaxSubmarineType();
    static void getBombinfoModeDataInfo(unsigned typeId, __BombinfoModeData__& model);
    static __BombinfoModeData__ getBombinfoModeDataInfo(unsigned typeId);
    static void getBombSkilldata(int magicId, __BombSkillInfo__& skill);
    static void getLeveltypeData(int key, __levelType__& level);
    static __levelType__ getLeveltypeData(int key);
    /// The step of one level within a model's level type.
    static __levelType__ getLevelStep(int levelType, int level);
    static starType getstartypeData(int key);
    static __achievemenType__ getChievemenDataInfo(unsigned key);
    static __VIPShow__ getVIPShow(unsigned level);
    static void getMapData(int key, __mapDatainfo__& map);
    static void getcopyListMapData(int key, __mapTemp__& mapTemplate);
    /// `kind` 2 and 3 choose the second and third drop of the dungeon, anything else the first.
    static stDropItemInfo getMapDropItemInfo(unsigned mapId, int kind);

    // Properties. The tens digit of a property code is its kind and the units digit its mode.

    static int getPropertyType(int code) { return code / 10 % 10; }
    static int getPropertyTypeNum(int code) { return code % 10; }
    static void setPropertyTypeData(int kind, int mode, int value, __battleFighterInfo__& fighter);
    static void setTorPropertyTypeData(int kind, int mode, int value, __TorpedoInfo__& torpedo);
    static void setplayBattleFighter_data(__battleFighterInfo__& fighter, const __levelType__& level);
    static void UpTorInfoData(__TorpedoInfo__& torpedo, const __levelType__& level);
    static void upProperty_data(__battleFighterInfo__& fighter, const __PropertyInfo__& property);
    static void upTorProperty_data(__TorpedoInfo__& torpedo, const __TorpedoPropertyInfo__& property);
    static void setBombinfoModeData_To_TorpedoInfo(__TorpedoInfo__& torpedo, const __BombinfoModeData__& model);

private:
    struct Reward {
        int value = -1;
        int amount = -1;
        int kind = -1;
    };

    template <class Test> Item* findItem(Test test) const;
    void removeItem(const Item* item);
    void onMsgDropItem(KXDataTransStream& stream);

    static void reloadShopOffers();
    void readPreparation(Message& message);
    void applyPreparation(Message& message, std::initializer_list<const char*> scriptCalls);

    /// A stand-in outside the list.
    const Dungeon& dungeonAt(int index) const;
    static Reward entryAt(const std::vector<Reward>& entries, int index);
    void readReward(Message& message);
    void openRewardWindow();

    std::vector<std::unique_ptr<Item>> m_bag;
    std::vector<Item*> m_selection;

    stprepareInfo m_preparation;
    std::vector<int> m_usedItems;

    std::vector<Dungeon> m_dungeons;
    int m_dungeonListCost = 0;

    std::vector<Reward> m_rewards;
    /// Those of m_rewards that are items; their value is the item type.
    std::vector<Reward> m_rewardItems;
    RewardSource m_rewardSource = RewardSource::None;
    int m_rewardStars = 0;
};
