/*
 * Passes the item code's request for shop offers to shopProcessor.
 */
#include "Data/ItemProcessor.h"

#include "Social/Shop/shopProcessor.h"

void ItemProcessor::reloadShopOffers()
{
    shopProcessor::getSingleton()->getShopItem();
}
