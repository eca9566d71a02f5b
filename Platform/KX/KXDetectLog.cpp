#include "KX/KXDetectLog.h"

#include "Engine/Core/Log.h"

#include <vector>

namespace KXEngine {
namespace {

thread_local const KXDetectLogObject* innermostScope = nullptr;
thread_local std::vector<std::string> openLines;

} // namespace

KXDetectLog* KXDetectLog::getSingleton()
{
    static KXDetectLog instance;
    return &instance;
}

void KXDetectLog::pushLog(const KXString& line)
{
    std::string context;
    if (innermostScope) {
        const KXDetectLogObject& scope = *innermostScope;
        context =
            ("[" + KXString(scope.m_file).getFileName() + ":" + scope.m_line + " " + scope.m_function + "] ").str();
    }
    for (const std::string& outer : openLines)
        context += outer + " > ";

    engine::log("%s%s", context.c_str(), line.getData());
    openLines.push_back(line.str());
}

void KXDetectLog::popLog()
{
    if (!openLines.empty())
        openLines.pop_back();
}

KXDetectLogObject::KXDetectLogObject(const char* file, const char* function, int line)
    : m_file(file), m_function(function), m_line(line), m_outer(innermostScope)
{
    innermostScope = this;
}

KXDetectLogObject::~KXDetectLogObject()
{
    innermostScope = m_outer;
}

} // namespace KXEngine
