/*
 * Builds a stack of pages with one button tab per page, and keeps the tabs' look and the pages'
 * visibility in step with the selected index. addPage() pairs each page with a tab whose tag
 * encodes its index; a tap on the tab comes back through that tag to selectPageWithIndex(), which
 * reskins the tabs, swaps the visible page and then tells the delegate and the Lua handler. The
 * tab style follows from the type, so initWithType() has to run before pages are added.
 */
#include "UI/Scroll/KXMultiPage.h"

#include "App/Support/KXAnimationHelp.h"
#include "App/Support/UiScale.h"

#include <cmath>

using namespace engine;

namespace KXEngine {
namespace {

struct TabStyle {
    const char* selectedImage;
    const char* otherImage;
    /// In design units. Without a left edge the tabs are centred.
    std::optional<float> left;
    // Distance from the top of the widget down to the top of the tabs, in design units.
    float belowTop;
    // Stretches only the height of a tab's touch area, not its picture.
    float touchScaleY;
};

constexpr TabStyle kLargeTabs{"kernal/multi-page-large-current.png", "kernal/multi-page-large-other.png", 145, 6, 1};
constexpr TabStyle kButtonTabs{"kernal/ButtonSelect.png", "kernal/ButtonNormal.png", std::nullopt, 8, 1.5f};
constexpr int kSelectedTabZ = 10;

const TabStyle& styleOf(bool large)
{
    return large ? kLargeTabs : kButtonTabs;
}

} // namespace

// The runtime record names KXNode as the parent class, and getRuntimeClass() hands it out.
const KXRuntimeClass classKXMultiPage{"KXMultiPage", sizeof(KXMultiPage), &classKXNode};

KXMultiPage::~KXMultiPage()
{
    for (const Page& page : m_pages)
        page.content->cleanup();
}

// The initialiser runs inside makeWidget(), so its false result reaches the helper that creates
// the widget.
KXMultiPage* KXMultiPage::pageWithType(EnumMultiPageType type)
{
    return makeWidget<KXMultiPage>([&](KXMultiPage& pages) { return pages.initWithType(type); });
}

bool KXMultiPage::initWithType(EnumMultiPageType type)
{
    if (!init())
        return false;
    m_largeTabs = type == EnumMultiPageTypeLarge;
    return true;
}

// Tabs hang from the top edge and may be centred, so a new size moves them.
void KXMultiPage::setContentSize(const Size& size)
{
    KXNode::setContentSize(size);
    layOutTabs();
}

void KXMultiPage::addPage(KXNode* page)
{
    if (!page || page->getParent() || page == this)
        return;
    // A page that already has a parent was turned away above, since a node can sit under only one
    // parent.
    addChild(page);
    if (m_pages.empty())
        markSeen(0, true);
    else
        page->setVisible(false);

    auto* tab = makeWidget<KXButton>();
    tab->setSelectorOnButtonClicked(this, &KXMultiPage::onPageSelected);
    tab->setTouchRectScale(1, styleOf(m_largeTabs).touchScaleY);
    // The tag is taken before the push, so it holds the new page's index: the third tab gets 10086
    // + 2 = 10088.
    addChild(tab, 0, kFirstTabTag + static_cast<int>(m_pages.size()));
    m_pages.push_back({page, tab});
    skinTabs();
    layOutTabs();
}

void KXMultiPage::setTitleAtPage(const char* text, const char* font, float size, unsigned index)
{
    if (KXButton* tab = getTabWithIndex(index))
        tab->setTitle(text, font, size);
}

void KXMultiPage::setTitleAtPage(const char* imagePath, unsigned index)
{
    if (KXButton* tab = getTabWithIndex(index))
        tab->setTitle(imagePath);
}

void KXMultiPage::setTitleAtPage(const char* imagePath, const Rect& rect, unsigned index)
{
    if (KXButton* tab = getTabWithIndex(index))
        tab->setTitle(imagePath, rect);
}

KXNode* KXMultiPage::getPageWithIndex(unsigned index) const
{
    return index < m_pages.size() ? m_pages[index].content.get() : nullptr;
}

KXButton* KXMultiPage::getTabWithIndex(unsigned index) const
{
    return index < m_pages.size() ? m_pages[index].tab.get() : nullptr;
}

// Searches in the order of adding, so the first page wins when tags repeat.
KXNode* KXMultiPage::getPageWithTag(int tag) const
{
    for (const Page& page : m_pages) {
        if (page.content->getTag() == tag)
            return page.content;
    }
    return nullptr;
}

// Reverses the numbering of addPage(): tag 10088 gives index 2. A tag below kFirstTabTag would
// wrap to a huge unsigned number, which selectPageWithIndex() rejects.
void KXMultiPage::onPageSelected(KXButton* tab)
{
    selectPageWithIndex(static_cast<unsigned>(tab->getTag()) - kFirstTabTag);
}

// Choosing the page that is already shown runs the handlers again, as there is no check for a
// change.
void KXMultiPage::selectPageWithIndex(unsigned index)
{
    if (index >= m_pages.size())
        return;
    m_selected = index;
    skinTabs();
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i].content->setVisible(i == index);

    // A handler may drop the last outside reference to this widget, and members are still used
    // after the calls.
    const Ref<KXMultiPage> keepAlive(this);
    if (m_delegate)
        m_delegate->onPageSelected(this, static_cast<int>(index));
    m_onPageSelected.call(getTag(), index);
    markSeen(index, true);
}

// The bound matters because std::bitset does not check operator[]. For later pages the flag is
// dropped, so isPageFirstTimeSelected() stays true.
void KXMultiPage::markSeen(unsigned index, bool seen)
{
    if (index < m_seen.size())
        m_seen[index] = seen;
}

void KXMultiPage::skinTabs()
{
    const TabStyle& style = styleOf(m_largeTabs);
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        KXButton& tab = *m_pages[i].tab;
        // Without a path for the image the tab keeps the background it had.
        if (const char* image = uiResourcePath(i == m_selected ? style.selectedImage : style.otherImage))
            tab.setBackgroundImage(image);
        // The selected tab is lifted in front of its neighbours, which stay at 0.
        tab.setZOrder(i == m_selected ? kSelectedTabZ : 0);
    }
}

void KXMultiPage::layOutTabs()
{
    const TabStyle& style = styleOf(m_largeTabs);
    // The unselected image alone sets the tab width for the whole row.
    const Picture image = m_pages.empty() ? Picture() : Picture::fromResource(style.otherImage);
    if (!image)
        return;

    const Size& size = getContentSize();
    const float tabWidth = image.size().width;
    // Whole numbers keep the tabs off fractional positions. Three centred tabs of width 100.5 in a
    // width of 600 start at trunc(149.25) = 149 and follow at 249 and 349.
    float x = std::trunc(style.left ? *style.left * uiScale().x : (size.width - tabWidth * m_pages.size()) / 2);
    for (const Page& page : m_pages) {
        page.tab->setAnchorPoint({0, 1});
        page.tab->setPosition(x, size.height - style.belowTop * uiScale().y);
        x += std::trunc(tabWidth);
    }
}

} // namespace KXEngine
