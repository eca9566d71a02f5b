#pragma once

#include "Engine/Core/Encoding.h"
#include "KX/KXString.h"

namespace KXEngine {

class KXCodeConvert {
public:
    /// Characters that GB2312 lacks become "?".
    static KXString convt_utf8_to_gb2312(const KXString& text) { return engine::utf8ToGb2312(text.str()); }
};

} // namespace KXEngine
