#pragma once

#include "UI/Controls/KXRadioButton.h"
#include "UI/Core/Delegates.h"

namespace KXEngine {

extern const KXRuntimeClass classKXRadioGroup;

/// A grid of radio buttons of which one is chosen. Measures are design units, and an index out of range is ignored.
/// The grid stands one row above the group's own rectangle.
class KXRadioGroup : public KXNode, public KXRadioButtonDelegate {
public:
    /// Counts come from files and scripts; a larger grid is refused.
    static constexpr int kMaxButtons = 1024;

    ~KXRadioGroup() override;

    static KXRadioGroup* newKXRadioGroup();
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXRadioGroup; }

    /// Adds a button for each cell.
    void setRowAndColumnCount(int rows, int columns);
    void setRowWidthAncColumnHeight(int cellWidth, int cellHeight);
    /// New buttons count as selected until the first choice.
    void addRadioButton(KXRadioButton* button);
    int buttonCount() const { return static_cast<int>(m_buttons.size()); }

    void setDescribe(int index, const char* text, const char* font, float size,
                     const engine::Color& color = engine::Color::white());
    /// One space for an index out of range.
    KXString getDescirbe(int index) const;
    void setRadioBtnPostions(int index, int x, int y);
    void setItemVisible(int index, bool visible);

    /// Reports like a tap.
    void setSelectIndex(int index);
    /// The number of buttons when none is selected.
    int getSelectIndex() const;

    void setDelegate(KXRadioGroupDelegate* delegate) { m_delegate = delegate; }
    KXRadioGroupDelegate* getDelegate() const { return m_delegate; }
    /// Called with (tag, index).
    void luaSetSelectorOnItemSelected(int handler) { m_onSelected.reset(handler); }
    void luaSetSelectorOnItemUnSelected(int handler) { m_onUnselected.reset(handler); }

    void onRadioButtonSelected(KXNode* button) override;
    /// The chosen button cannot be turned off: it is chosen again.
    void onRadioButtonUnSelected(KXNode* button) override;

private:
    KXRadioButton* buttonAt(int index) const;
    int indexOf(const KXNode* button) const;
    void takeGridSize();
    engine::Point cellPosition(int cell) const;

    std::vector<engine::Ref<KXRadioButton>> m_buttons;
    int m_chosen = 0;
    int m_rows = 0;
    int m_columns = 0;
    engine::Size m_cellSize;
    KXRadioGroupDelegate* m_delegate = nullptr;
    engine::LuaHandler m_onSelected;
    engine::LuaHandler m_onUnselected;
};

} // namespace KXEngine
