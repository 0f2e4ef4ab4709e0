/*
 * Checks how an infoShow line turns an id and an integer into display text. The fixture fills the
 * shared static table MainItem::mNameAttributes before each test and empties it afterwards. An id
 * is an index into that table: the entry found there supplies the name and the format kind, and a
 * line without an entry falls back to its plain text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "ui/infoShow.h"

namespace {

class infoShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto entry = [](const std::string& name, int8_t kind) {
            auto e = std::make_shared<MainInfoItem>();
            e->name = name;
            e->ispercent = kind;
            return e;
        };
        // Position is the id, so the order matters to the cases below; the null makes id 5 a gap
        // inside the table.
        MainItem::mNameAttributes = {entry("Tấn công", 0),   entry("Chí mạng", 1), entry("Né", 2),
                                     entry("Hồi chiêu", 10), entry("Lạ", 7),       nullptr};
    }
    void TearDown() override { MainItem::mNameAttributes.clear(); }
};

TEST_F(infoShowTest, DefaultsOfBothForms) {
    infoShow text(-1, 0, "Dòng chữ", 3, infoShow::HARDCODE_PAINT_CENTER);
    EXPECT_EQ(text.strShow, "Dòng chữ");
    EXPECT_EQ(text.color, 3);
    EXPECT_EQ(text.colorMain, -99);
    infoShow attr(1, 125, 5, infoShow::HARDCODE_CHECK_FULLSET_3);
    EXPECT_EQ(attr.strShow, "");
    EXPECT_EQ(attr.id, 1);
    EXPECT_EQ(attr.value, 125);
    EXPECT_EQ(attr.colorMain, 103);
}

TEST_F(infoShowTest, LineTextIsThePlainTextOrTheAttributeNameAndFormattedValue) {
    struct Case {
        const char* name;
        int id, value;
        std::string text;
    };
    // Value 1205 with kind 2 must read 12,05%, not 12,5%. INT_MIN is a case of its own because its
    // positive counterpart does not fit an int.
    const std::vector<Case> cases = {
        {"plain text line", -1, 40, "giữ nguyên"},
        {"whole number", 0, 120, "Tấn công 120"},
        {"negative whole number", 0, -7, "Tấn công -7"},
        {"tenths of a percent", 1, 125, "Chí mạng 12,5%"},
        {"tenths, below one percent", 1, 5, "Chí mạng 0,5%"},
        {"negative tenths keep their sign", 1, -5, "Chí mạng -0,5%"},
        {"negative tenths", 1, -15, "Chí mạng -1,5%"},
        {"lowest value", 1, INT_MIN, "Chí mạng -214748364,8%"},
        {"hundredths keep the leading zero", 2, 1205, "Né 12,05%"},
        {"hundredths", 2, 1234, "Né 12,34%"},
        {"seconds in tenths", 3, 15, "Hồi chiêu 1,5s"},
        {"unknown format kind", 4, 99, "Lạ "},
        {"attribute missing from the table", 5, 10, "giữ nguyên"},
        {"id beyond the table", 40, 10, "giữ nguyên"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        infoShow line(c.id, c.value, "giữ nguyên", 0, -1);
        EXPECT_EQ(line.getInfoFormID(), c.text);
    }
    MainItem::mNameAttributes.clear();
    // With no table entry and no plain text, nothing is left to show.
    EXPECT_EQ(infoShow(0, 1, 0, -1).getInfoFormID(), "");
}

}  // namespace
