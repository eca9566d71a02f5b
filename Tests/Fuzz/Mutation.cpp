/*
 * Changes fuzzing inputs while mostly keeping their structure intact. The constructor collects the
 * numbers and messages that the seeds hold; mutate() then applies one or more random changes,
 * chosen by the shape of the input. Streams of messages are split into bodies, changed and joined
 * again with fresh lengths, so a change of size does not break the framing. A share of the changes
 * is left to libFuzzer's own mutator, which knows no structure.
 */
#include "Fuzz/Mutation.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>

extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t maxSize);

namespace fuzz {

namespace {

constexpr int kExtremes[] = {-1,    -2,    127,       128,        255,     256,         32767,   32768,
                             65535, 65536, 1'000'000, -1'000'000, 1 << 30, INT_MAX - 1, INT_MAX, INT_MIN};
constexpr const char* kOddDecimals[] = {"1e38", "-1e38", "1e300", "1e-40", "0.001", "-0.5", "4294967295", "nan", ""};
constexpr const char* kDigits = "0123456789";
constexpr std::size_t kPrefixSize = 2;

void changeBytes(std::string& bytes)
{
    // The mutator works in place and may grow the data, so the buffer is enlarged first and then
    // cut to the size it returns.
    constexpr std::size_t kRoomToGrow = 128;
    const std::size_t size = bytes.size();
    bytes.resize(size + kRoomToGrow);
    bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
}

// Low byte first: 0x34 0x12 gives 0x1234. Both bytes must exist, as nothing is checked here. The
// casts keep bytes above 127 from turning negative.
std::size_t shortAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

Inputs splitMessages(std::string_view stream)
{
    Inputs bodies;
    while (stream.size() >= kPrefixSize) {
        // The length counts its own two bytes. A smaller one is taken as 2, so that the loop
        // advances, and a larger one than is left takes the rest: with 3 bytes left, a length of 9
        // yields a body of 1 byte.
        const std::size_t size = std::clamp(shortAt(stream, 0), kPrefixSize, stream.size());
        bodies.emplace_back(stream.substr(kPrefixSize, size - kPrefixSize));
        stream.remove_prefix(size);
    }
    return bodies;
}

std::string joinMessages(const Inputs& bodies)
{
    std::string stream;
    for (const std::string& body : bodies) {
        // The length is written low byte first and includes itself: a body of 300 bytes gets 302,
        // as 0x2E 0x01.
        const std::size_t size = body.size() + kPrefixSize;
        stream += std::string{static_cast<char>(size), static_cast<char>(size >> 8)} + body;
    }
    return stream;
}

/// Where the 32-bit values of a packet are.
std::vector<std::size_t> taggedInts(std::string_view body)
{
    enum Tag { Byte = 1, Short, Int, String };
    std::vector<std::size_t> places;
    // A tag and four more bytes must be left, so a place found here has a whole int behind it, and
    // a string's length can be read. In 02 07 00 03 2A 00 00 00 the short is skipped and place 4
    // is found.
    for (std::size_t at = 0; at + sizeof(int) < body.size();) {
        const char tag = body[at++];
        if (tag == Int)
            places.push_back(at);
        at += tag == String ? kPrefixSize + shortAt(body, at) : tag == Int ? sizeof(int) : tag == Short ? 2 : 1;
    }
    return places;
}

std::vector<std::size_t> decimals(std::string_view text)
{
    std::vector<std::size_t> places;
    // Yields the start of each run of digits: "a12b7" gives 1 and 4. A minus sign is not part of a
    // run.
    for (std::size_t at = 0; (at = text.find_first_of(kDigits, at)) != text.npos;) {
        places.push_back(at);
        at = text.find_first_not_of(kDigits, at);
    }
    return places;
}

} // namespace

Mutator::Mutator(Shape shape, const Inputs& seeds) : m_shape(shape)
{
    // The zero keeps the list from being empty, since number() picks from it with below(), which
    // divides by its size.
    std::set<int> numbers{0};
    for (const std::string& seed : seeds) {
        for (const std::size_t at : decimals(seed))
            numbers.insert(static_cast<int>(std::strtoll(&seed[at], nullptr, 10)));
        if (shape == Shape::Packets || shape == Shape::Frames)
            std::ranges::copy(splitMessages(seed), std::back_inserter(m_messages));
    }
    for (const std::string& body : shape == Shape::Packets ? m_messages : Inputs()) {
        // Two halves of 16 bits make up the value: FE FF FF FF becomes -2.
        for (const std::size_t at : taggedInts(body))
            numbers.insert(static_cast<int>(shortAt(body, at) | shortAt(body, at + 2) << 16));
    }
    m_numbers.assign(numbers.begin(), numbers.end());
}

std::string Mutator::mutate(std::string input, unsigned seed)
{
    // Seeding anew makes the choices here depend only on the arguments, not on earlier calls.
    m_random.seed(seed);
    do {
        if (oneIn(m_messages.empty() ? 3 : 20))
            changeBytes(input);
        else if (m_shape == Shape::Text)
            changeDecimal(input, false);
        else if (m_shape == Shape::Binary)
            changeField(input);
        else
            changeMessages(input);
    } while (oneIn(2));
    return input;
}

int Mutator::number()
{
    constexpr std::size_t kSmall = 20;
    if (oneIn(3))
        return kExtremes[below(std::size(kExtremes))];
    // Together with the line above, extremes, values from 0 to 19 and numbers of the seeds get a
    // third of the cases each.
    return oneIn(2) ? static_cast<int>(below(kSmall)) : m_numbers[below(m_numbers.size())];
}

void Mutator::changeDecimal(std::string& text, bool keepLength)
{
    const std::vector<std::size_t> places = decimals(text);
    if (places.empty())
        return;
    const std::size_t at = places[below(places.size())];
    const std::size_t length = std::min(text.find_first_not_of(kDigits, at), text.size()) - at;
    std::string decimal = oneIn(6) ? kOddDecimals[below(std::size(kOddDecimals))] : std::to_string(number());
    // Keeps the last characters after padding with zeros: in a run of four, 57 becomes 0057; in a
    // run of three, 65536 becomes 536. Frames need this, as a text inside them has a length of its
    // own.
    if (keepLength)
        decimal = (std::string(length, '0') + decimal).substr(decimal.size());
    text.replace(at, length, decimal);
}

void Mutator::changeField(std::string& bytes)
{
    const int value = number();
    // One, two or four bytes. An input shorter than that stays unchanged.
    const std::size_t width = 1u << below(3);
    if (bytes.size() >= width)
        std::memcpy(&bytes[below(bytes.size() - width + 1)], &value, width);
}

void Mutator::changeTaggedValue(std::string& body)
{
    const int value = number();
    if (const std::vector<std::size_t> places = taggedInts(body); !places.empty())
        std::memcpy(&body[places[below(places.size())]], &value, sizeof value);
}

void Mutator::changeMessages(std::string& stream)
{
    Inputs bodies = splitMessages(stream);
    // An insertion needs a message from the seeds, so m_messages must not be empty for the shapes
    // that come here.
    if (bodies.empty() || oneIn(4)) {
        // The added 1 allows a place after the last body, and makes the choice valid when there
        // are no bodies.
        bodies.insert(bodies.begin() + below(bodies.size() + 1), m_messages[below(m_messages.size())]);
    } else if (const auto body = bodies.begin() + below(bodies.size()); oneIn(8)) {
        bodies.erase(body);
    } else if (oneIn(6)) {
        changeBytes(*body);
    } else if (m_shape == Shape::Packets) {
        changeTaggedValue(*body);
    } else if (oneIn(2)) {
        changeDecimal(*body, true);
    } else {
        changeField(*body);
    }
    stream = joinMessages(bodies);
}

} // namespace fuzz
