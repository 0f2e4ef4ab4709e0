/*
 * Feeds FIGHT and PVP_TYPE messages to the client and checks what they leave behind: an entry in
 * Player::vecEvent for a challenge, the dialog that entry opens, and the arena state kept by
 * Interface_Game. A challenge body is an op byte, the challenger's id, name and price, then a kind
 * byte that may be absent.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "scene/Interface_Game.h"
#include "ui/MsgDialog.h"
#include "ui/text/T_E.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class DuelTest : public SocialFixture {
protected:
    static std::shared_ptr<InfoMemList> entryOf(const std::string& name) {
        return InfoMemList::getEvent(name, InfoMemList::ADD_FIGHT);
    }
};

TEST_F(DuelTest, AChallengeBecomesAnInboxEntryThatASecondOneRefreshes) {
    // The body ends after the price: a friendly duel.
    deliver(Cmd_Message::FIGHT, Wire().b(0).s(61).t("Corwin Slate").s(300));
    auto e = entryOf("Corwin Slate");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, 61);
    EXPECT_EQ(e->info, T::eventFight);
    EXPECT_EQ(e->priceFight, 300);
    EXPECT_EQ(e->typeFight, 0);
    const int entries = Player::vecEvent.size();
    // The same id and name again with price 900 and kind 1: the entry takes the new values and the
    // count stays put, so repeated challenges don't pile up.
    deliver(Cmd_Message::FIGHT, Wire().b(0).s(61).t("Corwin Slate").s(900).b(1));
    EXPECT_EQ(Player::vecEvent.size(), entries);
    EXPECT_EQ(entryOf("Corwin Slate")->priceFight, 900);
    EXPECT_EQ(entryOf("Corwin Slate")->typeFight, 1);
}

TEST_F(DuelTest, ARankedChallengeIsOfferedAsRankedInBothLanguages) {
    struct Case {
        void (*load)();
        std::string ranked;
        std::string friendly;
    };
    const Case cases[] = {{&T::loadT, "siêu hạng", "giao hữu"}, {&T_E::loadT_E, "ranked", "friendly"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ranked);
        c.load();
        // Without this the second pass would find the first pass's entry and only refresh it.
        Player::vecEvent.removeAllElements();
        deliver(Cmd_Message::FIGHT, Wire().b(0).s(65).t("Corwin Slate").s(450).b(1));
        const auto e = entryOf("Corwin Slate");
        ASSERT_TRUE(e);
        e->setAction();
        const auto d = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        ASSERT_TRUE(d);
        std::string text;
        for (const auto& line : d->strinfo) text += line + " ";
        EXPECT_NE(text.find("Corwin Slate"), std::string::npos) << text;
        EXPECT_NE(text.find("450"), std::string::npos) << text;
        EXPECT_NE(text.find(c.ranked), std::string::npos) << text;
        // Kind 1 must pick the ranked word alone; a text naming both kinds would pass the check
        // above.
        EXPECT_EQ(text.find(c.friendly), std::string::npos) << text;
        CanvasScreens::end_Dialog();
    }
    // The texts are global, so the Vietnamese ones are put back for whatever test runs next in
    // this process.
    T::loadT();
}

TEST_F(DuelTest, OtherOpsCutBodiesAndTheFilterAddNothing) {
    // Op 1 has a full body and still adds nothing; the second body has op 0 but stops after the
    // name, and the price, unlike the kind, can't be left out.
    deliver(Cmd_Message::FIGHT, Wire().b(1).s(62).t("Mabry Fenn").s(10).b(0));
    deliver(Cmd_Message::FIGHT, Wire().b(0).s(63).t("Orrin Vale"));
    EXPECT_FALSE(entryOf("Mabry Fenn"));
    EXPECT_FALSE(entryOf("Orrin Vale"));
    filter({0, 1, 1, 1, 1, 0});
    // This body is complete, so only the filter can keep the entry out.
    deliver(Cmd_Message::FIGHT, Wire().b(0).s(64).t("Tamsin Rook").s(10).b(0));
    EXPECT_FALSE(entryOf("Tamsin Rook"));
}

TEST_F(DuelTest, TheArenaStateReachesTheBanner) {
    for (int state : {0, 2, 4}) {
        deliver(Cmd_Message::PVP_TYPE, Wire().b(state));
        EXPECT_EQ(Interface_Game::typeShowPvP, state);
    }
}

}  // namespace
