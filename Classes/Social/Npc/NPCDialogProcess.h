#pragma once

#include "Engine/Core/Singleton.h"
#include "KX/KXEngine.h"
#include "KX/KXString.h"

#include <vector>

namespace KXEngine {
class KXDataTransStream;
class KXNode;
} // namespace KXEngine

struct NpcDialogElement {
    enum Kind : int { kText = 2, kTaskLink = 3 };

    int kind = kText;
    int id = 0;
    KXString text;
};

/// What the server has said of the current NPC dialog. It listens from the moment it is first asked for, which no
/// flow of the client does; to show dialogs, the controller factory must also know their window.
class NPCDialogProcess : public engine::Object, public engine::Singleton<NPCDialogProcess> {
public:
    /// The tag of a dialog's first link; the others follow.
    static constexpr int kFirstLinkTag = 5;

    NPCDialogProcess();
    ~NPCDialogProcess() override;

    /// A dialog arrives in pieces: its text, its elements, and the order to show it.
    void processNpcDialog(KXDataTransStream* stream);
    void createNpcDlg();
    void closeNpcDlg();
    /// Sends the choice, and closes the dialog.
    void onTaskLinkClicked(const KXNode* link);

    /// Forgets all but the guide flag.
    void removeData() { m_dialog = {}; }
    void addNpcDlgText(const KXString& text) { m_dialog.text = text; }
    void addNpcDlgTitle(const KXString& title) { m_dialog.title = title; }
    void addNpcDlgData(int kind, int id, const KXString& text) { m_dialog.elements.push_back({kind, id, text}); }

    const KXString& getNpcDlgText() const { return m_dialog.text; }
    const KXString& getNpcDlgTitle() const { return m_dialog.title; }
    std::vector<NpcDialogElement> getNpcDlgElement() const { return m_dialog.elements; }
    /// The id of a task link, counted from 0 among the links; 0 when there is none.
    int getNpcDlgIdTask(int index) const;
    int getLookFace() const { return m_dialog.lookFace; }
    int getNPCId() const { return m_dialog.npcId; }

    /// How often, up to twice, the player has taken the guide's first task.
    int getDailogGuideFlag() const { return m_guideFlag; }
    void setDailogGuideFlag(int flag) { m_guideFlag = flag; }

private:
    struct Dialog {
        std::vector<NpcDialogElement> elements;
        KXString text = " ";
        KXString title = " ";
        int lookFace = 0;
        int npcId = 0;
    };

    Dialog m_dialog;
    int m_guideFlag = 0;
};
