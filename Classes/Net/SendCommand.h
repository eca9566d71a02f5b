#pragma once

#include "KX/KXDataTransStream.h"
#include "KX/KXDataTransThread.h"
#include "KX/KXEngine.h"
#include "Net/CommandId.h"

/// Sends one message on the second channel. Each field takes the width of its C++ type.
template <class... Fields> void sendCommand(std::uint16_t command, const Fields&... fields)
{
    KXDataTransStream message(command);
    (message << ... << fields);
    KXDataTransThread::getSingleton()->transData(&message);
}
