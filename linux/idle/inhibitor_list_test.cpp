/*
 * Exercises the list with made-up bus names, two inhibitors for one owner and one for another, so
 * that ending one owner's entries can be seen to leave the other's alone.
 */
#include "inhibitor_list.h"

#include <gtest/gtest.h>

#include <set>

namespace veltra {
namespace {

TEST(InhibitorList, EachInhibitorEndsByItsCookieFromItsOwnerOnly) {
    InhibitorList list;
    const uint32_t film = list.Add(":1.5");
    const uint32_t second = list.Add(":1.5");
    const uint32_t browser = list.Add(":1.7");
    // A set drops duplicates, so a size of 3 means three distinct cookies.
    EXPECT_EQ(std::set<uint32_t>({film, second, browser}).size(), 3u);
    EXPECT_FALSE(list.Remove(film, ":1.7")) << "another program's cookie";
    // The cookies handed out so far are 1, 2 and 3.
    EXPECT_FALSE(list.Remove(99, ":1.5")) << "a cookie never handed out";
    EXPECT_TRUE(list.Remove(film, ":1.5"));
    EXPECT_FALSE(list.Remove(film, ":1.5")) << "ended twice";
    // `second` is still held, so one removal does not release the owner.
    EXPECT_TRUE(list.Holds(":1.5"));
    EXPECT_TRUE(list.Remove(second, ":1.5"));
    EXPECT_FALSE(list.Holds(":1.5"));
    EXPECT_FALSE(list.Empty());
    EXPECT_TRUE(list.Remove(browser, ":1.7"));
    EXPECT_TRUE(list.Empty());
}

TEST(InhibitorList, AProgramThatLeavesTheBusTakesAllItsInhibitorsWithIt) {
    InhibitorList list;
    list.Add(":1.5");
    list.Add(":1.5");
    const uint32_t other = list.Add(":1.7");
    list.RemoveAllOf(":1.5");
    EXPECT_FALSE(list.Holds(":1.5"));
    EXPECT_TRUE(list.Holds(":1.7"));
    list.RemoveAllOf(":1.9");  // one that held none
    EXPECT_TRUE(list.Remove(other, ":1.7"));
    EXPECT_TRUE(list.Empty());
}

TEST(InhibitorList, CookiesAreNeverZero) {
    InhibitorList list;
    // The counter is raised before use, so a new list begins at 1.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(list.Add(":1.5"), 0u);
}

}  // namespace
}  // namespace veltra
