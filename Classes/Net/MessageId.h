#pragma once

#include <cstdint>

/// The messages of the game protocol. A request and its reply share an id. Scripts may use further ids of their own.
enum class MessageId : std::uint16_t {
    // Game server
    Greeting = 1000,
    GameLogin = 1001,
    PlayerInfo = 1003,
    CreateRole = 1004,
    BagItems = 1006,
    Submarines = 1007,
    Torpedoes = 1008,
    Preparation = 1011,
    SetPreparation = 1012,
    StrengthenTorpedo = 1013,
    ChangeTools = 1014,
    EnterDungeon = 1015,
    WinDungeon = 1016,
    UninstallPreparation = 1017,
    RefreshPreparation = 1018,
    CombatPower = 1019,
    DungeonList = 1022,
    DungeonReward = 1023,
    TaskList = 1024,
    MapItems = 1026,
    Strengthen = 1027,
    StrengthenAdd = 1028,
    StrengthenSave = 1029,
    StrengthenRefresh = 1030,
    Monsters = 1031,
    BuyBomb = 1032,
    /// The end of the guide is reported under this id too.
    FleetAttack = 1033,
    UsedItems = 1036,
    SubmarinePrices = 1037,
    SubmarineUpdate = 1038,
    UseItem = 1039,
    ItemUpdate = 1040,
    TorpedoUpdate = 1042,
    TorpedoPrices = 1043,
    BuyTorpedo = 1044,
    PvpAiDuel = 1050,
    PvpReward = 1051,
    PvpShot = 1052,
    PvpDamage = 1053,
    PvpNextUnit = 1054,
    PvpTick = 1055,
    PvpMatchBattle = 1056,
    PvpBattleEnd = 1057,
    PvpMove = 1058,
    PvpAreaDamage = 1059,
    Revive = 1062,
    PvpUnitStatus = 1073,
    PvpUseTool = 1074,
    PvpAddLife = 1075,
    PvpSkillTool = 1082,
    PvpWaterCurrent = 1083,
    LeaveBattle = 1084,
    RoleNeeded = 1095,
    RandomName = 1096,
    ScriptEvent = 1120,
    BuyShot = 1240,
    PvpScriptEvent = 2006,
    PvpPreparation = 2007,
    PvpAttackEnd = 2008,
    PvpStatusList = 2009,
    PvpUnitOffline = 2010,
    PvpAiActions = 2011,
    PvpRoundOwner = 2012,
    PlayerValue = 2014,
    PvpChat = 2019,
    PvpTorpedoItem = 2020,
    PvpRoom = 2034,
    PvpRoomList = 2035,
    PvpAttack = 2036,
    PvpMatch = 2039,
    ProfitBattle = 2100,
    ProfitEarnings = 2101,

    // Account server
    ServerList = 5001,
    CreateAccount = 5002,
    AccountLogin = 5003,
    VersionCheck = 5004,
    MirrorLogin = 5007,

    // Both
    Notice = 9999,
    Heartbeat = 10000,
    SecondHeartbeat = 10001,
    /// Never on the wire: the receive loop queues it when it ends.
    ConnectionLost = 10002,
};

/// The first value of MessageId::PvpRoom.
enum class PvpRoomStep : int { Create = 1, Close = 2, Enter = 3, Players = 4 };
/// The first value of MessageId::PvpAttack, as the server sends it.
enum class PvpAttackStep : int { Ended = 3, AttackData = 4, BattleData = 6, StartPolling = 7 };
/// The first value of MessageId::PvpMatch.
enum class PvpMatchStep : int { Search = 1, RoomInfo = 2, Ready = 3, End = 4 };
/// The first value of MessageId::PlayerValue.
enum class PlayerField : int {
    Money = 1,
    Diamonds = 2,
    Level = 3,
    Experience = 4,
    GodExperience = 5,
    WorldMap = 6,
    VipLevel = 11
};
