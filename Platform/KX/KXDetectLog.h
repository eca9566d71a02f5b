#pragma once

#include "KX/KXString.h"

#include <source_location>
#include <string>

namespace KXEngine {

/// The lines that tell what the calling thread is in the middle of.
class KXDetectLog {
public:
    static KXDetectLog* getSingleton();

    /// Logs the line at once, after the innermost trace scope and the lines still open, and keeps it until popLog().
    void pushLog(const KXString& line);
    void popLog();
};

/// A trace scope. It logs nothing itself, but lines pushed during its life say where they came from.
class KXDetectLogObject {
public:
    /// The texts must outlive the scope.
    KXDetectLogObject(const char* file, const char* function, int line);
    explicit KXDetectLogObject(std::source_location where = std::source_location::current())
        : KXDetectLogObject(where.file_name(), where.function_name(), static_cast<int>(where.line()))
    {
    }
    KXDetectLogObject(const KXDetectLogObject&) = delete;
    ~KXDetectLogObject();

private:
    friend class KXDetectLog;

    const char* m_file;
    const char* m_function;
    int m_line;
    const KXDetectLogObject* m_outer;
};

} // namespace KXEngine
