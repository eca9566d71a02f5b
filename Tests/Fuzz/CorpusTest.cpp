#include "Fuzz/Targets/Targets.h"
#include "Support/BattleTest.h"

namespace {

class Corpus : public BattleTest, public testing::WithParamInterface<const fuzz::Target*> {};

// What fails here is a crash, a hang or the report of a sanitizer.
TEST_P(Corpus, IsSurvived)
{
    const fuzz::Inputs inputs = fuzz::start(*GetParam(), *this);
    ASSERT_FALSE(inputs.empty());
    for (const std::string& input : inputs)
        GetParam()->run(*this, input);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(fuzz::allTargets().begin(), fuzz::allTargets().end()),
                         [](const auto& test) { return std::string(test.param->name); });

} // namespace
