/*
 * Checks how the two containers treat bad indexes, duplicates and missing keys, using shared
 * pointers where a null result has to be told from a value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/MyHashTable.h"
#include "base/mVector.h"

namespace {

TEST(mVectorTest, OutOfRangeReadsAndWritesDoNothing) {
    mVector<std::shared_ptr<int>> v;
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    v.addElement(a);
    v.addElement(b);
    // Just below the first index and just past the last: reads give null, and writes and removals
    // are ignored.
    for (int bad : {-1, 2}) {
        EXPECT_EQ(v.elementAt(bad), nullptr) << bad;
        v.setElementAt(std::make_shared<int>(9), bad);
        v.removeElementAt(bad);
        ASSERT_EQ(v.size(), 2);
        EXPECT_EQ(v.elementAt(0), a);
        EXPECT_EQ(v.elementAt(1), b);
    }
    // Insertion is stricter: index 3 in a vector of two throws instead of being ignored.
    EXPECT_THROW(v.insertElementAt(a, 3), std::out_of_range);
    v.insertElementAt(b, 0);
    EXPECT_EQ(v.indexOf(b), 0);
}

TEST(mVectorTest, RemoveElementUsesValueForStringsAndIdentityForObjects) {
    mVector<std::string> s;
    s.addElement("x");
    s.addElement(std::string("ab"));
    s.addElement("ab");
    std::string other = std::string("a") + "b";
    // Only the first match goes, leaving one of the two "ab" entries.
    s.removeElement(other);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s.elementAt(1), "ab");

    mVector<std::shared_ptr<int>> o;
    auto p = std::make_shared<int>(5);
    o.addElement(p);
    o.removeElement(std::make_shared<int>(5));  // equal value, another object
    EXPECT_EQ(o.size(), 1);
    o.removeElement(p);
    EXPECT_EQ(o.size(), 0);
}

TEST(MyHashTableTest, PutReplacesAndMissingIsNull) {
    MyHashTable<std::shared_ptr<int>> t;
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    t.put("7", a);
    // A literal and a std::string with the same text are one key, so this replaces a.
    t.put(std::string("7"), b);
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(t.get("7"), b);
    EXPECT_EQ(t.get("8"), nullptr);
    t.Remove("7");
    EXPECT_EQ(t.get("7"), nullptr);
    MyHashTable<std::shared_ptr<int>> linked("/chars/");
    EXPECT_EQ(linked.linkImage, "/chars/");
}

}  // namespace
