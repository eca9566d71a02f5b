// The natives of app.Main: a GL surface, and a way to the wrappers that no flow of the game calls.

#include "App/Support/JavaBridge.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Script/Lua.h"
#include "Engine/Shell/Jni.h"
#include "Host/Window.h"
#include "Social/Pay/KXPay.h"
#include "Social/Platform/PlatformSDK.h"
#include "Social/Voice/VoiceBridge.h"

#include <algorithm>
#include <sstream>

using namespace engine;
using Platform::PlatformSDK;
using Voice = gotye::GotyeVoiceBridge;

namespace {

// Calls the wrappers for their own sake and drops what they return. The folder is created before
// it is deleted, so that the deletion has something to work on.
void callCoreWrappers()
{
    for (int attempt = 0; attempt < 3; ++attempt) // the installer is deleted after its third try
        upDateApk();
    delApk();
    AndroidplayVideo();
    CreateAndroidMkdir("folder");
    deleteDirFile("folder");
    sdkPaySuccessCheck("text");
}

// Makes each call once with arbitrary arguments. Nothing is checked here: the values worth
// comparing are gathered in callEveryWrapper.
void callPayWrappers(KXPay& pay)
{
    int unused = 0;
    pay.onStringListSelected(nullptr, 1, "");
    pay.initSDK();
    pay.OnPay("1", "name", "2", 3, 4);
    pay.IsLogin("name", "password", unused);
    pay.OpenUrl("url");
    // The byte E5 opens a UTF-8 character of three bytes, but only one more follows. The text thus
    // ends inside a character, as a cut string would, and has to survive the way to Java.
    pay.setOfflinePromptMSG("broken \xE5\x85");
    pay.onClick91PayButton(1, 2);
    pay.onClickRecharge91Beans();
    pay.onButtonClickedPayList(1, 2);
    pay.IsNeedUpdateVersion();
    pay.KxAppVersionUpdate();
    pay.KxMMBilingDoPay(1);
    pay.getMoneyTypeName();
    pay.getMoneyUnitName();
    pay.getUserCenterMenuMSG(1);
    pay.kxClickUserCenter(1);
    pay.adUnZipFileAndDownloaderStatusBack(1);
    pay.setScreenUnlock(true);
    pay.getMoneyAmount();
    pay.getMoneyByIndex(1);
    pay.adExitGame();
    pay.BePlatformRecharge();
    pay.isMobile();
    pay.DoPlatformRecharge();
    pay.DoAlipay(1);
    pay.BeOpenPlatformWindow();
    pay.getLogBackColor();
}

void callPlatformAndVoiceWrappers()
{
    // A braced list needs elements of one type, so the wrappers are grouped by signature. One with
    // other parameters or another return type needs a group or a call of its own.
    for (const auto wrapper : {PlatformSDK::OnLogout, PlatformSDK::OnQuery, PlatformSDK::OnUnsub, PlatformSDK::OnClean,
                               Voice::logout, Voice::leaveRoom, Voice::showGallery, Voice::showCamera,
                               Voice::startTalkTo, Voice::stopTalk, Voice::stopPlay, Voice::pullToLoadMore})
        wrapper();
    for (const auto wrapper :
         {PlatformSDK::init, PlatformSDK::OnLogin, Voice::init, Voice::open, Voice::sendTextMsg, Voice::startPlay})
        wrapper("text");
    for (const auto wrapper : {Voice::isOnline, Voice::getAllUnReadCount, Voice::getUserListCount})
        wrapper();
    PlatformSDK::OnPay(1, 2, 3, 4);
    PlatformSDK::OnRepay(1, 2, 3, 4);
    Voice::login("name", "password");
    Voice::enterRoom(1);
    Voice::getUserListUserNameByIndex(1);
    Voice::getUserListUnReadCountByIndex(1);
}

} // namespace

extern "C" {

// The virtual machine finds a native by its exported name, made of the package, the class and the
// method. Renaming either side alone breaks the link, as would C++ name mangling without extern
// "C".
JNIEXPORT void JNICALL Java_app_Main_createSurface(JNIEnv*, jclass, jint width, jint height)
{
    new host::Window(width, height, true); // for the life of the process
}

JNIEXPORT jint JNICALL Java_app_Main_brightPixels(JNIEnv*, jclass)
{
    // Only green counts, and the limit itself does not: a value of 101 is bright, 100 is not, and
    // pure red never is.
    return static_cast<jint>(std::ranges::count_if(renderer().readPixels().pixels, [](Color c) { return c.g > 100; }));
}

JNIEXPORT jboolean JNICALL Java_app_Main_runLua(JNIEnv* env, jclass, jstring source)
{
    return lua::runString(java::toString(env, source));
}

// Calls all the groups first and then returns six values in a fixed order, parted by single
// spaces, for the Java side to compare. A new value changes that text and must be added on both
// sides.
JNIEXPORT jstring JNICALL Java_app_Main_callEveryWrapper(JNIEnv* env, jclass)
{
    KXPay& pay = *KXPay::getSingleton();
    callCoreWrappers();
    callPayWrappers(pay);
    callPlatformAndVoiceWrappers();

    std::ostringstream results;
    results << getAvailableSize() << ' ' << pay.getSDKConfig(1) << ' ' << PlatformSDK::getSDKLoginType() << ' '
            << isNetworkConnect() << ' ' << pay.getOpenUDID().str() << ' ' << PlatformSDK::getChannelLabel();
    return java::toJavaString(env, results.str());
}

} // extern "C"
