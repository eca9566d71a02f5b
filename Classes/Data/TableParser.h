#pragma once

#include "Data/Records/CatalogueRecords.h"
#include "Data/Records/ModelRecords.h"
#include "Data/TableId.h"
#include "Data/TableRow.h"
#include "Engine/Core/Singleton.h"

#include <map>
#include <string>

/// The game's static data, as lines of "|"-separated columns filed under column 0, and the client's small state files.
class TableParser : public engine::Object, public engine::Singleton<TableParser> {
public:
    /// Whole lines by key.
    using Table = std::map<int, std::string>;

    /// Adds the rows of the file at a full path; lines of fewer than two columns are skipped.
    static void parse(const std::string& path, Table& table);
    /// The rows of a resource; empty when it does not resolve.
    static Table load(const std::string& name);

    /// Loads every table but the three that belong to a map.
    void initData();
    void inituserMapitem() { reload(TableId::SpecialObjects); }
    void initFlowGroupData() { reload(TableId::WaterCurrent); }
    void initmapobjtypedata() { reload(TableId::ObjectType); }
    void initCachePlistdata() { reload(TableId::BattlePlists); }

    /// The line, or "". A missing achievement is looked for among the system unlocks.
    const std::string& valueOfTable(int key, TableId table) const;
    TableRow row(int key, TableId table) const { return TableRow(valueOfTable(key, table)); }
    /// All rows of a table that is meant to be walked; empty for the others.
    Table indexTable(TableId table) const;
    /// The row count of the monster items or the goods on sale; 0 for the others.
    int indexDataLen(TableId table) const;
    int getFormulaTypeCounts() const { return rowCount(TableId::FormulaType); }
    int Get_Max_Submarine_Type() const { return rowCount(TableId::SubmarineType); }

    static unsigned stringToUint(const char* text);
    /// Line `number`, counted from 1, of a resource.
    static KXString getTableData(const char* name, int number);

    // A missing key gives a default record.

    stuFormulaType getFormulaTypeByIndex(unsigned key) const;
    stuPointProperty getpointPropertyDataByKey(unsigned key) const;
    stuDialyTask getdailytaskInfoByKey(unsigned key) const;
    stuTask gettaskInfoByKey(unsigned key) const;
    Shop_info getshopInfoByKey(unsigned key) const;
    stuItemtype getItemInfoByKey(unsigned key) const;
    /// First adds the lines of the file at `path` to those of earlier calls.
    CavePara_INFO getCaveParaInfo(unsigned key, const char* path);

    // A missing key repeats the previous result.

    sturelolev getlevelInfoByKey(unsigned key);
    __SsubmarineData__ getsubmaInfo(int key);

    // State files

    static constexpr const char* kLoginFile = "uidandpassword.ini";
    static constexpr const char* kServerFile = "curServer.ini";

    /// The password is encrypted; a deployment without a key folder leaves it out. While the key is out of reach, a
    /// login that is there already stays as it is.
    static void setUidAndPassword(int id, const std::string& password);
    /// A missing or damaged login is replaced by (0, "").
    static void getUidAndPassword(int& id, std::string& password);
    static void SevecurServerinfo(const KXString& description);
    static KXString getcurServerinfo();
    /// False when it could not be stored.
    static bool setCurVersionDetail(const KXString& version);
    /// "1" until a version has been stored.
    static KXString getCurVersionDetail();
    static int resourceVersion();
    static void setGameSetting(const KXString& setting);
    static KXString getGameSetting();

private:
    void reload(TableId table);
    const Table& rows(TableId table) const;
    int rowCount(TableId table) const { return static_cast<int>(rows(table).size()); }

    std::map<TableId, Table> m_tables;
    Table m_caveRows;
    sturelolev m_lastLevel;
    __SsubmarineData__ m_lastSubmarine;
};

/// Reads the fourteen columns with which a submarine model begins.
void readSubmarineColumns(const TableRow& row, __SsubmarineData__& submarine);
