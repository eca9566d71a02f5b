#pragma once

#include "UI/Core/KXWindow.h"

#include <functional>

namespace KXEngine {

/// Lists the recharge amounts, each with a button that hands its row to the payment bridge.
class KXPayWindow : public KXWindow {
public:
    using KXWindow::init;
    /// For the channel that sells in its own currency.
    bool init(int unused);
    /// For channels that sell from a list; `unitText` follows each price.
    bool init(int unused, const char* unitText);

    void addToCurScene();

private:
    using PriceText = std::function<std::string(int amount)>;
    using BuyHandler = KXButton::ClickCallback::Member;

    /// The layout, or null.
    KXNode* build(const PriceText& priceText, BuyHandler onBuy);

    void onButtonClicked(KXButton* button);
    void onButtonClickedPayList(KXButton* button);
    void onButtonClicked91Beans();
};

/// Puts `number` in place of the first "%d", "%i" or "%u" (a width is allowed) and "%" in place of "%%". The
/// format is a downloadable text, so anything else stays as it stands. At most 127 bytes.
std::string formatAmount(std::string_view format, int number);

} // namespace KXEngine
