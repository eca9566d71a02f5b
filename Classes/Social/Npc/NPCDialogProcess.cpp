/*
 * Collects a dialog from a series of messages and shows it on request. A begin message clears the
 * old data and sets text, title and NPC, further messages add links or texts, and a show message
 * sets the portrait and pushes the window that reads all this. Choosing a link sends its number
 * back and closes the dialog, which also drops the data.
 */
#include "Social/Npc/NPCDialogProcess.h"

#include "Engine/Scene/Director.h"
#include "KX/KXMessageCenter.h"
#include "Net/SendCommand.h"
#include "Social/Npc/NPCDialogController.h"
#include "UI/Core/KXNavigationController.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "UI/Windows/WindowStack.h"

namespace {

enum DialogAction : std::uint8_t { kBegin = 1, kAddLink = 2, kAddText = 3, kClose = 6, kShow = 100, kChoose = 101 };

/// No dialog opens over the window with this tag.
constexpr int kBlockingWindowTag = 5811;
constexpr int kGuideNpc = 10000;
constexpr int kGuideTask = 1;
constexpr int kLastGuideFlag = 2;

struct MsgTaskDlg {
    explicit MsgTaskDlg(KXDataTransStream& stream)
    {
        std::uint16_t unused = 0;
        // The reads follow the order of the fields in the message, so those without a use are read
        // as well, to get to the next.
        stream >> unused >> unused >> lookFace >> unused >> id >> action >> text >> title >> npcId;
    }

    std::int32_t lookFace = 0;
    std::uint8_t id = 0;
    std::uint8_t action = 0;
    KXString text;
    KXString title;
    std::int32_t npcId = 0;
};

} // namespace

NPCDialogProcess::NPCDialogProcess()
{
    KXMessageCenter::getSingleton()->registCommand(CommandId::NpcDialog, this, &NPCDialogProcess::processNpcDialog);
}

NPCDialogProcess::~NPCDialogProcess()
{
    KXMessageCenter::getSingleton()->unregistCommandForTarget(this);
}

void NPCDialogProcess::processNpcDialog(KXDataTransStream* stream)
{
    KXActivityIndicator::getSingleton()->close();
    const MsgTaskDlg message(*stream);
    switch (message.action) {
    case kBegin:
        removeData();
        addNpcDlgText(message.text);
        addNpcDlgTitle(message.title);
        m_dialog.npcId = message.npcId;
        return;
    case kAddLink:
        return addNpcDlgData(NpcDialogElement::kTaskLink, message.id, message.text);
    case kAddText:
        return addNpcDlgData(NpcDialogElement::kText, message.id, message.text);
    case kClose:
        return closeNpcDlg();
    case kShow:
        m_dialog.lookFace = message.lookFace;
        return createNpcDlg();
    }
}

void NPCDialogProcess::createNpcDlg()
{
    // The collected data stays when the window is not opened.
    KXNavigationController* navigation = getCurentSceneNavigationController();
    if (!navigation || isWindControllerExistence(kBlockingWindowTag))
        return;
    KXWindowController* dialog = navigation->pushWindowController(
        ControllerFactory::getSingleton()->generateControllerByTag(NPCDialogController::kWindowTag));
    if (!dialog)
        return;
    // A dialog does not slide in.
    dialog->getWindow()->stopAllActions();
    // Actions are stopped first, since a running one could move the window away from the centre
    // again.
    dialog->getWindow()->setPosition(engine::director().winSize().center());
    dialog->getWindow()->setBackButtonVisibled(false);
}

void NPCDialogProcess::closeNpcDlg()
{
    NPCDialogController::dismiss();
    removeData();
}

// Walks the elements and counts down on task links alone, the same numbering that fillLinks gives
// out as tags. An index out of range gives 0.
int NPCDialogProcess::getNpcDlgIdTask(int index) const
{
    for (const NpcDialogElement& element : m_dialog.elements) {
        if (element.kind == NpcDialogElement::kTaskLink && index-- == 0)
            return element.id;
    }
    return 0;
}

void NPCDialogProcess::onTaskLinkClicked(const KXNode* link)
{
    // With no link or no id nothing is sent, but the dialog still closes.
    if (const int id = link ? getNpcDlgIdTask(link->getTag() - kFirstLinkTag) : 0; id > 0) {
        constexpr std::uint16_t kUnused = 0;
        sendCommand(CommandId::NpcDialog, kUnused, kUnused, std::int32_t{0}, kUnused, static_cast<std::uint8_t>(id),
                    std::uint8_t{kChoose}, KXString());
        // The flag goes from 0 to 1 to 2 and stays there; a negative one does not move. This comes
        // before closeNpcDlg, which removes the dialog's data and with it npcId.
        if (id == kGuideTask && m_dialog.npcId == kGuideNpc && m_guideFlag >= 0 && m_guideFlag < kLastGuideFlag)
            ++m_guideFlag;
    }
    closeNpcDlg();
}
