#pragma once

#include "KX/KXEngine.h"

#include <cstddef>

namespace KXEngine {

/// What kind of widget a node claims to be. Records are told apart by address.
///
/// The chain of bases is not always the C++ one (a scroll tip claims to be a label), so it never justifies a cast.
struct KXRuntimeClass {
    const char* name;
    std::size_t objectSize;
    const KXRuntimeClass* base;
    /// Another record. Part of the record's layout only: every record leaves it null and nothing follows it.
    const KXRuntimeClass* next = nullptr;
};

} // namespace KXEngine
