// The natives of the app's platform-account class, which calls them on any thread.

#include "Engine/Shell/Jni.h"
#include "Social/Platform/PlatformSDK.h"

using engine::java::toJavaString;
using engine::java::toString;
using Platform::PlatformSDK;

extern "C" {

// The strings are converted before anything is queued, because JNI's local references end with
// this call and belong to its thread. The braces fill PlatformLoginMsg by position, so the order
// must follow its fields.
JNIEXPORT void JNICALL Java_cn_platform_PlatformSDKUtils_OnLoginSuccess(JNIEnv* env, jclass, jstring account,
                                                                        jstring token, jstring userId, jstring detail,
                                                                        jstring platform)
{
    PlatformSDK::getSingleton()->OnLoginSuccess({toString(env, account), toString(env, token), toString(env, userId),
                                                 toString(env, detail), toString(env, platform)});
}

JNIEXPORT void JNICALL Java_cn_platform_PlatformSDKUtils_OnPaySuccess(JNIEnv* env, jclass, jstring orderId,
                                                                      jstring tradeId)
{
    // Every call is queued as a payment of its own, so two in quick succession are both reported.
    PlatformSDK::getSingleton()->OnPaySuccess(toString(env, orderId), toString(env, tradeId));
}

JNIEXPORT jstring JNICALL Java_cn_platform_PlatformSDKUtils_OnGetServerIPaddr(JNIEnv* env, jclass)
{
    // A static function that uses no instance, so it takes no lock of PlatformSDK.
    return toJavaString(env, PlatformSDK::OnGetServerIPaddr());
}

JNIEXPORT jstring JNICALL Java_cn_platform_PlatformSDKUtils_OnGetPrivateKey(JNIEnv* env, jclass)
{
    // The first call reads the key file on the calling thread. Java gets an empty string if no key
    // could be read.
    return toJavaString(env, PlatformSDK::OnGetPrivateKey());
}

JNIEXPORT void JNICALL Java_cn_platform_PlatformSDKUtils_OnLogoutSuccess(JNIEnv*, jclass)
{
    // Returns at once; the game's windows are changed later on the main loop.
    PlatformSDK::getSingleton()->OnLogoutSuccess();
}

JNIEXPORT void JNICALL Java_cn_platform_PlatformSDKUtils_InitSuccess(JNIEnv*, jclass)
{
    PlatformSDK::getSingleton()->InitSuccess();
}

JNIEXPORT void JNICALL Java_cn_platform_PlatformSDKUtils_OnRepaySuccess(JNIEnv*, jclass)
{
    PlatformSDK::getSingleton()->OnRepaySuccess();
}

JNIEXPORT void JNICALL Java_cn_platform_PlatformSDKUtils_OnQuerySuccess(JNIEnv*, jclass)
{
    PlatformSDK::getSingleton()->OnQuerySuccess();
}

JNIEXPORT void JNICALL Java_cn_platform_PlatformSDKUtils_OnUnsubSuccess(JNIEnv*, jclass)
{
    PlatformSDK::getSingleton()->OnUnsubSuccess();
}

JNIEXPORT void JNICALL Java_cn_platform_PlatformSDKUtils_OnCleanSuccess(JNIEnv*, jclass)
{
    PlatformSDK::getSingleton()->OnCleanSuccess();
}

} // extern "C"
