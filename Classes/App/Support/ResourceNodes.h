#pragma once

#include "Engine/Core/Geometry.h"
#include "KX/KXEngine.h"

namespace engine {
class IntervalAction;
class ParticleSystem;
} // namespace engine

namespace KXEngine {
class KXAnimation;
class KXAnimationNode;
class KXDragNode;
class KXImage;
class KXNode;
} // namespace KXEngine

// Small nodes that show one resource. All are autoreleased.

/// Null when the face has no image.
KXImage* getFaceImg(unsigned id);
/// Gives a button the icon of an item type as its title image; other nodes are left alone.
void setItemBtnTitle(int itemTypeId, KXNode* node);

/// What getNumImage() puts in front of a number other than 0: nothing, or one of the two cells after the digits.
struct NumberSymbol {
    enum : int { None = 0, First = 1, Second = 2 };
};
/// A number drawn from a strip of digit cells; null when the strip does not resolve.
KXNode* getNumImage(const char* atlas, unsigned number, int cellWidth, int cellHeight, int symbol = NumberSymbol::None);

struct EffectNodeKind {
    enum : int { Animation = 0, Image = 1 };
};
/// A node with an image or an animation as its child 1, or an empty node when that cannot be made.
/// Takes over `luaHandler`, which is called when the animation has played once.
KXDragNode* systemEffectNode(int kind, const char* file, int luaHandler, int animationId = 0, int animationSub = 0);

/// The arrow that points at what the player should press; `direction` is 1 to 8.
KXDragNode* getGuide_node(int unused, const char* unusedText, int direction);
/// The title animation of a level from 1 to 100, or null.
KXAnimationNode* getWizardAniNodeWithLevel(int level);
/// An additive emitter; null when either file does not resolve.
engine::ParticleSystem* createParticleMeteor(const char* propertyList, const char* texture);

void setKXAnimationTag(KXAnimation* animation, int tag);
void setLuaAnimationColor(KXAnimation* animation, const engine::Color& color);

engine::IntervalAction* makeBezierBy(float seconds, const engine::Point& end, const engine::Point& control1,
                                     const engine::Point& control2);
engine::IntervalAction* makeBezierTo(float seconds, const engine::Point& end, const engine::Point& control1,
                                     const engine::Point& control2);
