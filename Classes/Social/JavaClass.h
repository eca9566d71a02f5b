#pragma once

#include "Engine/Shell/Java.h"

#include <type_traits>

/// A class of the app's Java side. The JNI signature of a call follows from the C++ types of its result and its
/// arguments, so the two cannot disagree.
class JavaClass {
public:
    using Announce = void (*)(const engine::java::Method&);

    /// `announce` is told of every call before it is made.
    constexpr explicit JavaClass(const char* path, Announce announce = nullptr) : m_path(path), m_announce(announce) {}

    /// A void method. Nothing happens when it is missing.
    template <class... Args> void call(const char* name, const Args&... arguments) const
    {
        ask(name, std::monostate(), arguments...);
    }

    /// The method's int or std::string, or `fallback` when it is missing.
    template <class Result, class... Args> Result ask(const char* name, Result fallback, const Args&... arguments) const
    {
        const std::string signature = (std::string("(") + ... + typeCode<Args>()) + ")" + typeCode<Result>();
        const engine::java::Method method{m_path, name, signature.c_str()};
        if (m_announce)
            m_announce(method);
        return engine::java::call(method, {engine::java::Value(arguments)...}, std::move(fallback));
    }

private:
    template <class T> static constexpr const char* typeCode()
    {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return "V";
        } else if constexpr (std::is_same_v<T, int>) {
            return "I";
        } else {
            static_assert(std::is_convertible_v<T, std::string>);
            return "Ljava/lang/String;";
        }
    }

    const char* m_path;
    Announce m_announce;
};
