#include "Layout/LayoutWriter.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace layout {
namespace {

enum class Kind { Flag, Byte, Short, Int, Text, Shorts, Texts };

/// A field that no attribute names is unused by the client, and always has its fallback value.
struct Field {
    Kind kind;
    const char* attribute = "";
    const char* fallback = "";
};

struct ElementForm {
    std::string_view name;
    std::uint8_t code;
    std::vector<Field> fields;
};

using enum Kind;

const std::vector<Field> kPlacementFields = {{Short, "x"}, {Short, "y"}, {Short, "width"}, {Short, "height"}};
const std::vector<Field> kSpareFields = {{Short}, {Short}, {Text}};
const std::vector<Field> kTextFields = {{Text, "font"}, {Short, "font-size", "12"}, {Text, "text"}};

// clang-format off
const std::vector<ElementForm> kForms = {
    {"button", 2, {{Text, "image"}, {Text, "selected-image"}, {Flag, "use-images"}, {Text, "title"}, {Int},
                   {Text, "font"}, {Short, "font-size", "12"}, {Text, "title-image"}}},
    {"check-box", 3, {{Text, "text"}, {Flag, "selected"}}},
    {"node", 4, {{Byte}, {Flag, "drag"}}},
    {"edit", 5, {{Text, "text"}, {Text, "placeholder"}, {Flag, "password"}, {Short, "max-chars", "100"},
                 {Short, "min-chars"}, {Flag, "listener"}, {Int}, {Short, "lift"}}},
    {"form-set", 6, {{Short, "tables", "1"}, {Short, "rows"}, {Short, "columns"}, {Short, "column-width"},
                     {Short, "row-height"}, {Shorts, "cells"}}},
    {"window", 7, {{Flag, "close-button"}}},
    {"label", 8, kTextFields},
    {"list", 9, {{Short}, {Shorts, "items"}, {Shorts}, {Short}}},
    {"page-hint", 10, {{Int}, {Byte, "style"}}},
    {"page-box", 11, {{Short, "page-count"}, {Shorts, "pages"}}},
    {"progress", 12, {{Short, "max"}, {Short, "value"}}},
    {"radio-group", 13, {{Shorts, "rows"}, {Shorts, "columns"}, {Shorts, "cell-width"}, {Shorts, "cell-height"},
                         {Texts, "texts"}, {Short, "selected"}, {Short}}},
    {"slide", 14, {{Int, "content"}}},
    {"text", 15, kTextFields},
    {"image", 16, {{Text, "image"}, {Flag, "use-rect"}, {Shorts, "rect"}}},
    {"multi-page", 17, {{Byte, "style"}, {Texts, "titles"}, {Shorts, "pages"}}},
};
// clang-format on

std::vector<std::string_view> splitList(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

template <class T> T parseNumber(std::string_view text)
{
    T number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && (error != std::errc() || end != text.data() + text.size()))
        throw Error("\"" + std::string(text) + "\" is not a number that fits the field");
    return number;
}

bool parseFlag(std::string_view text)
{
    if (!text.empty() && text != "true" && text != "false")
        throw Error("\"" + std::string(text) + "\" is neither true nor false");
    return text == "true";
}

void checkAttributes(pugi::xml_node element, const ElementForm& form)
{
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const auto isNamed = [name](const Field& field) { return name == field.attribute; };
        const bool known = name == "id" || name == "parent" || name == "anchor" ||
                           std::ranges::any_of(kPlacementFields, isNamed) || std::ranges::any_of(form.fields, isNamed);
        if (!known)
            throw Error("unknown attribute \"" + std::string(name) + "\"");
    }
}

class Writer {
public:
    std::string writeLayout(pugi::xml_node layout)
    {
        writeChildren(layout);
        const std::string elements = std::move(m_bytes);
        m_bytes.clear();
        writeCount<std::uint8_t>(m_elementCount);
        return m_bytes + elements;
    }

private:
    void writeChildren(pugi::xml_node parent)
    {
        for (const pugi::xml_node element : parent.children()) {
            try {
                writeElement(element);
            } catch (const Error& error) {
                throw Error(std::string("<") + element.name() + " id=\"" + element.attribute("id").value() +
                            "\">: " + error.what());
            }
            writeChildren(element);
        }
    }

    void writeElement(pugi::xml_node element)
    {
        const auto form = std::ranges::find(kForms, std::string_view(element.name()), &ElementForm::name);
        if (form == kForms.end())
            throw Error("unknown element");
        checkAttributes(element, *form);
        const std::vector<std::string_view> anchor = splitList(element.attribute("anchor").as_string("0 0"), ' ');
        if (anchor.size() != 2)
            throw Error("an anchor is two numbers");

        ++m_elementCount;
        writeInteger(form->code);
        writeFields(element, {{Int, "id"}});
        writeInteger(form->code);
        writeText(anchor[0]);
        writeText(anchor[1]);
        writeFields(element, kPlacementFields);
        writeFields(element, {{Int, "parent", element.parent().attribute("id").value()}});
        writeFields(element, kSpareFields);
        writeFields(element, form->fields);
    }

    void writeFields(pugi::xml_node element, const std::vector<Field>& fields)
    {
        for (const Field& field : fields)
            writeValue(field.kind, element.attribute(field.attribute).as_string(field.fallback));
    }

    void writeValue(Kind kind, std::string_view value)
    {
        switch (kind) {
        case Flag:
            return writeInteger<std::uint8_t>(parseFlag(value));
        case Byte:
            return writeInteger(parseNumber<std::uint8_t>(value));
        case Short:
            return writeInteger(parseNumber<std::int16_t>(value));
        case Int:
            return writeInteger(parseNumber<std::int32_t>(value));
        case Text:
            return writeText(value);
        case Shorts:
            return writeList(Short, splitList(value, ' '));
        case Texts:
            return writeList(Text, splitList(value, '|'));
        }
    }

    void writeList(Kind kind, const std::vector<std::string_view>& values)
    {
        writeCount<std::uint8_t>(values.size());
        for (const std::string_view value : values)
            writeValue(kind, value);
    }

    void writeText(std::string_view text)
    {
        writeCount<std::uint16_t>(text.size());
        m_bytes += text;
    }

    template <class T> void writeCount(std::size_t count)
    {
        if (count > std::numeric_limits<T>::max())
            throw Error("more than " + std::to_string(std::numeric_limits<T>::max()) + " entries");
        writeInteger(static_cast<T>(count));
    }

    template <class T> void writeInteger(T value)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            m_bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
    }

    std::string m_bytes;
    std::size_t m_elementCount = 0;
};

} // namespace

std::string compile(std::string_view xml)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw Error(std::string(result.description()) + " at byte " + std::to_string(result.offset));
    const pugi::xml_node layout = document.child("layout");
    if (!layout)
        throw Error("the top element must be <layout>");
    return Writer().writeLayout(layout);
}

} // namespace layout
