#pragma once

#include "Data/Item.h"

/// An alias of its own: a pointer would have the item's address, and turn the item's handle into the record's.
inline __item_info& Item__getData(Item* self)
{
    return *self->getData();
}
