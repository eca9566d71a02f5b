/*
 * Draws one dot per page of a bound page box, reading the page count and the current index from
 * the box on every draw, so no update call is needed when the box turns or gains pages. Without a
 * box only the base node is drawn.
 */
#include "UI/Scroll/KXPageHint.h"

#include "App/Support/UiScale.h"

using namespace engine;

namespace KXEngine {
namespace {

/// Between the dots of a row, in design units.
constexpr float kGap = 5;

} // namespace

const KXRuntimeClass classKXPageHint{"KXPageHint", sizeof(KXPageHint), &classKXNode};

KXPageHint* KXPageHint::hintWithType(EnumPageHintType type)
{
    return makeWidget<KXPageHint>([&](KXPageHint& hint) { return hint.initWithType(type); });
}

bool KXPageHint::initWithType(EnumPageHintType type)
{
    if (!init())
        return false;
    m_horizontal = type == EnumPgaeHintTypeHorizontal;
    m_currentDot = Picture::fromResource("kernal/page-current.png");
    m_otherDot = Picture::fromResource("kernal/page-other.png");
    return m_currentDot && m_otherDot;
}

// Gives the lower left corner of a dot. In a row with dots 10 wide and a scaled gap of 5, three
// pages make 3 * 15 - 5 = 40, so the dots start 20 left of the centre, then 5 left, then 10 right.
Point KXPageHint::dotOrigin(int page, int pageCount, bool isCurrent) const
{
    const Point centre = getContentSize().center();
    const Size dot = m_otherDot.size();
    if (m_horizontal) {
        const float gap = kGap * uiScale().x;
        const float rowWidth = pageCount * (dot.width + gap) - gap;
        return centre + Point(page * (dot.width + gap) - rowWidth / 2, -dot.height / 2);
    }
    // Page 0 is the highest, and each following dot stands two dot heights lower.
    const Point origin = centre + Point(-dot.width / 2, (pageCount - 0.5f - 2 * page) * dot.height);
    // The two images may differ in size, so the current dot is shifted until its centre matches
    // that of an ordinary dot.
    return isCurrent ? origin - (m_currentDot.size().center() - dot.center()) : origin;
}

void KXPageHint::draw()
{
    KXNode::draw();
    if (!m_box)
        return;
    const int pageCount = m_box->getPageCount();
    const int current = m_box->getPageIndex();
    for (int page = 0; page < pageCount; ++page)
        (page == current ? m_currentDot : m_otherDot).draw(dotOrigin(page, pageCount, page == current));
}

} // namespace KXEngine
