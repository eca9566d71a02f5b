#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The records of a layout file (docs/formats.md). Positions and sizes are in design units.

enum class LayoutElementType : std::uint8_t {
    Button = 2,
    CheckBox,
    Node,
    Edit,
    FormSet,
    Window,
    Label,
    List,
    PageHint,
    PageScrollBox,
    Progress,
    RadioGroup,
    SlideControl,
    Text,
    Image,
    Page,
};

/// What every element has.
struct UIBaseType {
    /// Becomes the widget's tag.
    int id = 0;
    /// 0 for the top element.
    int parentId = 0;
    engine::Point anchor;
    engine::Point position;
    engine::Size size;
};

struct UIButtonType {
    std::string image;
    std::string selectedImage;
    bool usesImages = false;
    std::string title;
    std::string font;
    int fontSize = 0;
    std::string titleImage;
};

struct UICheckBoxType {
    std::string description;
    bool selected = false;
};

struct UINodeType {
    bool dragEnabled = false;
};

struct UIEditType {
    std::string text;
    std::string placeholder;
    bool password = false;
    int maxCharacters = 0;
    int minCharacters = 0;
    /// Whether the scene rises by `lift` while the edit has the keyboard.
    bool listened = false;
    int lift = 0;
};

struct UIFormSetType {
    int tables = 0;
    int rows = 0;
    int columns = 0;
    int columnWidth = 0;
    int rowHeight = 0;
    std::vector<int> cellLayouts;
};

struct UIWindowType {
    bool closeButtonVisible = false;
};

struct UILabelType {
    std::string font;
    int fontSize = 0;
    std::string text;
};

struct UIListType {
    std::vector<int> itemLayouts;
};

struct UIPageHintType {
    int hintType = 0;
};

struct UIPageScrollBoxType {
    int pages = 0;
    std::vector<int> pageLayouts;
};

struct UIProGressType {
    int maximum = 0;
    int value = 0;
};

struct UIRadioGroupType {
    int rows = 0;
    int columns = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    std::vector<std::string> descriptions;
    int selectedIndex = 0;
};

struct UISlideCtrType {
    int contentLayout = 0;
};

struct UITextType {
    std::string font;
    int fontSize = 0;
    std::string text;
};

struct UIImageBoxType {
    std::string image;
    bool usesRect = false;
    engine::Rect rect;
};

struct UIPageType {
    int pageType = 0;
    std::vector<std::string> titles;
    std::vector<int> pageLayouts;
};

struct LayoutElement : UIBaseType {
    /// Empty when the element's two type codes disagree; no widget is built for it then.
    using Fields =
        std::variant<std::monostate, UIButtonType, UICheckBoxType, UINodeType, UIEditType, UIFormSetType, UIWindowType,
                     UILabelType, UIListType, UIPageHintType, UIPageScrollBoxType, UIProGressType, UIRadioGroupType,
                     UISlideCtrType, UITextType, UIImageBoxType, UIPageType>;

    Fields fields;
};
