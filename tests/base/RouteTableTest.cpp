/*
 * Checks a table whose rows fix which ids and labels exist and to which handlers are then routed.
 * The helper turns the exception of a refused routing into its text, so the tests can compare
 * reasons and then look at the same table again. A duplicate id among the rows is refused earlier,
 * by the constructor.
 */
#include "base/RouteTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Fn = int (*)(int);
int twice(int v) { return 2 * v; }
int thrice(int v) { return 3 * v; }

// Ids 1 and 7 leave gaps, so 3 and 5 can stand for ids without a row.
RouteTable<Fn> table() { return RouteTable<Fn>("Test id", {{1, "ONE", "first"}, {7, "SEVEN", "seventh"}}); }

// The refusal of a route, with the table as it was before.
std::string refused(RouteTable<Fn>& t, int id, const std::string& label, Fn fn) {
    try {
        t.route(id, label, fn);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    // An empty text means the route was accepted.
    return "";
}

TEST(RouteTableTest, ARouteIsRefusedUnlessItsRowNamesItAndItIsTheFirst) {
    auto t = table();
    // This one accepted route makes the last case a second routing, and is what must survive each
    // refusal.
    ASSERT_EQ(refused(t, 7, "seventh", &twice), "");
    struct Case {
        int id;
        const char* label;
        Fn fn;
        const char* why;
    };
    const Case cases[] = {
        {3, "third", &twice, "Test id 3 (third): no such id in the table"},
        {1, "seventh", &twice, "Test id 1 (seventh): the table names first"},
        {1, "first", nullptr, "Test id 1 (first): no handler"},
        {7, "seventh", &thrice, "Test id 7 (seventh): routed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(refused(t, c.id, c.label, c.fn), c.why);
        EXPECT_EQ(t.handlerOf(7), &twice) << "a refused route changes nothing";
        EXPECT_EQ(t.handlerOf(1), nullptr);
        EXPECT_EQ(t.routes().size(), 1u);
    }
}

TEST(RouteTableTest, RoutesAreFoundByIdAndListedInIdOrder) {
    auto t = table();
    // Routed as 7 then 1, so the listing below can't pass by insertion order.
    t.route(7, "seventh", &thrice);
    t.route(1, "first", &twice);
    EXPECT_EQ(t.handlerOf(7)(2), 6);
    EXPECT_EQ(t.handlerOf(1)(2), 4);
    EXPECT_EQ(t.handlerOf(5), nullptr) << "an id without a row has no handler";
    const auto routes = t.routes();
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].id, 1);
    EXPECT_EQ(routes[1].label, "seventh");
    t.unroute(7);
    EXPECT_EQ(t.handlerOf(7), nullptr);
    EXPECT_EQ(refused(t, 7, "seventh", &twice), "") << "an id taken away may be routed again";
    // Clearing drops the routes but keeps the rows.
    t.clear();
    EXPECT_TRUE(t.routes().empty());
    ASSERT_NE(t.rowOf(7), nullptr);
    EXPECT_STREQ(t.rowOf(7)->constant, "SEVEN");
}

TEST(RouteTableTest, ATableWithTwoRowsOfOneIdIsRefused) {
    EXPECT_THROW(RouteTable<Fn>("Test id", {{4, "A", "a"}, {4, "B", "b"}}), std::logic_error);
}

}  // namespace
