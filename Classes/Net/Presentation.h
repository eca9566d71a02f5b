#pragma once

#include <string>

namespace engine {
class Object;
}

/// What the protocol and the player's data ask of the floors above them: the widgets and the scripts' scratch record.
namespace presentation {

/// The busy indicator closes by itself after five seconds.
void showBusy();
void closeBusy();

/// A one-line tip.
void showLine(const char* text);
void showLanguageLine(const char* key);

// Values that the script function called next will fetch from LuaReCall.

void passNumber(int number);
void passSecondNumber(unsigned number);
void passText(const std::string& text);
void passObject(engine::Object* object);

/// Removes all windows of the running scene.
void clearUi();
/// Hides the login window's button for the platform login.
void hidePlatformLoginButton();
/// The mark of automatic play in the middle of the window.
void showAutoPlayEffect(int playerId, bool shown);

} // namespace presentation
