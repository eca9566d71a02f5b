#pragma once

#include "Data/Records.h"
#include "Engine/Core/Singleton.h"

#include <vector>

/// One offer of the shop. Only `itemtype` means anything here; the other columns are for the scripts.
struct __ShopItem_info__ {
    int id = 0;
    int _type = 0;
    int itemlist = 0;
    int itemtype = 0;
    int position = 0;
    int random_num = 0;
    int random_lev = 0;
    int cost_type = 0;
    int cost_num = 0;
    int special_sell_num = 0;
    __item_info iteminfo;
};

/// The shop's offers, in the order of their ids.
class shopProcessor : public engine::Object, public engine::Singleton<shopProcessor> {
public:
    /// Reads the offers anew from the table of goods on sale.
    void getShopItem();
    int getSellItmeLen() const { return static_cast<int>(m_offers.size()); }
    /// An empty offer when out of range.
    __ShopItem_info__ getSellItem(int index) const;

private:
    std::vector<__ShopItem_info__> m_offers;
};
