#include "Engine/Core/LeakCheck.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ENGINE_LEAK_CHECKER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_CHECKER 1
#endif

#ifdef ENGINE_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

void checkLeaksBeforeExit()
{
#ifdef ENGINE_LEAK_CHECKER
    // A leak ends the process with the checker's report and exit code, as the check at exit would.
    __lsan_do_leak_check();
#endif
}

} // namespace engine
