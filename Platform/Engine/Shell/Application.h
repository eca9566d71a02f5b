#pragma once

#include <memory>

namespace engine {

/// The game, as the engine sees it. There is one, for the life of the process.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

    /// Makes `application` the current one and launches it.
    static bool run(std::unique_ptr<Application> application);
    static Application* current();
};

} // namespace engine
