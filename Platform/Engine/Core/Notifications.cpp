/*
 * Keeps callbacks by name and runs them synchronously, in the order they were added.
 */
#include "Engine/Core/Notifications.h"

#include <map>
#include <vector>

namespace engine::notifications {
namespace {

std::map<std::string, std::vector<std::function<void()>>>& observers()
{
    static std::map<std::string, std::vector<std::function<void()>>> byName;
    return byName;
}

} // namespace

void observe(std::string name, std::function<void()> observer)
{
    observers()[std::move(name)].push_back(std::move(observer));
}

void post(const std::string& name)
{
    // A copy, because an observer may register others while running; those first run at the next
    // post.
    const auto snapshot = observers()[name];
    for (const auto& observer : snapshot)
        observer();
}

} // namespace engine::notifications
