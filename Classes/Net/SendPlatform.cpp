/*
 * Passes login, logout and channel queries straight on to PlatformSDK, adding only the label
 * "morvel" for when the SDK reports an empty one.
 */
#include "Net/GameNetSend.h"

#include "Social/Platform/PlatformSDK.h"

using Platform::PlatformSDK;

std::string GameNetSend::channelLabel()
{
    const std::string label = PlatformSDK::getChannelLabel();
    return label.empty() ? "morvel" : label;
}

int GameNetSend::getLoginPlatformType() const
{
    return PlatformSDK::getSDKLoginType();
}

void GameNetSend::startPlatformLogin(const std::string& text)
{
    PlatformSDK::OnLogin(text);
}

void GameNetSend::SDKOnLogout()
{
    PlatformSDK::OnLogout();
}
