#pragma once

#include "Armature/Playback/MovementEvent.h"
#include "UI/Core/KXBaseScene.h"

class UpdateWindowControllor;

namespace KXEngine {

/// The first scene: the logo, a splash image, then the updater's window until the game scene takes over.
class UpdateScene : public KXBaseScene {
public:
    enum Tag : int { kLogoTag = 123, kUpdateWindowTag = 888, kBackdropTag = 998 };

    /// Registers the game-message handlers, so that they are there before any connection.
    UpdateScene();

    /// Null when another scene runs, or none.
    static UpdateScene* running();

    bool init() override;
    void onEnter() override;

    /// False when its backdrop image is missing.
    bool buildUpdateWindowControllor();
    UpdateWindowControllor* getUpdateWnd() const;
    /// Removes what scripts may have put over the updater.
    void removeOverlays();

    /// Goes back to the packaged resources when the downloaded ones are too old for this build.
    static void UpsplashScreen();

private:
    KXNode* addWhiteBackdrop();
    void buildLogo();
    void logoShade(Armature* armature, MovementEventType event, const char* movement);
    void splashScreen();
    void closeSplash(engine::Node* splash);
    void updateFile();
};

} // namespace KXEngine
