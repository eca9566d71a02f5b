/*
 * Lays out radio buttons in a grid and keeps one of them chosen. The group is the delegate of its
 * buttons: a selection, by touch or by index, arrives through the button's onSelect, after which
 * the group swaps the images, deselects the others and tells its own delegate and the Lua
 * handlers. Buttons are addressed by their place in the list, which runs along the rows from the
 * top.
 */
#include "UI/Controls/KXRadioGroup.h"

#include "App/Support/UiScale.h"

#include <algorithm>

using namespace engine;

namespace KXEngine {
namespace {

constexpr Size kDefaultCellSize{50, 30};
constexpr int kButtonZ = 100;

} // namespace

const KXRuntimeClass classKXRadioGroup{"KXRadioGroup", sizeof(KXRadioGroup), &classKXNode};

KXRadioGroup::~KXRadioGroup()
{
    // Buttons hold a plain pointer to the group and can outlive it if others keep references to
    // them.
    for (KXRadioButton* button : m_buttons)
        button->setDelegate(nullptr);
}

KXRadioGroup* KXRadioGroup::newKXRadioGroup()
{
    return makeWidget<KXRadioGroup>();
}

void KXRadioGroup::setRowAndColumnCount(int rows, int columns)
{
    // The product is taken in 64 bits, so that large counts can't overflow and slip under the
    // limit.
    if (rows < 0 || columns < 0 || std::int64_t{rows} * columns > kMaxButtons)
        return;
    m_rows = rows;
    m_columns = columns;
    if (m_cellSize.width == 0)
        m_cellSize.width = kDefaultCellSize.width;
    if (m_cellSize.height == 0)
        m_cellSize.height = kDefaultCellSize.height;
    takeGridSize();

    for (int cell = 0; cell < rows * columns; ++cell) {
        KXRadioButton* button = KXRadioButton::newKXRadioButton();
        setNodeContentSize(button, m_cellSize);
        setNodePostion(button, cellPosition(cell));
        addRadioButton(button);
    }
}

void KXRadioGroup::setRowWidthAncColumnHeight(int cellWidth, int cellHeight)
{
    m_cellSize = {cellWidth, cellHeight};
    takeGridSize();
    for (int cell = 0; cell < m_rows * m_columns; ++cell)
        setNodePostion(buttonAt(cell), cellPosition(cell));
}

void KXRadioGroup::takeGridSize()
{
    setContentSize({m_columns * m_cellSize.width, m_rows * m_cellSize.height});
}

Point KXRadioGroup::cellPosition(int cell) const
{
    // With 2 rows, 3 columns and cells of 50 x 30, cell 4 lies in column 1 of row 1, at (50, 30),
    // and cell 0 at (0, 60). Zero columns would divide by zero, but then the loops have no cells
    // to place.
    return {cell % m_columns * m_cellSize.width, (m_rows - cell / m_columns) * m_cellSize.height};
}

void KXRadioGroup::addRadioButton(KXRadioButton* button)
{
    if (!button)
        return;
    button->setDelegate(this);
    button->setSelect(true);
    addChild(button, kButtonZ);
    m_buttons.emplace_back(button);
}

KXRadioButton* KXRadioGroup::buttonAt(int index) const
{
    return index >= 0 && index < std::ssize(m_buttons) ? m_buttons[index].get() : nullptr;
}

// An unknown button gives the number of buttons, which buttonAt turns into null.
int KXRadioGroup::indexOf(const KXNode* button) const
{
    return static_cast<int>(std::ranges::find(m_buttons, button, &Ref<KXRadioButton>::get) - m_buttons.begin());
}

void KXRadioGroup::setDescribe(int index, const char* text, const char* font, float size, const Color& color)
{
    if (KXRadioButton* button = buttonAt(index))
        button->setDescribe(text, font, size, color);
}

KXString KXRadioGroup::getDescirbe(int index) const
{
    const KXRadioButton* button = buttonAt(index);
    return button ? button->getDescribe() : KXString(" ");
}

void KXRadioGroup::setRadioBtnPostions(int index, int x, int y)
{
    setNodePostion(buttonAt(index), {x, y});
}

void KXRadioGroup::setItemVisible(int index, bool visible)
{
    if (KXRadioButton* button = buttonAt(index))
        button->setVisible(visible);
}

// Goes through onSelect, so listeners hear of it as they do of a touch. An index out of range is
// ignored.
void KXRadioGroup::setSelectIndex(int index)
{
    if (KXRadioButton* button = buttonAt(index))
        button->onSelect(true);
}

// Gives the number of buttons when none is selected.
int KXRadioGroup::getSelectIndex() const
{
    const auto selected = std::ranges::find_if(m_buttons, [](const auto& button) { return button->isSelect(); });
    return static_cast<int>(selected - m_buttons.begin());
}

void KXRadioGroup::onRadioButtonSelected(KXNode* reporter)
{
    const int chosen = indexOf(reporter);
    if (!buttonAt(chosen))
        return;
    // Stored before anyone is told, since a listener may choose again.
    const int previous = std::exchange(m_chosen, chosen);

    // A button's background is drawn last, so the chosen one gets the mark as its background.
    m_buttons[previous]->setImages(ToggleWidget::kOffImage, ToggleWidget::kOnImage);
    // This must follow the change to the previous button: when the same one is chosen again, the
    // later call leaves it with the mark.
    m_buttons[chosen]->setImages(ToggleWidget::kOnImage, ToggleWidget::kOffImage);
    for (KXRadioButton* button : m_buttons)
        button->setSelect(button == reporter);

    const Ref<KXRadioGroup> keepAlive(this);
    if (m_delegate)
        m_delegate->onRadioGroupItemUnSelected(this, previous);
    // Tested again because the first call may have changed the delegate.
    if (m_delegate)
        m_delegate->onRadioGroupItemSelected(this, chosen);
    m_onUnselected.call(getTag(), previous);
    m_onSelected.call(getTag(), chosen);
}

// Choosing the button again keeps the group from ending up with no choice. Listeners then hear
// both reports with the same index.
void KXRadioGroup::onRadioButtonUnSelected(KXNode* button)
{
    setSelectIndex(indexOf(button));
}

} // namespace KXEngine
