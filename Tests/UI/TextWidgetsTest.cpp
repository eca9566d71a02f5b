/*
 * Exercises text boxes, edits, the typewriter display and parsed rows by feeding them marked-up
 * strings, taps and keystrokes, then reading back text, geometry, events or the bytes a peer
 * receives. In these strings a star with a digit sets a colour, an underscore starts a new line,
 * and @(...) or #(...) embeds a link or mark. The fixture shows a box or an already tapped edit,
 * and its recording handlers feed takeCalls(), which returns the events in order as one string.
 */
#include "ToolkitTest.h"

#include "Engine/Shell/Shell.h"
#include "Net/CommandId.h"
#include "ScriptSupport/ScriptEventListener.h"
#include "Support/ChannelPeer.h"
#include "UI/Text/KXEdit.h"
#include "UI/Text/ParsedNode.h"
#include "UI/Text/TextParser.h"
#include "UI/Text/VerbatimDisplay.h"
#include "UI/Widgets/KXActivityIndicator.h"

using namespace engine;

namespace {

struct TextWidgets : ToolkitTest {
    /// 200 x 200 at (100, 100), with glyphs 40 wide.
    KXTextBox* box()
    {
        // At 40 units a glyph, five fill the width of 200 exactly and a sixth has to wrap.
        KXTextBox* made = KXTextBox::boxWithWidthHeightFont(200, 200, "", 40);
        made->setTag(9);
        made->setParserDelegate(TextParser::getSingleton());
        return show(made, {100, 100});
    }

    /// An edit that has been tapped. Its events are noted.
    KXEdit* edit(int tag = 9, Point at = {100, 100})
    {
        KXEdit* made = block<KXEdit>({200, 50});
        made->setTag(tag);
        made->luaSetSelectorOnBeginInput(recordingHandler("begin"));
        made->luaSetSelectorOnEndInput(recordingHandler("end"));
        tap(show(made, at));
        return made;
    }
};

TEST_F(TextWidgets, TextWrapsBetweenGlyphs)
{
    KXTextBox* text = box();
    text->setText("*2田田田田田");
    const int row = text->getTextControl()->getTextHeight();
    EXPECT_THAT(extentOf(kRed), IsNearRect(Rect(100, 300 - row, 200, row), 12));

    text->addText("田");
    EXPECT_EQ(text->getTextControl()->getTextHeight(), 2 * row);
    EXPECT_EQ(text->getLineCount(), 1u);
    text->setText("a_b_c_d_e_f");
    // The underscores split this into six pieces, yet 7 is expected, so the count can't be read as
    // the number of lines in the last text.
    EXPECT_EQ(text->getLineCount(), 7u);
    const float grown = text->getContentSize().height;
    EXPECT_GT(grown, 200);
    // The content height grows with the text and doesn't shrink again when a shorter one is set.
    text->setText("a");
    EXPECT_EQ(text->getContentSize().height, grown);
}

TEST_F(TextWidgets, LinesMoveUpWhenTheTopOneGoesAndClearUndoesThat)
{
    KXTextBox* text = box();
    text->setText("*2田");
    const Rect firstRow = extentOf(kRed);

    text->setText("*0one");
    text->addLine("*2田");
    text->removeTopLine();
    EXPECT_STREQ(text->getText(), "*2田");
    EXPECT_THAT(extentOf(kRed), IsNearRect(firstRow, 1));

    text->setText(text->getText());
    EXPECT_THAT(extentOf(kRed), IsNearRect(firstRow, 1));
    text->removeTopLine();
    EXPECT_EQ(text->getLineCount(), 1u);
    EXPECT_EQ(text->getTextControl()->getTextHeight(), 0);
    EXPECT_TRUE(extentOf(kRed).isEmpty());
}

using TextWidgetsThreaded = TextWidgets;

TEST_F(TextWidgetsThreaded, AClickOnALinkSendsItsCommand)
{
    ChannelPeer server(*this);
    box()->setText("*3@(1146000,1,1,0)田*3@(1145123,7,264,9)田");
    step(3);
    tap({110, 280});
    tap({160, 280});
    // The first two bytes are the frame's length, 12, low byte first. 1145123 is split into 1145
    // (0x0479) and 123 (0x7b); then come 7 in four bytes and 264 and 9 in one byte each, so 264 is
    // cut to 8. The length is passed explicitly because the literal contains zero bytes.
    const std::string_view expected("\x0c\0\x79\x04"
                                    "\x7b\0"
                                    "\x07\0\0\0"
                                    "\x08\x09",
                                    12);
    EXPECT_EQ(server.next(), expected);
}

TEST_F(TextWidgetsThreaded, LinksAskForWhatTheyStandFor)
{
    ChannelPeer server(*this);
    // Some of a link's numbers stay out of the frame: the first case drops its final 2, and the
    // third sends 48 and 8 but not the 7.
    const std::pair<const char*, std::string> cases[] = {
        {"@(1145001,7,8,2)田", ChannelPeer::frame(CommandId::Partner, std::uint8_t{15}, 7, 8)},
        {"@(3,7,8)田", ChannelPeer::frame(CommandId::Achievement, std::uint16_t{7}, 8)},
        {"@(4,7,8)田", ChannelPeer::frame(CommandId::Title, std::uint16_t{48}, 8)},
        {"#(5,1145001,7)", ChannelPeer::frame(CommandId::Look, std::uint8_t{15}, 7)},
    };
    KXTextBox* text = box();
    for (const auto& [link, request] : cases) {
        KXActivityIndicator::getSingleton()->close();
        text->setText(link);
        step(3);
        tap({110, 280});
        EXPECT_EQ(server.next(), request) << link;
    }
}

TEST_F(TextWidgetsThreaded, TheButtonsOfARowOpenTheTitlesOrAskForOne)
{
    ChannelPeer server(*this);
    runLua("showPlayerTitleWnd = recorder('titles')");
    ParsedNode* rows = show(ParsedNode::getParsedNode("Captain#(0,0)_Ace#(31,1)", 0), {100, 100});
    tap(rows->getChildByTag(0)->getChildByTag(ScriptEventListener::kOwnTitles));
    EXPECT_EQ(takeCalls(), "titles()");
    tap(rows->getChildByTag(1)->getChildByTag(ScriptEventListener::kTitleDetails));
    EXPECT_EQ(server.next(), ChannelPeer::frame(CommandId::Title, std::uint16_t{48}, 31));
}

TEST_F(TextWidgets, AnEditHoldsTheInputUntilItsMinimum)
{
    KXEdit* name = edit();
    name->setMinCharCount(4);
    type("abc");
    type("\n");
    // Three characters are below the minimum of 4, so neither the newline nor this tap on another
    // edit takes the input away.
    const KXEdit* other = edit(10, {100, 300});
    EXPECT_TRUE(name->getIsInputing());
    EXPECT_FALSE(other->getIsInputing());
    type("d");
    type("\n");
    EXPECT_EQ(takeCalls(), "begin(9) end(9)");
    EXPECT_STREQ(name->getContentText(), "abcd");
    EXPECT_EQ(TextInputDelegate::attached(), nullptr);
}

TEST_F(TextWidgets, AnEditThatIsGoneOrIdleNeverLocksTheInput)
{
    KXEdit* gone = edit(1);
    gone->setMinCharCount(4);
    type("a");
    gone->removeFromParentAndCleanup(true);
    step();

    // This edit was never tapped, so it mustn't block the next one although its text is under the
    // minimum.
    KXEdit* idle = show(block<KXEdit>({10, 10}), {});
    idle->setMinCharCount(4);
    idle->insertText("a", 1);
    EXPECT_TRUE(edit(2)->getIsInputing());
}

TEST_F(TextWidgets, AnEditCountsCharactersAndTrustsNoLength)
{
    KXEdit* field = edit();
    field->setMaxCharCount(3);
    field->luaSetSelectorOndeleteText(recordingHandler("delete"));
    // The claimed 1000 bytes exceed the string's four, while a null text and a negative length add
    // nothing. That leaves room for one more character, and "bc" is refused whole rather than cut
    // to "b".
    field->insertText("a潜", 1000);
    field->insertText(nullptr, 5);
    field->insertText("b", -1);
    type("bc");
    EXPECT_STREQ(field->getContentText(), "a潜");
    for (int i = 0; i < 3; ++i)
        shell::deleteBackward();
    // The last value is the text that remains, "a" and then nothing. The third deletion finds an
    // empty field and logs no event.
    EXPECT_EQ(takeCalls(), "begin(9) delete(9,4,a) delete(9,0,)");

    // Both are UTF-8 continuation bytes with no lead byte, so the search backward for a
    // character's start must stop at the beginning of the text.
    field->setContentText("\x80\x80");
    field->deleteBackward();
    EXPECT_STREQ(field->getContentText(), "");
}

TEST_F(TextWidgets, AnEditRefusesLettersOrWhatItsHandlerVetoes)
{
    KXEdit* field = edit();
    field->setIsNumberText(true);
    // The newline is refused like the letter: no end(9) is logged, and the edit goes on taking
    // input.
    for (const char* typed : {"1", "x", "\n"})
        type(typed);
    field->luaSetSelectorOnInsertText(recordingHandler("insert", 1));
    type("23");
    EXPECT_EQ(takeCalls(), "begin(9) insert(9,2,23)");
    EXPECT_STREQ(field->getContentText(), "1");
}

TEST_F(TextWidgets, ALongTextStaysInsideItsEdit)
{
    KXEdit* field = edit();
    field->setFontColor(kRed);
    type("田田田田田田田田田田");
    EXPECT_THAT(extentOf(kRed), IsNearRect(Rect(100, 108, 200, 34), 6));
}

TEST_F(TextWidgets, ATextBoxIsTypedInUpToItsMaximum)
{
    KXTextBox* text = box();
    text->setInputEnabled(true);
    text->setMaxCharCount(3);
    text->luaSetSelectorOnBeginInput(recordingHandler("begin"));
    text->luaSetSelectorOnEndInput(recordingHandler("end"));
    step(2);
    tap({200, 150});
    type("a潜艇");
    shell::deleteBackward();
    // Two characters remain after the deletion and two more would exceed 3, so "bc" is dropped
    // whole. An end(9) is logged although no newline was typed.
    type("bc");
    EXPECT_STREQ(text->getText(), "a潜");
    EXPECT_EQ(text->getCharCount(), 2u);
    EXPECT_EQ(takeCalls(), "begin(9) end(9)");
}

TEST_F(TextWidgets, TheTypewriterRunsToTheEnd)
{
    VerbatimDisplay* display = show(VerbatimDisplay::newVerbatimDisplay(200, 100, "", 20), {});
    display->setVerbatimText("*2ab", true);
    stepSeconds(0.35);
    EXPECT_STREQ(display->getText(), "*2a");
    stepSeconds(0.65);
    EXPECT_STREQ(display->getText(), "*2ab");
    EXPECT_TRUE(display->stopVerbatim());
}

TEST_F(TextWidgets, ParsedRowsStandInColumns)
{
    ParsedNode* node = ParsedNode::getParsedNode("*2one*3two_b_c", 1);
    const Size row = node->getChildByTag(0)->getContentSize();
    EXPECT_EQ(node->getChildByTag(0)->getChildren().size(), 2u);
    node->setColumns(0);
    EXPECT_EQ(node->getContentSize(), Size(row.width, 3 * 28));

    node->setColumns(2);
    node->setPerWidthAndHeight(100, 20);
    // A cell comes out at twice the given size, 200 x 40, so three rows in two columns take 400 x
    // 80. Heights count up from the bottom, which puts the upper cells at y = 80 and the lower at
    // 40.
    EXPECT_EQ(node->getContentSize(), Size(400, 80));
    EXPECT_EQ(node->getChildByTag(1)->getPosition(), Point(200, 80));
    EXPECT_EQ(node->getChildByTag(2)->getPosition(), Point(0, 40));
}

} // namespace
