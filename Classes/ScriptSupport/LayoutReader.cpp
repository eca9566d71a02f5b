/*
 * Decodes a layout stream into a flat list of LayoutElement records. readLayout takes a count and
 * a type code for each element, readElement reads the part common to all types, and readFields
 * reads the rest by type. Elements carry no length, so each helper must consume exactly what the
 * file holds, in order; values that are not needed are still read.
 */
#include "ScriptSupport/LayoutReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool readFlag(KXInputStream& in)
{
    return in.readByte() != 0;
}

int readCount(KXInputStream& in)
{
    // A negative value becomes 0, so sizes and counts are never below zero.
    return std::max<int>(in.readShort(), 0);
}

std::string readText(KXInputStream& in)
{
    return in.readString().str();
}

/// Whatever the locale; 0 when the text is not a number.
float readDecimal(KXInputStream& in)
{
    const std::string text = readText(in);
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", which must not get into the geometry.
    return std::isfinite(number) ? number : 0;
}

std::vector<int> readShorts(KXInputStream& in)
{
    // Parentheses matter here: braces would make a vector of one element. The count is a byte, so
    // there are at most 255 values.
    std::vector<int> values(in.readByte());
    std::ranges::generate(values, [&] { return in.readShort(); });
    return values;
}

std::vector<std::string> readTexts(KXInputStream& in)
{
    std::vector<std::string> texts(in.readByte());
    std::ranges::generate(texts, [&] { return readText(in); });
    return texts;
}

int readFirstCount(KXInputStream& in)
{
    const std::vector<int> values = readShorts(in);
    // The whole list is consumed but only its first value counts: 4, 9 gives 4, and an empty list
    // gives 0.
    return values.empty() ? 0 : std::max(values.front(), 0);
}

engine::Rect readRect(KXInputStream& in)
{
    std::vector<int> values = readShorts(in);
    // Short lists are filled with zeros and long ones cut: 10, 20 becomes 10, 20, 0, 0.
    values.resize(4);
    return {values[0], values[1], values[2], values[3]};
}

// Braced initialisers are evaluated from left to right, so they give the order of the fields in the file.

UIButtonType readButton(KXInputStream& in)
{
    UIButtonType button;
    button.image = readText(in);
    button.selectedImage = readText(in);
    button.usesImages = readFlag(in);
    button.title = readText(in);
    // Dropped, but it must be read for the font to start at the right byte.
    in.readInt();
    button.font = readText(in);
    button.fontSize = readCount(in);
    button.titleImage = readText(in);
    return button;
}

UIEditType readEdit(KXInputStream& in)
{
    UIEditType edit{readText(in), readText(in), readFlag(in), readCount(in), readCount(in), readFlag(in)};
    in.readInt();
    // Read without readCount, so a negative lift is kept.
    edit.lift = in.readShort();
    return edit;
}

UIListType readList(KXInputStream& in)
{
    in.readShort();
    UIListType list{readShorts(in)};
    // A second list that is not kept; its length varies, so it has to be read as a list to be
    // skipped.
    readShorts(in);
    in.readShort();
    return list;
}

UIRadioGroupType readRadioGroup(KXInputStream& in)
{
    // Each of the four dimensions is stored as a list of its own.
    UIRadioGroupType group{readFirstCount(in), readFirstCount(in), readFirstCount(in),
                           readFirstCount(in), readTexts(in),      in.readShort()};
    in.readShort();
    return group;
}

LayoutElement::Fields readFields(KXInputStream& in, LayoutElementType type)
{
    using enum LayoutElementType;
    switch (type) {
    case Button:
        return readButton(in);
    case CheckBox:
        return UICheckBoxType{readText(in), readFlag(in)};
    case Node:
        in.readByte();
        return UINodeType{readFlag(in)};
    case Edit:
        return readEdit(in);
    case FormSet:
        return UIFormSetType{readCount(in), readCount(in), readCount(in), readCount(in), readCount(in), readShorts(in)};
    case Window:
        return UIWindowType{readFlag(in)};
    case Label:
        return UILabelType{readText(in), readCount(in), readText(in)};
    case List:
        return readList(in);
    case PageHint:
        in.readInt();
        return UIPageHintType{in.readByte()};
    case PageScrollBox:
        return UIPageScrollBoxType{readCount(in), readShorts(in)};
    case Progress:
        return UIProGressType{readCount(in), readCount(in)};
    case RadioGroup:
        return readRadioGroup(in);
    case SlideControl:
        return UISlideCtrType{in.readInt()};
    case Text:
        return UITextType{readText(in), readCount(in), readText(in)};
    case Image:
        return UIImageBoxType{readText(in), readFlag(in), readRect(in)};
    case Page:
        return UIPageType{in.readByte(), readTexts(in), readShorts(in)};
    }
    // Not reached from readLayout, which lets through only codes that have a case above.
    return {};
}

LayoutElement readElement(KXInputStream& in, LayoutElementType type)
{
    LayoutElement element;
    element.id = in.readInt();
    const LayoutElementType repeatedType{in.readByte()};
    element.anchor = {readDecimal(in), readDecimal(in)};
    element.position = {in.readShort(), in.readShort()};
    element.size = {readCount(in), readCount(in)};
    element.parentId = in.readInt();
    in.readShort();
    in.readShort();
    in.readString();

    // The fields are read by the first type code even when the second disagrees, so that the
    // stream ends up at the next element; only then are they discarded.
    element.fields = readFields(in, type);
    if (repeatedType != type)
        element.fields = {};
    return element;
}

} // namespace

std::vector<LayoutElement> readLayout(KXInputStream& stream)
{
    std::vector<LayoutElement> elements;
    for (int count = stream.readByte(); count > 0; --count) {
        // An unknown code stands for an element without any fields.
        const LayoutElementType type{stream.readByte()};
        // Codes 2 to 17 are known. For any other, only the code itself is consumed and the next
        // byte is taken as the next element's code.
        if (type < LayoutElementType::Button || type > LayoutElementType::Page)
            continue;
        LayoutElement element = readElement(stream, type);
        // Past the end every value reads as 0, which would make an element cut short a top element of its own.
        if (stream.hasFailed())
            break;
        elements.push_back(std::move(element));
    }
    // After a failure, the elements completed before it are still returned.
    return elements;
}
