/*
 * Carries the key that KXSortArray reads afresh on each walk, so a change needs no notice; the tag
 * doesn't affect order.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "KX/KXEngine.h"

namespace KXEngine {

/// What a KXSortArray holds.
class KXSortObject : public engine::Object {
public:
    int getSortKey() const { return m_sortKey; }
    void setSortKey(int key) { m_sortKey = key; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    int m_sortKey = 0;
    int m_tag = 0;
};

} // namespace KXEngine
