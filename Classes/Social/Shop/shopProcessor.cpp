/*
 * Copies the table of goods on sale into a list that is read by position, each offer joined with
 * the info of its item type.
 */
#include "Social/Shop/shopProcessor.h"

#include "Data/ItemProcessor.h"
#include "Data/TableParser.h"

void shopProcessor::getShopItem()
{
    m_offers.clear();
    for (const auto& [key, line] : TableParser::getSingleton()->indexTable(TableId::SellItems)) {
        const TableRow row(line);
        // A skipped row leaves no gap, so a position in the list is neither a row number nor an
        // id.
        if (!row)
            continue;
        __ShopItem_info__& offer = m_offers.emplace_back();
        row.read(0, offer.id, offer._type, offer.itemlist, offer.itemtype, offer.position, offer.random_num,
                 offer.random_lev, offer.cost_type, offer.cost_num, offer.special_sell_num);
        // Needs the item type that read() has just filled in.
        ItemProcessor::getItemTypeInfo(offer.itemtype, offer.iteminfo);
    }
}

__ShopItem_info__ shopProcessor::getSellItem(int index) const
{
    return index >= 0 && index < getSellItmeLen() ? m_offers[index] : __ShopItem_info__();
}
