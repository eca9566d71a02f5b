/*
 * Adds, updates and removes the small nodes that surround a fighter, such as its name, bars, turn
 * marker, chat bubble and movement effects. They hang on m_frontNode or m_backNode and are found
 * again by their FighterTag, so the tags serve as the shared state: a method looks one up to avoid
 * a duplicate, or to change or remove the node. The bars are built on first use, and after that
 * their fill image is cut anew for each value.
 */
#include "Battle/Fighter/CFighter.h"

#include "Armature/KXArmatureNode.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Battle/Pvp/PVPBattle.h"
#include "Data/Hero.h"
#include "KX/KXAnimation.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"
#include "World/CMapMgr.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

struct Bar {
    const char* fillImage;
    int tag;
    int frameTag;
    /// Below the unit, without and with the player's name.
    float drop;
    float dropWithName;
};

constexpr Bar kLifeBar{"img/img1147.pn", FighterTag::LifeBar, FighterTag::LifeBarFrame, 60, 80};
constexpr Bar kEnergyBar{"img/img1264.pn", FighterTag::EnergyBar, FighterTag::EnergyBarFrame, 68, 88};
constexpr const char* kBarFrameImage = "img/img1148.pn";
constexpr Size kBarSize{80, 8};
constexpr float kBarLeft = -55;

constexpr int kEnergyRefill = 30;
constexpr int kFirstChatImage = 16;
constexpr int kItemFlashAnimation = 203501;
constexpr int kSpAuraAnimation = 204801;
constexpr int kItemIconTagBase = 10000;

/// False when the bar was there already, or cannot be made.
bool buildBar(KXNode* parent, const Bar& bar, bool withName)
{
    if (parent->getChildByTag(bar.tag) || !hud::resolves(kBarFrameImage))
        return false;
    // The height is settled when the bar is first built; a later call with another `withName` does
    // not move it.
    const Point at(kBarLeft, withName ? -bar.dropWithName : -bar.drop);
    KXImage* fill = hud::addImage(parent, bar.fillImage, {.at = at, .tag = bar.tag});
    // The frame is a child of the fill and carries its own tag.
    return hud::addImage(fill, kBarFrameImage, {.tag = bar.frameTag});
}

void fillBar(KXNode* parent, const Bar& bar, int value, int max, int leastWidth)
{
    // Multiplies in long before dividing, to keep the fraction: 45 of 60 fills 60 of the 80
    // pixels. A `max` of 0 or less gives no width instead of a division by zero, and `leastWidth`
    // then sets the lower limit.
    const long width = max > 0 ? static_cast<long>(kBarSize.width) * std::clamp(value, 0, max) / max : 0;
    hud::cutImage(parent->getChildByTag(bar.tag), bar.fillImage,
                  {0, 0, std::max<long>(width, leastWidth), kBarSize.height});
}

} // namespace

void CFighter::showName()
{
    if (m_frontNode->getChildByTag(FighterTag::Name))
        return;
    hud::addLabel(m_frontNode, m_info.szName.getData(), 15,
                  {.at = {0, boundingBox().size.height / 2}, .anchor = hud::kBottom, .tag = FighterTag::Name},
                  isPlayer() ? Color::white() : Color(255, 0, 0));
}

void CFighter::setMonsterLifeNode(int life, int maxLife, bool withName)
{
    // With no maximum there is no share to draw, so the bar stays as it was.
    if (maxLife == 0)
        return;
    // buildBar has to come first in the condition, as the bar is needed without a name too. Its
    // result keeps later redraws from stacking another label.
    if (buildBar(m_frontNode, kLifeBar, withName) && withName)
        hud::addLabel(m_frontNode, Hero::getSingleton()->getName().getData(), 12, {.at = {kBarLeft, -70}},
                      {0, 132, 255});
    fillBar(m_frontNode, kLifeBar, life, maxLife, 0);
}

void CFighter::setHeroMana(bool withName)
{
    if (PVPBattle::isReplaying())
        return;
    buildBar(m_frontNode, kEnergyBar, withName);
    // The energy bar keeps a width of at least 1, even with no energy.
    fillBar(m_frontNode, kEnergyBar, m_info.nCurrMana, m_info.nMaxMana, 1);
}

void CFighter::addman()
{
    m_info.nCurrMana = std::min(m_info.nMaxMana, m_info.nCurrMana + kEnergyRefill);
    setHeroMana();
}

// Clears the old marker and its timer before adding a new one, so repeated calls leave a single
// bobbing timer. Outside battle the marker is only cleared.
void CFighter::setShowHeader(bool show)
{
    removeChildByTag(FighterTag::TurnMarker);
    unschedule(&CFighter::updateShowHeader);
    if (!show || !CMapMgr::getSingleton()->flags().battle)
        return;
    if (hud::addImage(m_frontNode, "img/img1052.pn",
                      {.at = {0, 50}, .anchor = hud::kBottom, .tag = FighterTag::TurnMarker}))
        schedule(&CFighter::updateShowHeader, 0.2f);
}

void CFighter::updateShowHeader()
{
    Node* marker = m_frontNode->getChildByTag(FighterTag::TurnMarker);
    // The timer ends itself once the marker has gone.
    if (!marker)
        return unschedule(&CFighter::updateShowHeader);
    constexpr std::array<float, 4> kBob{50, 52, 55, 50};
    // The current height is the animation state: 50 leads to 52, then 55, then 50. The search
    // finds the first 50, so the last entry is never the match and the step to the next one stays
    // inside the array. A marker at another height stays where it is.
    const auto now = std::ranges::find(kBob, marker->getPositionY());
    if (now != kBob.end())
        marker->setPosition(0, *std::next(now));
}

void CFighter::setBattleChatType(int phrase)
{
    closeBattleChatType();
    // Phrase 2, for example, shows image number 18. The sum is made in long so that a large phrase
    // cannot overflow.
    const std::string image = "battle/bat" + std::to_string(static_cast<long>(phrase) + kFirstChatImage) + ".pn";
    // The bubble pops in over 0.4 seconds, stays for 5 and removes itself.
    hud::run(hud::addImage(m_frontNode, image,
                           {.at = {0, 80}, .anchor = hud::kBottom, .tag = FighterTag::ChatBubble, .scale = 0.1f}),
             {act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1),
              act::delay(5), act::removeSelf()});
}

void CFighter::moveText(const char* text)
{
    if (text) {
        hud::run(hud::addLabel(m_frontNode, text, 20, {.at = {0, -20}, .anchor = hud::kCentre}),
                 {act::moveTo(1, {0, 80}), act::call(this, &CFighter::removeBattleAttackSkillIconNode)});
    }
}

void CFighter::itemIconAction(int icon, const char* text)
{
    // The icon number only decides whether anything is shown; it does not choose the picture.
    if (icon < 1)
        return;
    moveText(text);
    if (KXAnimationNode* flash =
            hud::addFrameAnimation(m_frontNode, {.id = kItemFlashAnimation, .fps = 15, .once = true},
                                   {.at = {10, -10}, .tag = FighterTag::ItemFlash}))
        flash->getAnimation()->setSelectorOnComplete(this, &CFighter::removeplistObj);
}

void CFighter::removeItemIcon()
{
    // The list is emptied as it is read, so calling this again removes nothing twice.
    for (const int id : std::exchange(m_itemIconIds, {}))
        removeChildByTag(id + kItemIconTagBase);
}

void CFighter::showMoveTip()
{
    hud::addImage(m_frontNode, "img/img1288.png",
                  {.at = {10, 120}, .anchor = hud::kCentre, .tag = FighterTag::MoveTip});
}

void CFighter::showSPbuf()
{
    unShowSPbuf();
    hud::addFrameAnimation(m_backNode, {.id = kSpAuraAnimation},
                           {.at = {0, -10}, .anchor = Point(0.5f, 0.3f), .tag = FighterTag::SpAura});
}

void CFighter::showGan()
{
    if (!isPlayer() || m_backNode->getChildByTag(FighterTag::Rod))
        return;
    // The rod starts with its first animation, and onRodEvent switches it to the second when that
    // one ends.
    if (KXArmatureNode* rod =
            hud::addSkeleton(m_backNode, "object_1043", "object_1043_01", {.at = {0, -93}, .tag = FighterTag::Rod}))
        rod->setSelectorOnAnimationEvent(this, &CFighter::onRodEvent);
}

void CFighter::onRodEvent(Armature*, MovementEventType event, const char*)
{
    auto* rod = hud::findAs<KXArmatureNode>(m_backNode, {FighterTag::Rod});
    if (!rod || !isMovementEnd(event))
        return;
    // The listener goes first; otherwise the end of the second animation would come back here and
    // start it again.
    rod->setSelectorOnAnimationEvent(nullptr, nullptr);
    rod->playWithName("object_1043_02");
}

void CFighter::GanEffectActionShow(bool visible)
{
    hud::showChildren(m_backNode, {FighterTag::Rod}, visible);
}

// Keeps two layers of bubbles trailing a moving fighter. Missing layers are created, while
// existing ones are turned and placed again only if `facing` matches the fighter's present facing.
void CFighter::OnMovePaoPao(Facing facing)
{
    struct Bubbles {
        const char* armature;
        int tag;
        Point behind;
    };
    constexpr Bubbles kBubbles[] = {{"magic001", FighterTag::NearBubbles, {150, 0}},
                                    {"magic002", FighterTag::FarBubbles, {220, 25}}};

    const bool leftward = facing != Facing::Right && facing != Facing::None;
    for (const Bubbles& bubbles : kBubbles) {
        auto* node = hud::findAs<KXArmatureNode>(m_frontNode, {bubbles.tag});
        if (node && facing != m_facing)
            continue;
        if (!node)
            node = hud::addSkeleton(m_frontNode, bubbles.armature, bubbles.armature, {.tag = bubbles.tag});
        if (node) {
            node->TransMirror(leftward);
            // Bubbles trail on the side away from the movement: the near layer sits at x 150 when
            // moving left and at -150 when moving right.
            node->setPosition(leftward ? bubbles.behind.x : -bubbles.behind.x, bubbles.behind.y);
        }
    }
}

void CFighter::EndMovePaoPao()
{
    hud::removeChildren(m_frontNode, {FighterTag::NearBubbles, FighterTag::FarBubbles});
}

void CFighter::deldrawBznode()
{
    // The preview nodes are hidden rather than removed, so they can be shown again.
    hud::showChildren(m_frontNode, {FighterTag::ShotPreview, FighterTag::PreviewGlow}, false);
}

void CFighter::removeAction_plistObj(Node* node)
{
    m_frontNode->removeChild(node);
}
