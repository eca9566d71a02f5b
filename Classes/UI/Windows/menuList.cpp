#include "UI/Windows/menuList.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Engine/Scene/Director.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Widgets/KXLabel.h"
#include "UI/Windows/WindowStack.h"

using namespace engine;

namespace {

constexpr int kPanelTag = 1;
constexpr int kListTag = 12;
constexpr int kItemLabelTag = 1;
constexpr int kListZ = 520;
constexpr int kItemWidth = 60;
constexpr int kItemHeight = 21;
constexpr int kListMargin = 30;
constexpr Point kPanelPosition{0, -10};
constexpr int kFontSize = 12;
constexpr float kItemStretch = 1.2f;
constexpr Color kTextColor{255, 132, 0, 123};

int halfDesignWidth(const KXNode* node)
{
    return static_cast<int>(getNodeContentSize(node).width) / 2;
}

} // namespace

menuList* menuList::newStringList()
{
    return makeWidget<menuList>();
}

bool menuList::init()
{
    if (!KXWindow::init())
        return false;
    setTag(kTag);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(director().winSize().center());
    setFrameVisibled(false);
    setCloseButtonVisibled(false);

    m_panel = KXDragNode::node();
    m_panel->setFrameType(EnumFrameTypeLine);
    m_panel->setFrameVisibled(true);
    setNodePostion(m_panel, kPanelPosition);
    m_panel->setContentSize(getContentSize());
    addChild(m_panel, 0, kPanelTag);
    return true;
}

void menuList::createMenu(const std::vector<KXString>& labels, int count, const char*)
{
    if (count <= 0)
        return;
    const Size items = setRealSize({kItemWidth, kItemHeight * labels.size()});
    KXListBox* list = KXListBox::boxWithWidthHeight(static_cast<unsigned>(items.width + kListMargin * uiScale().x),
                                                    static_cast<unsigned>(items.height));
    // Scaled a second time, which leaves a wide rim around the list.
    setNodeContentSize(this, items);
    setNodeContentSize(m_panel, items);

    const KXString* background = resolveResource("img/2587.pn");
    for (const KXString& label : labels)
        list->addItem(makeItem(label, background ? background->getData() : nullptr));
    if (!labels.empty())
        list->setPosition({halfDesignWidth(list->getItems().back()), 0});
    m_panel->addChild(list, kListZ, kListTag);

    if (KXNode* root = runningUIRoot())
        root->addChild(this);
}

void menuList::createMenu(const char* title, int count, const char* labels)
{
    std::vector<KXString> pieces;
    for (const auto& [index, piece] : KXString(labels).split("_"))
        pieces.push_back(piece);
    createMenu(pieces, count, title);
}

KXButton* menuList::makeItem(const KXString& text, const char* background)
{
    KXButton* item = KXButton::button();
    item->setBackgroundImage(background);
    item->setScaleY(kItemStretch);
    item->setSelectorOnButtonClicked(this, &menuList::onMenuClikced);

    KXLabel* label = KXLabel::labelWithStringFont(text.getData(), kGameFont, getFontSize(kFontSize));
    label->setAnchorPoint({0.5f, 0.5f});
    label->setColor(kTextColor);
    setNodePostion(label, {halfDesignWidth(item), getNodeContentSize(item).height / 2});
    item->addChild(label, 0, kItemLabelTag);
    return item;
}

void menuList::onMenuClikced(KXButton* item)
{
    const Ref<menuList> keepAlive(this);
    const int index = item->getTag();
    const auto* label = dynamic_cast<KXLabel*>(item->getChildByTag(kItemLabelTag));

    if (StringListDelegate* delegate = std::exchange(m_delegate, nullptr))
        delegate->onStringListSelected(this, index, label ? label->getText() : "");
    setTag(index);
    std::exchange(m_onPick, {})(this);
    m_luaOnPick.call(index);
    removeFromParentAndCleanup();
}
