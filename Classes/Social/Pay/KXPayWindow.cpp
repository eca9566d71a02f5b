/*
 * Builds the recharge list from editor layouts and passes its clicks to KXPay. The two init
 * variants differ in how they write a price, which handler the buy buttons get and whether the
 * currency button is used; the shared build step does the rest. Each buy button carries its row
 * index as its tag, and the handlers read it back, so the index is all that Java learns of the
 * chosen amount. Label texts come from language entries, filled in by a small formatter that does
 * not trust their contents.
 */
#include "Social/Pay/KXPayWindow.h"

#include "Data/LanguageTextParser.h"
#include "ScriptSupport/UIEditorParser.h"
#include "Social/Pay/KXPay.h"
#include "UI/Core/KXBaseScene.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Widgets/KXLabel.h"

#include <cstdio>

namespace KXEngine {
namespace {

constexpr int kLayout = 8001;
constexpr int kRowLayout = 100;
// The position in this array is the number sent on a click, so inserting or reordering amounts
// changes what each index means to the Java side.
constexpr int kAmounts[] = {10, 20, 30, 50, 100, 200, 300, 500, 1000};
constexpr int kGoodsPerUnit = 20;
constexpr engine::Color kRowTextColor(123, 123, 123, 100);
constexpr std::size_t kMaxTextBytes = 127;

// Paths in the window's layout, then in a row's.
constexpr const char* kBalanceLabel = "2";
constexpr const char* kCurrencyButton = "3";
constexpr const char* kList = "10832";
constexpr const char* kGoodsLabel = "2";
constexpr const char* kPriceLabel = "4";
constexpr const char* kBuyButton = "10837";

template <class Widget> Widget* find(KXNode* root, const char* path)
{
    // Gives null when the node is absent or is not a Widget, so every caller has to test the
    // result.
    return dynamic_cast<Widget*>(UIEditorParser::getSingleton()->getNodeByID(path, root));
}

void setRowText(KXNode* row, const char* path, const std::string& text)
{
    if (auto* label = find<KXLabel>(row, path)) {
        label->setText(text.c_str());
        label->setColor(kRowTextColor);
    }
}

/// The length of the integer conversion with which `text` starts, or 0.
std::size_t conversionLength(std::string_view text)
{
    // At most three width digits fit before the letter: "%3d" gives 3, "%999d" gives 5, "%1000d"
    // gives 0. If digits run to the end of the text, the search yields npos, and the length test
    // fails before text[letter] is read.
    constexpr std::size_t kLongest = 4;
    const std::size_t letter = text.find_first_not_of("0123456789", 1);
    return text.starts_with('%') && letter <= kLongest && std::string_view("diu").find(text[letter]) != text.npos
               ? letter + 1
               : 0;
}

} // namespace

std::string formatAmount(std::string_view format, int number)
{
    std::string result;
    bool substituted = false;
    while (!format.empty()) {
        // After the first substitution a further "%d" is copied as plain text, since there is just
        // one argument to print.
        std::size_t used = substituted ? 0 : conversionLength(format);
        if (used > 0) {
            char digits[kMaxTextBytes + 1];
            // Only the checked conversion reaches snprintf, never the whole text. A wide field
            // such as "%200d" is cut to the buffer's 127 characters.
            std::snprintf(digits, sizeof digits, std::string(format.substr(0, used)).c_str(), number);
            result += digits;
            substituted = true;
        } else {
            // For "%%" one sign is written and two are consumed, so "%d%%" with 50 becomes "50%".
            result += format.front();
            used = format.starts_with("%%") ? 2 : 1;
        }
        format.remove_prefix(used);
    }
    return result.substr(0, kMaxTextBytes);
}

bool KXPayWindow::init(int)
{
    const auto price = [](int amount) { return formatAmount(languageText("91 shop list 2"), amount); };
    KXNode* layout = build(price, &KXPayWindow::onButtonClicked);
    if (auto* button = layout ? find<KXButton>(layout, kCurrencyButton) : nullptr)
        button->setSelectorOnButtonClicked(this, &KXPayWindow::onButtonClicked91Beans);
    return layout != nullptr;
}

bool KXPayWindow::init(int, const char* unitText)
{
    // The lambda keeps only the pointer, which is enough because build calls it before returning.
    const auto price = [unitText](int amount) { return languageText("str00080") + std::to_string(amount) + unitText; };
    // A null unit text fails here, before the window is even initialised.
    KXNode* layout = unitText ? build(price, &KXPayWindow::onButtonClickedPayList) : nullptr;
    if (auto* button = layout ? find<KXNode>(layout, kCurrencyButton) : nullptr)
        button->setVisible(false);
    return layout != nullptr;
}

KXNode* KXPayWindow::build(const PriceText& priceText, BuyHandler onBuy)
{
    if (!KXWindow::init())
        return nullptr;
    setTag(kLayout);
    KXNode* layout = UIEditorParser::getSingleton()->getUIWithFile(kLayout);
    if (!layout)
        return nullptr;
    addChild(layout);
    setBackButtonVisibled(true);

    auto* list = find<KXListBox>(layout, kList);
    if (!list)
        return nullptr;
    if (auto* balance = find<KXLabel>(layout, kBalanceLabel))
        balance->setText("");

    for (int index = 0; index < std::ssize(kAmounts); ++index) {
        KXNode* row = UIEditorParser::getSingleton()->getUIWithFile(kLayout, kRowLayout);
        if (!row)
            continue;
        // The first row shows 10 * 20 = 200 goods, the last 1000 * 20 = 20000.
        setRowText(row, kGoodsLabel, formatAmount(languageText("91 shop list 1"), kAmounts[index] * kGoodsPerUnit));
        setRowText(row, kPriceLabel, priceText(kAmounts[index]));
        if (auto* button = find<KXButton>(row, kBuyButton)) {
            button->setSelectorOnButtonClicked(this, onBuy);
            // The tag is the index in kAmounts, not the place in the list, so a row that failed to
            // load does not shift the numbers of those after it.
            button->setTag(index);
        }
        list->addItem(row);
    }
    return layout;
}

void KXPayWindow::addToCurScene()
{
    if (KXBaseScene* scene = KXBaseScene::getRunningScene())
        scene->getUINode()->addChild(this);
}

void KXPayWindow::onButtonClicked(KXButton* button)
{
    KXPay::getSingleton()->onClick91PayButton(button->getTag(), KXPay::kRechargeChannel);
}

void KXPayWindow::onButtonClickedPayList(KXButton* button)
{
    KXPay::getSingleton()->onButtonClickedPayList(button->getTag(), KXPay::kRechargeChannel);
}

void KXPayWindow::onButtonClicked91Beans()
{
    KXPay::getSingleton()->onClickRecharge91Beans();
}

} // namespace KXEngine
