/*
 * Drives the scrolling widgets with simulated touches and checks where they come to rest and what
 * they report. The fixture builds a box, a list or a set of pages at a known place, and its
 * handlers write their calls into a log that takeCalls hands out as text. World coordinates have y
 * pointing up, so the first item of a list is at the top, from y 250 to 300. Motion goes on after
 * the release, so many tests let time pass before they look at positions.
 */
#include "ToolkitTest.h"

#include "UI/Scroll/KXListBox.h"
#include "UI/Scroll/KXMultiPage.h"
#include "UI/Scroll/KXTableBox.h"
#include "UI/Scroll/ScrollRules.h"

using namespace engine;

namespace {

struct Scrolling : ToolkitTest {
    /// 200 x 200 at (100, 100).
    KXScrollBox* box(Size extent)
    {
        KXScrollBox* made = KXScrollBox::boxWithWidthHeight(200, 200);
        made->setContentSize(extent);
        return show(made, {100, 100});
    }

    /// The same place, with items 50 high.
    KXListBox* list(int itemCount)
    {
        KXListBox* made = KXListBox::boxWithWidthHeight(200, 200);
        // The tag comes back as the first number of each recorded call, as in "select(9,0,0)".
        made->setTag(9);
        for (int i = 0; i < itemCount; ++i)
            made->addItem(block({200, 50}));
        made->luaSetSelectorOnItemSelected(recordingHandler("select"));
        made->luaSetSelectorOnItemUnSelected(recordingHandler("unselect"));
        made->luaSetSelectorOnScrollToEnd(recordingHandler("end"));
        return show(made, {100, 100});
    }

    /// Three pages, 400 wide, at (300, 100).
    KXPageScrollBox* pages()
    {
        KXPageScrollBox* made = KXPageScrollBox::boxWithWidthHeight(400, 200);
        made->setTag(9);
        made->setScrollVertical(false);
        // 1200 is three pages of 400, and page n gets the tag n and stands at n x 400, so an
        // offset of 800 shows the last one.
        made->setContentSize({1200, 200});
        for (int page = 0; page < 3; ++page) {
            made->addChild(block({400, 200}), 0, page);
            made->getChildByTag(page)->setPosition(page * 400, 0);
        }
        made->luaSetSelectorOnScrollToNext(recordingHandler("next"));
        made->luaSetSelectorOnScrollToPrevious(recordingHandler("previous"));
        return show(made, {300, 100});
    }
};

TEST_F(Scrolling, AFlingGlidesToRest)
{
    // With content 2000 high in a view of 200 there are 1800 to travel, so no edge cuts the glide
    // short. The finger accounts for 10, and the glide adds about 180 and is over with the 45th
    // step.
    KXScrollBox* flung = box({200, 2000});
    touch(TouchPhase::Began, {200, 150});
    touch(TouchPhase::Moved, {200, 160});
    touch(TouchPhase::Ended, {200, 160});
    step(44);
    EXPECT_LT(flung->getOffset().y, 10 + 179.5f);
    step();
    EXPECT_NEAR(flung->getOffset().y, 10 + 180.1f, 0.05f);
    step(30);
    EXPECT_NEAR(flung->getOffset().y, 10 + 180.1f, 0.05f);
}

TEST_F(Scrolling, ContentPulledPastAnEdgeSpringsBack)
{
    KXScrollBox* pulled = box({400, 400});
    KXNode* content = block({10, 10});
    pulled->addChild(content);
    // With this set, the 40 that the finger moves to the right are not followed, while the 50
    // downwards are. A cancelled touch has to start the spring just as a release does.
    pulled->setScrollHorizontalEnd(true);
    touch(TouchPhase::Began, {150, 250});
    touch(TouchPhase::Moved, {190, 200});
    EXPECT_EQ(pulled->getOffset(), Point(0, -50));
    touch(TouchPhase::Cancelled, {190, 200});
    stepSeconds(0.4);
    EXPECT_EQ(content->worldOrigin(), Point(100, 100));
}

TEST_F(Scrolling, DrawingAndTouchesStopAtTheViewport)
{
    KXScrollBox* clipping = box({400, 400});
    KXNode* row = block({300, 100});
    // The button starts at x 250 in the world, and the viewport ends at 300. That leaves a strip
    // 50 wide to be seen and touched, so the tap at 325 must go unheard and the one at 275 must
    // click.
    row->addChild(button(1, {150, 0}));
    clipping->addChild(row);
    KXButton* outside = button(2, {300, 0});
    clipping->addChild(outside);
    step(3);
    EXPECT_THAT(extentOf(kRed), IsNearRect(Rect(250, 100, 50, 100), 1.7f));
    EXPECT_FALSE(outside->isVisible());
    tap({325, 150});
    EXPECT_EQ(takeCalls(), "");
    tap({275, 150});
    EXPECT_EQ(takeCalls(), "click(1,default)");
}

TEST(ScrollRules, BarsAndSnapping)
{
    using namespace scrolling;
    // The limit is negative when the content is smaller than the view. An offset of -5 is then
    // raised to 0, while 0 itself lies above the limit and is lowered to -30.
    EXPECT_EQ(clampOffset(-5, -30), 0);
    EXPECT_EQ(clampOffset(0, -30), -30);
    EXPECT_THAT(barFor(200, 200, 400), testing::FieldsAre(100, 100));
    // Pulling past the edge shrinks the bar and keeps it at 0: 200 x 200 / (400 + 100) is 80,
    // against 100 within the range.
    EXPECT_THAT(barFor(-100, 200, 400), testing::FieldsAre(0, 80));
    EXPECT_THAT(barFor(0, 200, 0), testing::FieldsAre(0, 200));
    // A page size of 0 must not be divided by: the nearest page is then 0, and snapping leaves the
    // offset as it is.
    EXPECT_EQ(nearestPage(100, 0), 0);
    EXPECT_EQ(snapToPage(123, 0, 1200, Direction::Forwards), 123);
}

TEST_F(Scrolling, PagesSnapAndReportTurns)
{
    // A positive pull moves the finger left, towards the next page. A pull of exactly 100, a
    // quarter of a page, falls back, while 110 turns the page. At the first and last page a pull
    // outwards returns without a report.
    const struct {
        float start, pull, rest;
        const char* calls;
    } cases[] = {
        {400, 30, 400, ""}, {400, 120, 800, "next(9)"}, {800, -100, 800, ""}, {800, -110, 400, "previous(9)"},
        {0, -150, 0, ""},   {800, 150, 800, ""},
    };
    KXPageScrollBox* book = pages();
    for (const auto& [start, pull, rest, calls] : cases) {
        // Setting the offset reports nothing, or the cases that expect no calls would fail.
        book->setCurOffset({start, 0});
        drag({500, 200}, {500 - pull, 200}, 1);
        stepSeconds(0.4);
        EXPECT_EQ(book->getChildByTag(0)->worldOrigin().x, 300 - rest) << start << " + " << pull;
        EXPECT_EQ(takeCalls(), calls) << start << " + " << pull;
    }
}

TEST_F(Scrolling, PagesSnapAlsoWhenAButtonEatsTheRelease)
{
    KXPageScrollBox* book = pages();
    // The drag starts and ends on this button, which takes the release as a click. The pages must
    // still go back by the 20 that they were moved.
    book->getChildByTag(0)->addChild(button(1, {150, 50}));
    step(3);
    drag({500, 200}, {480, 200}, 1);
    EXPECT_EQ(takeCalls(), "click(1,default)");
    EXPECT_EQ(book->getOffset(), Point());
}

TEST_F(Scrolling, PagesAreNoticedAndRememberedOnce)
{
    struct : KXPageScrollBoxDelegate {
        std::vector<int> noticed;
        void onPageScrollBoxNoticeIndex(KXPageScrollBox*, int page) override { noticed.push_back(page); }
    } owner;
    KXPageScrollBox* book = pages();
    book->setDelegate(&owner);
    book->addNoticeIndex(1);
    EXPECT_FALSE(book->isPageFirstTimeSelected(0));
    EXPECT_TRUE(book->isPageFirstTimeSelected(1));

    // Page 1 is noticed as soon as the drag brings it into view, before the release. The release
    // then turns to it, as 150 is beyond the quarter, and must not notice it a second time.
    touch(TouchPhase::Began, {600, 200});
    touch(TouchPhase::Moved, {450, 200});
    EXPECT_THAT(owner.noticed, testing::ElementsAre(1));
    touch(TouchPhase::Ended, {450, 200});
    EXPECT_THAT(owner.noticed, testing::ElementsAre(1));
    EXPECT_FALSE(book->isPageFirstTimeSelected(1));
}

TEST_F(Scrolling, ATapSelectsAndADragDoesNot)
{
    KXListBox* items = list(10);
    tap({200, 275});
    // A move of 8 still counts as a tap, here on the second item, while the move of 20 below
    // counts as scrolling.
    drag({200, 220}, {200, 228}, 1);
    EXPECT_EQ(takeCalls(), "select(9,0,0) unselect(9,0,0) select(9,1,1)");
    drag({200, 150}, {200, 170});
    EXPECT_EQ(takeCalls(), "");
    // An index past the end selects the last item, and only that selection is reported.
    items->setSelectItem(99);
    EXPECT_EQ(takeCalls(), "select(9,9,9)");
}

TEST_F(Scrolling, PullingPastTheEndReportsOnceADrag)
{
    list(5);
    // Five items of 50 leave 50 to scroll. This drag of 65 goes 15 past the end, which is too
    // little to report, while the one of 180 below reports a single time although it goes far
    // beyond.
    drag({200, 110}, {200, 175}, 1);
    EXPECT_EQ(takeCalls(), "");
    stepSeconds(0.4);
    drag({200, 110}, {200, 290});
    EXPECT_EQ(takeCalls(), "end(9)");
}

TEST_F(Scrolling, ItemsKeepTheirOrderTagsAndPlaces)
{
    KXListBox* items = list(5);
    KXNode* last = items->getItems().back();
    items->insertItemAtIndex(block({200, 30}), 1);
    // With six items, index 7 lies past the end and the block is not taken. Adding an item that is
    // already there changes nothing either, so the height is 5 x 50 + 30.
    items->insertItemAtIndex(block({200, 30}), 7);
    items->addItem(last);
    EXPECT_EQ(last->getTag(), 5);
    EXPECT_EQ(items->getContentSize().height, 280);

    items->setSelectItem(0);
    items->removeItemAtIndex(0);
    // Five items are left after the first removal, so index 5 is out of range and ignored.
    items->removeItemAtIndex(5);
    EXPECT_EQ(items->getSelectedItem(), nullptr);
    EXPECT_EQ(items->getChildByTag(4), last);
    EXPECT_EQ(last->getPositionY(), 20);
}

TEST_F(Scrolling, AListenerMayEmptyTheList)
{
    struct : KXListBoxDelegate {
        // Runs in the middle of a change of selection. The item that was tapped is gone when the
        // list gets back to it, so no select may follow the unselect.
        void onListBoxItemUnSelected(KXListBox* list, KXNode*, unsigned) override { list->removeAllItems(); }
    } owner;
    KXListBox* items = list(3);
    items->setDelegate(&owner);
    tap({200, 275});
    tap({200, 225});
    EXPECT_EQ(takeCalls(), "select(9,0,0) unselect(9,0,0)");
    EXPECT_EQ(items->getSelectedItem(), nullptr);
}

TEST_F(Scrolling, TabsSwitchPagesAndHiddenPagesAreDeaf)
{
    KXMultiPage* tabs = KXMultiPage::pageWithType(EnumMultiPageTypeSmall);
    tabs->setTag(9);
    for (int page = 0; page < 7; ++page)
        tabs->addPage(button(page));
    // Set after the pages are in, so that the log starts with the tap on a tab. The seven buttons
    // share one place, and only the one on the page that shows may click.
    tabs->luaSetSelectorOnPageSelected(recordingHandler("page"));
    show(tabs, {});
    tap(tabs->getTabWithIndex(3));
    tap({50, 50});
    tabs->selectPageWithIndex(6);
    tabs->selectPageWithIndex(7);
    EXPECT_EQ(takeCalls(), "page(9,3) click(3,default) page(9,6)");
    // Pages 0 and 3 have been shown and left. Page 6 is still showing for the first time, so it
    // counts as new, like the pages not yet opened.
    for (unsigned page = 0; page < 7; ++page)
        EXPECT_EQ(tabs->isPageFirstTimeSelected(page), page != 0 && page != 3) << page;
}

TEST_F(Scrolling, ATableLaysOutItsCellsAndKeepsThoseThatStay)
{
    KXTable* table = KXTable::table();
    table->setNumberOfRows(2);
    table->setNumberOfColumns(3);
    // Row heights are 30 and 40, and column widths 10, 20 and 30. The height set for row 2 is
    // beyond the two rows and must not count towards the total of 70.
    for (unsigned i = 0; i < 3; ++i) {
        table->setHeightForRow(30 + 10 * i, i);
        table->setWidthForColumn(10 + 10 * i, i);
    }
    table->reflashData();
    KXTableCell* first = table->cellForRowAndColumn(0, 0);
    EXPECT_EQ(table->getContentSize(), Size(60, 70));
    // Rows run downwards, so row 0 stands on the 40 of row 1. Cells are tagged row by row: tag 5
    // is row 1, column 2.
    EXPECT_EQ(first->getPosition(), Point(0, 40));
    EXPECT_EQ(table->getChildByTag(5)->getPosition(), Point(30, 0));
    EXPECT_EQ(table->getPositionForCell(1, 2), Point(30, 0));

    table->setNumberOfRows(1);
    table->reflashData();
    // A count this large is not taken: the one row keeps its three cells, and the first is still
    // the same object.
    table->setNumberOfColumns(UINT_MAX);
    table->setWidthForColumn(1, UINT_MAX - 1);
    table->reflashData();
    EXPECT_EQ(table->getChildren().size(), 3u);
    EXPECT_EQ(table->cellForRowAndColumn(0, 0), first);
}

TEST_F(Scrolling, RemovingATableClosesTheGap)
{
    KXTableBox* tables = KXTableBox::boxWithWidthHeight(200, 100);
    for (int i = 0; i < 3; ++i)
        tables->addTable(KXTable::table());
    KXTable* last = tables->getTableByIndex(2);
    tables->removeTable(tables->getTableByIndex(1));
    EXPECT_EQ(tables->getTableByIndex(1), last);
    // Tables stand side by side at the width of the box, so the third moves from 400 to 200.
    EXPECT_EQ(last->getPositionX(), 200);
    EXPECT_EQ(tables->getContentSize(), Size(400, 100));
}

} // namespace
