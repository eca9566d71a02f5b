#pragma once

#include "KX/KXEngine.h"

namespace KXEngine {

enum KXKeyboardType : int {
    KXKeyboardTypeDefault = 0,
    KXKeyboardTypeASCIICapable = 1,
    KXKeyboardTypeNumbersAndPunctuation = 2,
    KXKeyboardTypeURL = 3,
    KXKeyboardTypeNumberPad = 4,
    KXKeyboardTypePhonePad = 5,
    KXKeyboardTypeNamePhonePad = 6,
    KXKeyboardTypeEmailAddress = 7,
};

enum KXReturnKeyType : int {
    KXReturnKeyDefault = 0,
    KXReturnKeyGo = 1,
    KXReturnKeyGoogle = 2,
    KXReturnKeyJoin = 3,
    KXReturnKeyNext = 4,
    KXReturnKeyRoute = 5,
    KXReturnKeySearch = 6,
    KXReturnKeySend = 7,
    KXReturnKeyYahoo = 8,
    KXReturnKeyDone = 9,
    KXReturnKeyEmergencyCall = 10,
};

/// False while the edit being typed in holds fewer characters than its minimum: input can then neither leave it nor
/// start anywhere else.
inline bool s_can_detach_input = true;

} // namespace KXEngine
