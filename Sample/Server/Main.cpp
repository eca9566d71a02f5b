/*
 * Starts the server and keeps it running until a signal ends it. main() takes the address from the
 * command line, and serve() builds the shared world, opens the ports and stays in the
 * switchboard's loop. A failure on the way arrives as an exception and becomes one line on the
 * error stream and a failing exit code.
 */
#include "Server/AccountConnection.h"
#include "Server/GameConnection.h"
#include "Server/Protocol.h"
#include "Server/Switchboard.h"
#include "Server/WebService.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace server;

namespace {

void serve(const std::string& address)
{
    World world(SAMPLE_PACK_DIR);
    // Comes before the web service, whose threads inherit the blocked signals; one that had them
    // unblocked could receive SIGINT and end the process at once.
    Switchboard switchboard(address);
    const WebService web(address, SAMPLE_UPDATE);
    switchboard.listen<ChatConnection>(kChatPort, world.chatRoom);
    switchboard.listen<GameConnection>(kGamePort, world);
    // Last, since clients take an answer on this port to mean that everything is up.
    switchboard.listen<AccountConnection>(kAccountPort, world.accounts);

    std::cout << "sample-server: listening on " << address << std::endl;
    switchboard.run();
}

} // namespace

int main(int argc, char** argv)
{
    std::string address = "127.0.0.1";
    CLI::App app("Serves the sample game until it is interrupted. It keeps its accounts in memory.", "sample-server");
    app.add_option("--listen", address, "The IPv4 address of all its ports [127.0.0.1]")
        ->type_name("ADDRESS")
        ->check(CLI::ValidIPV4.description(""));
    try {
        app.parse(argc, argv);
        serve(address);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& request) {
        // Prints the help and returns 0. CallForHelp is a runtime_error too, so its handler has to
        // stand first.
        return app.exit(request);
    } catch (const std::runtime_error& error) {
        std::cerr << "sample-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
