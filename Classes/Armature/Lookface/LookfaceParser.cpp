/*
 * Turns the numbers of look faces and effects into animations and display settings, by way of two
 * plist dictionaries that stay empty until getLookFaceDict() and getAniOffserDict() have run. A
 * look face and an action lead to a string, the string to a group and an index, and those to an
 * animation, with further sources tried when that fails. For effects, one packed offset number
 * holds scale type, signs and distances, while frame rate and scale are settings of their own.
 * Offsets and scales also depend on the class of screen that the device type selects.
 */
#include "Armature/Lookface/LookfaceParser.h"

#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "Armature/Lookface/ZrLookfaceParser.h"
#include "KX/KXAnimationFactory.h"

#include <cstdlib>
#include <optional>

using namespace engine;
using AnimationId = ZrLookfaceParser::AnimationId;

namespace {

enum LookfaceAction : int { Stand = 0, Move = 1 };

// Group, then index, which is the reverse of the order in an action string.
constexpr AnimationId kStandIn{1100, 1118};
constexpr int kDefaultEffectFps = 20;

// The digits of an effect's offset: scale type, sign code, x and y.
constexpr int kScaleTypeUnit = 10'000'000;
constexpr int kSignCodeUnit = 1'000'000;
constexpr int kOffsetXUnit = 1000;

// The key chooses which scale setting of an effect is read, and the factor multiplies its offsets,
// so both change together with the device.
struct ScreenClass {
    const char* scaleKey;
    float offsetScale;
};

ScreenClass currentScreenClass()
{
    constexpr ScreenClass kLarge{"960scacle", 2}, kMedium{"800scacle", 1.5f}, kSmall{"480scacle", 1};
    // Indexed by device type; a type past the end of the table counts as small.
    constexpr std::array kByDeviceType{kLarge, kMedium, kMedium, kLarge, kLarge, kLarge};
    return currentDeviceType() < kByDeviceType.size() ? kByDeviceType[currentDeviceType()] : kSmall;
}

/// The two halves of "a_b"; nothing for any other number of pieces.
std::optional<std::pair<KXString, KXString>> splitPair(const char* text)
{
    auto pieces = KXString(text).split("_");
    if (pieces.size() != 2)
        return std::nullopt;
    return std::pair(pieces[0], pieces[1]);
}

// The index comes before the group: "1118_1100" gives index 1118 in group 1100.
std::optional<AnimationId> parseActionString(const char* text)
{
    const auto pieces = splitPair(text);
    if (!pieces)
        return std::nullopt;
    return AnimationId{.group = static_cast<unsigned>(pieces->second.toInt()),
                       .index = static_cast<unsigned>(pieces->first.toInt())};
}

/// Animations that are found by id number their actions differently.
unsigned actionOfIdAnimation(unsigned action)
{
    // Actions 0 and 5 share 10, 7 becomes 50 and 8 becomes 60; another number, such as 1, passes
    // unchanged.
    constexpr std::pair<unsigned, unsigned> kRenumbered[]{{0, 10}, {5, 10}, {7, 50}, {8, 60}};
    for (const auto& [listed, byId] : kRenumbered) {
        if (action == listed)
            return byId;
    }
    return action;
}

void loadInto(Ref<Dictionary>& dictionary, const char* name)
{
    // Assigned only on success, so that a failed reload keeps the entries loaded before.
    if (Ref<Dictionary> loaded = openPlistFile(name))
        dictionary = std::move(loaded);
}

} // namespace

LookfaceObject* LookfaceParser::parser(int lookface, bool alternate) const
{
    return makeAutoreleased<LookfaceObject>(lookface, alternate);
}

void LookfaceParser::getLookFaceDict()
{
    loadInto(m_lookfaces, "/ani/dat/LookFace.plist");
}

void LookfaceParser::getAniOffserDict()
{
    loadInto(m_effects, "/ani/dat/specialAniCfg.plist");
}

const char* LookfaceParser::valueForKey(const char* key, const Dictionary* dictionary) const
{
    // The leading colons reach the free function; without them this method would call itself
    // without end.
    return ::valueForKey(key, dictionary);
}

const char* LookfaceParser::getActionString(unsigned lookface, int action) const
{
    const Dictionary* actions = m_lookfaces ? m_lookfaces->dictionary(std::to_string(lookface)) : nullptr;
    return valueForKey(std::to_string(action).c_str(), actions);
}

KXAnimation* LookfaceParser::getAnimationByIndex(unsigned group, unsigned index, int anchor) const
{
    KXAnimationFactory& factory = *KXAnimationFactory::getSingleton();
    KXAnimation* animation = factory.generateAnimationFormPlist(group, index, anchor);
    // This second source takes no anchor, so the caller's anchor counts only for an animation from
    // the plist.
    return animation ? animation : factory.generateAnimationByIndex(group, index);
}

KXAnimation* LookfaceParser::getAnimationWithFPS(unsigned group, unsigned index, int fps) const
{
    KXAnimation* animation = getAnimationByIndex(group, index, EnumFrameAnchorCenter);
    if (animation)
        animation->setFps(static_cast<float>(fps));
    return animation;
}

KXAnimation* LookfaceParser::getAnimationByLookFaceAndIndex(unsigned lookface, unsigned action, bool fallback) const
{
    constexpr std::size_t kShortestActionString = 4;

    KXAnimation* animation = nullptr;
    const char* text = getActionString(lookface, static_cast<int>(action));
    // A shorter string is passed over even if it parses: "1_2" has three characters, so the search
    // goes on by id.
    if (const auto id = parseActionString(text); id && std::string_view(text).size() >= kShortestActionString)
        animation = ZrLookfaceParser::getAnimationByIndex(id->group, id->index);
    // The id drops the last two digits of the look face: 123456 with action 7 asks for id 1234 and
    // action 50.
    if (!animation)
        animation =
            KXAnimationFactory::getSingleton()->generateAnimationById(lookface / 100, actionOfIdAnimation(action));
    if (!animation && fallback)
        animation = ZrLookfaceParser::getAnimationByIndex(kStandIn.group, kStandIn.index);
    return animation;
}

bool LookfaceParser::isShown(unsigned lookface, int action, unsigned group, unsigned index) const
{
    // An empty optional equals no id, so a look face without a valid action string never counts as
    // shown and is looked up again on each call. Only the ids in the string are compared, not the
    // source that the animation really came from.
    return parseActionString(getActionString(lookface, action)) == AnimationId{group, index};
}

KXAnimation* LookfaceParser::facingAnimation(unsigned lookface, int action, unsigned char mirror) const
{
    KXAnimation* animation = getAnimationByLookFaceAndIndex(lookface, action, true);
    // Values other than 1 leave the animation as it was made, rather than switching mirroring off.
    if (animation && mirror == 1)
        animation->setTransMirror(true);
    return animation;
}

KXAnimation* LookfaceParser::getStandAnimation(unsigned lookface, unsigned shownGroup, unsigned shownIndex,
                                               unsigned char mirror) const
{
    // Mirroring plays no part in the comparison: with the same group and index, a change of mirror
    // alone still gives null.
    return isShown(lookface, Stand, shownGroup, shownIndex) ? nullptr : facingAnimation(lookface, Stand, mirror);
}

KXAnimation* LookfaceParser::getMoveAnimation(unsigned lookface, unsigned shownGroup, unsigned shownIndex,
                                              unsigned char mirror, unsigned char force) const
{
    return !force && isShown(lookface, Move, shownGroup, shownIndex) ? nullptr
                                                                     : facingAnimation(lookface, Move, mirror);
}

Dictionary* LookfaceParser::getDictOfEeffct(int effect) const
{
    return m_effects ? m_effects->dictionary(std::to_string(effect)) : nullptr;
}

const char* LookfaceParser::effectSetting(int effect, const char* key) const
{
    return valueForKey(key, getDictOfEeffct(effect));
}

int LookfaceParser::getAniOffSet(int effect) const
{
    return KXString(effectSetting(effect, "offset")).toInt();
}

LookeffectType LookfaceParser::getEffectScaleType(int effect) const
{
    return static_cast<LookeffectType>(getAniOffSet(effect) / kScaleTypeUnit);
}

Point LookfaceParser::getOffSetPoint(int effect) const
{
    const int offset = getAniOffSet(effect);
    // For 16012034 on a medium screen, the scale type is 1, the sign code 6, x 12 and y 34. Code 6
    // negates both, and the factor 1.5 gives (-18, -51).
    const int signCode = offset % kScaleTypeUnit / kSignCodeUnit;
    const int x = offset % kSignCodeUnit / kOffsetXUnit;
    const int y = offset % kOffsetXUnit;
    // Codes 3 and 5 negate x alone, 2 and 8 y alone, and 6 both; other codes leave the signs as
    // they are.
    const bool negatesX = signCode == 3 || signCode == 5 || signCode == 6;
    const bool negatesY = signCode == 2 || signCode == 6 || signCode == 8;
    return Point(negatesX ? -x : x, negatesY ? -y : y) * currentScreenClass().offsetScale;
}

bool LookfaceParser::isNeedChangeDir(int effect) const
{
    // Compares the whole packed number, not one of its digits. getOffSetPoint() reads the same
    // number as x 0 and y 1, before scaling.
    return getAniOffSet(effect) == 1;
}

Point LookfaceParser::getOffsetScaleValue(int) const
{
    const float scale = currentScreenClass().offsetScale;
    return {scale, scale};
}

int LookfaceParser::getEffectFPS(int effect) const
{
    const char* text = effectSetting(effect, "FPS");
    // Reads the first character straight away, so the lookup has to give an empty string, not
    // null, for a missing setting.
    return *text ? KXString(text).toInt() : kDefaultEffectFps;
}

Point LookfaceParser::getEffectScaleValue(int effect) const
{
    // "1.5_2" gives 1.5 for x and 2 for y. A setting that does not split in two means no scaling,
    // but a piece that is not a number becomes 0, as strtof() returns that.
    const auto factors = splitPair(effectSetting(effect, currentScreenClass().scaleKey));
    if (!factors)
        return {1, 1};
    return {std::strtof(factors->first.getData(), nullptr), std::strtof(factors->second.getData(), nullptr)};
}

bool LookfaceParser::isNeedScale(int effect) const
{
    // A setting of "1_1" counts as unscaled, the same as a missing one.
    return getEffectScaleValue(effect) != Point(1, 1);
}
