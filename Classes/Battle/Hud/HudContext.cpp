/*
 * Answers the HUD panels' questions about the running battle by asking the singletons afresh on
 * each call, so nothing is cached here and nothing can go stale, and builds the decorations that
 * several panels share.
 */
#include "Battle/Hud/HudContext.h"

#include "App/Support/ResourceNodes.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/Hero.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"

namespace hud {

CFighter* playerUnit()
{
    return BattleMge::getSingleton()->getcurPlay();
}

KXNode* playerNode()
{
    const CFighter* player = playerUnit();
    return player ? player->getUINode() : nullptr;
}

bool isRoomPvp()
{
    return CMapMgr::getSingleton()->flags().roomPvp;
}

unsigned shotsLeft()
{
    // Comparing before subtracting keeps the unsigned result from wrapping: a limit of 5 with 3
    // used gives 2, with 7 used it gives 0.
    const Hero* hero = Hero::getSingleton();
    return hero->getShotLimit() > hero->getShotsUsed() ? hero->getShotLimit() - hero->getShotsUsed() : 0;
}

std::string itemIconName(int icon)
{
    return "item/" + std::to_string(icon) + ".pn";
}

KXNode* addDigits(KXNode* parent, unsigned number, const Place& place)
{
    return attach(parent, getNumImage("battle/bat11.pn", number, 9, 11), place);
}

void addChevron(KXNode* parent, bool mirrored, const Place& place)
{
    if (KXImage* chevron = addImage(parent, "battle/bat05.pn", place))
        chevron->setFlipX(mirrored);
}

void addItemPlate(KXNode* panel, const char* title)
{
    // Placed from the window's middle, so at a width of 1000 the plate's x is 470. The chevrons
    // and the title sit at fixed points inside the plate.
    KXNode* plate = addImage(panel, "battle/bat01.pn", {.at = {static_cast<int>(windowSize().width / 2) - 30, -10}});
    addChevron(plate, true, {.at = {20, 55}, .anchor = kLeft});
    addChevron(plate, false, {.at = {322, 55}, .anchor = kRight});
    addLabel(plate, title, 10, {.at = {164, 114}, .anchor = kTop});
}

} // namespace hud
