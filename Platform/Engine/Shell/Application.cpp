/*
 * Keeps the one application in a static pointer, set before launch() so that current() already
 * finds it during launch.
 */
#include "Engine/Shell/Application.h"

namespace engine {
namespace {

std::unique_ptr<Application> currentApplication;

} // namespace

bool Application::run(std::unique_ptr<Application> application)
{
    currentApplication = std::move(application);
    return currentApplication->launch();
}

Application* Application::current()
{
    return currentApplication.get();
}

} // namespace engine
