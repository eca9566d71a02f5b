/*
 * Draws a push button from a skin, images and a title, and turns touches into clicks. A touch that
 * begins on the button sets m_pressed, which selects the pressed look; slipping away clears it,
 * and a release inside the touch area while it is set clicks. A click tells the native listener,
 * then the script, then plays the sound. Disabling touches, leaving the scene or a cancelled touch
 * ends the press without a click.
 */
#include "UI/Widgets/KXButton.h"

#include "App/Support/Resources.h"
#include "Engine/Shell/Sound.h"
#include "KX/KXDraw.h"
#include "UI/Scroll/ScrollRules.h"

#include <algorithm>

using namespace engine;

namespace KXEngine {
namespace {

struct SkinFiles {
    EnumBtnType type;
    const char* normal;
    const char* pressed;
    const char* slices;
};

// The last two skins use one image for both states, so a press does not change their frame.
constexpr SkinFiles kSkins[] = {
    {EnumBtnType9Atlas, "ButtonNormal", "ButtonSelect", "Button"},
    {EnumBtnTypeForm, "Form", "FormSelect", "Form"},
    {EnumBtnTypeBlack, "Buttonblack", "Buttonblack", "Button"},
    {EnumBtnTypeSelected, "ButtonSelect", "ButtonSelect", "Button"},
};

constexpr float kFactoryScale = 1.01f;
/// How far a pressed button may scroll under the finger.
constexpr float kMaxDrift = 40;
/// A button with this image clicks as soon as the finger moves.
constexpr std::string_view kReleaseOnMoveImage = "new00123.pn";

constexpr Color kPressedTint{122, 122, 122};
constexpr Color kUnderlineColor{255, 255, 0};
constexpr Color kPressedUnderlineColor{255, 255, 0, 122};

// Halves the alpha as well, so a pressed title turns darker and more transparent: 200 becomes 100
// in each channel.
constexpr Color halved(Color color)
{
    return {color.r / 2, color.g / 2, color.b / 2, color.a / 2};
}

} // namespace

const KXRuntimeClass classKXButton{"KXButton", sizeof(KXButton), &classKXNode};

KXButton* KXButton::button(unsigned char type)
{
    auto* button = makeWidget<KXButton>();
    button->setButtonType(type);
    button->setScale(kFactoryScale);
    return button;
}

bool KXButton::init()
{
    if (!KXNode::init())
        return false;
    // The qualified call runs this class's version even if a subclass overrides it, and sizes the
    // skins along with the node.
    KXButton::setContentSize({});
    setTouchEnabled(true);
    return true;
}

// Appearance

void KXButton::setButtonType(unsigned char type)
{
    m_type = type;
    if (type == EnumBtnTypeNormalImg)
        return;
    const SkinFiles* files = std::ranges::find(kSkins, type, &SkinFiles::type);
    if (files == std::end(kSkins)) {
        m_normalSkin = {};
        return;
    }
    m_normalSkin = WidgetSkin::stock(files->normal, files->slices);
    m_pressedSkin = WidgetSkin::stock(files->pressed, files->slices);
    // Fresh skins have not been sized yet; setting the unchanged size again passes it on to them.
    setContentSize(getContentSize());
}

void KXButton::setContentSize(const Size& size)
{
    KXNode::setContentSize(size);
    m_normalSkin.resize(size);
    m_pressedSkin.resize(size);
}

void KXButton::setBackgroundImage(const char* path)
{
    replaceBackground(path, Picture::fromFile(path));
}

void KXButton::setBackgroundImage(const char* path, const Rect& rect)
{
    replaceBackground(path, Picture::fromFile(path, rect));
}

void KXButton::setSelectedImage(const char* path)
{
    replaceSelected(path, Picture::fromFile(path));
}

void KXButton::setSelectedImage(const char* path, const Rect& rect)
{
    replaceSelected(path, Picture::fromFile(path, rect));
}

void KXButton::setTitle(const char* text, const char* /*font*/, float size, const Color& color)
{
    replaceTitle(Picture::fromText(text, size), textTint(color));
}

void KXButton::setTitle(const char* path)
{
    notePath(path);
    replaceTitle(Picture::fromFile(path), Color::white());
}

void KXButton::setTitle(const char* path, const Rect& rect)
{
    notePath(path);
    replaceTitle(Picture::fromFile(path, rect), Color::white());
}

// Matches the name anywhere in the path. The flag is never cleared, so the button keeps this
// behaviour when it gets another image later.
void KXButton::notePath(const char* path)
{
    if (path && std::string_view(path).find(kReleaseOnMoveImage) != std::string_view::npos)
        m_releasesOnMove = true;
}

// The path becomes the name that scripts receive even if the image fails to load; a null path
// keeps the old name. The normal skin goes in either case.
void KXButton::replaceBackground(const char* path, Picture picture)
{
    notePath(path);
    if (path)
        m_name = path;
    m_normalSkin = {};
    m_background = std::move(picture);
    if (m_background)
        setContentSize(m_background.size());
}

void KXButton::replaceSelected(const char* path, Picture picture)
{
    notePath(path);
    m_pressedSkin = {};
    m_selected = std::move(picture);
    if (m_selected)
        setContentSize(m_selected.size());
}

void KXButton::replaceTitle(Picture picture, Color color)
{
    m_title = std::move(picture);
    m_titleColor = color;
    // A skinned button of type EnumBtnType9Atlas that is 120 by 40 keeps that size under a 60 by
    // 20 title, whereas one of type EnumBtnTypeForm without a background shrinks to 60 by 20.
    const bool keepsSize = m_background || m_type == EnumBtnType9Atlas || m_type == EnumBtnTypeBlack;
    if (m_title && !keepsSize)
        setContentSize(m_title.size());
}

void KXButton::draw()
{
    KXNode::draw();
    drawFace();
    drawTitle();
    if (m_underlined)
        KXDraw::drawLine({}, {getContentSize().width, 0}, m_pressed ? kPressedUnderlineColor : kUnderlineColor);
}

// The skin lies beneath the image. Without a selected image, a press draws the background in the
// pressed tint, which replaces its own tint for that time.
void KXButton::drawFace() const
{
    (m_pressed ? m_pressedSkin : m_normalSkin).draw();
    if (m_pressed && m_selected)
        m_selected.draw({});
    else
        m_background.draw({}, m_pressed ? kPressedTint : m_backgroundTint);
}

void KXButton::drawTitle() const
{
    const bool centred = m_background || m_type != EnumBtnTypeNormalImg;
    // A 60 by 20 title in a button of 100 by 40 starts at (20, 10). Without a background or skin
    // the title begins at the corner, as the button has normally taken its size.
    const Point origin = centred ? getContentSize().center() - m_title.size().center() : Point();
    m_title.draw(origin, m_pressed ? halved(m_titleColor) : m_titleColor);
}

// Touches

void KXButton::setSelectorOnButtonClicked(Object* target, ClickCallback::Member member)
{
    m_onClick = {target, member};
}

Rect KXButton::getRectWithTouchScale() const
{
    const Size& size = getContentSize();
    // Scales of 2 and 1.5 turn a button of 100 by 40 into an area of 200 by 60 that starts at
    // (-50, -10), so it may reach beyond the node.
    const Size scaled{size.width * m_touchScale.x, size.height * m_touchScale.y};
    return {size.center() - scaled.center(), scaled};
}

bool KXButton::isInTouchRect(const Touch& touch) const
{
    return getRectWithTouchScale().contains(convertToNodeSpace(touch.location));
}

void KXButton::beginPress()
{
    m_pressed = true;
    // Kept in world coordinates, so that a parent's scrolling shows up as movement of the button.
    m_pressOrigin = worldOrigin();
}

void KXButton::applyTouchForce(TouchSet& touches) const
{
    const Touch* touch = touches.any();
    if (m_touchForce && touch && isShown() && !isClippedAway(*touch) && isInTouchRect(*touch))
        touches.clear();
}

// True if the finger has left the button, or if the button has moved from under it: pressed at a
// height of 100 and now at 150, it has drifted 50, more than the 40 allowed.
bool KXButton::hasSlippedAway(const Touch& touch) const
{
    return !containsTouch(touch) || scrolling::exceeds(worldOrigin() - m_pressOrigin, kMaxDrift);
}

void KXButton::touchesBegan(TouchSet& touches)
{
    const Touch* touch = touches.any();
    if (!touch || !isInTouchRect(*touch) || isClippedAway(*touch) || !isShown())
        return;
    // A second touch during a press neither moves the press origin nor calls the script again.
    if (!m_pressed) {
        beginPress();
        m_luaOnPress.call(getTag(), m_name);
    }
    if (m_touchForce)
        touches.clear();
}

void KXButton::touchesMoved(TouchSet& touches)
{
    // For such a button a move counts as the release, so it clicks if it is pressed and the finger
    // is still in the touch area.
    if (m_releasesOnMove)
        return touchesEnded(touches);
    if (m_pressed && touches.any() && hasSlippedAway(*touches.any())) {
        // Ended before the script is told, so the handler finds the button released, and later
        // moves do not report again.
        endPress();
        m_luaOnMoveOut.call(getTag(), m_name);
    }
    applyTouchForce(touches);
}

void KXButton::touchesEnded(TouchSet& touches)
{
    if (m_pressed && touches.any() && isInTouchRect(*touches.any())) {
        click();
        // The release is used up by the click, so touchables that come later do not act on it; the
        // forced check below then finds nothing left to eat.
        touches.clear();
    }
    endPress();
    applyTouchForce(touches);
}

void KXButton::touchesCancelled(TouchSet&)
{
    endPress();
}

void KXButton::setTouchEnabled(bool enabled)
{
    if (!enabled)
        endPress();
    KXNode::setTouchEnabled(enabled);
}

void KXButton::onExit()
{
    // A button that leaves in mid-press would otherwise still look pressed when its scene comes
    // back.
    endPress();
    KXNode::onExit();
}

void KXButton::click()
{
    const Ref<KXButton> keepAlive(this); // a handler may close our window
    // Ends the press and keeps further touches out while the handlers run, so one release cannot
    // click twice.
    setTouchEnabled(false);
    m_onClick(this);
    m_luaOnClick.call(getTag(), m_name);
    if (m_bAbleMusic && !m_clickSound.empty()) {
        // A sound file that cannot be found leaves the click silent but otherwise complete.
        if (const KXString* path = resolveResource(("common/Audio/" + m_clickSound).c_str()))
            sound().playEffect(path->str());
    }
    setTouchEnabled(true);
}

} // namespace KXEngine
