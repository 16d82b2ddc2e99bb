// The column of the "Jump to a Date" list: where its rows lie, which are built, and how far it
// scrolls.
#include "Brimstow/Gallery/DateStack.h"

#include <gtest/gtest.h>

using app::DateStack;

namespace {

// 20 days, opened from day 5 over a 30-point label at window y 300 in a stack at window y 100 of
// height 400: the label lies at stack y 200, rows 36 points apart.
void open(DateStack& stack, int count = 20, int current = 5)
{
    stack.setCount(count);
    stack.setCurrentIndex(current);
    stack.setPlacement(QPointF(10, 100));
    stack.setGlobalOrigin(QRectF(22, 300, 180, 30));
    stack.setHeight(400);
}

} // namespace

TEST(DateStack, TheOpenedDayLiesOverItsLabel)
{
    DateStack stack;
    open(stack);
    EXPECT_EQ(stack.origin(), QRectF(12, 200, 180, 30));
    EXPECT_DOUBLE_EQ(stack.rowY(5), 200);
    EXPECT_DOUBLE_EQ(stack.rowY(4), 164);
    EXPECT_DOUBLE_EQ(stack.rowY(6), 236);
    // Row 0 at 20, row 10 at 380 is cut by the bottom edge at 400, row 11 at 416 is one beyond.
    EXPECT_EQ(stack.visibleRows(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(DateStack, ScrollsWithinItsRows)
{
    struct Case {
        const char* what;
        double delta;
        bool precise;
        double drift;
        int firstRow;
    } cases[] = {
        {"a notch down moves the rows up by 10", -1, false, 10, 0},
        {"precise deltas are taken as they are", -7, true, 7, 0},
        {"far down stops with the last row 8 above the bottom", -1000, true, 200 + 36 * 14 + 30 + 8 - 400, 9},
        {"the first row, 20 below the top, does not scroll down further", 1000, true, 0, 0},
    };
    for (const Case& c : cases) {
        DateStack stack;
        open(stack);
        stack.scroll(c.delta, c.precise);
        EXPECT_DOUBLE_EQ(stack.drift(), c.drift) << c.what;
        EXPECT_EQ(stack.visibleRows().value(0, -1), c.firstRow) << c.what;
    }
}

TEST(DateStack, ScrollsDownUntilTheFirstRowIs8BelowTheTop)
{
    DateStack stack;
    open(stack, 20, 10);
    stack.scroll(1000, true);
    EXPECT_DOUBLE_EQ(stack.drift(), 200 - 36 * 10 - 8);
    EXPECT_DOUBLE_EQ(stack.rowY(0), 8);
    EXPECT_EQ(stack.visibleRows().value(0, -1), 0);
}

TEST(DateStack, AColumnThatFitsDoesNotScroll)
{
    DateStack stack;
    open(stack, 3, 0);
    // The rows lie from 200 to 302; 8 points above the first row is still inside the stack.
    EXPECT_EQ(stack.driftRange(), std::make_pair(0.0, 0.0));
    stack.scroll(-5, false);
    EXPECT_DOUBLE_EQ(stack.drift(), 0);
    EXPECT_EQ(stack.visibleRows(), QList<int>({0, 1, 2}));
}

TEST(DateStack, NoRowsWithoutDays)
{
    DateStack stack;
    open(stack, 0, 0);
    EXPECT_TRUE(stack.visibleRows().isEmpty());
    stack.setCount(4);
    stack.setGlobalOrigin(QRectF(0, 0, 0, -6));
    EXPECT_TRUE(stack.visibleRows().isEmpty());
}
