/*
 * Answers the aiming curve's questions from the battle manager, which is fetched anew for each
 * call so that no pointer to it is kept here.
 */
#include "UI/Controls/AimingHost.h"

#include "Battle/Fighter/CFighter.h"
#include "Battle/Manager/BattleMge.h"

namespace {

class BattleAimingHost : public AimingHost {
public:
    bool isAiming() const override { return manager().aim().editorPresent; }
    float lastShotPower() const override { return manager().fireButton().power; }

    bool shooterFacesLeft() const override
    {
        // There may be no current fighter, and then the answer is false.
        const CFighter* shooter = manager().getcurPlay();
        return shooter && shooter->getDirection() == Facing::Left;
    }

    void redrawShotPreview() override
    {
        if (CFighter* shooter = manager().getcurPlay())
            shooter->drawnode();
    }

private:
    static BattleMge& manager() { return *BattleMge::getSingleton(); }
};

} // namespace

AimingHost& AimingHost::battle()
{
    // Built on the first call and shared by all callers.
    static BattleAimingHost host;
    return host;
}
