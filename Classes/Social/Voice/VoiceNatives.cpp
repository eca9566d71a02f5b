// The natives of the app's voice class, which calls them on a thread of its own.

#include "Engine/Shell/Jni.h"
#include "Social/Voice/VoiceBridge.h"

using engine::java::toString;
using gotye::GotyeVoiceBridge;

extern "C" {

// The function's name spells out the Java package, class and method, by which the Java VM finds
// it, so a rename must be made on both sides. The jclass parameter means that the Java method is
// static. The texts become std::string here because the jstring references are valid only during
// this call, while the bridge keeps the message.
JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_insertMsg(JNIEnv* env, jclass, jint id, jint type, jint date,
                                                             jfloat duration, jstring text, jstring savedPath,
                                                             jstring sender)
{
    GotyeVoiceBridge::getSingleton()->insertMsg(id, type, date, duration, toString(env, text), toString(env, savedPath),
                                                toString(env, sender));
}

// Has to follow a batch of insertMsg calls: until then the new messages are unsorted and the
// scripts have not been told of them.
JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_refreshMsgList(JNIEnv*, jclass, jint scrollToEnd)
{
    GotyeVoiceBridge::getSingleton()->refreshMsgList(scrollToEnd);
}

// The reason is handed on, but the bridge ignores it, so it does not reach the scripts.
JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_onStopTalkTo(JNIEnv*, jclass, jint reason)
{
    GotyeVoiceBridge::getSingleton()->onStopTalkTo(reason);
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_loginSuccess(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->loginSuccess();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_loginFailed(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->loginFailed();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_enterRoomSuccess(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->enterRoomSuccess();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_enterRoomFailed(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->enterRoomFailed();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_onStartTalkTo(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->onStartTalkTo();
}

// The bridge does nothing on this report and the five below. The functions are still needed, since
// Java throws UnsatisfiedLinkError on calling a native method that has none.
JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_leaveRoomSuccess(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->leaveRoomSuccess();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_SendMessageFailed(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->SendMessageFailed();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_refreshUserList(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->refreshUserList();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_onStartPlay(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->onStartPlay();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_onPlaying(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->onPlaying();
}

JNIEXPORT void JNICALL Java_cn_gotye_GotyeSDKUtils_onStopPlay(JNIEnv*, jclass)
{
    GotyeVoiceBridge::getSingleton()->onStopPlay();
}

} // extern "C"
