/*
 * Hangs title nodes on a holder and keeps them in place. Adding, replacing, removing or
 * positioning a fixed title ends in ajustTitlePos, which lays out the holder's children afresh.
 * Rising titles are left out of that layout: m_rising lists them by tag, and a timer moves them
 * until their climb is over.
 */
#include "Social/TitleHelper.h"

#include "App/Support/UiScale.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kRiseInterval = 0.1f;
constexpr float kRiseStep = 10;
constexpr float kRiseHeight = 50;
constexpr int kRisingZ = 1;

} // namespace

void TitleHelper::blindTitle(Node* holder)
{
    m_holder = holder;
}

void TitleHelper::attach(Node& title, int z, int tag)
{
    title.setAnchorPoint({0.5f, 0.5f});
    title.setPosition(base());
    m_holder->addChild(&title, z, tag);
}

// A title already there with the same tag stays; setTitle is the one that replaces it.
void TitleHelper::addTitle(Node* title, int tag)
{
    if (!m_holder || !title)
        return;
    attach(*title, title->getZOrder(), tag);
    ajustTitlePos();
}

void TitleHelper::setTitle(Node* title, int tag)
{
    if (!m_holder || !title)
        return;
    m_holder->removeChildByTag(tag);
    attach(*title, tag, tag);
    ajustTitlePos();
}

void TitleHelper::removeTitle(int tag)
{
    if (m_holder)
        m_holder->removeChildByTag(tag);
    m_rising.erase(tag);
    ajustTitlePos();
}

void TitleHelper::removeAllTitle()
{
    if (m_holder)
        m_holder->removeAllChildrenWithCleanup();
    m_rising.clear();
}

void TitleHelper::setTitlePos(int tag, const Point& position)
{
    m_positions[tag] = position;
    ajustTitlePos();
}

void TitleHelper::ajustTitlePos()
{
    if (!m_holder)
        return;
    // Sorting a copy leaves the holder's own list of children alone, and titles with equal tags
    // keep their order in it.
    std::vector<Ref<Node>> titles = m_holder->children();
    std::ranges::stable_sort(titles, {}, [](const Ref<Node>& title) { return title->getTag(); });

    Point nextInStack = base();
    for (const Ref<Node>& title : titles) {
        if (m_rising.contains(title->getTag()))
            continue;
        // A title with a stored position takes no room in the stack. Without one, titles of
        // heights 20 and 30 go to y 0 and y 20.
        if (const auto stored = m_positions.find(title->getTag()); stored != m_positions.end()) {
            title->setPosition(base() + stored->second * uiScale().x);
        } else {
            title->setPosition(nextInStack);
            nextInStack.y += title->getContentSize().height;
        }
    }
}

void TitleHelper::addMoveTitle(Node* title)
{
    int tag = kFirstRisingTag;
    while (m_rising.contains(tag))
        ++tag;
    if (!m_holder || !title || tag > kLastRisingTag)
        return;
    attach(*title, kRisingZ, tag);
    m_rising[tag] = title;
    schedule(&TitleHelper::onTimer, kRiseInterval);
}

void TitleHelper::onTimer()
{
    for (auto entry = m_rising.begin(); entry != m_rising.end();) {
        Node& title = *entry->second;
        // From y 0 a title reaches 50 in five ticks, and the sixth removes it, after about 0.6
        // seconds.
        if (title.getPositionY() < kRiseHeight) {
            title.setPositionY(title.getPositionY() + kRiseStep);
            ++entry;
        } else {
            // The map's reference keeps the node alive until the erase.
            title.removeFromParentAndCleanup();
            entry = m_rising.erase(entry);
        }
    }
    if (m_rising.empty())
        unschedule(&TitleHelper::onTimer);
}
