#pragma once

#include "UI/Core/KXNode.h"

/// The player's two currencies side by side, refreshed every second. Measures are design units.
class MoneyNode : public KXNode {
public:
    /// The halves, and the label within each.
    enum Tag : int { kMoneyHalf = 1, kEMoneyHalf = 2, kAmountLabel = 1 };

    /// Null when the icon sheet is missing.
    static MoneyNode* newMoneyNode(int gap = 5, int width = 192, int height = 16);
    using KXNode::init;
    bool init(int gap, int width, int height);

    void refreshMoney(float unused = 1);

private:
    void showAmount(Tag half, unsigned amount);
};
