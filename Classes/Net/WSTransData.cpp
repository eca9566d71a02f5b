/*
 * Holds one game message as a length prefix followed by tagged values, or as a parsed JSON object.
 * Writers put a type tag before each little-endian value and append() enforces the size limit,
 * while readers move m_readPosition forward through take(). The prefix is only reserved at first,
 * so SetPackageSize() must run before the bytes are sent. The JSON readers look values up by name
 * and do not touch the read position.
 */
#include "Net/WSTransData.h"

#include <cstdlib>
#include <json/json.h>
#include <limits>
#include <optional>

namespace HttpDataTrans {
namespace {

// The order matters: ReadIntFormData() derives a value's width from its tag, and its range check
// needs the three number tags side by side.
enum Tag : unsigned char { ByteTag = 1, ShortTag = 2, IntTag = 3, StringTag = 4 };

constexpr std::size_t kInitialCapacity = 256;
constexpr std::size_t kMaxLength = std::numeric_limits<unsigned short>::max();

// The lowest byte comes first: 258 with width 2 becomes the bytes 2, 1.
std::string littleEndian(unsigned value, std::size_t width)
{
    std::string bytes;
    for (std::size_t i = 0; i < width; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

/// 0 for no bytes.
unsigned fromLittleEndian(std::string_view bytes)
{
    unsigned value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= unsigned{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return value;
}

std::string tagged(Tag tag, unsigned value, std::size_t width)
{
    return static_cast<char>(tag) + littleEndian(value, width);
}

/// Member `name` of the root, or member `sub` of that if it is an object.
const Json::Value& memberOf(const Json::Value* root, const char* name, const char* sub)
{
    if (!root || !name)
        return Json::Value::nullSingleton();
    const Json::Value& member = (*root)[name];
    // When the member is not an object, `sub` is ignored and the member itself is returned.
    return member.isObject() && sub ? member[sub] : member;
}

std::optional<int> wholeNumber(const Json::Value& value)
{
    if (!value.isNumeric())
        return std::nullopt;
    const double number = value.asDouble();
    // Checked before the cast, because converting a double outside the range of int is undefined.
    // NaN fails both comparisons.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

} // namespace

WSTransData::WSTransData()
{
    Clear();
}

WSTransData::WSTransData(unsigned short id) : WSTransData()
{
    WriteShort(id);
}

WSTransData* WSTransData::create(unsigned short id)
{
    return engine::makeAutoreleased<WSTransData>(id);
}

bool WSTransData::Clear()
{
    m_bytes.assign(kPrefixSize, '\0');
    m_readPosition = kPrefixSize;
    m_overflowed = false;
    return SetBufSize(kInitialCapacity);
}

// Only reserves memory and never shrinks it; the message length is unchanged.
bool WSTransData::SetBufSize(unsigned short size)
{
    if (size > m_bytes.capacity())
        m_bytes.reserve(size);
    return true;
}

void WSTransData::SetPackageSize()
{
    m_bytes.replace(0, kPrefixSize, littleEndian(length(), kPrefixSize));
}

bool WSTransData::append(std::string_view bytes)
{
    // The limit of 65535 bytes includes the prefix. Once a value has not fitted, all later ones
    // are refused too, so the message cannot continue with a gap in it. The mark lasts until
    // Clear(), and WSSocket::SendMsg() refuses such a message.
    m_overflowed = m_overflowed || m_bytes.size() + bytes.size() > kMaxLength;
    if (!m_overflowed)
        m_bytes += bytes;
    return !m_overflowed;
}

bool WSTransData::Write(const unsigned char* bytes, unsigned short count)
{
    return bytes && count > 0 && append({reinterpret_cast<const char*>(bytes), count});
}

WSTransData& WSTransData::WriteByte(unsigned char value)
{
    append(tagged(ByteTag, value, 1));
    return *this;
}

WSTransData& WSTransData::WriteShort(unsigned short value)
{
    append(tagged(ShortTag, value, 2));
    return *this;
}

WSTransData& WSTransData::WriteInt(int value)
{
    append(tagged(IntTag, value, 4));
    return *this;
}

WSTransData& WSTransData::WriteString(const std::string& text)
{
    // A text too long for the two length bytes cannot go out with a wrong length, since append()
    // refuses it as a whole.
    append(tagged(StringTag, static_cast<unsigned>(text.size()), 2) + text);
    return *this;
}

// Returns an empty view and leaves the position alone when fewer than `count` bytes remain. The
// view points into m_bytes, so it must be used before the message changes.
std::string_view WSTransData::take(std::size_t count)
{
    if (m_bytes.size() < m_readPosition + count)
        return {};
    const std::string_view taken = bytes().substr(m_readPosition, count);
    m_readPosition += count;
    return taken;
}

bool WSTransData::Read(unsigned char* bytes, unsigned short count)
{
    return bytes && take(count).copy(reinterpret_cast<char*>(bytes), count) == count;
}

int WSTransData::ReadIntFormData()
{
    const unsigned tag = fromLittleEndian(take(1));
    // A string tag, an unknown tag or the end of the data gives 0. The tag byte, if there was one,
    // stays consumed.
    if (tag < ByteTag || tag > IntTag)
        return 0;
    // Tags 1, 2 and 3 give widths of 1, 2 and 4 bytes. Only the four-byte form can give a negative
    // number: a short written as 65535 reads back as 65535.
    return static_cast<int>(fromLittleEndian(take(1u << (tag - ByteTag))));
}

std::string WSTransData::ReadString()
{
    if (fromLittleEndian(take(1)) != StringTag)
        return {};
    // The inner take() reads the length and the outer one that many bytes. The result is cut at
    // the first zero byte, but the position moves past the whole text.
    const std::string_view text = take(fromLittleEndian(take(2)));
    return std::string(text.substr(0, text.find('\0')));
}

int WSTransData::readCode()
{
    return m_code = ReadShort();
}

bool WSTransData::setJsonValue(const char* text)
{
    // Dropped first, so that a failed parse does not leave the values of an earlier text readable.
    m_json.reset();
    const std::string_view source = text ? text : "";
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    auto root = std::make_shared<Json::Value>();
    try {
        if (!reader->parse(source.data(), source.data() + source.size(), root.get(), nullptr) || !root->isObject())
            return false;
    } catch (const Json::Exception&) { // nested too deeply
        return false;
    }
    m_json = std::move(root);
    // Needs m_json to be set already, because ReadInt() looks the member up there.
    m_code = ReadInt("1");
    return true;
}

// Accepts several JSON types: "12" gives 12, true gives 1 and 3.9 gives 3. A missing member, or a
// number that does not fit an int, gives 0.
int WSTransData::ReadInt(const char* name, const char* sub) const
{
    const Json::Value& value = memberOf(m_json.get(), name, sub);
    if (value.isString())
        return std::atoi(value.asCString());
    return value.isBool() ? value.asBool() : wholeNumber(value).value_or(0);
}

std::string WSTransData::ReadString(const char* name, const char* sub) const
{
    const Json::Value& value = memberOf(m_json.get(), name, sub);
    if (value.isString())
        return value.asString();
    const std::optional<int> number = wholeNumber(value);
    // Numbers lose their fraction, so 3.9 becomes "3"; a boolean or a missing member gives "".
    return number ? std::to_string(*number) : "";
}

} // namespace HttpDataTrans
