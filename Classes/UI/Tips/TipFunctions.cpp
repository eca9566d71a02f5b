/*
 * Builds the game's tips, confirmation windows and scroll tips, and puts them on a UI root. The
 * showTip variants come together in showTipWindow, which fills a TipWindow in a fixed order; the
 * line messages go through CallTipWindow. Both end in replaceTip, which keeps one tip per root by
 * its tag. Confirmation windows and scroll tips are added without that tag and so replace nothing.
 */
#include "UI/Tips/TipFunctions.h"

#include "App/Support/UiScale.h"
#include "Data/Item.h"
#include "Social/Chat/ChatController.h"
#include "UI/Text/ParsedNode.h"
#include "UI/Text/TextParser.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Windows/WindowStack.h"

#include <climits>

using namespace engine;

namespace {

using TipMember = TipWindow::TipCallback::Member;

constexpr const char* kScrollTipFont = "Arial";
constexpr int kScrollTipFontSize = 18;
constexpr int kScrollTipHeight = 20;
constexpr Color kScrollTipBackground{0, 0, 0, 160};

TipWindow* replaceTip(KXNode& root, TipWindow* tip)
{
    // The old tip must go before the new one takes the same tag, or the search by tag could find
    // the new one. On its way out, the old tip reports kUnanswered to a listener that has not been
    // answered yet.
    root.removeChildByTag(TipWindow::kTipTag);
    root.addChild(tip, INT_MAX, TipWindow::kTipTag);
    return tip;
}

TipWindow* showTipWindow(const char* content, const char* title, const char* const* labels, int count, Object* target,
                         TipMember member)
{
    KXNode* root = runningUIRoot();
    if (!root)
        return nullptr;
    TipWindow* tip = TipWindow::newWindow();
    // The order matters. The buttons set the window's height from the content's and move the
    // content up. The title comes last because it is placed above the content and adds to the
    // height, which setBtnList would overwrite.
    tip->setContent(content);
    tip->setBtnList(labels, count);
    tip->setTitle(title);
    tip->setReturnSelector(target, member);
    return replaceTip(*root, tip);
}

/// Calls `show(labels, count)` with the pieces of `joined`.
template <class Show> TipWindow* withLabels(const char* joined, Show show)
{
    if (!joined)
        return nullptr;
    // The labels are pointers into these pieces, so the pieces must live until `show` returns;
    // that is why `show` is called in here. "Yes_No" gives two labels and a count of 2.
    const KXString::Pieces pieces = KXString(joined).split("_");
    std::vector<const char*> labels;
    for (const auto& [index, piece] : pieces)
        labels.push_back(piece.getData());
    return show(labels.data(), static_cast<int>(labels.size()));
}

} // namespace

TipWindow* CallTipWindow(const char* text, const Color& color, int yesButton, int noButton)
{
    KXNode* root = gameSceneUIRoot();
    // Any number other than zero asks for the button.
    return root ? replaceTip(*root, TipWindow::newLineTipWindow(text, color, yesButton != 0, noButton != 0)) : nullptr;
}

TipWindow* lineNodeMessage(const char* text, const Color& color, int yesButton, int noButton)
{
    return CallTipWindow(text, color, yesButton, noButton);
}

TipWindow* showMessage(const char* text, int)
{
    return lineNodeMessage(text, Color::white());
}

TipWindow* showTip(const char* content, const char* const* labels, int count, Object* target, TipMember member)
{
    return showTipWindow(content, nullptr, labels, count, target, member);
}

TipWindow* showTip(const char* content, const char* title, int, unsigned colorKind, const char* const* labels,
                   int count, Object* target, TipMember member)
{
    // The colour goes in front of the title as markup. The string must stay alive until
    // showTipWindow returns, since only its pointer is passed on.
    const KXString colouredTitle = ChatController::colorStr(colorKind) + title;
    return showTipWindow(content, colouredTitle.getData(), labels, count, target, member);
}

TipWindow* showTip(Item* item, const char* const* labels, int count, Object* target, TipMember member)
{
    if (!item)
        return nullptr;
    // The item's name becomes the title, and its id type chooses the title's colour.
    return showTip(item->getTip(), item->getName(), item->getIconID(), item->getIdType(), labels, count, target,
                   member);
}

TipWindow* showTip(const char* content, const char* title, int icon, unsigned colorKind)
{
    // A count of 0 makes setBtnList add no buttons, so the null labels are not read.
    return showTip(content, title, icon, colorKind, nullptr, 0, nullptr, nullptr);
}

TipWindow* showTipLua(const char* content)
{
    // Five arguments choose the variant without a title; the window gets neither buttons nor a
    // listener.
    return showTip(content, nullptr, 0, nullptr, nullptr);
}

TipWindow* showTipEx(const char* labels, const char* content, const char* title, int icon, unsigned colorKind)
{
    return withLabels(labels, [&](const char* const* pieces, int count) {
        return showTip(content, title, icon, colorKind, pieces, count, nullptr, nullptr);
    });
}

TipWindow* showTipExe(Item* item, const char* labels, int)
{
    return withLabels(
        labels, [&](const char* const* pieces, int count) { return showTip(item, pieces, count, nullptr, nullptr); });
}

MessageWindow* showConfirmationWindow(const char* text, int windowType, Object* target,
                                      MessageWindow::ResultCallback::Member member)
{
    KXNode* root = runningUIRoot();
    if (!root)
        return nullptr;
    MessageWindow* window = MessageWindow::windowWithContentType(text, windowType);
    window->setReturnSelector(target, member);
    root->addChild(window, INT_MAX);
    return window;
}

KXScrollTip* showScrollTip(const char* text, float seconds, unsigned char passes, const Point& position)
{
    KXNode* root = runningUIRoot();
    const int fontSize = gFontSizeMake(kScrollTipFontSize);
    // This label only measures the text and is not added anywhere. It needs the same font and size
    // as the tip, or the width would not fit the text.
    const KXLabel* measure = root ? KXLabel::labelWithStringFont(text, kScrollTipFont, fontSize) : nullptr;
    if (!measure)
        return nullptr;

    // The fraction is cut before scaling: a width of 123.7 goes in as 123.
    const Size size = setRealSize({std::trunc(measure->getContentSize().width), kScrollTipHeight});
    KXScrollTip* tip = KXScrollTip::boxWithWidthHeightFont(
        static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), kScrollTipFont, fontSize);
    tip->setParserDelegate(TextParser::getSingleton());
    tip->setText(text);
    tip->setCost(seconds);
    tip->setRepeatTimes(passes);
    tip->setPosition(position);
    tip->setBackgroundColor(kScrollTipBackground);
    // Added last, because entering a scene starts the first pass at once, with the time, passes
    // and position set by then.
    root->addChild(tip);
    return tip;
}

ParsedNode* getItemTextNode(const char* text, int framed, int fontSize)
{
    return ParsedNode::getParsedNode(text, framed, fontSize);
}
