#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Node.h"

#include <map>

/// The titles over a character: fixed ones, told apart by their tags, and ones that rise and vanish. Every child of
/// the holder counts as a title. Without a holder nothing is shown.
class TitleHelper : public engine::Object {
public:
    /// The tags of rising titles; all others are free for fixed ones.
    static constexpr int kFirstRisingTag = 2001;
    static constexpr int kLastRisingTag = 2050;

    /// Makes the node the holder.
    void blindTitle(engine::Node* holder);

    void addTitle(engine::Node* title, int tag);
    /// Replaces the title with that tag.
    void setTitle(engine::Node* title, int tag);
    void removeTitle(int tag);
    void removeAllTitle();
    /// In design units from the middle of the holder's lower edge. It also holds for later titles with that tag.
    void setTitlePos(int tag, const engine::Point& position);

    /// Ignored while all the rising tags are taken.
    void addMoveTitle(engine::Node* title);
    void cleanup() { unscheduleAll(); }

private:
    void attach(engine::Node& title, int z, int tag);
    /// Fixed titles without a position of their own are stacked upwards, in the order of their tags.
    void ajustTitlePos();
    engine::Point base() const { return {m_holder->getContentSize().width / 2, 0}; }
    void onTimer();

    engine::Ref<engine::Node> m_holder;
    std::map<int, engine::Ref<engine::Node>> m_rising;
    std::map<int, engine::Point> m_positions;
};
