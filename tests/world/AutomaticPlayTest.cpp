/*
 * Runs the own player's automatic play step by step: potions, pick-up, revive, attack, support
 * skills, the return after a re-login and the training map. The tests fill shared static state
 * with potions, drops, skills or a target, call the player's update methods and read the result
 * from captured requests, from static modes or from the hits a Dummy records. Time and ticks move
 * only when a test moves them, and many of the steps depend on them. The attack fixture builds on
 * the first one and switches potions and pick-up off, so that neither sends requests of its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "engine/MotherCanvas.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "scene/Interface_Game.h"
#include "skills/DelaySkill.h"
#include "world/Hotkey.h"
#include "world/MsgAutoFire.h"
#include "world/MsgAutoGetItem.h"
#include "world/MsgAutoMPHP.h"
#include "world/Player.h"

namespace {

using requests::Bytes;
using requests::RequestCapture;
using requests::Wire;

// The own player at (100, 100) with 100 HP and 100 MP, on an ordinary map, its requests
// captured.
class AutomaticPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts are loaded first because one test compares the system text with
        // T::chathethong.
        T::loadT();
        own = std::make_shared<Player>();
        own->x = own->y = 100;
        own->Hp = own->maxHp = 100;
        own->Mp = own->maxMp = 100;
        GameScreenState::player = own;
        LoadMap::idMap = 12;
        MotherCanvas::gameTick = 1;
    }
    // The player, the objects and the bag are static, so whatever a test adds would still be there
    // for the next one.
    void TearDown() override {
        GameScreenState::player.reset();
        GameScreenState::vecPlayers.removeAllElements();
        Player::vecInventory->removeAllElements();
    }
    // Puts a potion in the static bag and returns it, so that a test can still change its
    // cool-down or count. Kind 1 restores HP and kind 2 MP; the value is what the small-first or
    // large-first priority compares.
    static std::shared_ptr<Potion> potion(int16_t id, int8_t kind, int value, int16_t count = 3) {
        auto p = std::make_shared<Potion>();
        p->typeObject = 4;
        p->ID = id;
        p->Hp_Mp_Other = kind;
        p->value = value;
        p->numPotion = count;
        Player::vecInventory->addElement(p);
        return p;
    }
    // The default x of 120 is 20 px from the player at 100, near enough to be picked up. For kind
    // 4 the colour tells the sort: 5 is gold, 6 an HP potion and 4 an MP potion.
    static std::shared_ptr<MainObject> drop(int16_t id, int8_t kind, int8_t color, int x = 120) {
        auto d = std::make_shared<MainObject>();
        d->ID = id;
        d->typeObject = kind;
        d->colorName = color;
        d->x = x;
        d->y = 100;
        GameScreenState::vecPlayers.addElement(d);
        return d;
    }
    // Keeps the order of sending and drops other commands, so a test can compare whole bodies
    // without regard to unrelated requests.
    std::vector<Bytes> sent(int8_t command) const {
        std::vector<Bytes> out;
        for (const auto& s : capture.sent()) {
            if (s.command == command) out.push_back(s.body);
        }
        return out;
    }

    RequestCapture capture;
    std::shared_ptr<Player> own;
};

TEST_F(AutomaticPlayTest, PotionsAreUsedAtTheirThresholdsByThePriority) {
    Player::isGetItem = false;
    potion(50, 1, 200);
    potion(51, 1, 50);
    potion(60, 2, 80);
    struct Case {
        const char* what;
        int hp, mp, map, uu;
        std::vector<Bytes> uses;
    };
    // The maximum is 100, so 30 points are exactly 30 percent and still count as low, while 31 do
    // not. With uu 0 the potion worth 50 goes first, with 1 the one worth 200. Maps 985 and 986
    // block the HP potions, and the MP case on 985 shows that the block is for HP alone.
    const std::vector<Case> cases = {
        {"HP at the threshold, small first", 30, 100, 12, 0, {Wire().s(51)}},
        {"HP one above", 31, 100, 12, 0, {}},
        {"large first", 30, 100, 12, 1, {Wire().s(50)}},
        {"MP at the threshold", 100, 30, 12, 0, {Wire().s(60)}},
        {"no HP potion on map 985, MP still", 10, 10, 985, 0, {Wire().s(60)}},
        {"nor on 986", 10, 100, 986, 0, {}},
    };
    for (const auto& c : cases) {
        // One capture per case, so the uses of earlier cases are not counted again.
        RequestCapture local;
        Player::delaySkill.clear();
        own->Hp = c.hp;
        own->Mp = c.mp;
        LoadMap::idMap = static_cast<int16_t>(c.map);
        MsgAutoMPHP::typeUu = c.uu;
        // A remembered potion is kept while it has a count. Without this reset the large-first
        // case would go on with potion 51 from the first case instead of choosing 50.
        own->hpPoi.reset();
        own->mpPoi.reset();
        own->setAutoPlayer();
        std::vector<Bytes> uses;
        for (const auto& s : local.sent()) {
            if (s.command == Cmd_Message::USE_POTION) uses.push_back(s.body);
        }
        EXPECT_EQ(uses, c.uses) << c.what;
    }
}

TEST_F(AutomaticPlayTest, APotionWaitsForItsCoolDownBetweenUses) {
    Player::isGetItem = false;
    potion(51, 1, 50)->timeDelayPotion = 3000;
    own->Hp = 20;
    // Hides the fixture's capture of the same name; the lambda below counts from this one.
    RequestCapture capture;
    const auto uses = [&] {
        int n = 0;
        for (const auto& s : capture.sent()) n += s.command == Cmd_Message::USE_POTION;
        return n;
    };
    // Frame after frame below the threshold: one use, then nothing until the cool-down ends.
    for (int frame = 0; frame < 50; ++frame) {
        // 50 frames of 20 add up to 1000, well inside the cool-down of 3000, so one use is
        // expected. The delay is updated before the automatic step so that the step sees the time
        // already passed.
        MotherCanvas::timeNow += 20;
        own->updateDelay();
        own->setAutoPlayer();
    }
    EXPECT_EQ(uses(), 1);
    MotherCanvas::timeNow += 3000;
    own->updateDelay();
    own->setAutoPlayer();
    EXPECT_EQ(uses(), 2);
}

TEST_F(AutomaticPlayTest, TheRememberedPotionIsKeptUntilEmptyOrOld) {
    Player::isGetItem = false;
    own->Hp = 20;
    auto small = potion(51, 1, 50);
    own->setAutoPlayer();
    EXPECT_EQ(own->hpPoi, small);
    // Worth 10, so a fresh small-first choice would take it over the 50. It is passed over until
    // the remembered potion has run out.
    auto smaller = potion(52, 1, 10);
    own->setAutoPlayer();
    EXPECT_EQ(own->hpPoi, small) << "kept while it has a count";
    small->numPotion = 0;
    own->setAutoPlayer();
    EXPECT_EQ(own->hpPoi, smaller);
    // A dead player or a ghost drinks nothing.
    RequestCapture dead;
    own->Hp = 0;
    own->setAutoPlayer();
    // HP goes back under the threshold, so that the ghost flag alone is what holds the potion
    // back.
    own->Hp = 20;
    Player::isGhost = true;
    own->setAutoPlayer();
    EXPECT_TRUE(dead.sent().empty());
}

TEST_F(AutomaticPlayTest, PickUpFollowsTheFilter) {
    Player::isMPHP = false;
    struct Case {
        const char* what;
        std::array<int, 3> filter;
        int8_t kind, color;
        bool picked;
    };
    // The first filter entry is the lowest item colour: 1 takes colour 2 and up, 2 takes colour 3
    // and up, 3 takes none. The second is for potions: 0 both, 1 HP only, 2 MP only, 3 none. The
    // third turns gold off when it is 1. Kinds 5 and 7 pass even with the strictest values.
    const std::vector<Case> cases = {
        {"orange and better takes orange", {2, 0, 0}, 3, 3, true},
        {"orange and better leaves purple", {2, 0, 0}, 3, 2, false},
        {"purple and better takes purple", {1, 0, 0}, 3, 2, true},
        {"no items", {3, 0, 0}, 3, 9, false},
        {"gold with the gold entry on, potions off", {0, 3, 0}, 4, 5, true},
        {"gold off", {0, 0, 1}, 4, 5, false},
        {"HP potions only takes an HP potion", {0, 1, 0}, 4, 6, true},
        {"HP potions only leaves an MP potion", {0, 1, 0}, 4, 4, false},
        {"MP potions only", {0, 2, 0}, 4, 4, true},
        {"quest items always", {3, 3, 1}, 5, 0, true},
        {"materials always", {3, 3, 1}, 7, 0, true},
        {"other kinds never", {0, 0, 0}, 1, 0, false},
    };
    int16_t id = 1;
    for (const auto& c : cases) {
        RequestCapture local;
        // A drop that was refused stays in the list, so without this the next, looser filter could
        // ask for it as well.
        GameScreenState::vecPlayers.removeAllElements();
        MsgAutoGetItem::mValue = c.filter;
        drop(id, c.kind, c.color);
        // Two passes on the same drop: the second one must not send the request again.
        own->setAutoPlayer();
        own->setAutoPlayer();
        const auto s = local.sent();
        const Bytes want = Wire().s(id).b(c.kind);
        // Counts as picked only if there is exactly one request and it names this drop's id and
        // kind.
        const bool picked = s.size() == 1 && s[0].command == Cmd_Message::GET_ITEM_MAP && s[0].body == want;
        EXPECT_EQ(picked, c.picked) << c.what;
        EXPECT_LE(s.size(), 1u) << c.what << ": asked once";
        ++id;
    }
}

TEST_F(AutomaticPlayTest, PickUpSkipsFarReservedAndChestDropsAndAFullBagStopsItems) {
    Player::isMPHP = false;
    // 5 px beyond the pick-up range.
    drop(1, 3, 0, 100 + Player::wFocus + 5);
    drop(2, 3, 0)->namePlayer = "Mira";
    // One null entry is enough to make the list non-empty, which is how the test marks a chest
    // drop.
    drop(3, 3, 0)->mItemDrop.push_back(nullptr);
    own->setAutoPlayer();
    EXPECT_TRUE(sent(Cmd_Message::GET_ITEM_MAP).empty());

    // Two potions fill a bag of size 2. The pass at tick 200 raises the full flag, and the pass at
    // tick 201 meets two fresh drops under that flag: an item of kind 3, which is left, and gold,
    // which needs no place in the bag.
    Player::maxInventory = 2;
    potion(50, 1, 10);
    potion(51, 1, 10);
    MotherCanvas::gameTick = 200;
    own->setAutoPlayer();
    EXPECT_TRUE(Player::isFullInven);
    GameScreenState::vecPlayers.removeAllElements();
    drop(4, 3, 0);
    drop(5, 4, 5);
    MotherCanvas::gameTick = 201;
    own->setAutoPlayer();
    EXPECT_EQ(sent(Cmd_Message::GET_ITEM_MAP), (std::vector<Bytes>{Wire().s(5).b(4)})) << "gold still, items not";
}

TEST_F(AutomaticPlayTest, ReviveIsAskedEveryHundredAndOneFramesWhileDead) {
    Player::checkAutoRevice();
    EXPECT_TRUE(sent(Cmd_Message::AUTO_REVICE).empty()) << "off";
    Player::AutoRevice = 1;
    std::vector<int> at;
    for (int frame = 1; frame <= 320; ++frame) {
        const auto before = sent(Cmd_Message::AUTO_REVICE).size();
        // The method counts its own calls: the player has 100 HP here and the requests still come.
        // The call made while the setting was off did not count, or the first request would come
        // at 100. After 303 the next would be due at 404, past the 320 frames run.
        Player::checkAutoRevice();
        if (sent(Cmd_Message::AUTO_REVICE).size() > before) at.push_back(frame);
    }
    EXPECT_EQ(at, (std::vector<int>{101, 202, 303}));
    EXPECT_EQ(sent(Cmd_Message::AUTO_REVICE).front(), Bytes(Wire().b(1)));
}

TEST_F(AutomaticPlayTest, TheSystemTextOfReLoginsKeepsItsNewestLines) {
    for (int i = 0; i < Player::MAX_HETHONG_LINES + 15; ++i) Player::addHethong("lần " + std::to_string(i) + "\n");
    int lines = 0;
    for (char c : Player::strHethong) lines += c == '\n';
    EXPECT_EQ(lines, Player::MAX_HETHONG_LINES);
    EXPECT_TRUE(Player::strHethong.ends_with("lần 34\n"));
    EXPECT_EQ(Player::strHethong.find("lần 15\n"), 0u);
}

}  // namespace

namespace {

// A monster that records which hotkey the automatic attack started against it.
class Dummy : public MainObject {
public:
    void setFireObject(int value) override { fired.push_back(value); }
    std::vector<int> fired;
};

class AutomaticAttackTest : public AutomaticPlayTest {
protected:
    // Sets up one full bar: hotkey i holds skill 10 + i, and a Skill_Info with the same id is
    // added to the static skill list, where its type is looked up. The second bar stays empty. The
    // start point equals the player's position, and the monster stands 10 px away as the focus.
    // Tick 5 is one on which the attack may go; tick 6 is not.
    void SetUp() override {
        AutomaticPlayTest::SetUp();
        Player::isMPHP = false;
        Player::isGetItem = false;
        Player::xBeginAuto = Player::yBeginAuto = 100;
        Player::hotkeyPlayer.assign(2, std::vector<std::shared_ptr<Hotkey>>(6));
        for (int i = 0; i < 6; ++i) {
            auto info = std::make_shared<Skill_Info>();
            info->ID = static_cast<int16_t>(10 + i);
            info->typeSkill = Skill_Info::SKILL_ACTIVE;
            info->indexHotKey = static_cast<int16_t>(i);
            Player::vecListSkill.addElement(info);
            auto hot = std::make_shared<Hotkey>();
            hot->setSkill(std::make_shared<MainSkill>(info->ID, 1), 0);
            Player::hotkeyPlayer[0][static_cast<size_t>(i)] = hot;
        }
        monster = std::make_shared<Dummy>();
        monster->typeObject = MainObject::CAT_MONSTER;
        monster->Hp = monster->maxHp = 50;
        monster->x = 110;
        monster->y = 100;
        GameScreenState::vecPlayers.addElement(monster);
        GameScreenState::objFocus = monster;
        MotherCanvas::timeNow = 10000;
        MotherCanvas::gameTick = 5;
    }
    void TearDown() override {
        Player::vecListSkill.removeAllElements();
        GameScreenState::objFocus.reset();
        AutomaticPlayTest::TearDown();
    }
    // One attempt with the clock past the pause between skills.
    void attempt() {
        MotherCanvas::timeNow += 1001;
        own->setAutoPlayer();
    }
    std::shared_ptr<Dummy> monster;
};

TEST_F(AutomaticAttackTest, ModeTwoTriesTheTappedHotkeyOnceThenHotkeyTwo) {
    // typeAutoFireMain is the chosen mode and AutoFireCur the one now running, where 0 means off;
    // IndexFire is the hotkey tapped last.
    Player::typeAutoFireMain = 2;
    Player::AutoFireCur = 2;
    Player::IndexFire = 4;
    for (int i = 0; i < 3; ++i) attempt();
    EXPECT_EQ(monster->fired, (std::vector<int>{4, 2, 2}));
}

TEST_F(AutomaticAttackTest, ModeOneWalksTheBarAndSkipsSupportSkillsAndTheWrongTicks) {
    Player::AutoFireCur = 1;
    Player::IndexFire = 0;
    // Skill 11 lies on hotkey 1. Turned into a support skill it is passed over, so three attempts
    // give 0, 2, 3, and the fourth, on tick 6, adds nothing.
    Skill_Info::getSkillFromID(11)->typeSkill = Skill_Info::SKILL_BUFF;
    for (int i = 0; i < 3; ++i) attempt();
    MotherCanvas::gameTick = 6;
    attempt();
    EXPECT_EQ(monster->fired, (std::vector<int>{0, 2, 3}));
    // The HUD switch off stops it.
    MotherCanvas::gameTick = 10;
    Interface_Game::isAutoFireInterface = false;
    attempt();
    EXPECT_EQ(monster->fired.size(), 3u);
}

TEST_F(AutomaticAttackTest, APlayerTargetTheRulesRefuseSwitchesTheAttackOff) {
    auto tomas = std::make_shared<Dummy>();
    tomas->typeObject = MainObject::CAT_PLAYER;
    tomas->isInfo = true;
    tomas->Hp = 10;
    GameScreenState::objFocus = tomas;
    Player::AutoFireCur = 1;
    attempt();
    // The mode itself is cleared, not just this attempt, so the attack stays off afterwards.
    EXPECT_EQ(Player::AutoFireCur, 0);
    EXPECT_TRUE(monster->fired.empty());
    EXPECT_TRUE(tomas->fired.empty());
}

TEST_F(AutomaticAttackTest, SupportSkillsMarkedOnAreKeptUp) {
    auto buff = std::make_shared<Skill_Info>();
    buff->ID = 40;
    buff->typeSkill = Skill_Info::SKILL_BUFF;
    buff->indexHotKey = 9;
    Player::vecListSkill.addElement(buff);
    // A row is a skill id and its mark; skill 40 starts with the mark off. The test then removes
    // one obstacle at a time, first the mark, then the mana, then the delay, so that a single
    // condition is left to explain the last refusals.
    MsgAutoFire::value = std::make_shared<MsgAutoFire::Rows>(MsgAutoFire::Rows{{40, 0}});
    own->Mp = 0;
    buff->manaLost = 5;
    // A skill start puts the automatic attack into its mode: that shows the start was tried.
    Player::AutoFireCur = 0;
    own->updateAutoBuff();
    EXPECT_EQ(Player::AutoFireCur, 0) << "marked off";
    (*MsgAutoFire::value)[0][1] = 1;
    own->updateAutoBuff();
    EXPECT_EQ(Player::AutoFireCur, 0) << "not enough mana";
    // Delays are indexed by the skill's hotkey index 9, not by its id 40. It is set before the
    // mana is restored, so the next call is refused for the delay alone.
    DelaySkill::getDelay(9)->value = 500;
    own->Mp = 100;
    own->updateAutoBuff();
    EXPECT_EQ(Player::AutoFireCur, 0) << "cooling down";
    DelaySkill::getDelay(9)->value = 0;
    own->updateAutoBuff();
    EXPECT_EQ(Player::AutoFireCur, Player::typeAutoFireMain) << "the support skill is started";
}

TEST_F(AutomaticAttackTest, TheReturnAfterAReLoginWalksBackAndResumes) {
    // Step 0 by the map and the start point.
    Player::xBeginAuto = 0;
    Player::StepAutoRe = Player::AUTO_RE_CHECK_MAP_LANG;
    own->StepAutoReconnect();
    EXPECT_EQ(Player::StepAutoRe, Player::AUTO_RE_WAIT) << "no start point";
    Player::xBeginAuto = Player::yBeginAuto = 60;
    Player::StepAutoRe = Player::AUTO_RE_CHECK_MAP_LANG;
    own->StepAutoReconnect();
    EXPECT_EQ(Player::StepAutoRe, Player::AUTO_RE_SET_MOVE_CHECK_POINT);
    own->StepAutoReconnect();
    EXPECT_EQ(Player::StepAutoRe, Player::AUTO_RE_MOVE_TO_CHECK_POINT);
    // An empty road counts as the walk being over. The player still stands at 100 and the old
    // start point was 60, so the new one shows that the position was taken from the player.
    own->posTransRoad.clear();
    Player::typeAutoFireMain = 1;
    Player::AutoFireCur = 0;
    own->StepAutoReconnect();
    EXPECT_EQ(Player::StepAutoRe, Player::AUTO_RE_CHECK_AUTO_OK);
    EXPECT_EQ(Player::AutoFireCur, 1);
    EXPECT_EQ(Player::xBeginAuto, own->x) << "the current point is the new start point";
    EXPECT_EQ(Player::strHethong.find(T::chathethong), 0u);
    // Step 5: the mode is running, so after 200 frames the return ends.
    for (int i = 0; i < 200; ++i) own->StepAutoReconnect();
    EXPECT_EQ(Player::StepAutoRe, Player::AUTO_RE_WAIT);
}

TEST_F(AutomaticAttackTest, TheTrainingMapAsksForItsExperienceEveryHundredAndTwentyFiveFrames) {
    LoadMap::specMap = LoadMap::MAP_TRAIN;
    MainObject::mPosMapTrain = {{5, 10}, {18, 9}, {24, 12}};
    int asked = 0;
    // Ticks 1 to 500 hold four multiples of 125 (125, 250, 375 and 500), which gives the four
    // requests expected.
    for (int t = 1; t <= 500; ++t) {
        MotherCanvas::gameTick = t;
        RequestCapture local;
        own->updateMapTrain();
        for (const auto& s : local.sent()) asked += s.command == Cmd_Message::GET_XP_MAP_TRAIN && s.body == Bytes{0};
    }
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(own->isBeginTrain);
}

}  // namespace
