#pragma once

#include "Battle/Hud/NodeBuilding.h"

class CFighter;

/// What several of the HUD's panels look up or show.
namespace hud {

inline constexpr engine::Color kNoticeColor{255, 132, 0, 123};

/// The local player's unit, and its front node.
CFighter* playerUnit();
KXNode* playerNode();

/// A fleet or room battle, as opposed to PVPBattle::isMatchRunning().
bool isRoomPvp();

/// 0 also when there is no limit.
unsigned shotsLeft();

std::string itemIconName(int icon);
KXNode* addDigits(KXNode* parent, unsigned number, const Place& place);
/// The small arrow that decorates several panels. It points to the right unless mirrored.
void addChevron(KXNode* parent, bool mirrored, const Place& place);
/// What stands behind the item slots of a panel as wide as the window.
void addItemPlate(KXNode* panel, const char* title);

} // namespace hud
