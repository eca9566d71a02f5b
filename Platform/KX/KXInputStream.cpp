/*
 * Loads a file or a block of memory into the byte stream and reads it as text, line by line. Both
 * forms of readLine() share one read position with the other reads of the stream.
 */
#include "KX/KXInputStream.h"

#include "Engine/IO/Files.h"

namespace KXEngine {

KXInputStream::KXInputStream(const KXString& path) : KXByteStream(engine::files::read(path.str()).value_or("")) {}

KXInputStream::KXInputStream(const void* bytes, std::size_t size)
{
    write(bytes, size);
}

KXInputStream* KXInputStream::streamWithFile(const KXString& path)
{
    return engine::makeAutoreleased<KXInputStream>(path);
}

bool KXInputStream::readLine(std::string& line, std::size_t maxLength)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Only true while nothing has been read, so the same bytes further on stay part of the text.
    if (remaining() == getSize() && unread().starts_with(kByteOrderMark))
        take(kByteOrderMark.size());

    line.clear();
    if (remaining() == 0)
        return false;

    const std::size_t end = unread().find('\n');
    std::string_view text = take(end == std::string_view::npos ? remaining() : end + 1);
    // For a blank line the search gives npos, and npos + 1 is 0: the line is empty but still
    // counts as found.
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    // The whole line has been taken by now, so what is cut off does not turn up as the next line.
    line = text.substr(0, maxLength);
    return true;
}

bool KXInputStream::readLine(char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return false;
    std::string line;
    const bool found = readLine(line, size - 1);
    buffer[line.copy(buffer, line.size())] = '\0';
    return found;
}

} // namespace KXEngine
