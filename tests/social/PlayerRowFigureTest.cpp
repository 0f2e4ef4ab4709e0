/*
 * Checks how the three update methods of InfoMemList treat charShow, the figure a list row
 * displays. Each method either replaces the figure or changes it in place, and in place it either
 * goes through setters that restart the head and hair animations or writes the fields directly.
 * The tests tell these apart by comparing pointers, part ids and frame counters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SocialFixture.h"

namespace {

using socialtest::SocialFixture;

class PlayerRowFigureTest : public SocialFixture {};

// The fields stand in the order of the arguments of updateChar, so the same six numbers can be
// read across a table row.
struct Look {
    int16_t head, hair, hat, body, leg, weapon;
};

Look lookOf(const MainObject& c) { return {c.head, c.hair, c.hat, c.body, c.leg, c.weapon}; }

void expectLook(const MainObject& c, const Look& want) {
    const Look got = lookOf(c);
    EXPECT_EQ(got.head, want.head);
    EXPECT_EQ(got.hair, want.hair);
    EXPECT_EQ(got.hat, want.hat);
    EXPECT_EQ(got.body, want.body);
    EXPECT_EQ(got.leg, want.leg);
    EXPECT_EQ(got.weapon, want.weapon);
}

// A figure in the middle of its head and hair animations, so a setter that ran shows.
std::shared_ptr<MainObject> animatedFigure(InfoMemList& row) {
    row.updateChar(3, 4, 5, 6, 7, 8);
    // 5 is a mark: it is still there if the parts were written directly and is 0 if a setter ran.
    row.charShow->nFrameEffHead = 5;
    row.charShow->nFrameEffHair = 5;
    return row.charShow;
}

TEST_F(PlayerRowFigureTest, TheThreeUpdatesMakeKeepOrSetTheFigureAsEachPromises) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*update)(InfoMemList&);
        bool sameFigure;
        bool settersRan;
        Look look;
    };
    // The face update replaces the first three parts, so its row ends in 6, 7, 8, the body, leg
    // and weapon given by animatedFigure.
    const Case cases[] = {
        {"updateChar makes a new figure",
         [](InfoMemList& r) { r.updateChar(11, 12, 13, 14, 15, 16); },
         false,
         true,
         {11, 12, 13, 14, 15, 16}},
        {"updateCharFullPart keeps the figure",
         [](InfoMemList& r) { r.updateCharFullPart(11, 12, 13, 14, 15, 16); },
         true,
         true,
         {11, 12, 13, 14, 15, 16}},
        {"updateCharFace sets the face straight",
         [](InfoMemList& r) { r.updateCharFace(11, 12, 13); },
         true,
         false,
         {11, 12, 13, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InfoMemList row(9);
        // Holding the first figure keeps its address in use, so a new figure cannot compare equal
        // to it by chance.
        const auto before = animatedFigure(row);
        c.update(row);
        ASSERT_TRUE(row.charShow);
        EXPECT_EQ(row.charShow == before, c.sameFigure);
        expectLook(*row.charShow, c.look);
        // The counters tell something only on a kept figure; a new one did not get the mark of 5.
        if (c.sameFigure) {
            EXPECT_EQ(row.charShow->nFrameEffHead, c.settersRan ? 0 : 5);
            EXPECT_EQ(row.charShow->nFrameEffHair, c.settersRan ? 0 : 5);
        }
    }
}

TEST_F(PlayerRowFigureTest, ARowWithoutAFigureGetsOneFromEveryUpdate) {
    // A new row has no figure, which is the state the other two rows start from.
    InfoMemList plain(1);
    EXPECT_FALSE(plain.charShow);
    InfoMemList full(2);
    full.updateCharFullPart(1, 2, 3, 4, 5, 6);
    ASSERT_TRUE(full.charShow);
    expectLook(*full.charShow, {1, 2, 3, 4, 5, 6});
    InfoMemList face(3);
    face.updateCharFace(7, 8, 9);
    ASSERT_TRUE(face.charShow);
    EXPECT_EQ(face.charShow->head, 7);
    EXPECT_EQ(face.charShow->hair, 8);
    EXPECT_EQ(face.charShow->hat, 9);
    // The row's own part ids are the lists' face, not the figure's.
    EXPECT_EQ(face.head, 0);
}

}  // namespace
