#pragma once

#include "KX/KXEngine.h"

#include "Engine/Core/Geometry.h"

class menuList;

/// How widgets report to native owners. A widget never keeps its delegate alive.
namespace KXEngine {

class KXButton;
class KXDragNode;
class KXEdit;
class KXListBox;
class KXMultiPage;
class KXNode;
class KXPageScrollBox;
class KXRadioGroup;
class KXTextBox;

class KXDragNodeDelegate {
public:
    virtual ~KXDragNodeDelegate() = default;
    virtual void onNodeBeginDrag(KXDragNode*) {}
    virtual void onNodeEndDrag(KXDragNode*, const engine::Point&) {}
};

class KXEditDelegate {
public:
    virtual ~KXEditDelegate() = default;
    virtual void onEditBeginInput(KXEdit*) {}
    virtual void onEditEndInput(KXEdit*) {}
    /// True refuses the text.
    virtual bool onEditInsertText(KXEdit*, const char* /*text*/, int /*length*/) { return false; }
};

class KXListBoxDelegate {
public:
    virtual ~KXListBoxDelegate() = default;
    virtual void onListBoxItemSelected(KXListBox*, KXNode* /*item*/, unsigned /*index*/) {}
    virtual void onListBoxItemUnSelected(KXListBox*, KXNode* /*item*/, unsigned /*index*/) {}
    virtual void onListBoxScrollToEnd(KXListBox*) {}
};

class KXPageScrollBoxDelegate {
public:
    virtual ~KXPageScrollBoxDelegate() = default;
    virtual void onPageScrollBoxScrollToPrevious(KXPageScrollBox*) {}
    virtual void onPageScrollBoxScrollToNext(KXPageScrollBox*) {}
    virtual void onPageScrollBoxNoticeIndex(KXPageScrollBox*, int /*page*/) {}
};

class KXMultiPageDelegate {
public:
    virtual ~KXMultiPageDelegate() = default;
    virtual void onPageSelected(KXMultiPage*, int /*page*/) {}
};

class KXRadioGroupDelegate {
public:
    virtual ~KXRadioGroupDelegate() = default;
    virtual void onRadioGroupItemSelected(KXRadioGroup*, unsigned /*index*/) {}
    virtual void onRadioGroupItemUnSelected(KXRadioGroup*, unsigned /*index*/) {}
};

class KXTextBoxDelegate {
public:
    virtual ~KXTextBoxDelegate() = default;
    virtual void onTextBoxBeginInput(KXTextBox*) {}
    virtual void onTextBoxEndInput(KXTextBox*) {}
    /// True refuses the text.
    virtual bool onTextBoxInsertText(KXTextBox*, const char* /*text*/, int /*length*/) { return false; }
};

/// Lays out the texts that a text box is given, in the box's place.
class KXTextParserDelegate {
public:
    virtual ~KXTextParserDelegate() = default;
    virtual void setText(KXTextBox*, const char* /*text*/) {}
    virtual void addText(KXTextBox*, const char* /*text*/) {}
    virtual void addLine(KXTextBox*, const char* /*text*/) {}
    virtual void onScriptButtonClicked(KXButton*) {}
};

} // namespace KXEngine

class StringListDelegate {
public:
    virtual ~StringListDelegate() = default;
    virtual void onStringListSelected(menuList*, int /*index*/, const char* /*text*/) {}
};
