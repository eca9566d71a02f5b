#pragma once

/// What the aiming curve needs to know of the battle around it.
class AimingHost {
public:
    /// The running battle.
    static AimingHost& battle();

    virtual ~AimingHost() = default;

    virtual bool isAiming() const = 0;
    /// 0..1.
    virtual float lastShotPower() const = 0;
    virtual bool shooterFacesLeft() const = 0;
    virtual void redrawShotPreview() = 0;
};
