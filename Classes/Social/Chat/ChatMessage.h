#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

#include <cstdint>

/// The number of a message list. It is also the index of the list's channel, and of its tab in the chat window.
using ChatType = unsigned char;

struct ChatList {
    enum : ChatType {
        World = 0,
        Private = 1,
        Fleet = 2,
        System = 3,
        /// Also gets the lines of any list that is full.
        Mixed = 4,
        Everyone = 5,
        /// The last list has neither a channel nor a text box.
        ChannelCount = 6,
        Count = 7,
    };
};

inline constexpr int kMaxChatLineBytes = 512;

/// What a record of the chat command is.
struct ChatCode {
    enum : std::uint16_t {
        // Lines of a channel
        Mixed = 2000,
        Private = 2001,
        Fleet = 2003,
        System = 2005,
        World = 2021,
        // Lines that have no list of their own and go to the world's
        Talk = 1010,
        Guild = 2004,
        Friends = 2006,
        Shout = 2009,
        Horn = 2010,
        Broadcast = 2022,
        GameMaster = 2026,
        // Everything else
        Marquee = 2011,
        Tip = 2018,
        Notice = 2023,
        ScrollingNotice = 2028,
        FlowerPrompt = 2031,
        SecondPrompt = 2032,
        ThirdPrompt = 2033,
        Income = 2034,
        Registration = 2100,
        Account = 2101,
        Refusal = 2104,
    };
};

/// One record of the chat command, in the order of the wire.
struct __SRV_MSG_INFO__ {
    /// The colour of an income popup, as 0xRRGGBB.
    std::uint32_t value = 0;
    std::uint16_t code = 0;
    std::uint16_t extra = 0;
    std::uint32_t unused = 0;
    KXString sender = {};
    KXString target = {};
    KXString content = {};
};
