/*
 * Keeps a flat list of registrations and delivers each message by walking it in order of
 * registration.
 */
#include "KX/KXMessageCenter.h"

#include <algorithm>

namespace KXEngine {

void KXMessageCenter::registCommand(int command, engine::Object* target, Handler::Member member)
{
    // A handler registered again moves to the end of the order.
    std::erase_if(m_registrations,
                  [&](const Registration& old) { return old.command == command && old.handler.target() == target; });
    m_registrations.push_back({command, {target, member}});
}

void KXMessageCenter::unregistCommandForTarget(engine::Object* target)
{
    std::erase_if(m_registrations, [target](const Registration& old) { return old.handler.target() == target; });
}

void KXMessageCenter::dispatch(KXDataTransStream* stream)
{
    if (!stream)
        return;
    const int command = stream->getCommand();
    // Walks a copy, since handlers may change the list. Looking each entry up in the live list
    // skips those removed meanwhile; those added wait for the next message.
    for (const Registration& registration : std::vector(m_registrations)) {
        if (registration.command != command || std::ranges::count(m_registrations, registration) == 0)
            continue;
        stream->rewind();
        registration.handler(stream);
    }
}

} // namespace KXEngine
