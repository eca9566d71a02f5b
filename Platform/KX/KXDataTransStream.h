#pragma once

#include "KX/KXByteStream.h"

namespace KXEngine {

/// One message of the second channel: a command and its fields. The buffer and the size are those of the fields alone.
class KXDataTransStream : public KXByteStream {
public:
    static constexpr std::size_t kHeaderSize = 4;
    static constexpr std::size_t kMaxPayload = UINT16_MAX - kHeaderSize;

    explicit KXDataTransStream(std::uint16_t command = 0) : KXByteStream({}, kMaxPayload), m_command(command) {}

    /// Both are autoreleased.
    static KXDataTransStream* stream() { return streamWithCommand(0); }
    static KXDataTransStream* streamWithCommand(std::uint16_t command)
    {
        return engine::makeAutoreleased<KXDataTransStream>(command);
    }

    std::uint16_t getCommand() const { return m_command; }
    void writeCommand(std::uint16_t command) { m_command = command; }
    /// Gives the command; reading goes on with the first field.
    std::uint16_t readCommand();

    std::uint16_t readShort() { return readInteger<std::uint16_t>(); }

    /// The message as it travels: total length, command, fields.
    std::string toFrame() const;

    enum class FrameStatus { Complete, Incomplete, Damaged };
    /// Moves the first frame of `received`, if all of it is there, into this stream.
    FrameStatus takeFrame(std::string_view& received);

private:
    std::uint16_t m_command;
};

} // namespace KXEngine
