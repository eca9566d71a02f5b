#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

/// A game server.
struct _SERVE_LISTDATA_ {
    int ID = 0;
    KXString name;
    KXString address;
    int port = 0;
    int serve_state = 0;
};

/// The first game servers of the list.
struct _SERVE_LIST_INFO_ {
    static constexpr int kCapacity = 20;

    int num = 0;
    _SERVE_LISTDATA_ servl[kCapacity];
};

/// The answer to a version check.
struct _UPDATE_INFO_ {
    enum Need : int { NoReplyYet = 0, Needed = 1, UpToDate = -1 };
    enum Type : int { Archive = 0, Installer = 1, NoDownload = 2 };

    int needUpdate = NoReplyYet;
    int newVersion = 0;
    KXString versionText;
    /// In bytes.
    int size = 0;
    int extra1 = 0;
    int extra2 = 0;
    KXString description;
    KXString url;
    KXString md5;
    int updateType = Archive;
};

/// A shop offer.
struct SHOP_SHUAXIN {
    int times = 0;
    unsigned thgs_id = 0;
};

/// The price of a submarine or torpedo.
struct BUY_SUBMAR {
    int type_id = 0;
    int sub_prize = 0;
    int sub_Money = 0;
};

/// The state of a task.
struct TSAK_SHUAXIN {
    /// The reply's status and the list's kind.
    int pbyte = 0;
    int yes_no = 0;
    int quest_id = 0;
    int flag = 0;
    int param_01 = 0;
    int param_02 = 0;
    int award_num = 0;
};

/// One award of a task.
struct TSAK_AWARD {
    int itemtype_id = 0;
    int drop_num = 0;
    int awardtype = 0;
};

/// The outcome of strengthening.
struct STRENG_INFO {
    int defense = 0;
    int x_distance = 0;
    int y_distance = 0;
    int owe_time = 0;
};
