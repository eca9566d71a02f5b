// The libFuzzer program. FUZZ_TARGET names its target; FUZZ_SEEDS may name a folder to write that target's seeds to.

#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "Engine/Shell/Sound.h"
#include "Fuzz/Mutation.h"
#include "Support/BattleTest.h"

namespace {

// A fixture without a test around it: one object serves all inputs, so state that an input leaves
// behind is met by the next.
struct Client : BattleTest {
    Client()
    {
        // The fixture would keep every line and every sound.
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::sound().setDeviceFactory({});
    }

    // GoogleTest declares this pure virtual, so the class could not be instantiated without it.
    void TestBody() override {}
};

/// Without a known name, lists the names and exits.
const fuzz::Target& chosenTarget()
{
    const char* name = std::getenv("FUZZ_TARGET");
    for (const fuzz::Target* target : fuzz::allTargets()) {
        // The variable may be unset, and a string_view must not be made from null.
        if (name && std::string_view(name) == target->name)
            return *target;
    }
    for (const fuzz::Target* target : fuzz::allTargets())
        std::puts(target->name);
    std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
}

// Members are initialised from top to bottom and need that order: the seeds are made with the
// target and the client, and the mutator learns from the seeds.
struct Campaign {
    const fuzz::Target& target = chosenTarget();
    Client client;
    const fuzz::Inputs seeds = fuzz::start(target, client);
    fuzz::Mutator mutator{target.shape, seeds};
};

Campaign& campaign()
{
    // Built on the first call and never deleted, so the client's destructor does not run at exit.
    static auto* const instance = new Campaign;
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const fuzz::Inputs& seeds = campaign().seeds;
    if (const char* folder = std::getenv("FUZZ_SEEDS")) {
        for (std::size_t index = 0; index < seeds.size(); ++index)
            engine::files::write(folder + ("/seed-" + std::to_string(index)), seeds[index]);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    campaign().target.run(campaign().client, {bytes, size});
    engine::drainAutoreleasePool();
    // An expectation that fails outside a running test is recorded in this result and stops
    // nothing by itself. The abort makes libFuzzer report and keep the input.
    if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        std::abort();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t maxSize, unsigned seed)
{
    // copy() cuts a result that is longer than maxSize and returns the number of bytes written.
    return campaign().mutator.mutate({bytes, size}, seed).copy(bytes, maxSize);
}
