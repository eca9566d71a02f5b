#include "Engine/Shell/Java.h"

#include "Engine/Core/Encoding.h"
#include "Engine/Core/Log.h"
#include "Engine/Shell/Jni.h"

#include <atomic>
#include <cstring>
#include <map>

namespace engine::java {
namespace {

std::atomic<JavaVM*> virtualMachine = nullptr;

// As a local static, the map is built by the first caller, even if that is another static's
// initialiser.
std::map<std::pair<std::string, std::string>, Answer>& answers()
{
    static std::map<std::pair<std::string, std::string>, Answer> byMethod;
    return byMethod;
}

/// Frees the local references made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, std::size_t capacity) : m_env(env) { env->PushLocalFrame(static_cast<jint>(capacity)); }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }

private:
    JNIEnv* m_env;
};

// Most JNI calls are not allowed while an exception is pending, so it has to be cleared before
// going on.
bool clearException(JNIEnv* env)
{
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

jvalue toJava(JNIEnv* env, const Value& value)
{
    jvalue result{};
    if (const auto* text = std::get_if<std::string>(&value))
        result.l = toJavaString(env, *text);
    else if (const auto* real = std::get_if<float>(&value))
        result.f = *real;
    else if (const auto* integer = std::get_if<int>(&value))
        result.i = *integer;
    return result;
}

/// Null without a VM, and on a thread that it does not know.
JNIEnv* currentEnvironment()
{
    // GetEnv does not attach the thread; on one unknown to the VM it fails, and callers turn to
    // the registered answers.
    JavaVM* vm = virtualMachine;
    void* env = nullptr;
    return vm && vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

/// The method is null when it is missing.
std::pair<jclass, jmethodID> lookUp(JNIEnv* env, const Method& method)
{
    // A failed lookup leaves a Java exception pending. The null test keeps GetStaticMethodID from
    // running on top of one, and clearException then turns the failure into a null id.
    const jclass owner = env->FindClass(method.classPath);
    const jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    return {owner, clearException(env) ? nullptr : id};
}

const Answer* findAnswer(const Method& method)
{
    // The signature takes no part in the key, so overloads of one name share an answer.
    const auto answer = answers().find({method.classPath, method.name});
    return answer != answers().end() && answer->second ? &answer->second : nullptr;
}

std::optional<Value> invokeInVirtualMachine(JNIEnv* env, const Method& method, const Arguments& arguments)
{
    // Room for one string per argument, plus the class and an object result.
    const LocalFrame frame(env, arguments.size() + 2);
    const auto [owner, id] = lookUp(env, method);
    if (!id)
        return std::nullopt;

    std::vector<jvalue> values;
    for (const Value& argument : arguments)
        values.push_back(toJava(env, argument));

    Value result;
    jobject text = nullptr;
    // The character after the closing bracket is the result type: "(II)V" gives V, and
    // "(Ljava/lang/String;I)I" gives I.
    const char resultType = std::strchr(method.signature, ')')[1];
    if (resultType == 'V')
        env->CallStaticVoidMethodA(owner, id, values.data());
    else if (resultType == 'I')
        result = env->CallStaticIntMethodA(owner, id, values.data());
    else if (resultType == 'F')
        result = env->CallStaticFloatMethodA(owner, id, values.data());
    else
        text = env->CallStaticObjectMethodA(owner, id, values.data());

    // Must come before toString(), which makes further JNI calls. After a throw the returned value
    // means nothing.
    if (clearException(env)) {
        logError("%s.%s threw an exception", method.classPath, method.name);
        return std::nullopt;
    }
    // Copied into a std::string while the frame still lives, as the Java reference dies with it.
    if (resultType == 'L')
        result = toString(env, static_cast<jstring>(text));
    return result;
}

} // namespace

bool exists(const Method& method)
{
    if (JNIEnv* env = currentEnvironment()) {
        const LocalFrame frame(env, 1);
        return lookUp(env, method).second != nullptr;
    }
    return findAnswer(method) != nullptr;
}

std::optional<Value> invoke(const Method& method, const Arguments& arguments)
{
    if (JNIEnv* env = currentEnvironment())
        return invokeInVirtualMachine(env, method, arguments);
    const Answer* answer = findAnswer(method);
    return answer ? std::optional((*answer)(arguments)) : std::nullopt;
}

void setAnswer(const std::string& classPath, const std::string& name, Answer answer)
{
    answers()[{classPath, name}] = std::move(answer);
}

void setVirtualMachine(JavaVM* vm)
{
    virtualMachine = vm;
}

std::string toString(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    // The length counts UTF-16 units, not characters, so a surrogate pair takes two.
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

jstring toJavaString(JNIEnv* env, std::string_view text)
{
    const std::u16string units = utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

} // namespace engine::java
