// The natives through which a Java app drives the engine. Its initialisation is the game's, in App/Entry.cpp.

#include "Engine/Graphics/Font.h"
#include "Engine/IO/Files.h"
#include "Engine/Shell/Jni.h"
#include "Engine/Shell/Shell.h"

#include <algorithm>

using namespace engine;

extern "C" {

// A null array of packs gives an empty list of folders, and a null string in it gives an empty
// folder name.
JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativeSetFolders(JNIEnv* env, jclass, jstring writableRoot,
                                                                       jobjectArray packs)
{
    std::vector<std::string> folders;
    for (jsize index = 0; packs && index < env->GetArrayLength(packs); ++index) {
        jobject pack = env->GetObjectArrayElement(packs, index);
        folders.push_back(java::toString(env, static_cast<jstring>(pack)));
        // Local references otherwise last until the native returns, so a long array could fill the
        // reference table.
        env->DeleteLocalRef(pack);
    }
    files::setRoots(java::toString(env, writableRoot), std::move(folders));
}

// Gives Java the result of the load. A null path is passed on as an empty one.
JNIEXPORT jboolean JNICALL Java_submarine_engine_Renderer_nativeSetFont(JNIEnv* env, jclass, jstring path)
{
    return font::load(java::toString(env, path));
}

JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativeDrawFrame(JNIEnv*, jclass)
{
    shell::drawFrame();
}

/// `points` holds x and y for each of `ids`.
JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativeTouch(JNIEnv* env, jclass, jint phase, jintArray ids,
                                                                  jfloatArray points)
{
    // The phase is checked before it is cast, so that no number beyond Cancelled becomes a
    // TouchPhase.
    if (!ids || !points || phase < 0 || phase > static_cast<jint>(TouchPhase::Cancelled))
        return;
    // The shorter array decides: 3 ids with 4 floats give 2 fingers, and an odd float at the end
    // is ignored.
    const jsize count = std::min(env->GetArrayLength(ids), env->GetArrayLength(points) / 2);
    std::vector<shell::Finger> fingers;
    for (jsize index = 0; index < count; ++index) {
        jint id = 0;
        jfloat xy[2] = {};
        env->GetIntArrayRegion(ids, index, 1, &id);
        // Finger 1 reads floats 2 and 3. Since count is bounded by both arrays, neither region can
        // run past its end.
        env->GetFloatArrayRegion(points, index * 2, 2, xy);
        fingers.push_back({id, {xy[0], xy[1]}});
    }
    shell::touch(static_cast<TouchPhase>(phase), fingers);
}

// The Java text arrives as UTF-8, and null as an empty text.
JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativeInsertText(JNIEnv* env, jclass, jstring text)
{
    shell::insertText(java::toString(env, text));
}

JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativeDeleteBackward(JNIEnv*, jclass)
{
    shell::deleteBackward();
}

JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativePause(JNIEnv*, jclass)
{
    shell::pause();
}

JNIEXPORT void JNICALL Java_submarine_engine_Renderer_nativeResume(JNIEnv*, jclass)
{
    shell::resume();
}

} // extern "C"
