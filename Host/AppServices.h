#pragma once

#include <functional>

namespace host {

/// Answers what the library asks of an app's Java side, as far as a desktop can. The store, account and voice methods
/// stay missing, so their callers take their defaults. Arguments are never logged: some are passwords.
///
/// There is no opening video: `onVideoFinished` follows a request for it on a later frame.
void answerJavaCalls(std::function<void()> onVideoFinished);

} // namespace host
