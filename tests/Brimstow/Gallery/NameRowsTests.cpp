// The Display popover's list rows: a new list of names keeps the rows of the names it keeps (their
// persistent indices follow them through moves), inserts and removes the others, and announces a
// changed count on its row only; never a reset.
#include "Brimstow/Gallery/NameRows.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

namespace {

using Rows = QList<app::NameRows::Row>;

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. Within each list the names have to differ, since the test looks rows up by name.
struct Case {
    const char* name;
    Rows before;
    Rows after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class NameRowsChange : public testing::TestWithParam<Case> {};

TEST_P(NameRowsChange, KeepsTheRowsOfTheNamesItKeeps)
{
    const Case& c = GetParam();
    app::NameRows rows;
    rows.set(c.before);
    ASSERT_EQ(rows.rows(), c.before);

    // Taken between the two calls to set, so that the model itself has to carry each index to its
    // row's new place or invalidate it.
    std::map<QString, QPersistentModelIndex> held;
    for (int row = 0; row < rows.rowCount(); ++row)
        held.emplace(rows.rows().at(row).first, QPersistentModelIndex(rows.index(row)));
    // The spies start after the first fill, whose own signals would otherwise be counted.
    QSignalSpy resets(&rows, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy counted(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy sized(&rows, &app::NameRows::countChanged);
    rows.set(c.after);

    EXPECT_EQ(rows.rows(), c.after);
    EXPECT_EQ(resets.count(), 0);
    // One signal for the whole change, however many rows come and go: four names becoming three
    // through two removals and an insertion still gives one.
    EXPECT_EQ(sized.count(), c.before.size() == c.after.size() ? 0 : 1);
    const QHash<int, QByteArray> roles = rows.roleNames();
    const int name = roles.key("name");
    const int count = roles.key("count");
    int changedCounts = 0;
    for (const auto& [text, index] : held) {
        const auto kept =
            std::find_if(c.after.cbegin(), c.after.cend(), [&](const auto& row) { return row.first == text; });
        // A removed row must invalidate its index, not leave it pointing at the row that took its
        // place.
        if (kept == c.after.cend()) {
            EXPECT_FALSE(index.isValid()) << text.toStdString();
            continue;
        }
        ASSERT_TRUE(index.isValid()) << text.toStdString();
        EXPECT_EQ(index.data(name).toString(), text);
        EXPECT_EQ(index.data(count).toInt(), kept->second) << text.toStdString();
        const auto was =
            std::find_if(c.before.cbegin(), c.before.cend(), [&](const auto& row) { return row.first == text; });
        // Only names in both lists count, as an inserted row arrives with its number. In
        // LeavesJoinsAndMoves, D goes from 1 to 5 and B stays at 2, so one signal is due.
        changedCounts += was->second != kept->second ? 1 : 0;
    }
    ASSERT_EQ(counted.count(), changedCounts);
    // An empty role list would mean that any role may have changed.
    for (const QList<QVariant>& signal : counted)
        EXPECT_EQ(signal.at(2).value<QList<int>>(), QList<int> {count});
}

INSTANTIATE_TEST_SUITE_P(
    NameRows, NameRowsChange,
    testing::Values(
        Case {"Unchanged", {{"A", 2}, {"B", 1}}, {{"A", 2}, {"B", 1}}},
        Case {"ACountChanges", {{"A", 2}, {"B", 1}}, {{"A", 3}, {"B", 1}}},
        Case {"ReRanked", {{"A", 2}, {"B", 1}, {"C", 1}}, {{"C", 4}, {"A", 2}, {"B", 1}}},
        Case {"Reversed", {{"A", 3}, {"B", 2}, {"C", 1}}, {{"C", 3}, {"B", 2}, {"A", 1}}},
        Case {"ANameJoinsBetween", {{"A", 2}, {"C", 1}}, {{"A", 2}, {"B", 2}, {"C", 1}}},
        Case {"ANameLeaves", {{"A", 2}, {"B", 1}, {"C", 1}}, {{"A", 2}, {"C", 1}}},
        Case {"EveryNameReplaced", {{"A", 1}, {"B", 1}}, {{"C", 1}}}, Case {"FromNone", {}, {{"A", 1}}},
        Case {"ToNone", {{"A", 1}, {"B", 1}}, {}},
        Case {"LeavesJoinsAndMoves", {{"A", 3}, {"B", 2}, {"C", 1}, {"D", 1}}, {{"D", 5}, {"E", 2}, {"B", 2}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
