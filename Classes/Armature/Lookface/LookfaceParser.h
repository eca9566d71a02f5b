#pragma once

#include "Armature/Lookface/LookfaceObject.h"
#include "Engine/Core/Containers.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXEngine.h"

namespace KXEngine {
class KXAnimation;
}

/// How an effect is scaled, as the leading digits of its offset say.
enum LookeffectType : int {};

/// Finds the frame animations of look faces and the display settings of effects (docs/formats.md). Until scripts have
/// loaded the two lists, every lookup gives its default. Animations are autoreleased, or null when there is none.
class LookfaceParser : public engine::Singleton<LookfaceParser> {
public:
    /// Autoreleased.
    LookfaceObject* parser(int lookface, bool alternate = false) const;

    /// Load the list of look faces and that of effects. A missing file changes nothing.
    void getLookFaceDict();
    void getAniOffserDict();
    const char* valueForKey(const char* key, const engine::Dictionary* dictionary) const;

    // Animations

    /// "<index>_<group>", or "".
    const char* getActionString(unsigned lookface, int action) const;
    /// `anchor` is an EnumFrameAnchor.
    KXAnimation* getAnimationByIndex(unsigned group, unsigned index, int anchor = 0) const;
    KXAnimation* getAnimationWithFPS(unsigned group, unsigned index, int fps) const;
    /// With `fallback`, a stand-in is given for a look face without animation.
    KXAnimation* getAnimationByLookFaceAndIndex(unsigned lookface, unsigned action = 0, bool fallback = true) const;
    /// Both give null when the animation is the one that is shown already, unless forced. `mirror` 1 mirrors it.
    KXAnimation* getStandAnimation(unsigned lookface, unsigned shownGroup, unsigned shownIndex,
                                   unsigned char mirror) const;
    KXAnimation* getMoveAnimation(unsigned lookface, unsigned shownGroup, unsigned shownIndex, unsigned char mirror,
                                  unsigned char force) const;

    // Effects

    engine::Dictionary* getDictOfEeffct(int effect) const;
    /// The packed number that the next three decode.
    int getAniOffSet(int effect) const;
    LookeffectType getEffectScaleType(int effect) const;
    engine::Point getOffSetPoint(int effect) const;
    bool isNeedChangeDir(int effect) const;
    /// What offsets are multiplied by on this device, for any effect.
    engine::Point getOffsetScaleValue(int effect = 0) const;
    int getEffectFPS(int effect) const;
    engine::Point getEffectScaleValue(int effect) const;
    bool isNeedScale(int effect) const;

private:
    const char* effectSetting(int effect, const char* key) const;
    bool isShown(unsigned lookface, int action, unsigned group, unsigned index) const;
    KXAnimation* facingAnimation(unsigned lookface, int action, unsigned char mirror) const;

    engine::Ref<engine::Dictionary> m_lookfaces;
    engine::Ref<engine::Dictionary> m_effects;
};
