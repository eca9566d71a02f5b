#pragma once

#include "KX/KXString.h"
#include "UI/Core/Delegates.h"
#include "UI/Text/Markup.h"

namespace KXEngine {
class KXText;
}

/// Shows markup in text flows and panels, and acts on the clicks of its links. Null arguments are ignored.
class TextParser : public KXTextParserDelegate {
public:
    static TextParser* getSingleton();
    /// The parser has no state to drop, and text boxes that point to it stay good.
    static void purgeSingleton() {}

    /// The language texts that the scanner needs.
    static markup::Words words();

    /// Appends one line's worth of markup.
    void Parser(KXText* text, const char* line);
    void addLine(KXText* text, const char* line);
    /// With "_" in the markup, every piece starts a new line, the first one too.
    void addContent(KXTextBox* box, const char* content);

    void setText(KXTextBox* box, const char* content) override;
    void addText(KXTextBox* box, const char* content) override { addContent(box, content); }
    /// Does not split at "_".
    void addLine(KXTextBox* box, const char* line) override;
    void onScriptButtonClicked(KXButton* button) override;

    /// Lays the markup out as one row of labels and buttons, and sizes the panel to it.
    void ParserForNode(KXDragNode* node, const char* line, int fontSize = 12);

    /// The text up to the end of its first colour mark, and the text after that; empty without a mark.
    KXString beforeSpecificSymbol(const char* text);
    KXString afterSpecificSymbol(const char* text);

private:
    /// The items of a line, with each speaker's place in the chat filled in.
    static std::vector<markup::Item> scan(const char* line);
    static int chatLineIndexOf(const char* line);
};
