#pragma once

#include "KX/KXString.h"
#include "UI/Core/KXNode.h"
#include "UI/Core/Picture.h"

namespace KXEngine {

/// What check boxes and radio buttons share: a box with a text beside it, which a tap turns over.
class ToggleWidget : public KXNode {
public:
    static constexpr const char* kOffImage = "img/channelSetClose.png";
    static constexpr const char* kOnImage = "img/channelSetOpen.png";

    bool init() override;

    /// From resource names.
    void setImages(const char* backgroundName, const char* selectedName);
    /// From resolved paths.
    void setBackgroundImage(const char* path);
    void setSelectedImage(const char* path);
    const KXString& getDescribe() const { return m_description; }

    bool isSelect() const { return m_selected; }
    /// Tells nobody.
    void setSelect(bool selected) { m_selected = selected; }
    /// What a tap does: sets the state and reports it.
    virtual void onSelect(bool selected) = 0;

    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;

protected:
    void replaceDescription(const char* text, float fontSize, engine::Color color);
    /// Takes the size of the box and the text.
    void setContentSizeEx();
    void drawDescription() const;

    const Picture& background() const { return m_background; }
    const Picture& mark() const { return m_mark; }
    engine::Color descriptionTint() const { return m_tint; }

private:
    Picture m_background;
    Picture m_mark;
    Picture m_caption;
    KXString m_description;
    engine::Color m_tint = engine::Color::white();
    bool m_selected = false;
    bool m_pressed = false;
    engine::Point m_clipOriginAtPress;
};

} // namespace KXEngine
