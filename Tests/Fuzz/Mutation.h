#pragma once

#include "Fuzz/Targets/Targets.h"

#include <random>

namespace fuzz {

/// An input takes milliseconds, so chance alone would seldom get a bad number past the framing. Most mutations
/// therefore change one number or one message and leave the rest well-formed; the others are libFuzzer's own.
class Mutator {
public:
    Mutator(Shape shape, const Inputs& seeds);

    std::string mutate(std::string input, unsigned seed);

private:
    std::size_t below(std::size_t limit) { return m_random() % limit; }
    bool oneIn(std::size_t cases) { return below(cases) == 0; }
    /// Extreme, small, or one that the seeds hold.
    int number();

    void changeDecimal(std::string& text, bool keepLength);
    void changeField(std::string& bytes);
    void changeTaggedValue(std::string& body);
    void changeMessages(std::string& stream);

    const Shape m_shape;
    /// Those of the seeds, without their lengths.
    Inputs m_messages;
    std::vector<int> m_numbers;
    std::minstd_rand m_random;
};

} // namespace fuzz
