/*
 * Builds single-coloured widgets and measures where they end up on screen. Tests place a block or
 * button, let the engine draw it, then compare the rectangle that extentOf() finds with the
 * expected one through IsNearRect, or read the clicks that button() has recorded.
 */
#pragma once

#include "Support/UiTest.h"
#include "UI/Widgets/KXButton.h"

/// Plainly coloured widgets, whose pixels and touches are easy to check.
class ToolkitTest : public UiTest {
public:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kBlue{0, 0, 255};

    template <class Widget = KXNode> static Widget* block(engine::Size size, engine::Color color = {})
    {
        auto* widget = makeWidget<Widget>();
        widget->setContentSize(size);
        widget->setBackgroundColor(color);
        return widget;
    }

    /// Its clicks are noted as "click(tag,name)".
    KXButton* button(int tag, engine::Point at = {}, engine::Size size = {100, 100})
    {
        auto* made = block<KXButton>(size, kRed);
        made->setTag(tag);
        made->setPosition(at);
        made->luaSetSelectorOnClicked(recordingHandler("click"));
        return made;
    }

    /// The smallest rectangle, in world points, around everything drawn in exactly that colour.
    engine::Rect extentOf(engine::Color color)
    {
        const engine::Image shot = screenshot();
        std::optional<engine::Rect> pixels;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.at(x, y) != color)
                    continue;
                // Image rows count down from the top while the surface's y grows upwards, so in a
                // shot 600 pixels high row 0 becomes y 599.
                const engine::Rect pixel(x, shot.height - 1 - y, 1, 1);
                pixels = pixels ? pixels->united(pixel) : pixel;
            }
        }
        // The pixels are in surface units, so the inverse view transform brings them back to
        // points. A colour that is nowhere on screen gives an empty rectangle.
        return pixels ? engine::director().view().designToSurface().inverted().apply(*pixels) : engine::Rect();
    }
};

// Compares the four edges one by one, so with a slack of 1.5 a left edge expected at 216 may lie
// between 214.5 and 217.5.
MATCHER_P2(IsNearRect, expected, slack, "")
{
    *result_listener << "x " << arg.minX() << ".." << arg.maxX() << ", y " << arg.minY() << ".." << arg.maxY();
    return std::abs(arg.minX() - expected.minX()) <= slack && std::abs(arg.maxX() - expected.maxX()) <= slack &&
           std::abs(arg.minY() - expected.minY()) <= slack && std::abs(arg.maxY() - expected.maxY()) <= slack;
}
