#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// Calls of static methods on the app's Java side. They go through JNI once there is a VM (see Jni.h), and otherwise
/// to the answers that a native host has registered. Main thread only.
namespace engine::java {

struct Method {
    const char* classPath;
    const char* name;
    /// Of ints, floats and strings; the result may be void.
    const char* signature;
};

/// Texts are UTF-8. A null Java string reads as "", and a void result as std::monostate.
using Value = std::variant<std::monostate, int, float, std::string>;
using Arguments = std::vector<Value>;

bool exists(const Method& method);
/// Looks the method up and calls it. Empty when it is missing or throws.
std::optional<Value> invoke(const Method& method, const Arguments& arguments = {});

/// The result, or `fallback` when the method is missing.
template <class Result> Result call(const Method& method, const Arguments& arguments, Result fallback)
{
    const std::optional<Value> result = invoke(method, arguments);
    const Result* value = result ? std::get_if<Result>(&*result) : nullptr;
    return value ? *value : fallback;
}

using Answer = std::function<Value(const Arguments&)>;
/// Stands in for a Java method. An empty answer makes it missing again.
void setAnswer(const std::string& classPath, const std::string& name, Answer answer);

} // namespace engine::java
