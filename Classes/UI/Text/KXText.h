#pragma once

#include "UI/Text/InputWidget.h"
#include "UI/Text/KXTextAtlas.h"

#include <deque>

namespace KXEngine {

class KXButton;
class KXImage;
class KXTextBox;

extern const KXRuntimeClass classKXText;

/// A flow of coloured runs, images and buttons that wraps at a fixed width. It hangs down from the node's origin.
///
/// A row is as high as the tallest item since the last clear(). A line is what lies between two "\n", however many
/// rows it takes. Image names are looked up as resources; an item that cannot be made is left out.
class KXText : public InputWidget {
public:
    static KXText* text();
    static KXText* textWithWidth(unsigned width);
    static KXText* textWithWidthFont(unsigned width, const char* font, float size);
    /// As wide as the screen.
    bool init() override;
    bool initWithWidth(unsigned width);
    bool initWithWidthFont(unsigned width, const char* font, float size);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXText; }

    void addNormalText(const char* text, const engine::Color& color);
    void addNormalImage(const char* name, float scale = 1);
    void addNormalImage(const char* name, const engine::Rect& rect, float scale = 1);
    /// `data` becomes the button's script content. Clicks go to the parser of the owning box.
    void addImageButton(const char* name, const void* data, unsigned size);
    void addImageButton(const char* name, const engine::Rect& rect, const void* data, unsigned size);
    void addTextButton(const char* text, const engine::Color& color, const void* data, unsigned size);

    int getTextHeight() const;
    unsigned lineCount() const { return static_cast<unsigned>(m_lines.size()); }
    /// The remaining lines move up into its place. The last line is only emptied.
    void removeTopLine();
    /// Empties the owning box's plain text as well.
    void clear();

    /// Of typed characters.
    unsigned getCharCount() const { return m_charCount; }
    unsigned getMaxCharCount() const { return m_maxCharCount; }
    void setMaxCharCount(unsigned count) { m_maxCharCount = count; }

    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    /// The owning box's plain text; null without a box.
    const char* getContentText() override;
    void draw() override;

private:
    friend class KXTextBox;

    struct Line {
        std::vector<engine::Ref<KXTextAtlas>> runs;
        std::vector<engine::Ref<KXNode>> widgets;
        /// Of the finished rows.
        float height = 0;
    };

    bool acceptsTap(const engine::Touch& touch) const override;
    void inputBegan() override;
    void inputEnded() override;

    void setFormat(unsigned width, float fontSize);
    void breakRow();
    /// Wraps if need be, and gives the top left corner of the room taken.
    engine::Point advance(engine::Size size);
    void placeWidget(KXNode& widget, engine::Size size);
    void placeImage(KXImage* image, float scale);
    void placeButton(KXButton& button, const void* data, unsigned size);
    void resetFlow();
    void onButtonClicked(KXButton* button);

    KXTextBox* m_box = nullptr;
    float m_width = 0;
    float m_fontSize = 0;
    engine::Point m_pen;
    float m_rowHeight = 0;
    float m_removedHeight = 0;
    /// Never empty.
    std::deque<Line> m_lines = std::deque<Line>(1);
    unsigned m_charCount = 0;
    unsigned m_maxCharCount = 10000;
};

} // namespace KXEngine
