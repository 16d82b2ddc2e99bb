/*
 * Checks that slices() cuts a list into consecutive pieces of the asked size, in order, with a
 * shorter last piece for any remainder.
 */
#include "BrimstowKit/Storage/Slices.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace kit;

TEST(Slices, ConsecutivePiecesWithTheRestLast)
{
    // An empty list gives no pieces at all, not one empty piece.
    const struct {
        int length;
        std::vector<std::vector<int>> slices;
    } cases[] = {
        {7, {{0, 1, 2}, {3, 4, 5}, {6}}},
        {6, {{0, 1, 2}, {3, 4, 5}}},
        {2, {{0, 1}}},
        {0, {}},
    };
    for (const auto& item : cases) {
        std::vector<int> list(static_cast<size_t>(item.length));
        std::iota(list.begin(), list.end(), 0);
        EXPECT_EQ(slices(list, 3), item.slices) << item.length;
    }
    // Pieces of a QList are QLists themselves.
    const QList<QString> names {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(slices(names, 2),
              (std::vector<QList<QString>> {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}}));
}
