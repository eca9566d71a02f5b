/*
 * Builds two framed halves, each with an icon cut from one sheet and a label, and copies the
 * hero's dwMoney and dwEMoney into the labels on a timer. init files the halves under their tags,
 * and showAmount finds the labels again through those tags, so the node keeps no pointers to them.
 */
#include "UI/Controls/MoneyNode.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Data/Hero.h"
#include "Data/LanguageTextParser.h"
#include "UI/Controls/CounterText.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kIconSize = 16;
constexpr int kMoneyIconCell = 2;
constexpr int kEMoneyIconCell = 1;
constexpr int kFontSize = 12;

KXDragNode* makeHalf(const KXString& iconSheet, int iconCell, int width, int height)
{
    KXDragNode* half = KXDragNode::node();
    setNodeContentSize(half, {width, height});
    half->setFrameType(EnumFrameTypeListNormal);
    half->setFrameVisibled(true);

    // The cells lie in one row of the sheet: cell 2 starts at x = 32.
    const Rect cell = setRealRect({iconCell * kIconSize, 0, kIconSize, kIconSize});
    if (KXImage* icon = KXImage::imageWithFile(iconSheet.getData(), cell)) {
        icon->setAnchorPoint({0.5f, 0.5f});
        setNodePostion(icon, {kIconSize / 2, height / 2});
        half->addChild(icon);
    }

    KXLabel* amount = KXLabel::labelWithStringFont(" ", kGameFont, gFontSizeMake(kFontSize));
    setNodeContentSize(amount, {width - kIconSize, kIconSize});
    setNodePostion(amount, {kIconSize, (height - kIconSize) / 2});
    half->addChild(amount, 0, MoneyNode::kAmountLabel);
    return half;
}

} // namespace

MoneyNode* MoneyNode::newMoneyNode(int gap, int width, int height)
{
    return makeWidget<MoneyNode>([&](MoneyNode& node) { return node.init(gap, width, height); });
}

bool MoneyNode::init(int gap, int width, int height)
{
    const KXString* iconSheet = resolveResource("img/img5041.png");
    if (!iconSheet || !KXNode::init())
        return false;
    width = std::max(width, kIconSize);
    height = std::max(height, kIconSize);
    // With the defaults the node is 192 + 5 = 197 wide, each half is 96, and the second starts at
    // 101. The 64-bit sums keep a large gap from overflowing int.
    setNodeContentSize(this, {std::int64_t{width} + gap, height});

    addChild(makeHalf(*iconSheet, kMoneyIconCell, width / 2, height), 0, kMoneyHalf);
    KXDragNode* second = makeHalf(*iconSheet, kEMoneyIconCell, width / 2, height);
    setNodePostion(second, {std::int64_t{width / 2} + gap, 0});
    addChild(second, 0, kEMoneyHalf);

    schedule(&MoneyNode::refreshMoney, 1);
    return true;
}

void MoneyNode::refreshMoney(float)
{
    const __SRV_USER_INFO__* player = Hero::getSingleton()->getHeroInfo();
    // Without hero data the labels keep their last text, at first a single space.
    if (!player)
        return;
    showAmount(kMoneyHalf, player->dwMoney);
    showAmount(kEMoneyHalf, player->dwEMoney);
}

void MoneyNode::showAmount(Tag tag, unsigned amount)
{
    KXNode* half = getChildByTag(tag);
    // A missing half or label ends as a null pointer here, and the amount is dropped.
    if (auto* label = dynamic_cast<KXLabel*>(half ? half->getChildByTag(kAmountLabel) : nullptr))
        label->setText(formatAmount(amount, languageText("str0284"), languageText("str0285")).c_str());
}
