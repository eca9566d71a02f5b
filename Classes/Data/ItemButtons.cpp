/*
 * Finds the bag item, place and position behind a drag button from the script record it carries.
 */
#include "Data/ItemProcessor.h"

#include "UI/Controls/DragButton.h"

namespace {

constexpr int kNowhere = 1024;

Item_Script_Data recordOf(const DragButton* button)
{
    // A null button, or one without such a record, reports 1024 for both place and position.
    constexpr Item_Script_Data none{.nPlace = kNowhere, .nPos = kNowhere};
    return button ? button->scriptRecord<Item_Script_Data>().value_or(none) : none;
}

} // namespace

Item* ItemProcessor::getItemByNode(DragButton* button) const
{
    return getItem(recordOf(button).nItemID);
}

int ItemProcessor::getItemPlace(DragButton* button)
{
    return recordOf(button).nPlace;
}

int ItemProcessor::getItemPos(DragButton* button)
{
    return recordOf(button).nPos;
}
