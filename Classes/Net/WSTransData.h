#pragma once

#include "Engine/Core/Object.h"
#include "KX/KXEngine.h"
#include "KX/KXString.h"
#include "Net/MessageId.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Json {
class Value;
}

namespace HttpDataTrans {

/// One message of the game protocol (docs/protocol.md): a 16-bit length, then tagged values, the first being the id.
/// Reading never fails: what is missing reads as 0 or "". The class also carries a parsed HTTP reply.
class WSTransData : public engine::Object {
public:
    static constexpr unsigned short kPrefixSize = 2;

    WSTransData();
    explicit WSTransData(unsigned short id);
    /// Numbers, flags and enums go out as ints, texts as strings, and a vector<int> as its elements.
    template <class... Values>
    explicit WSTransData(MessageId id, const Values&... values) : WSTransData(static_cast<unsigned short>(id))
    {
        write(values...);
    }
    /// Autoreleased.
    static WSTransData* create(unsigned short id);

    bool Clear();
    /// Reserves room; the area never shrinks.
    bool SetBufSize(unsigned short size);
    /// Writes the length into the prefix.
    void SetPackageSize();

    /// The packet, prefix included.
    std::string_view bytes() const { return m_bytes; }
    unsigned short length() const { return static_cast<unsigned short>(m_bytes.size()); }
    /// True once a write was refused for passing 65,535 bytes. Such a message is incomplete and is never sent.
    bool hasOverflowed() const { return m_overflowed; }

    bool Write(const unsigned char* bytes, unsigned short count);
    WSTransData& WriteByte(unsigned char value);
    WSTransData& WriteShort(unsigned short value);
    WSTransData& WriteInt(int value);
    WSTransData& WriteString(const std::string& text);
    template <class... Values> WSTransData& write(const Values&... values)
    {
        (writeValue(values), ...);
        return *this;
    }

    bool Read(unsigned char* bytes, unsigned short count);
    /// Takes an integer of any width. Of any other value only the tag is consumed.
    int ReadIntFormData();
    int ReadInt() { return ReadIntFormData(); }
    unsigned short ReadShort() { return static_cast<unsigned short>(ReadIntFormData()); }
    unsigned char ReadByte() { return static_cast<unsigned char>(ReadIntFormData()); }
    /// The text up to its first zero byte.
    std::string ReadString();
    /// Fills numbers, enums and texts from the next values, in order.
    template <class... Fields> void read(Fields&... fields) { (readField(fields), ...); }
    bool atEnd() const { return m_readPosition >= m_bytes.size(); }
    /// Calls `readEntry` `count` times, or until the message ends: a count from the peer is not to be trusted.
    template <class Function> void forEachEntry(int count, Function readEntry)
    {
        for (; count > 0 && !atEnd(); --count)
            readEntry();
    }

    /// Reads the id.
    int readCode();
    /// The id once it has been read, or member "1" of a JSON reply.
    int code() const { return m_code; }

    // JSON replies. Members are converted between numbers and texts as needed; `sub` names a member of a member.

    /// False unless the text is a JSON object. Comments and trailing text are allowed.
    bool setJsonValue(const char* text);
    int ReadInt(const char* name, const char* sub = nullptr) const;
    unsigned ReadUint(const char* name, const char* sub = nullptr) const { return ReadInt(name, sub); }
    std::string ReadString(const char* name, const char* sub = nullptr) const;

private:
    template <class Value> void writeValue(const Value& value)
    {
        if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>)
            WriteInt(static_cast<int>(value));
        else if constexpr (std::is_same_v<Value, KXString>)
            WriteString(value.getData());
        else if constexpr (std::is_same_v<Value, std::vector<int>>)
            for (const int element : value)
                WriteInt(element);
        else
            WriteString(value);
    }

    template <class Field> void readField(Field& field)
    {
        if constexpr (std::is_arithmetic_v<Field> || std::is_enum_v<Field>)
            field = static_cast<Field>(ReadInt());
        else
            field = Field(ReadString());
    }

    bool append(std::string_view bytes);
    /// The next `count` bytes; empty, consuming nothing, when fewer are left.
    std::string_view take(std::size_t count);

    std::string m_bytes;
    std::size_t m_readPosition = kPrefixSize;
    std::shared_ptr<const Json::Value> m_json;
    int m_code = 0;
    bool m_overflowed = false;
};

} // namespace HttpDataTrans

using HttpDataTrans::WSTransData;
