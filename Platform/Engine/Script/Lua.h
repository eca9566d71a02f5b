#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

struct lua_State;

/// The scripts' Lua state. Lua is entered only in protected mode: an error is logged with its traceback and the caller
/// goes on. Calls may nest. Main thread only.
namespace engine::lua {

/// Made on first use, with the standard libraries.
lua_State* state();

/// `path` goes through the resource roots. Only source text is run, never byte code.
bool runFile(const std::string& path);
bool runString(std::string_view source, const std::string& chunkName = "=(text)");

/// Calls a global function without arguments and gives its number; a missing one is logged.
int callGlobal(const char* name);

/// A number, flag or text for a handler. It does not own the text.
struct Argument {
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Argument(T number) : value(static_cast<double>(number)) {}
    Argument(bool flag) : value(flag) {}
    Argument(const char* text) : value(std::string_view(text ? text : "")) {}
    Argument(const std::string& text) : value(std::string_view(text)) {}
    Argument(std::string_view text) : value(text) {}

    std::variant<double, bool, std::string_view> value;
};

/// Keeps the function at `index` of the stack under a new id. Ids are above 0 and never used twice.
int addHandler(lua_State* from, int index);
/// Keeps the function of a handler under a new id of its own; 0 for an unknown id.
int copyHandler(int id);
/// An unknown id is ignored. A handler may be released while it runs.
void releaseHandler(int id);
/// Gives the handler's number (1 for true); 0 when it gives none, fails or is unknown.
int callHandler(int id, std::initializer_list<Argument> arguments);
std::size_t handlerCount();

/// Call before freeing something that is no Object but that scripts got a pointer to: their handles then raise an
/// error in place of dangling. Objects see to this themselves.
void forgetRecord(const void* record);

} // namespace engine::lua
