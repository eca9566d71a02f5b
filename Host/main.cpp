/*
 * Reads the command line, prepares folders, clock, window and sound, and then lets either a person
 * or a Lua script play. main prints the runtime errors that the set-up throws, and the exit code
 * also tells whether a script ran without error. In run the folders come first, so a bad pack or
 * data folder stops the program before a window appears; the renderer comes after the window,
 * whose size and context it needs.
 */
#include "App/Entry.h"
#include "App/Support/Settings.h"
#include "Engine/Core/Clock.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/Director.h"
#include "Engine/Shell/Shell.h"
#include "Host/AppServices.h"
#include "Host/Driver.h"
#include "Host/Input.h"
#include "Host/MixerDevice.h"
#include "Host/ScriptHost.h"
#include "Host/Window.h"
#include "Social/Pay/PayCallbacks.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <random>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Our folder below one of the user's standard folders.
fs::path userFolder(const char* variable, const char* belowHome)
{
    // An empty variable counts as unset. With XDG_DATA_HOME unset and HOME at /home/me, the data
    // folder is /home/me/.local/share/submarine.
    if (const char* chosen = std::getenv(variable); chosen && *chosen)
        return fs::path(chosen) / "submarine";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "submarine";
}

struct Options {
    std::vector<std::string> packs{SAMPLE_PACK_DIR};
    std::string data = userFolder("XDG_DATA_HOME", ".local/share");
    std::string server = "127.0.0.1";
    std::pair<int, int> size{1280, 720};
    bool headless = false;
    std::optional<long> seed;
    std::string script;
};

void describe(CLI::App& app, Options& options)
{
    // CLI11 keeps references into `options` and fills them in when parsing, so `options` must live
    // until then.
    app.add_option("--pack", options.packs, "A resource pack; an earlier one wins over a later one [the sample pack]")
        ->type_name("DIR");
    app.add_option("--data", options.data, "Where updates and saved state go [" + options.data + "]")->type_name("DIR");
    app.add_option("--server", options.server, "The account server and HTTP service [127.0.0.1]")->type_name("HOST");
    app.add_option("--size", options.size, "Of the window, in pixels [1280x720]")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(64, Image::kMaxSide).description(""));
    app.add_flag("--headless", options.headless, "Draw without a display or a sound device");
    app.add_option("--seed", options.seed, "Of the game's chance [random; 1 with --script]")->type_name("N");
    app.add_option("--script", options.script, "Let a Lua file play, on the stepped clock, and exit at its end")
        ->type_name("FILE");
}

bool liesWithin(const fs::path& path, const fs::path& folder)
{
    // weakly_canonical resolves links and accepts a path whose end does not exist yet, as the data
    // folder may not. Seen from /a/pack, /a/pack/save becomes save and /a/data becomes ../data.
    return files::isContainedName(fs::weakly_canonical(fs::absolute(path))
                                      .lexically_relative(fs::weakly_canonical(fs::absolute(folder)))
                                      .native());
}

void setUpFolders(const Options& options)
{
    for (const std::string& pack : options.packs) {
        if (!fs::is_directory(pack))
            throw std::runtime_error("there is no pack at " + pack);
        // The updater deletes folders under the data folder.
        if (liesWithin(options.data, pack) || liesWithin(pack, options.data))
            throw std::runtime_error("the data folder and the pack " + pack + " may not lie inside one another");
    }
    // Made only after the checks above, so a refused data folder is not left behind inside a pack.
    std::error_code error;
    fs::create_directories(options.data, error);
    // Making files in a folder takes the right to search it as well as to write to it.
    if (error || access(options.data.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("cannot write to the data folder " + options.data);
    files::setRoots(options.data, options.packs);

    const fs::path keyFolder = userFolder("XDG_CONFIG_HOME", ".config");
    settings().keyFolder = keyFolder;
    if (fs::exists(keyFolder / "signing.key", error))
        settings().signingKeyFile = keyFolder / "signing.key";
}

void play(host::Window& window)
{
    host::FramePacer pacer;
    while (host::pumpInput() && !director().hasEnded()) {
        if (director().isAnimating()) {
            shell::drawFrame();
            window.present();
        }
        // Waits also when nothing was drawn, or the loop would spin while the director is not
        // animating.
        pacer.waitForNextFrame();
    }
}

bool run(const Options& options)
{
    setUpFolders(options);
    settings().accountHost = options.server;
    const bool scripted = !options.script.empty();
    if (scripted)
        gameClock::useFixedStep();
    // An explicit --seed wins; otherwise scripts get 1, so that their chance repeats, and a player
    // gets a random one.
    gameClock::seedRandom(options.seed.value_or(scripted ? 1 : std::random_device()()));

    host::Window window(options.size.first, options.size.second, options.headless);
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The device is opened when the factory is called, so the audio hint above has to be set by
    // then.
    sound().setDeviceFactory([] { return std::make_unique<host::MixerDevice>(); });
    host::answerJavaCalls(processPlayVideoFinish);

    const Size surface = window.sizeInPixels();
    initRenderer(static_cast<int>(surface.width), static_cast<int>(surface.height));

    bool succeeded = true;
    if (scripted)
        succeeded = host::runScript(options.script, window);
    else
        play(window);
    sound().end();
    return succeeded;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Plays the submarine game in a window.", "submarine");
    describe(app, options);
    try {
        app.parse(argc, argv);
        return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::CallForHelp& request) {
        // CLI11's errors are runtime errors too, so this branch has to stand before the general
        // one, or asking for help would count as a failure.
        return app.exit(request);
    } catch (const std::runtime_error& error) {
        std::cerr << "submarine: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
