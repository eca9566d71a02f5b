#pragma once

#include "UI/Scroll/KXPageScrollBox.h"
#include "UI/Scroll/KXTable.h"

namespace KXEngine {

extern const KXRuntimeClass classKXTableBox;

/// Tables side by side, one to a page. The box gives each table its index as its tag.
class KXTableBox : public KXPageScrollBox {
public:
    static KXTableBox* boxWithWidthHeight(unsigned width, unsigned height);
    bool initWithWidthHeight(unsigned width, unsigned height) override;
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXTableBox; }

    /// Takes any node as a page: a layout's root is no table, though the layout may be one.
    void addTable(KXNode* table);
    /// Null when the child with that tag is missing or is no table.
    KXTable* getTableByIndex(unsigned index);
    void removeTable(KXTable* table);
    void removeTableByIndex(unsigned index);
    void removeAllTables() { removeAllChildrenWithCleanup(true); }

private:
    void fitExtent();
};

} // namespace KXEngine
