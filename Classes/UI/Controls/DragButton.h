#pragma once

#include "KX/KXString.h"
#include "UI/Widgets/KXButton.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"

/// An item slot: a button face under a panel that carries the item's picture and caption, and a count in the corner.
/// Paths are resolved ones.
class DragButton : public KXNode {
public:
    enum Tag : int { kFaceTag = -2, kPictureTag = -3, kCarriedNodeTag = -4 };

    DragButton();

    static DragButton* newDragButton();
    bool init() override;

    /// The panel takes the tag too.
    void setTag(int tag) override;
    void setContentSize(const engine::Size& size) override;

    // The face. The slot follows its size. Rectangles are in design units, except the title's.

    void hsetBackgroundImage(const char* path);
    void hsetBackgroundImage(const char* path, const engine::Rect& rect);
    void hsetSelectedImage(const char* path);
    void hsetSelectedImage(const char* path, const engine::Rect& rect);
    void hsetTitle(const char* path);
    void hsetTitle(const char* path, const engine::Rect& rect);
    void hsetTitle(const char* text, const char* font, float size, const engine::Color& color = engine::Color::white());
    void setDragNodeSize();
    void luaSetClickedSelector(int handler) { m_face->luaSetSelectorOnClicked(handler); }
    void setChildBtnTag(int tag) { m_face->setTag(tag); }
    int getChildBtnTag() const { return m_face->getTag(); }

    // The panel

    void setDragImg(const char* path);
    void setDragImg(const char* path, const engine::Rect& designRect);
    const KXString& getDragImgPath() const { return m_picturePath; }
    void setDragImgIsVisible(bool visible);
    bool getDragImgIsVisible() const { return m_picture && m_picture->isVisible(); }
    /// Replaces the node that the panel carries; null only removes it.
    void setDragNode(KXNode* node);
    KXNode* getChildDragNode() const { return m_panel->getChildByTag(kCarriedNodeTag); }
    void setText(const char* text);
    /// Empties the panel.
    void removeDragNodeChild();
    void setDragNodeIsVisible(bool visible);
    bool getDragNodeIsVisible() const { return m_panel->isVisible(); }
    void setChildDragNodeTag(int tag) { m_panel->setTag(tag); }
    int getChildDragNodeTag() const { return m_panel->getTag(); }
    void luaSetSelectorOnDragBegin(int handler) { m_panel->luaSetSelectorOnDragBegin(handler); }
    void luaSetSelectorOnDragEnd(int handler) { m_panel->luaSetSelectorOnDragEnd(handler); }

    /// Shown from 2 upwards.
    void setCount(int count);

private:
    void showPicture(const char* path, const std::optional<engine::Rect>& rect);
    void centreInPanel(KXNode& node) const;

    const engine::Ref<KXButton> m_face;
    const engine::Ref<KXDragNode> m_panel;
    engine::Ref<KXImage> m_picture;
    engine::Ref<KXLabel> m_caption;
    engine::Ref<KXLabel> m_badge;
    KXString m_picturePath;
};
