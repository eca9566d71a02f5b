/*
 * Gives scripts a checked downcast from KXNode to each widget class they may name. Every method is
 * one dynamic_cast, so it returns the very node it was given, or null; nothing is created, copied
 * or retained, and the node's lifetime stays as it was. The return types are deduced from the
 * casts, and dynamic_cast needs the complete target class, so a new cast also needs its widget's
 * header included above.
 */
#pragma once

#include "UI/Controls/CountDownNode.h"
#include "UI/Controls/KXCheckBox.h"
#include "UI/Controls/KXForm.h"
#include "UI/Controls/KXRadioButton.h"
#include "UI/Controls/KXRadioGroup.h"
#include "UI/Core/KXWindow.h"
#include "UI/Progress/KXProgressBar.h"
#include "UI/Progress/ProgressBarEx.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Scroll/KXMultiPage.h"
#include "UI/Scroll/KXPageHint.h"
#include "UI/Scroll/KXPageScrollBox.h"
#include "UI/Scroll/KXTable.h"
#include "UI/Scroll/KXTableBox.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Tips/TipWindow.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

/// Lets scripts name the class of a node that they have found in a layout. A node of another class gives null.
class KXTypeCast : public engine::Object {
public:
    // A null node gives null as well, so the result of a failed lookup can be passed straight in.
    static auto* castNodeToAnimationNode(KXNode* node) { return dynamic_cast<KXAnimationNode*>(node); }
    static auto* castNodeToButton(KXNode* node) { return dynamic_cast<KXButton*>(node); }
    static auto* castNodeToDragNode(KXNode* node) { return dynamic_cast<KXDragNode*>(node); }
    static auto* castNodeToEdit(KXNode* node) { return dynamic_cast<KXEdit*>(node); }
    static auto* castNodeToImage(KXNode* node) { return dynamic_cast<KXImage*>(node); }
    static auto* castNodeToLabel(KXNode* node) { return dynamic_cast<KXLabel*>(node); }
    static auto* castNodeToListBox(KXNode* node) { return dynamic_cast<KXListBox*>(node); }
    static auto* castNodeToMultiPage(KXNode* node) { return dynamic_cast<KXMultiPage*>(node); }
    static auto* castNodeToPageHint(KXNode* node) { return dynamic_cast<KXPageHint*>(node); }
    static auto* castNodeToPageScrollBox(KXNode* node) { return dynamic_cast<KXPageScrollBox*>(node); }
    static auto* castNodeToTable(KXNode* node) { return dynamic_cast<KXTable*>(node); }
    static auto* castNodeToTableBox(KXNode* node) { return dynamic_cast<KXTableBox*>(node); }
    static auto* castNodeToTextBox(KXNode* node) { return dynamic_cast<KXTextBox*>(node); }
    // Nodes of a class derived from KXWindow pass too, so a non-null result does not tell the
    // exact class. The same holds for the other casts.
    static auto* castNodeToWindow(KXNode* node) { return dynamic_cast<KXWindow*>(node); }
    static auto* castNodeToCheckBox(KXNode* node) { return dynamic_cast<KXCheckBox*>(node); }
    static auto* castNodeToProgressBar(KXNode* node) { return dynamic_cast<KXProgressBar*>(node); }
    static auto* castNodeToRadioButton(KXNode* node) { return dynamic_cast<KXRadioButton*>(node); }
    static auto* castNodeToRadioGroup(KXNode* node) { return dynamic_cast<KXRadioGroup*>(node); }
    static auto* castNodeToForm(KXNode* node) { return dynamic_cast<KXForm*>(node); }
    // Asks for a different class than castNodeToProgressBar does, so the two are not
    // interchangeable for a given node.
    static auto* castNodeToProgressBarEx(KXNode* node) { return dynamic_cast<ProgressBarEx*>(node); }
    static auto* castNodeToCountDownNode(KXNode* node) { return dynamic_cast<CountDownNode*>(node); }
    static auto* castNodeToTipWindow(KXNode* node) { return dynamic_cast<TipWindow*>(node); }
};
