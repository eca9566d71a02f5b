#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Turns a readable layout description into the ".ui" file that the client loads. docs/formats.md has both forms.
namespace layout {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws Error for malformed XML, unknown elements or attributes, and values that do not fit their field.
std::string compile(std::string_view xml);

} // namespace layout
