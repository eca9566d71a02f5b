#pragma once

namespace engine {

/// Under the leak checker, looks for leaks now instead of at exit, once and for all; otherwise does nothing.
///
/// Call it at the end of `main`, while every thread is at rest. At exit, threads of the GL driver and of libraries
/// end alongside the process, and the checker, which stops every thread to scan it, can crash on one that is half
/// gone.
void checkLeaksBeforeExit();

} // namespace engine
