/*
 * Receives the calls from Java and passes them on to the engine. Loading the library stores the
 * virtual machine, the settings arrive next, and nativeInit() then hands the surface's size to
 * initRenderer(). The exported names spell out the Java package, class and method, so a rename on
 * one side breaks the link.
 */
#include "App/Entry.h"

#include "App/Support/Settings.h"
#include "Engine/Shell/Jni.h"

using engine::java::toString;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    engine::java::setVirtualMachine(vm);
    return JNI_VERSION_1_4;
}

/// Before the first nativeInit(). The arguments are the members of Settings.
JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativeSetSettings(JNIEnv* env, jclass, jstring accountHost,
                                                                        jstring defaultAddress,
                                                                        jstring firstAlternative,
                                                                        jstring secondAlternative, jstring keyFolder,
                                                                        jstring signingKeyFile)
{
    // Replaces the whole structure, so a member not listed here returns to its default.
    settings() = {.accountHost = toString(env, accountHost),
                  .defaultAddress = toString(env, defaultAddress),
                  .alternativeAddresses = {toString(env, firstAlternative), toString(env, secondAlternative)},
                  .keyFolder = toString(env, keyFolder),
                  .signingKeyFile = toString(env, signingKeyFile)};
}

JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    initRenderer(width, height);
}

} // extern "C"
