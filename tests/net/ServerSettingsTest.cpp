/*
 * Checks the settings that the client keeps on the server, in both directions: the store request a
 * SaveRms saver sends, and what a reply does to the static settings once it has gone through the
 * dispatcher. saved() runs a saver and returns its bare blob, reply() wraps a blob in id and
 * length and delivers it, and state() renders the settings as one text, so that whole states can
 * be compared before and after. The settings are statics shared by the tests, so the fixture
 * rebuilds the bars, the learned skills and the bag before each test, and the helpers rely on
 * that. Beyond the round trips, handwritten bodies with empty, cut or oversized content show what
 * is kept, what is dropped and what is logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RequestCapture.h"
#include "base/ClientDiagnostics.h"
#include "engine/mFont.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/InfoShowNotify.h"
#include "ui/text/T.h"
#include "world/Hotkey.h"
#include "world/MsgAutoFire.h"
#include "world/MsgAutoGetItem.h"
#include "world/MsgAutoMPHP.h"
#include "world/Player.h"
#include "world/SaveRms.h"
#include "world/Uniform.h"

namespace {

using requests::Bytes;
using requests::RequestCapture;
using requests::hex;
using requests::hexOf;
using requests::Wire;

// Slots in one bar. A hotkey blob carries 2 * 6 = 12 entries, the first bar's six and then the
// second's.
constexpr int kSlots = 6;
// The first learned skill, two more (21 a support skill), two potions and two worn items.
constexpr int16_t kFirst = 20;
constexpr int16_t kSupport = 21;
constexpr int16_t kOther = 22;
constexpr int16_t kPotionA = 12;
constexpr int16_t kPotionB = 13;
// Ids above 255 need both bytes of a 16-bit field: 300 is 01 2C and 301 is 01 2D in the equipment
// blobs, so swapped bytes would show.
constexpr int16_t kArmour = 300;
constexpr int16_t kBlade = 301;

// The world classes' settings, which do not reset their own statics yet.
void resetSettings() {
    // These are the values a test starts from, and several checks lean on them, such as hp still
    // being 30 after a cut potion blob. The show switches, indexHDVaoLang, indexHelp and the bars
    // are not touched here; a test that depends on those sets them itself or compares with a
    // state() taken beforehand.
    Player::isMPHP = true;
    Player::isGetItem = true;
    Player::isAutoMaterial = 0;
    Player::typeAutoFireMain = 1;
    Player::AutoFireCur = 0;
    Player::typeAutoBuff = 0;
    Player::AutoRevice = 0;
    Player::vecUniform.removeAllElements();
    MsgAutoMPHP::mp = 30;
    MsgAutoMPHP::hp = 30;
    MsgAutoMPHP::typeUu = 0;
    MsgAutoGetItem::mValue = {0, 0, 0};
    MsgAutoFire::value.reset();
}

// index becomes indexHotKey, which putSkill() copies to the slot's skill. The distinct icons (200,
// 201, 202) appear in state(), so a slot that got the right id with the wrong icon still differs.
std::shared_ptr<Skill_Info> learned(int16_t id, int8_t type, int16_t icon, int16_t effect, int16_t index) {
    auto s = std::make_shared<Skill_Info>();
    s->ID = id;
    s->typeSkill = type;
    s->idIcon = icon;
    s->typeEffSkill = effect;
    s->indexHotKey = index;
    return s;
}

// The item goes to the end of the bag, so the order of the calls fixes the order of marks(). The
// second constructor argument is kept apart from the id: for potion 12 it is 1012, while state()
// must print p12.
std::shared_ptr<MainItem> bagItem(int8_t kind, int16_t id) {
    auto item = std::make_shared<MainItem>(kind, static_cast<int16_t>(id + 1000), id);
    Player::vecInventory->addElement(item);
    return item;
}

// Valid after emptyBars(), which creates the two bars of six slots; neither index is checked. The
// reference is into the slot's own Hotkey and must not be used once emptyBars() has replaced it.
Hotkey& slot(int bar, int i) { return *Player::hotkeyPlayer[static_cast<size_t>(bar)][static_cast<size_t>(i)]; }

// The id must be one of the learned skills. A failed ASSERT leaves this helper alone and not the
// calling test, which goes on with the slot unchanged.
void putSkill(int bar, int i, int16_t id) {
    auto s = Skill_Info::getSkillFromID(id);
    ASSERT_TRUE(s);
    auto skill = std::make_shared<MainSkill>(s->ID, s->typeEffSkill);
    skill->indexHotKey = s->indexHotKey;
    slot(bar, i).setSkill(skill, s->idIcon);
}

// Kind 4 is the kind SetUp gives the two potions, so the lookup finds 12 and 13 but not the armour
// or the blade, which are of kind 3.
void putPotion(int bar, int i, int16_t id) {
    slot(bar, i).setPotion(MainItem::getItemVec(4, id, *Player::vecInventory));
}

// Each slot gets a Hotkey of its own. One object shared by several slots would make a single
// setSkill or setPotion change them all.
void emptyBars() {
    Player::hotkeyPlayer.assign(2, {});
    for (auto& bar : Player::hotkeyPlayer) {
        for (int i = 0; i < kSlots; ++i) bar.push_back(std::make_shared<Hotkey>());
    }
}

// ids may be shorter than the eight places a set takes in the blob; the saver fills the rest with
// -1.
std::shared_ptr<Uniform> set(int8_t index, int8_t isSet, std::vector<int16_t> ids) {
    auto u = std::make_shared<Uniform>();
    u->index = index;
    u->isSet = isSet;
    u->mIdUniform = std::move(ids);
    return u;
}

// Every setting as one text, to compare whole states.
std::string state() {
    // A setting missing from this text is invisible to the comparisons, so a new setting has to be
    // added here to be covered. The int{} around byte-sized values matters: a stream prints an
    // int8_t as a character, not as a number.
    std::ostringstream o;
    o << "mphp " << Player::isMPHP << " " << MsgAutoMPHP::mp << " " << MsgAutoMPHP::hp << " " << MsgAutoMPHP::typeUu;
    o << " | get " << Player::isGetItem;
    for (int v : MsgAutoGetItem::mValue) o << " " << v;
    o << " | material " << int{Player::isAutoMaterial} << " | help " << GameScreenState::indexHelp;
    o << " | fire " << int{Player::typeAutoFireMain} << " cur " << int{Player::AutoFireCur} << " buff "
      << int{Player::typeAutoBuff} << " revive " << int{Player::AutoRevice} << " rows";
    // The rows may be null, which is how resetSettings() leaves them; "none" keeps that apart from
    // an empty list, which prints nothing.
    if (MsgAutoFire::value) {
        for (const auto& r : *MsgAutoFire::value) o << " " << r[0] << "/" << r[1];
    } else {
        o << " none";
    }
    o << " | sets";
    for (const auto& u : Player::vecUniform) {
        o << " [" << int{u->index} << " " << int{u->isSet};
        for (int16_t id : u->mIdUniform) o << " " << id;
        o << "]";
    }
    o << " | show " << GameScreen::isShowSkillBuff << GameScreen::isShowSkillPlayer << GameScreen::isShowNhanVat
      << " lang " << GameScreen::indexHDVaoLang << " | keys";
    for (const auto& bar : Player::hotkeyPlayer) {
        o << " /";
        for (const auto& k : bar) {
            // One token per slot: p12 is potion 12, s21i201b is skill 21 with icon 201 marked as a
            // buff, and - is an empty slot. The potion is tested first, so a slot holding both
            // prints as a potion. The hotkey tests search for these tokens literally, so a change
            // of format breaks them.
            if (k->itemcur)
                o << " p" << k->itemcur->ID;
            else if (k->skill)
                o << " s" << k->skill->ID << "i" << k->skill->idIcon << (k->skill->isBuff ? "b" : "");
            else
                o << " -";
        }
    }
    return o.str();
}

// The settings kept on the server: each saver's request, each reply through the dispatcher.
class ServerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is redirected before anything else runs, so files written there land in
        // the temporary directory, which the round-trip test later expects to be empty.
        platform::DataFolder::setOverride(dir_.path());
        ClientDiagnostics::ResetForTests();
        GlobalMessageHandler::gI().resetReportsForTests();
        T::loadT();
        resetSettings();
        emptyBars();
        Player::vecListSkill.removeAllElements();
        // The order counts: the skill added first is the one a hotkey reply puts into an empty
        // slot 2, so kFirst has to lead the list.
        Player::vecListSkill.addElement(learned(kFirst, Skill_Info::SKILL_ACTIVE, 200, 5, 0));
        Player::vecListSkill.addElement(learned(kSupport, Skill_Info::SKILL_BUFF, 201, 6, 1));
        Player::vecListSkill.addElement(learned(kOther, Skill_Info::SKILL_ACTIVE, 202, 7, 2));
        Player::vecInventory->removeAllElements();
        // Bag order is potion, potion, armour, blade; the expected lists for marks() follow it
        // position by position.
        bagItem(4, kPotionA);
        bagItem(4, kPotionB);
        bagItem(3, kArmour);
        bagItem(3, kBlade);
        // rms() dereferences this pointer, so it can be used from here until TearDown resets it.
        CanvasScreens::saveRms = std::make_shared<SaveRms>();
    }
    void TearDown() override {
        resetSettings();
        Player::hotkeyPlayer.clear();
        Player::vecListSkill.removeAllElements();
        Player::vecInventory->removeAllElements();
        CanvasScreens::saveRms.reset();
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }

    static SaveRms& rms() { return *CanvasScreens::saveRms; }
    static void deliver(const Bytes& body) { requests::deliver(Cmd_Message::SAVE_RMS, body); }
    // The reply as the server sends it: id, length, blob.
    static void reply(int id, const Bytes& blob) {
        // The id takes one byte and the length two, high byte first. An empty blob still sends a
        // length of 0, which differs from a body that ends after the id.
        Wire w;
        w.b(id).s(static_cast<int>(blob.size()));
        w.bytes.insert(w.bytes.end(), blob.begin(), blob.end());
        deliver(w);
    }
    // The blob of the one store request the saver sends.
    static Bytes saved(int id, const std::function<void()>& save) {
        // The capture has to exist before the saver runs, or the request would not be recorded.
        RequestCapture capture;
        save();
        const auto sent = capture.sent();
        EXPECT_EQ(sent.size(), 1u);
        // ASSERT cannot be used in a function that returns a value, so each EXPECT is followed by
        // a plain check that returns an empty blob before sent[0] or the header bytes are read out
        // of range.
        if (sent.size() != 1) return {};
        const Bytes& body = sent[0].body;
        EXPECT_EQ(sent[0].command, Cmd_Message::SAVE_RMS);
        EXPECT_GE(body.size(), 4u);
        if (body.size() < 4) return {};
        EXPECT_EQ(body[0], 1) << "type store";
        EXPECT_EQ(body[1], id);
        // A store request starts with four bytes: type 1, id, and the length with its high byte
        // first. For the 19 bytes of one equipment set that length is 00 13, and the body has 23
        // bytes.
        const size_t length = static_cast<size_t>(body[2] << 8 | body[3]);
        EXPECT_EQ(length, body.size() - 4);
        return Bytes(body.begin() + 4, body.end());
    }
    static std::vector<int8_t> marks() {
        // One mark per bag item, in bag order; -1 stands for an item that is in no set.
        std::vector<int8_t> out;
        for (const auto& item : *Player::vecInventory) out.push_back(item->indexUniform);
        return out;
    }

    // As a member the directory outlives TearDown, so the override is cleared before the directory
    // goes away.
    testsupport::TempDir dir_;
};

TEST_F(ServerSettingsTest, EverySettingRoundTripsByteForByte) {
    struct Case {
        const char* name;
        int id;
        std::function<void()> set;       // the values to keep
        std::function<void()> scramble;  // other values, overwritten by the reply
        std::function<void()> save;
        // Expected blob in hex, without the type, id and length, which saved() checks and removes.
        const char* blob;
    };
    const std::vector<Case> cases = {
        {"hotkeys", SaveRms::RMS_SER_SKILL,
         [] {
             // Each entry is a kind byte, then a 16-bit id unless the kind is FF: 00 00 0C is
             // potion 12, 01 00 15 is skill 21, and FF alone is an empty slot. Slot 2 of both bars
             // holds the first skill, because a reply would put it into an empty slot 2 and the
             // states would no longer match.
             putPotion(0, 0, kPotionA);
             putSkill(0, 1, kSupport);
             putSkill(0, 2, kFirst);
             putSkill(0, 4, kOther);
             putPotion(0, 5, kPotionB);
             putSkill(1, 2, kFirst);
             putSkill(1, 3, kSupport);
             putPotion(1, 5, kPotionA);
         },
         [] { emptyBars(); }, [] { rms().saveHotKey(); },
         "00 00 0C 01 00 15 01 00 14 FF 01 00 16 00 00 0D FF FF 01 00 14 01 00 15 FF 00 00 0C"},
        {"automatic potions on", SaveRms::RMS_SER_AUTO_MP_HP,
         [] {
             // One byte each for the switch, mp, hp and typeUu: 01, 2D for 45, 3C for 60, 02. When
             // the switch is off, the blob is the single byte 00.
             Player::isMPHP = true;
             MsgAutoMPHP::mp = 45;
             MsgAutoMPHP::hp = 60;
             MsgAutoMPHP::typeUu = 2;
         },
         [] {
             Player::isMPHP = false;
             MsgAutoMPHP::mp = 1;
             MsgAutoMPHP::hp = 2;
             MsgAutoMPHP::typeUu = 0;
         },
         [] { rms().SaveAutoMp_Hp(); }, "01 2D 3C 02"},
        {"automatic potions off", SaveRms::RMS_SER_AUTO_MP_HP, [] { Player::isMPHP = false; },
         [] { Player::isMPHP = true; }, [] { rms().SaveAutoMp_Hp(); }, "00"},
        {"pick-up on", SaveRms::RMS_SER_AUTO_GET_ITEM,
         [] {
             // The switch comes first, then the three values in array order, which differ from
             // each other so that a mixed-up order shows.
             Player::isGetItem = true;
             MsgAutoGetItem::mValue = {1, 3, 2};
         },
         [] {
             Player::isGetItem = false;
             MsgAutoGetItem::mValue = {0, 0, 0};
         },
         [] { rms().SaveAutoGetItem(); }, "01 01 03 02"},
        {"pick-up off", SaveRms::RMS_SER_AUTO_GET_ITEM, [] { Player::isGetItem = false; },
         [] { Player::isGetItem = true; }, [] { rms().SaveAutoGetItem(); }, "00"},
        {"material", SaveRms::RMS_SER_AUTO_MATERIAL, [] { Player::isAutoMaterial = 3; },
         [] { Player::isAutoMaterial = 0; }, [] { rms().SaveAutoMaterial(); }, "03"},
        {"tutorial step", SaveRms::RMS_SER_INDEX_HELP, [] { GameScreenState::indexHelp = 517; },
         [] { GameScreenState::indexHelp = -1; }, [] { rms().SaveIndexHelp(); }, "02 05"},
        {"attack with rows", SaveRms::RMS_SER_AUTO_FIRE,
         [] {
             // The blob is the mode, the row count, three bytes per row (16-bit id, kind) and the
             // revive switch: 02, 02, 00 14 00, 00 15 01, 01. typeAutoBuff has no byte of its own;
             // the reply gets it back from the row of kind 1, so the row and the value 1 below
             // belong together.
             Player::typeAutoFireMain = 2;
             MsgAutoFire::value = std::make_shared<MsgAutoFire::Rows>(MsgAutoFire::Rows{{kFirst, 0}, {kSupport, 1}});
             Player::typeAutoBuff = 1;
             Player::AutoRevice = 1;
         },
         [] {
             Player::typeAutoFireMain = 0;
             MsgAutoFire::value = std::make_shared<MsgAutoFire::Rows>(MsgAutoFire::Rows{{kOther, 0}});
             Player::typeAutoBuff = 0;
             Player::AutoRevice = 0;
         },
         [] { rms().SaveAutoFire(); }, "02 02 00 14 00 00 15 01 01"},
        {"attack without rows", SaveRms::RMS_SER_AUTO_FIRE,
         [] {
             // Mode -1 goes out as FF, followed by no rows and revive off. AutoFireCur is not in
             // the blob either, yet it has to be -1 again after the reply.
             Player::typeAutoFireMain = -1;
             Player::AutoFireCur = -1;
         },
         [] {
             Player::typeAutoFireMain = 1;
             Player::AutoFireCur = 0;
             Player::typeAutoBuff = 1;
             Player::AutoRevice = 1;
         },
         [] { rms().SaveAutoFire(); }, "FF 00 00"},
        {"equipment sets", SaveRms::RMS_SER_UNIFORM,
         [] {
             // After the count, a set takes 18 bytes: index, isSet and eight 16-bit ids, with -1
             // as FF FF. Id 400 (01 90) is not in the bag, and its place at the end shows that the
             // gaps before it keep their positions.
             Player::vecUniform.addElement(set(0, 0, {kArmour, kBlade, -1, -1, -1, -1, -1, -1}));
             Player::vecUniform.addElement(set(1, 1, {kArmour, -1, -1, -1, -1, -1, -1, 400}));
         },
         [] { Player::vecUniform.removeAllElements(); }, [] { rms().SaveUniform(); },
         "02 00 00 01 2C 01 2D FF FF FF FF FF FF FF FF FF FF FF FF "
         "01 01 01 2C FF FF FF FF FF FF FF FF FF FF FF FF 01 90"},
        {"no equipment sets", SaveRms::RMS_SER_UNIFORM, [] {},
         [] {
             // A set is held when the empty reply comes, so the list must really be emptied and
             // not just left alone.
             Player::vecUniform.addElement(set(0, 1, {kArmour, -1, -1, -1, -1, -1, -1, -1}));
         },
         [] { rms().SaveUniform(); }, "00"},
        {"skill-buff display", SaveRms::RMS_SER_SKILL_BUFF, [] { GameScreen::isShowSkillBuff = false; },
         [] { GameScreen::isShowSkillBuff = true; }, [] { rms().SaveShowSkillBuff(); }, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the statics, so each starts from the same values; the "off" cases also
        // compare thresholds that they do not set themselves.
        resetSettings();
        emptyBars();
        c.set();
        const Bytes blob = saved(c.id, c.save);
        EXPECT_EQ(hexOf(blob), hexOf(hex(c.blob)));
        const std::string kept = state();
        c.scramble();
        // If scramble changed nothing that state() shows, the comparison after the reply would
        // pass without the reply doing anything.
        ASSERT_NE(state(), kept);
        reply(c.id, blob);
        EXPECT_EQ(state(), kept);
        // Saving once more after the reply must give the same bytes, so a value that was restored
        // but is encoded differently is caught as well.
        EXPECT_EQ(hexOf(saved(c.id, c.save)), hexOf(blob));
    }
    // Nothing of it is a local record.
    EXPECT_TRUE(platform::FileSystem::listFiles(dir_.path()).empty());
}

TEST_F(ServerSettingsTest, ReadOnlySwitchesAndIndexes) {
    struct Case {
        int id;
        const char* blob;
        std::function<bool()> holds;
    };
    // The language index is one signed byte, so FE gives -2, and a second byte as in 03 07 is
    // ignored.
    const std::vector<Case> cases = {
        {SaveRms::RMS_SER_INDEX_LANG, "FE", [] { return GameScreen::indexHDVaoLang == -2; }},
        {SaveRms::RMS_SER_INDEX_LANG, "03 07", [] { return GameScreen::indexHDVaoLang == 3; }},
        {SaveRms::RMS_SER_SKILL_PLAYER, "00", [] { return !GameScreen::isShowSkillPlayer; }},
        {SaveRms::RMS_SER_NHAN_VAT, "00", [] { return !GameScreen::isShowNhanVat; }},
        // Only 1 means on.
        {SaveRms::RMS_SER_SKILL_BUFF, "02", [] { return !GameScreen::isShowSkillBuff; }},
        {SaveRms::RMS_SER_NHAN_VAT, "01", [] { return GameScreen::isShowNhanVat; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + ": " + c.blob);
        resetSettings();
        reply(c.id, hex(c.blob));
        EXPECT_TRUE(c.holds());
    }
    // No blob: each stays as it was.
    resetSettings();
    // resetSettings() does not set these two, so they get known values here, and a reply that fell
    // back to some default would show in state().
    GameScreen::isShowSkillPlayer = false;
    GameScreen::indexHDVaoLang = 4;
    const std::string before = state();
    for (int id : {7, 8, 9, 10}) reply(id, {});
    EXPECT_EQ(state(), before);
}

TEST_F(ServerSettingsTest, EdgeCasesOfTheReplies) {
    // The tutorial step of an empty reply is 0, not -1; a negative length is no blob either.
    GameScreenState::indexHelp = -1;
    reply(SaveRms::RMS_SER_INDEX_HELP, {});
    EXPECT_EQ(GameScreenState::indexHelp, 0);
    GameScreenState::indexHelp = 9;
    // Id 4, length -1, then two bytes that would make step 3 if they were read; the result 0 shows
    // that they are not.
    deliver(hex("04 FF FF 00 03"));
    EXPECT_EQ(GameScreenState::indexHelp, 0);

    // Automatic potions off keep their thresholds.
    MsgAutoMPHP::mp = 45;
    MsgAutoMPHP::hp = 60;
    MsgAutoMPHP::typeUu = 2;
    // With the switch at 00 the three bytes of 5 after it must not reach mp, hp or typeUu.
    reply(SaveRms::RMS_SER_AUTO_MP_HP, hex("00 05 05 05"));
    EXPECT_FALSE(Player::isMPHP);
    EXPECT_EQ(MsgAutoMPHP::mp, 45);
    EXPECT_EQ(MsgAutoMPHP::hp, 60);
    EXPECT_EQ(MsgAutoMPHP::typeUu, 2);

    // No rows (or a negative count) keep the previous rows but clear the automatic buffs;
    // a row of kind 1 sets them.
    MsgAutoFire::value = std::make_shared<MsgAutoFire::Rows>(MsgAutoFire::Rows{{kSupport, 1}});
    for (const char* blob : {"02 00 00", "02 FF 00"}) {
        SCOPED_TRACE(blob);
        // Set again in each round, because the reply before has just cleared it. Both blobs have
        // mode 2 and revive off; the counts are 0 and FF, which is -1.
        Player::typeAutoBuff = 1;
        reply(SaveRms::RMS_SER_AUTO_FIRE, hex(blob));
        EXPECT_EQ(Player::typeAutoBuff, 0);
        EXPECT_EQ(Player::typeAutoFireMain, 2);
        ASSERT_TRUE(MsgAutoFire::value);
        EXPECT_EQ(*MsgAutoFire::value, (MsgAutoFire::Rows{{kSupport, 1}}));
    }
    // One row: skill 00 16 (22) of kind 1. It replaces the held row for skill 21 and turns the
    // automatic buff on again.
    reply(SaveRms::RMS_SER_AUTO_FIRE, hex("01 01 00 16 01 00"));
    EXPECT_EQ(Player::typeAutoBuff, 1);
    EXPECT_EQ(*MsgAutoFire::value, (MsgAutoFire::Rows{{kOther, 1}}));
}

TEST_F(ServerSettingsTest, HotkeysKeepSlotTwoForTheFirstSkill) {
    putPotion(0, 0, kPotionA);
    putSkill(0, 2, kOther);
    putSkill(1, 4, kSupport);
    // Potion 12 and support skill 21 stay where they were put, while slot 2 of each bar, counted
    // from 0, shows skill 20, even though the first bar held skill 22 there.
    const std::string firstEverywhere = "keys / p12 - s20i200 - - - / - - s20i200 - s21i201b -";

    // Every slot -1: nothing else changes, slot 2 of both bars gets the first skill.
    Bytes allEmpty(2 * kSlots, 0xFF);
    reply(SaveRms::RMS_SER_SKILL, allEmpty);
    EXPECT_NE(state().find(firstEverywhere), std::string::npos) << state();
    EXPECT_EQ(hexOf(Bytes(SaveRms::datahotKeySkill->begin(), SaveRms::datahotKeySkill->end())), hexOf(allEmpty));

    // No blob: the same, and nothing is kept.
    putSkill(0, 2, kOther);
    reply(SaveRms::RMS_SER_SKILL, {});
    EXPECT_NE(state().find(firstEverywhere), std::string::npos) << state();
    EXPECT_FALSE(SaveRms::datahotKeySkill);

    // A potion not in the bag, an unknown skill and an unknown kind leave their slots; the
    // entries after them still apply.
    reply(SaveRms::RMS_SER_SKILL, hex("00 00 63 01 00 4D FF 05 00 14 01 00 16 FF  FF FF FF FF FF FF"));
    EXPECT_NE(state().find("keys / p12 - s20i200 - s22i202 - /"), std::string::npos) << state();

    // Without learned skills slot 2 stays as it is.
    Player::vecListSkill.removeAllElements();
    emptyBars();
    reply(SaveRms::RMS_SER_SKILL, {});
    EXPECT_NE(state().find("keys / - - - - - - / - - - - - -"), std::string::npos) << state();
}

TEST_F(ServerSettingsTest, SentHotkeysAreWhatIsRestoredAfterAMapThatKeepsNone) {
    putSkill(0, 2, kFirst);
    reply(SaveRms::RMS_SER_SKILL, saved(SaveRms::RMS_SER_SKILL, [] { rms().saveHotKey(); }));
    // The player changes a slot; the change goes to the server.
    putPotion(0, 0, kPotionB);
    const Bytes sent = saved(SaveRms::RMS_SER_SKILL, [] { rms().saveHotKey(); });
    const std::string changed = state();
    ASSERT_TRUE(SaveRms::datahotKeySkill);
    // Sending updates the kept blob too. If it still held the last reply, leaving such a map would
    // undo the potion just placed in slot 0.
    EXPECT_EQ(hexOf(Bytes(SaveRms::datahotKeySkill->begin(), SaveRms::datahotKeySkill->end())), hexOf(sent));
    // A map of that kind replaces the bars; leaving it applies the kept blob again.
    emptyBars();
    rms().loadHotKey(SaveRms::datahotKeySkill);
    EXPECT_EQ(state(), changed);
}

TEST_F(ServerSettingsTest, EquipmentSetsOfAReplyReplaceTheHeldOnesAndMarkTheBag) {
    const Bytes blob =
        hex("02 00 00 01 2C 01 2D FF FF FF FF FF FF FF FF FF FF FF FF "
            "01 01 01 2C FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    reply(SaveRms::RMS_SER_UNIFORM, blob);
    // The same reply twice must still leave two sets; adding to the held ones would give four.
    reply(SaveRms::RMS_SER_UNIFORM, blob);
    ASSERT_EQ(Player::vecUniform.size(), 2);
    EXPECT_EQ(Player::vecUniform.elementAt(1)->index, 1);
    // Bag: two potions (never marked), the armour in both sets, the blade in set 0.
    EXPECT_EQ(marks(), (std::vector<int8_t>{-1, -1, 2, 0}));

    // A reply of no sets empties the list and clears the marks.
    reply(SaveRms::RMS_SER_UNIFORM, hex("00"));
    EXPECT_EQ(Player::vecUniform.size(), 0);
    EXPECT_EQ(marks(), (std::vector<int8_t>{-1, -1, -1, -1}));

    // A set with fewer ids is padded with -1 when saved.
    Player::vecUniform.addElement(set(1, 0, {kArmour}));
    EXPECT_EQ(hexOf(saved(SaveRms::RMS_SER_UNIFORM, [] { rms().SaveUniform(); })),
              "01 01 00 01 2C FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

TEST_F(ServerSettingsTest, HostileLengthsAndCountsChangeNothingAndAreLogged) {
    testsupport::LogCapture log(dir_.path());
    Player::vecUniform.addElement(set(0, 1, {kArmour, -1, -1, -1, -1, -1, -1, -1}));
    MsgAutoFire::value = std::make_shared<MsgAutoFire::Rows>(MsgAutoFire::Rows{{kSupport, 1}});
    putPotion(0, 0, kPotionA);
    SaveRms::datahotKeySkill = newSbyteArray(3);
    const std::string before = state();

    struct Case {
        const char* name;
        const char* body;
        const char* logged;
    };
    // The fourth case has length 0x13 = 19: a count of 3 and one complete set of 18 bytes. That
    // one readable set must not replace the held list, so sets are taken over as a whole or not at
    // all. In the last case the length itself cannot be read, and the dispatcher drops the whole
    // command.
    const std::vector<Case> cases = {
        {"length beyond the body", "00 00 05 01 02", "Server setting 0: length 5 beyond the 2 bytes left; dropped"},
        {"longest length, empty body", "06 7F FF", "Server setting 6: length 32767 beyond the 0 bytes left; dropped"},
        {"negative set count", "06 00 01 FF", "Server setting 6 unreadable"},
        {"more sets than the blob holds", "06 00 13 03 00 00 01 2C FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
         "Server setting 6 unreadable"},
        {"more attack rows than the blob holds", "05 00 05 01 05 00 14 00", "Server setting 5 unreadable"},
        {"only the id", "05", "Dropped server command -33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalMessageHandler::gI().resetReportsForTests();
        deliver(hex(c.body));
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        EXPECT_EQ(state(), before);
        EXPECT_EQ(SaveRms::datahotKeySkill->size(), 3u);
    }
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ServerSettingsTest, CutBlobsKeepWhatWasReadAndUnknownIdsDoNothing) {
    testsupport::LogCapture log(dir_.path());
    // The blob ends after mp: 2D gives 45, while hp keeps the 30 from resetSettings(). Unlike the
    // equipment sets, these values are applied one by one as they are read.
    reply(SaveRms::RMS_SER_AUTO_MP_HP, hex("01 2D"));
    EXPECT_TRUE(Player::isMPHP);
    EXPECT_EQ(MsgAutoMPHP::mp, 45);
    EXPECT_EQ(MsgAutoMPHP::hp, 30);
    // In the diagnostics file too, in plain words.
    EXPECT_TRUE(log.contains("INFO Server setting 1 unreadable at byte 2 of 2 (the data ends too early)"))
        << log.text();

    const std::string before = state();
    // 200 and 255 do not fit a signed byte, so ids that turn negative when read as one are covered
    // along with 11 and 99.
    for (int id : {11, 99, 200, 255}) reply(id, hex("01 02 03"));
    EXPECT_EQ(state(), before);
}

TEST_F(ServerSettingsTest, AutomaticReviveNoticeAlsoAfterACutBlob) {
    testsupport::LogCapture log;
    // The mode alone: the revive switch stays on and is announced.
    Player::AutoRevice = 1;
    reply(SaveRms::RMS_SER_AUTO_FIRE, hex("03"));
    EXPECT_EQ(Player::typeAutoFireMain, 3);
    ASSERT_TRUE(Interface_Game::infoPlayer);
    EXPECT_EQ(Interface_Game::infoPlayer->strShow, "Tự động hồi sinh đang bật");
    EXPECT_EQ(Interface_Game::infoPlayer->type, InfoShowNotify::INFO_PLAYER);
    // The font pointer may be null when no fonts are loaded; the notice's font is compared when
    // there is one.
    if (mFont::tahoma_7_yellow) {
        EXPECT_EQ(Interface_Game::infoPlayer->fontpaint, mFont::tahoma_7_yellow);
    }

    // Switched off by the blob: no notice.
    Interface_Game::infoPlayer.reset();
    reply(SaveRms::RMS_SER_AUTO_FIRE, hex("01 00 00"));
    EXPECT_EQ(Player::AutoRevice, 0);
    EXPECT_FALSE(Interface_Game::infoPlayer);
}

TEST_F(ServerSettingsTest, ASaverThatCannotBuildItsBlobSendsNothing) {
    testsupport::LogCapture log;
    // The counts of rows and sets are single signed bytes, as FF read as -1 shows, so 127 is the
    // highest that fits. With 128 each saver must log the problem and send nothing, rather than a
    // blob whose count reads as -128.
    MsgAutoFire::value = std::make_shared<MsgAutoFire::Rows>(128, std::array<int16_t, 2>{kFirst, 0});
    for (int i = 0; i < 128; ++i) Player::vecUniform.addElement(set(0, 0, {}));
    RequestCapture capture;
    rms().SaveAutoFire();
    rms().SaveUniform();
    EXPECT_TRUE(capture.sent().empty());
    EXPECT_TRUE(log.contains("Server setting 5 not sent"));
    EXPECT_TRUE(log.contains("Server setting 6 not sent"));
}

}  // namespace
