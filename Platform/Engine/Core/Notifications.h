#pragma once

#include <functional>
#include <string>

/// Named process-wide events. Main thread only.
namespace engine::notifications {

/// The observer stays for the life of the process.
void observe(std::string name, std::function<void()> observer);
void post(const std::string& name);

} // namespace engine::notifications
