#pragma once

#include "UI/Core/KXNode.h"
#include "UI/Core/Picture.h"
#include "UI/Core/WidgetSkin.h"

namespace KXEngine {

extern const KXRuntimeClass classKXButton;

/// The skins that a button can wear.
enum EnumBtnType : unsigned char {
    EnumBtnTypeNormalImg = 0,
    EnumBtnType9Atlas = 1,
    EnumBtnTypeForm = 2,
    EnumBtnTypeBlack = 3,
    EnumBtnTypeSelected = 11,
};

/// A push button, drawn from images or a skin, with a text or an image as its title.
///
/// Image paths are resolved ones, and rectangles are in points from the image's top left. An image that cannot be
/// loaded leaves the button without that part and at its old size.
class KXButton : public KXNode {
public:
    using ClickCallback = engine::Callback<KXButton*>;
    static constexpr engine::Color kDefaultTitleColor{253, 230, 171};

    static KXButton* button(unsigned char type = EnumBtnTypeNormalImg);
    /// Whether buttons click audibly.
    static void setMusicEnable(bool enabled) { m_bAbleMusic = enabled; }

    bool init() override;
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXButton; }

    void setButtonType(unsigned char type = EnumBtnTypeNormalImg);
    void setContentSize(const engine::Size& size) override;

    /// The button takes the image's size, and the path as its name.
    void setBackgroundImage(const char* path);
    void setBackgroundImage(const char* path, const engine::Rect& rect);
    void setBackgroundImageColor(const engine::Color& color) { m_backgroundTint = color; }
    /// Shown while pressed, in place of the dimmed background. The button takes its size.
    void setSelectedImage(const char* path);
    void setSelectedImage(const char* path, const engine::Rect& rect);

    /// A button with nothing else to show takes the title's size. Null removes the title.
    void setTitle(const char* text, const char* font, float size, const engine::Color& color = kDefaultTitleColor);
    void setTitle(const char* path);
    void setTitle(const char* path, const engine::Rect& rect);
    void setUnderlineVisibled(bool visible) { m_underlined = visible; }

    /// Grows or shrinks the touchable area around its centre.
    void setTouchRectScale(float scaleX, float scaleY) { m_touchScale = {scaleX, scaleY}; }
    engine::Rect getRectWithTouchScale() const;
    /// A forced button eats every touch on it; others eat only the release that clicks them.
    void setTouchForce(bool forced) { m_touchForce = forced; }
    bool getTouchForce() const { return m_touchForce; }
    /// A file in "common/Audio/"; null or empty for silence.
    void setMusicPath(const char* name) { m_clickSound = name ? name : ""; }
    bool isPressed() const { return m_pressed; }

    void setSelectorOnButtonClicked(engine::Object* target, ClickCallback::Member member);
    /// Script handlers are called with (tag, name).
    void luaSetSelectorOnClickBegan(int handler) { m_luaOnPress.reset(handler); }
    void luaSetSelectorOnClickMoveOut(int handler) { m_luaOnMoveOut.reset(handler); }
    void luaSetSelectorOnClicked(int handler) { m_luaOnClick.reset(handler); }

    void draw() override;
    /// Off ends a press, whose release would never arrive.
    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet& touches) override;

protected:
    bool isInTouchRect(const engine::Touch& touch) const;
    /// Marks the button as pressed where it now stands, without telling anyone.
    void beginPress();
    void endPress() { m_pressed = false; }
    /// Eats the touches if the button is forced and they are on it.
    void applyTouchForce(engine::TouchSet& touches) const;

private:
    void notePath(const char* path);
    void replaceBackground(const char* path, Picture picture);
    void replaceSelected(const char* path, Picture picture);
    void replaceTitle(Picture picture, engine::Color color);
    void drawFace() const;
    void drawTitle() const;
    bool hasSlippedAway(const engine::Touch& touch) const;
    void click();

    static inline bool m_bAbleMusic = true;

    unsigned char m_type = EnumBtnTypeNormalImg;
    bool m_pressed = false;
    bool m_underlined = false;
    bool m_touchForce = false;
    bool m_releasesOnMove = false;
    engine::Point m_touchScale{1, 1};
    engine::Point m_pressOrigin;

    Picture m_background;
    Picture m_selected;
    Picture m_title;
    WidgetSkin m_normalSkin;
    WidgetSkin m_pressedSkin;
    engine::Color m_backgroundTint = engine::Color::white();
    engine::Color m_titleColor = engine::Color::white();

    std::string m_name = "default";
    std::string m_clickSound = "button_01.mp3";
    ClickCallback m_onClick;
    engine::LuaHandler m_luaOnPress;
    engine::LuaHandler m_luaOnMoveOut;
    engine::LuaHandler m_luaOnClick;
};

} // namespace KXEngine
