#pragma once

#include "UI/Tips/KXScrollTip.h"
#include "UI/Tips/TipWindow.h"
#include "UI/Windows/MessageWindow.h"

class Item;
class ParsedNode;

// Each function adds a new widget to a UI root and gives it, or null when there is no scene to show it on.
// A line tip or tip window replaces the one before it; the others pile up.

// Line tips, which go to the game scene whichever scene runs.

TipWindow* CallTipWindow(const char* text, const engine::Color& color, int yesButton, int noButton);
TipWindow* lineNodeMessage(const char* text, const engine::Color& color, int yesButton = 0, int noButton = 0);
/// The everyday message to the player.
TipWindow* showMessage(const char* text, int unused = 3);

// Tip windows. `colorKind` is an item or title kind, which chooses the title's colour.

TipWindow* showTip(const char* content, const char* const* labels, int count, engine::Object* target,
                   TipWindow::TipCallback::Member member);
TipWindow* showTip(const char* content, const char* title, int unusedIcon, unsigned colorKind,
                   const char* const* labels, int count, engine::Object* target, TipWindow::TipCallback::Member member);
TipWindow* showTip(Item* item, const char* const* labels, int count, engine::Object* target,
                   TipWindow::TipCallback::Member member);
TipWindow* showTip(const char* content, const char* title, int unusedIcon, unsigned colorKind = 0);
TipWindow* showTipLua(const char* content);
/// The labels are joined by "_". Without labels, these two show nothing.
TipWindow* showTipEx(const char* labels, const char* content, const char* title, int unusedIcon,
                     unsigned colorKind = 0);
TipWindow* showTipExe(Item* item, const char* labels = nullptr, int unused = 0);

/// `windowType` is a MessageWindow::Type.
MessageWindow* showConfirmationWindow(const char* text, int windowType, engine::Object* target,
                                      MessageWindow::ResultCallback::Member member);

/// Slides from `position` out of the screen to the left.
KXScrollTip* showScrollTip(const char* text, float seconds, unsigned char passes, const engine::Point& position);

/// Markup as a node that is not added anywhere.
ParsedNode* getItemTextNode(const char* text, int framed = 0, int fontSize = 12);
