/*
 * Feeds the chat strips and the unread badge on screens built from scripted layouts. Nodes are
 * looked up by path on every use, so no pointer to a screen is kept between calls. Lines are cut
 * into rows at "_" before they go into a strip.
 */
#include "Social/Chat/MainScreenChat.h"

#include "App/Support/Resources.h"
#include "App/Support/TextFunctions.h"
#include "App/Support/UiScale.h"
#include "ScriptSupport/UIEditorParser.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Text/TextParser.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/NodeBuilding.h"

namespace {

struct Strip {
    const char* path;
    /// Before a new line is added.
    unsigned keptLines;
};

// With five lines in this strip, three go before the new rows come in.
constexpr Strip kMainStrip{"100001-789-1", 2};
constexpr Strip kRoomStrip{"7005-7", 15};
constexpr const char* kBadgeHolder = "100001-789";
constexpr int kBadgeTag = 3;

KXNode* nodeAt(const char* path)
{
    return UIEditorParser::getSingleton()->getNodeByID(path);
}

} // namespace

void addToMainScreenStrip(ChatType list, const char* line)
{
    const Strip& strip = list == ChatList::Fleet ? kRoomStrip : kMainStrip;
    auto* box = dynamic_cast<KXTextBox*>(nodeAt(strip.path));
    if (!box)
        return;
    // Set on every call, because the box may be a new one since the last line.
    box->setParserDelegate(TextParser::getSingleton());
    // More than one goes after a line with breaks, or the newest lines would stay out of sight.
    while (box->getLineCount() > strip.keptLines)
        box->removeTopLine();
    for (const KXString& row : rowsOfChatLine(line))
        box->addLine(row.getData());
}

void addMainScreenBadge()
{
    // A badge that is already there stays, so repeated calls do not stack images.
    KXNode* holder = nodeAt(kBadgeHolder);
    if (!holder || holder->getChildByTag(kBadgeTag))
        return;
    KXImage* badge = KXImage::imageWithFile(resourcePath("img/new0056.png").c_str(), {19, 0, 19, 19});
    nodes::attach(holder, badge, {.at = setPoint({2, 16}), .tag = kBadgeTag});
}

bool removeMainScreenBadge()
{
    KXNode* badge = nodes::findNode(nodeAt(kBadgeHolder), {kBadgeTag});
    if (badge)
        badge->removeFromParentAndCleanup();
    return badge != nullptr;
}

std::vector<KXString> rowsOfChatLine(const char* line)
{
    std::vector<KXString> rows;
    splitString(line, "_", rows);
    return rows;
}
