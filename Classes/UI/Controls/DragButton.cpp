/*
 * Builds a slot from two layers of one size: a button face with background and title, and over it
 * a draggable panel that carries a picture, a caption or a node. The hset methods change the face
 * and then fit the whole slot to it. What goes onto the panel is centred by the panel's size at
 * that moment, so the face is best set up first. The count badge hangs on the slot itself, outside
 * the panel.
 */
#include "UI/Controls/DragButton.h"

#include "App/Support/UiScale.h"

using namespace engine;

namespace {

// Picture and caption are ordered among the panel's children, the badge among the slot's own.
constexpr int kPictureZ = 100;
constexpr int kCaptionZ = 1024;
constexpr int kBadgeZ = 1025;
constexpr int kCaptionFontSize = 9;
constexpr int kBadgeFontSize = 8;

/// A panel eats the touches that begin on it, so this one shows them to the face beneath it first.
class SlotPanel : public KXDragNode {
public:
    explicit SlotPanel(KXButton* face) : m_face(face) {}

    void touchesBegan(TouchSet& touches) override
    {
        // The panel calls the face directly, so it tests here whether the face is enabled and
        // running.
        if (m_face->isTouchEnabled() && m_face->isRunning())
            m_face->touchesBegan(touches);
        KXDragNode::touchesBegan(touches);
    }

private:
    const Ref<KXButton> m_face;
};

} // namespace

// The panel's initialiser reads m_face, so m_face must be declared before m_panel in the class.
DragButton::DragButton() : m_face(KXButton::button()), m_panel(makeRef<SlotPanel>(m_face)) {}

DragButton* DragButton::newDragButton()
{
    return makeWidget<DragButton>();
}

bool DragButton::init()
{
    if (!KXNode::init() || !m_panel->init())
        return false;
    m_face->setContentSize({});
    addChild(m_face, 0, kFaceTag);
    m_panel->setDragEnabled(true);
    addChild(m_panel);
    return true;
}

void DragButton::setTag(int tag)
{
    // The panel carries the slot's tag as well, so code that is handed only the panel can still
    // tell which slot it belongs to.
    m_panel->setTag(tag);
    KXNode::setTag(tag);
}

void DragButton::setContentSize(const Size& size)
{
    KXNode::setContentSize(size);
    m_face->setContentSize(size);
    m_panel->setContentSize(size);
    m_panel->setAnchorPoint({0.5f, 0.5f});
    m_panel->setPosition(size.center());
}

void DragButton::setDragNodeSize()
{
    m_face->setPosition({0, 0});
    // The copy keeps the argument independent of the face, whose size setContentSize overwrites.
    setContentSize(Size(m_face->getContentSize()));
}

void DragButton::hsetBackgroundImage(const char* path)
{
    m_face->setBackgroundImage(path);
    setDragNodeSize();
}

void DragButton::hsetBackgroundImage(const char* path, const Rect& rect)
{
    m_face->setBackgroundImage(path, setRealRect(rect));
    setDragNodeSize();
}

void DragButton::hsetSelectedImage(const char* path)
{
    m_face->setSelectedImage(path);
    setDragNodeSize();
}

void DragButton::hsetSelectedImage(const char* path, const Rect& rect)
{
    m_face->setSelectedImage(path, setRealRect(rect));
    setDragNodeSize();
}

void DragButton::hsetTitle(const char* path)
{
    m_face->setTitle(path);
    setDragNodeSize();
}

void DragButton::hsetTitle(const char* path, const Rect& rect)
{
    m_face->setTitle(path, rect);
    setDragNodeSize();
}

void DragButton::hsetTitle(const char* text, const char* font, float size, const Color& color)
{
    m_face->setTitle(text, font, size, color);
    setDragNodeSize();
}

void DragButton::setDragImg(const char* path)
{
    showPicture(path, std::nullopt);
}

void DragButton::setDragImg(const char* path, const Rect& designRect)
{
    showPicture(path, setRealRect(designRect));
}

void DragButton::showPicture(const char* path, const std::optional<Rect>& rect)
{
    // One image widget is made on first use and then given new files, so pictures do not pile up
    // on the panel.
    if (!m_picture) {
        m_picture = rect ? KXImage::imageWithFile(path, *rect) : KXImage::imageWithFile(path);
        m_panel->addChild(m_picture, kPictureZ, kPictureTag);
    } else if (rect) {
        m_picture->setImage(path, *rect);
    } else {
        m_picture->setImage(path);
    }
    if (m_picture)
        centreInPanel(*m_picture);
    m_picturePath = path;
}

void DragButton::centreInPanel(KXNode& node) const
{
    node.setAnchorPoint({0.5f, 0.5f});
    node.setPosition(m_panel->getContentSize().center());
}

void DragButton::setDragImgIsVisible(bool visible)
{
    if (m_picture)
        m_picture->setVisible(visible);
}

void DragButton::setDragNode(KXNode* node)
{
    // The earlier node goes first, so a null node just empties the place. The picture has a tag of
    // its own and stays.
    m_panel->removeChildByTag(kCarriedNodeTag);
    if (!node)
        return;
    centreInPanel(*node);
    m_panel->addChild(node, kPictureZ, kCarriedNodeTag);
}

void DragButton::setDragNodeIsVisible(bool visible)
{
    m_panel->setVisible(visible);
    // Dragging is switched along with visibility, so that a hidden panel cannot be dragged.
    m_panel->setDragEnabled(visible);
}

void DragButton::removeDragNodeChild()
{
    m_panel->removeAllChildrenWithCleanup();
    // With these references dropped, the next picture or caption is created and added anew;
    // otherwise the setters would change nodes that are no longer on the panel. The badge is not a
    // child of the panel and stays.
    m_picture.reset();
    m_caption.reset();
}

void DragButton::setText(const char* text)
{
    if (!text)
        return;
    if (!m_caption) {
        m_caption = KXLabel::labelWithStringFont(text, kGameFont, gFontSizeMake(kCaptionFontSize));
        m_panel->addChild(m_caption, kCaptionZ);
    }
    m_caption->setText(text);
    centreInPanel(*m_caption);
}

void DragButton::setCount(int count)
{
    // The badge is made only for the first count above 1. A later count of 1 or less hides it but
    // keeps it for reuse.
    if (!m_badge && count > 1) {
        m_badge = KXLabel::labelWithStringFont("", kGameFont, gFontSizeMake(kBadgeFontSize));
        m_badge->setAnchorPoint({1, 0});
        addChild(m_badge, kBadgeZ);
    }
    if (!m_badge)
        return;
    m_badge->setText(KXString(count).getData());
    // With its anchor at the lower right corner, the badge ends 2 units inside the slot's right
    // edge however long the number is.
    setNodePostion(m_badge, {getNodeContentSize(this).width - 2, 2});
    m_badge->setVisible(count > 1);
}
