// The natives of the app's payment class. They act at once, so the Java side calls them on the GL thread.

#include "Engine/Script/Lua.h"
#include "Engine/Shell/Jni.h"
#include "KX/KXPath.h"
#include "Social/Pay/KXPay.h"
#include "Social/Pay/PayCallbacks.h"

using engine::java::toJavaString;
using engine::java::toString;
using engine::lua::callGlobal;

extern "C" {

// The kind becomes the operation byte of a Payment message, so only its low eight bits reach the
// server.
JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_RequestPayment(JNIEnv*, jclass, jint kind)
{
    KXPay::getSingleton()->requestPayment(kind);
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_RequestDownjoyPayment(JNIEnv*, jclass)
{
    KXPay::getSingleton()->RequestDownjoyPayment();
}

// The first number is ignored. The result goes to reportFinishedPayment, not to KXPay's own
// OnPayFinish, which is empty.
JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_OnPayFinish(JNIEnv* env, jclass, jint, jint code, jstring first,
                                                            jstring second)
{
    KXPay::getSingleton()->reportFinishedPayment(code, toString(env, first), toString(env, second));
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_sendPayLogToGameServer(JNIEnv* env, jclass, jstring first, jint value,
                                                                       jstring second)
{
    // The converted strings last until the call ends, so their c_str() pointers are valid inside
    // it. They are never null either, so the null test in KXPay does not stop a call from here.
    KXPay::getSingleton()->sendPayLogToGameServer(toString(env, first).c_str(), value, toString(env, second).c_str());
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_sendWoPayResultToGameServer(JNIEnv* env, jclass, jstring first,
                                                                            jstring second)
{
    KXPay::getSingleton()->sendWoPayResultToGameServer(toString(env, first), toString(env, second));
}

// Goes directly to a script global without passing through KXPay.
JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_createChargeWnd(JNIEnv*, jclass)
{
    callGlobal("createChargeWnd");
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_OpenPlatformPayWindow(JNIEnv*, jclass)
{
    KXPay::getSingleton()->OpenPlatformPayWindow();
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_OpenXiaoMiPayWindow(JNIEnv*, jclass)
{
    callGlobal("VIPBase_showVIPrechargeableWnd");
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_OpenItunesPayWindow(JNIEnv*, jclass)
{
    // Calls the script function itself, because the KXPay method of the same name has an empty
    // body.
    callGlobal("OpenItunesPayWindow");
}

// The player's choice does not return from this call; it reaches Java later through
// SetEgamePayByType.
JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_KxOpenEgamePayMenu(JNIEnv*, jclass)
{
    KXPay::getSingleton()->OpenEgamePayMenu();
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_StartGame(JNIEnv*, jclass)
{
    // Resolves to the plain function from PayCallbacks.h; the exported native has the longer JNI
    // name, so this is no recursion.
    StartGame();
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_processPlayVideoFinish(JNIEnv*, jclass)
{
    processPlayVideoFinish();
}

JNIEXPORT jstring JNICALL Java_com_morvel_zq_kxpay_kxGetResourcesPath(JNIEnv* env, jclass)
{
    // What Java receives is the game's writable directory.
    return toJavaString(env, KXPath::getSingleton()->getWritablePath().str());
}

// The Java class declares these too, so they must exist; they have no effect in this game.

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_CheckZULoginGame(JNIEnv* env, jclass, jstring first, jstring second)
{
    // KXPay's answer is dropped, as the native returns nothing.
    KXPay::getSingleton()->CheckZULoginGame(toString(env, first).c_str(), toString(env, second).c_str());
}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_LogoutPlatform(JNIEnv*, jclass)
{
    KXPay::getSingleton()->logout();
}

JNIEXPORT jint JNICALL Java_com_morvel_zq_kxpay_kxOfflinePrompt(JNIEnv*, jclass)
{
    return 0;
}

// The Java runtime finds natives by their exported names and throws UnsatisfiedLinkError on
// calling one it cannot find, so even an empty body must keep its exact name.
JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_EnterGame(JNIEnv*, jclass, jstring, jstring) {}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_RequestSwitchServerList(JNIEnv*, jclass, jstring, jstring) {}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_kxDownloderFile(JNIEnv*, jclass, jstring, jstring) {}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_kxProcessZipFile(JNIEnv*, jclass, jobject, jstring) {}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_kxReturnMain(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_Open91PayWnd(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_morvel_zq_kxpay_OpenKxPayListWnd(JNIEnv*, jclass) {}

} // extern "C"
