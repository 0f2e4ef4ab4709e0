/*
 * Checks the crew record and the member lookups directly, without messages. crewOf() gives the own
 * player a new crew with chosen rows, and the static Clan_Screen lookups then search that crew
 * through GameScreenState::player. Ranks, constructor defaults and setData are checked on MainClan
 * and InfoMemList alone.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "social/Clan_Screen.h"
#include "social/MainClan.h"

namespace {

using socialtest::SocialFixture;

class CrewModelTest : public SocialFixture {
protected:
    // The own player's crew with members of the given ids and names, in order.
    MainClan& crewOf(std::initializer_list<std::pair<int, const char*>> members) {
        GameScreenState::player->clan = std::make_shared<MainClan>(int16_t{31}, "Saltmoor Band");
        for (const auto& [id, name] : members) {
            auto row = std::make_shared<InfoMemList>(id);
            row->name = name;
            GameScreenState::player->clan->vecMem.addElement(row);
        }
        return *GameScreenState::player->clan;
    }
};

TEST_F(CrewModelTest, RanksOutsideTheThreeOfficersAreCaptionedAsMembers) {
    const struct {
        int rank;
        const std::string* caption;
        bool officer;
    } cases[] = {
        {0, &T::thuyentruong, true}, {1, &T::thuyenpho, true},  {2, &T::hoatieu, true},
        {10, &T::thanhvien, false},  {7, &T::thanhvien, false}, {-1, &T::thanhvien, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(InfoMemList::getCaptionClan(c.rank), *c.caption);
        // isPhongChuc() takes no argument and reads this static rank, so it has to be set before
        // the call. Ranks 0 to 2 are officers, while 7 and -1 count as members just like 10.
        Player::ChucInCLan = static_cast<int8_t>(c.rank);
        EXPECT_EQ(MainClan::isPhongChuc(), c.officer);
    }
}

TEST_F(CrewModelTest, EachConstructorStartsFromTheEmptyCrew) {
    const MainClan empty;
    const MainClan badge(int16_t{12}, int16_t{340}, 2);
    const MainClan announced(int16_t{31}, "Saltmoor Band");
    for (const MainClan* c : {&empty, &badge, &announced}) {
        EXPECT_EQ(c->maxAttri, 20);
        EXPECT_EQ(c->vecMem.size(), 0);
        EXPECT_EQ(c->vecChatCLan.size(), 0);
        EXPECT_EQ(c->vecAchi.size(), 0);
        for (int16_t v : c->numAttribute) EXPECT_EQ(v, 0);
        EXPECT_EQ(c->xp, 0);
        EXPECT_EQ(c->isLevelUp, 0);
    }
    // Only the badge constructor takes an icon, so the other two keep -1.
    EXPECT_EQ(empty.idIcon, -1);
    EXPECT_EQ(empty.chucvu, 0);
    EXPECT_EQ(badge.ID, 12);
    EXPECT_EQ(badge.idIcon, 340);
    EXPECT_EQ(badge.chucvu, 2);
    EXPECT_EQ(announced.ID, 31);
    EXPECT_EQ(announced.name, "Saltmoor Band");
    EXPECT_EQ(announced.idIcon, -1);
}

TEST_F(CrewModelTest, SetDataStoresTheNineValuesAsTheyCome) {
    MainClan c(int16_t{31}, "Saltmoor Band");
    // Nothing is corrected on the way in: the negative maxXp stays -5 and the {0} in the notice is
    // stored as plain text. The crew's name is not among the nine values and stays as constructed.
    c.setData(77, "Orla Venn", 6, 1200, -5, 18, 30, 4, "Muster at the east pier {0}");
    EXPECT_EQ(c.idIcon, 77);
    EXPECT_EQ(c.nameCaption, "Orla Venn");
    EXPECT_EQ(c.level, 6);
    EXPECT_EQ(c.xp, 1200);
    EXPECT_EQ(c.maxXp, -5);
    EXPECT_EQ(c.numMem, 18);
    EXPECT_EQ(c.maxNumMem, 30);
    EXPECT_EQ(c.rank, 4);
    EXPECT_EQ(c.strVoice, "Muster at the east pier {0}");
    EXPECT_EQ(c.name, "Saltmoor Band");
}

TEST_F(CrewModelTest, MemberLookupsFindTheFirstMatchAndNeverAnIdlessRow) {
    // Two rows without an id and two that share a name cover both edge cases. Looking up -1 finds
    // nothing although the first and last rows carry it, and "Hesk" gives id 8, the earlier of the
    // pair.
    auto& crew = crewOf({{-1, "Brann"}, {8, "Hesk"}, {9, "Hesk"}, {-1, "Loam"}});
    EXPECT_FALSE(Clan_Screen::getMemInCLan(int16_t{-1}));
    ASSERT_TRUE(Clan_Screen::getMemInCLan(int16_t{9}));
    EXPECT_EQ(Clan_Screen::getMemInCLan(int16_t{9})->name, "Hesk");
    EXPECT_EQ(Clan_Screen::getMemInCLan(std::string("Hesk"))->id, 8);
    // Names compare exactly.
    EXPECT_FALSE(Clan_Screen::getMemInCLan(std::string("hesk")));
    EXPECT_FALSE(Clan_Screen::getMemInCLan(std::string("Hesk ")));
    Clan_Screen::getRemoveMemInCLan("Hesk");
    ASSERT_EQ(crew.vecMem.size(), 3);
    // Removal by name takes one row, the first match. With id 8 gone, the other Hesk, id 9, moves
    // up to index 1.
    EXPECT_EQ(crew.vecMem.elementAt(1)->id, 9);
    Clan_Screen::getRemoveMemInCLan("Nobody");
    EXPECT_EQ(crew.vecMem.size(), 3);
}

TEST_F(CrewModelTest, WithoutACrewTheLookupsFindNothingAndChangeNothing) {
    // The crew is reached through the player, so there are two nulls to survive: first a player
    // without a crew, then no player at all. The crew has to be cleared while the player still
    // exists.
    GameScreenState::player->clan = nullptr;
    EXPECT_FALSE(Clan_Screen::getMemInCLan(int16_t{8}));
    EXPECT_FALSE(Clan_Screen::getMemInCLan(std::string("Hesk")));
    Clan_Screen::getRemoveMemInCLan("Hesk");
    GameScreenState::player = nullptr;
    EXPECT_FALSE(Clan_Screen::getMemInCLan(std::string("Hesk")));
    Clan_Screen::getRemoveMemInCLan("Hesk");
}

}  // namespace
