/*
 * Finds the account server's address and starts or stops the connection held by the
 * KXDataTransThread singleton. What the updater reports goes before the settings. setTcpAddress
 * does the connecting, and openTcpLink is the same with the account server's address and no
 * handler.
 */
#include "Net/SecondChannel.h"

#include "App/Support/AppIdentity.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableRow.h"
#include "KX/KXDataTransThread.h"
#include "KX/KXDevice.h"
#include "KX/KXHttpClient.h"
#include "Net/CommandId.h"
#include "Net/Presentation.h"
#include "Update/UpdateProcessor.h"

namespace {

/// "host_port", when the updater knows better than the settings file.
TableRow realAddress()
{
    return TableRow(UpdateProcessor::getSingleton()->getRealIP().str(), '_');
}

KXString serverSetting(const char* key)
{
    return LanguageTextParser::getSingleton()->valueOfKeyForUpdate(key);
}

} // namespace

KXString getAccountServerIp()
{
    const TableRow address = realAddress();
    return address ? KXString(address.text(0)) : serverSetting("TolvikAddr");
}

int getAccountServerPort()
{
    const TableRow address = realAddress();
    // Host and port fall back separately. From "game_9000" both are taken; from "game" alone only
    // the host is, and the port comes from the settings.
    return address.size() >= 2 ? address.number(1) : serverSetting("TolvikPort").toInt();
}

void setTcpAddress(const char* host, unsigned short port, int luaHandler)
{
    KXDataTransThread* channel = KXDataTransThread::getSingleton();
    // The old connection is stopped before its parameters change, and run comes last, so that the
    // channel starts with the new host, port and handler together.
    channel->stop();
    channel->setParams(host, port);
    channel->luaSetSelectorOnEvent(luaHandler);
    channel->run();
}

void openTcpLink(int luaHandler)
{
    // Owns the handler until the function returns and then releases it. The channel is given 0, so
    // it does not keep a handler that is gone.
    const engine::LuaHandler unused(luaHandler);
    setTcpAddress(getAccountServerIp().getData(), static_cast<unsigned short>(getAccountServerPort()), 0);
}

void colseTcpLink()
{
    KXDataTransThread* channel = KXDataTransThread::getSingleton();
    if (KXTcpClient* client = channel->getTcpClient())
        client->close();
    channel->stop();
}

KXHttpClient* getKXHttpClient()
{
    KXDataTransThread::getSingleton();
    return new KXHttpClient;
}

unsigned char isNetCMWAP(KXHttpClient* client)
{
    KXString proxyHost;
    int proxyPort = 0;
    const unsigned char isDirect = !KXDevice::getSingleton()->isCMWAP(proxyHost, proxyPort);

    KXDataTransStream probe(CommandId::CarrierProbe);
    // Fields are written in the width of their C++ type: isDirect takes one byte, each 0 an int.
    // Changing a type here changes the message.
    probe << kClientInnerVersion << getAppName() << isDirect << 0 << 0;
    // Without a client nothing is sent, but the indicator appears and the result is returned all
    // the same.
    if (client)
        client->requestWithStream(getAccountServerIp().getData(), static_cast<unsigned short>(getAccountServerPort()),
                                  &probe);
    presentation::showBusy();
    return isDirect;
}
