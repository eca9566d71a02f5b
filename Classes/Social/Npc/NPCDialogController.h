#pragma once

#include "UI/Core/Delegates.h"
#include "UI/Core/KXWindowController.h"

/// The window of the dialog that NPCDialogProcess holds: a portrait, a title, a text and the task links.
class NPCDialogController : public KXWindowController, public KXListBoxDelegate {
public:
    static constexpr int kWindowTag = 5501;

    /// Null without the layout.
    static NPCDialogController* newNPCDialogController();
    /// Takes the dialog's window, if there is one, off the running scene's stack.
    static void dismiss();

    using KXWindowController::init;
    bool init();

    /// Closes the window but keeps the dialog's data.
    void onClickCloseBtn() { dismiss(); }
    /// Only the first choice counts.
    void onListBoxItemSelected(KXListBox* list, KXNode* item, unsigned index) override;
    int selectedLinkTag() const { return m_selectedLinkTag; }

private:
    void fillLinks(KXListBox& list);

    int m_selectedLinkTag = 0;
};
