-- The client reports a global function that it calls and does not find. These are the ones that the sample game has
-- no use for, by what a fuller game would do with them.

local UNUSED = [[
    -- Before every message of the game protocol
    choose_no

    -- Further moments of a login
    Createrole_sendSoketErr loginInterface_serverList

    -- Further moments of a dive, and the guided dives' hints and results
    copyGameOpenGame openGameScreen_Flage openBattleSkillWnd nbRole_openWnd MoveTip unShowMoveTip
    AchievementnewLevel1_Wnd Settlement_openWnd WorldMap_update

    -- A window for preparing a battle, and marks on what is new in the bag
    openPrepareforwarNodeWnd PrepareforwarNode_up_Force updata_beizhan
    RedDotManage_setBagFlag RedDotManage_setComposeFlag

    -- Buying and strengthening submarines and torpedoes
    change_getui_zq del_enter_info newstreng_inter_info newstreng_zq_info open_yulei_streng send_getprize_yulei
    set_now_count

    -- A shop whose offers come from the server
    shop_getinfo shop_info_push shop_init shop_success_buy shop_write_info

    -- Tasks
    task_del_table task_get_award task_get_info task_init

    -- Gems and cards
    G_upEquiptPlugGemData_ForCpp G_TarotLockForCpp TarotRoleUpdateByC TarotNode_recieveTarotInfo

    -- Rooms, and battles against the fleet of an absent player
    newpvpRoom_enterRoom newpvpRoom_getRoomId newpvpRoom_Updata newpvpRoomOpenPvPAttackMap
    GameHallOpenPvp GameHallopenPvPAttackMap pvp1v1OpenGame pvp1v1_getbyInfo

    -- Further moments of a duel
    pvp1v1_showButInfo pvp1v1_StartSendUpdate pvp1v1_StopUpdate pvp1v1_updateHerook pvp1v1_updateplayInfo
    pvp1v1_updateplayok pvp_exit_battle

    -- Friends, titles and achievements in the chat
    chatTalkToFriend showFriendWndChose showSendFlowSuccessAnimation openLookWndByName
    showDisplayAchievementWnd showDisplayTitleWnd showPlayerTitleWnd

    -- Payment
    createChargeWnd OpenItunesPayWindow OpenOfficialRechargeWnd OpenPlatformPrepaidWindow
    VIPBase_showVIPrechargeableWnd Recharge_sendRechargeResult

    -- Voice chat
    GotyeTalk_enterRoomFailed GotyeTalk_enterRoomSuccess GotyeTalk_loginFailed GotyeTalk_loginSuccess
    GotyeTalk_onStartTalkTo GotyeTalk_onStopTalkTo GotyeTalk_refreshMsgList
]]

local function ignore() end

for name in UNUSED:gsub("%-%-[^\n]*", ""):gmatch("%S+") do
    _G[name] = ignore
end
