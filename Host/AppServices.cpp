/*
 * Registers desktop answers for Java methods that the library calls. answerJavaCalls is the way
 * in; methods without a result go through answerWithAction, which returns an empty value for them.
 * The folder methods first pass their path through confined, which keeps them below the writable
 * root, and report success as 1 and failure as 0.
 */
#include "Host/AppServices.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/IO/Files.h"
#include "Engine/Shell/Shell.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace host {
namespace {

const std::string& text(const java::Arguments& arguments, std::size_t index)
{
    // Throws when the argument is not a string.
    return std::get<std::string>(arguments.at(index));
}

/// The path, if it lies strictly below the writable root and no folder on the way is a link.
std::optional<fs::path> confined(const std::string& path)
{
    const fs::path root = files::writablePath();
    // Works on the text alone: "a/../b" becomes "b", while "../x" keeps its dots and is left to
    // isContainedName. An absolute path replaces the root when joined, so it passes only if it
    // leads back below it.
    const fs::path relative = (root / path).lexically_normal().lexically_relative(root);
    if (relative.empty() || relative == "." || !files::isContainedName(relative.native()))
        return std::nullopt;

    fs::path result = root;
    std::error_code ignored;
    for (const fs::path& step : relative) {
        // A trailing slash yields an empty last step.
        if (step.empty())
            continue;
        // Tested before the step is added, so this covers the root and the folders on the way but
        // not the last name. A folder that does not exist yet counts as no link, which lets
        // createFolder make several levels at once.
        if (fs::is_symlink(result, ignored))
            return std::nullopt;
        result /= step;
    }
    return result;
}

java::Value createFolder(const java::Arguments& arguments)
{
    std::error_code error;
    const auto path = confined(text(arguments, 0));
    if (path)
        fs::create_directories(*path, error);
    return int{path && !error};
}

java::Value deleteFolder(const java::Arguments& arguments)
{
    std::error_code error;
    const auto path = confined(text(arguments, 0));
    if (path)
        fs::remove_all(*path, error);
    // Deleting a folder that is not there is no error and also gives 1.
    return int{path && !error};
}

java::Value freeBytes(const java::Arguments&)
{
    std::error_code error;
    const fs::space_info space = fs::space(files::writablePath(), error);
    // Capped because the answer is an int: 5 GB free is reported as 2147483647. A failed query
    // gives 0.
    return error ? 0 : static_cast<int>(std::min<std::uintmax_t>(space.available, INT_MAX));
}

void answerWithAction(const char* classPath, const char* name, std::function<void(const java::Arguments&)> action)
{
    java::setAnswer(classPath, name, [action = std::move(action)](const java::Arguments& arguments) {
        action(arguments);
        return java::Value();
    });
}

void answerRendererCalls()
{
    answerWithAction(shell::kRendererClass, shell::kShowKeyboard.name, [](auto&) { SDL_StartTextInput(); });
    answerWithAction(shell::kRendererClass, shell::kHideKeyboard.name, [](auto&) { SDL_StopTextInput(); });
    answerWithAction(shell::kRendererClass, shell::kShowMessageBox.name, [](const java::Arguments& arguments) {
        // Without a focused window no box appears. The second argument is the title, the first the
        // message.
        if (SDL_Window* window = SDL_GetKeyboardFocus())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, text(arguments, 1).c_str(), text(arguments, 0).c_str(),
                                     window);
    });
}

} // namespace

void answerJavaCalls(std::function<void()> onVideoFinished)
{
    answerRendererCalls();
    java::setAnswer("com/morvel/zq/FileManage", "CreateAndroidMkdir", createFolder);
    java::setAnswer("com/morvel/zq/FileManage", "delAllFile", deleteFolder);
    java::setAnswer("com/morvel/zq/kxWebwiew", "isNetworkConnect", [](auto&) { return 1; });
    java::setAnswer("com/morvel/zq/kxUpdateApk", "getAvailableSize", freeBytes);
    answerWithAction("com/morvel/zq/kxUpdateApk", "upDateApk",
                     [](auto&) { log("an app package was downloaded; the desktop host cannot install it"); });
    // Two frames on: the scene change that goes with the request must have happened, also if a touch caused it.
    answerWithAction("com/morvel/zq/kxpay", "KxPlayVideo",
                     [onVideoFinished](auto&) { runOnMainLoop([=] { runOnMainLoop(onVideoFinished); }); });
}

} // namespace host
