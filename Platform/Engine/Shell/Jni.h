#pragma once

#include <jni.h>
#include <string>
#include <string_view>

/// For the files that export natives.
namespace engine::java {

void setVirtualMachine(JavaVM* vm);

/// UTF-8; "" for null. Converted through UTF-16, since JNI's own "UTF" is wrong beyond the basic plane.
std::string toString(JNIEnv* env, jstring text);
/// A new local reference.
jstring toJavaString(JNIEnv* env, std::string_view text);

} // namespace engine::java
