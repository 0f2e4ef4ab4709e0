/*
 * Drives the handlers for the own character's messages with hand-built bodies and checks the state
 * they leave behind. charInfo(), skill() and skillList() write the wire layout through Wire, cut()
 * shortens a body, and deliver() hands it over as a received message. The results sit in static
 * fields of Player, GameScreenState and Interface_Game, which sheet() and skillOrder() turn into
 * text for comparison. A RequestCapture must exist before the delivery whose requests it should
 * see. A recurring rule is that a body that ends too early changes nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "world/ILoginFields.h"
#include "account/LoginScreen.h"
#include "world/SaveRms.h"
#include "base/Main_Attribute.h"
#include "base/MaxLevelAttribute.h"
#include "base/Rms.h"
#include "base/myReader.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "items/TabSkill.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "skills/Plash.h"
#include "platform/DataFolder.h"
#include "scene/Interface_Game.h"
#include "support/FakeLoginFields.h"
#include "support/MessageModules.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "effects/EffectNum.h"
#include "engine/ObjectData.h"
#include "ui/InfoShowNotify.h"
#include "ui/text/T.h"
#include "world/CharMessages.h"
#include "world/Hotkey.h"
#include "world/Player.h"
#include "support/WorldBodies.h"
#include "worldserver/engine/Pictures.h"

namespace {

using requests::Bytes;
using requests::RequestCapture;
using requests::hexOf;
using requests::Wire;
using worldtest::WorldFixture;

constexpr int kSlots = 6;

// Mira's full record: two attribute rows, three skill levels, ten info lines (id 0 twice, a
// hidden id 7, the cool-down reduction 25) and, when asked, the four animated parts.
Wire charInfo(bool withParts = true, int16_t id = 42, const std::string& name = "Mira") {
    Wire w;
    // Both maxima (1200 and 300) come before both current values (1100 and 250). The fixed fields
    // up to the row count take 47 bytes with a four letter name, an offset that another test
    // relies on.
    w.s(id).t(name).i(1200).i(300).i(1100).i(250).s(17).s(640).s(3).s(120).i(-1).b(2).i(5).s(8).b(1).b(0).b(2).b(3);
    // A row is name, value, bonus, then a count of info lines with an id and an int in each. No
    // type is sent: the 0 and 1 that sheet() prints are the positions of the rows.
    w.b(2).t("Sức mạnh").s(30).s(5).b(1).b(0).i(40);
    w.t("Nhanh nhẹn").s(20).s(0).b(0);
    w.s(6);
    // After the count of 3 come all the levels (1, 2, 0) and then all the bonus levels (0, 1, 0),
    // not pairs.
    w.b(3).b(1).b(2).b(0).b(0).b(1).b(0);
    w.b(10);
    // Both id 0 lines stay in the information list, but the summary takes the later value, 950
    // rather than 900.
    w.b(0).i(900).b(2).i(125).b(3).i(200).b(4).i(500).b(7).i(9);
    w.b(25).i(150).b(10).i(35).b(11).i(77).b(14).i(1000).b(0).i(950);
    // The parts are an optional tail of four shorts, eight bytes, in the order body, leg, weapon,
    // hair.
    if (withParts) w.s(301).s(302).s(303).s(304);
    return w;
}

// keep must not exceed the size of body, since the iterator would pass its end. Keeping 0 bytes
// gives an empty body.
Bytes cut(const Bytes& body, size_t keep) {
    return Bytes(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(keep));
}

// One skill record; level -1 is not learned yet.
Wire& skill(Wire& w, int index, int id, int type, int level, int special = 0) {
    // Icon and effect numbers are derived from the id, so a value read from the wrong place shows:
    // id 31 gives icon 531 and effect 91.
    w.s(index).s(id).s(500 + id).b(type).b(0).t("Kỹ năng " + std::to_string(id)).s(60 + id).s(120);
    w.b(3).s(40).i(250).s(12).i(1500).b(2).t("Một đòn").b(level).s(30).b(0);
    w.b(1).b(4).s(60);
    w.b(special);
    // Two more shorts follow only behind a nonzero special effect, so the length of a record
    // depends on it, and a reader that took them regardless would lose its place in the next
    // record.
    if (special > 0) w.s(15).s(3);
    return w.b(0).b(0);
}

Bytes skillList(const std::vector<std::array<int, 3>>& skills) {
    Wire w;
    // The first byte picks the skill list among the GET_DATA replies and the second is the record
    // count, which a later test overwrites.
    w.b(3).b(static_cast<int>(skills.size()));
    int index = 0;
    for (const auto& [id, type, level] : skills) skill(w, index++, id, type, level);
    return w;
}

// Extends the world fixture with storage in a temporary folder, the message modules, a settings
// store and two hotkey bars of empty slots.
class CharMessagesTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Set before anything is stored, so records written by a test land in dir_ and not in the
        // real data folder.
        platform::DataFolder::setOverride(dir_.path());
        T::loadT();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        CanvasScreens::saveRms = std::make_shared<SaveRms>();
        Player::hotkeyPlayer.assign(2, {});
        for (auto& bar : Player::hotkeyPlayer) {
            // Every slot gets a Hotkey object of its own; sharing one pointer would make a change
            // of one slot appear in the others.
            for (int i = 0; i < kSlots; ++i) bar.push_back(std::make_shared<Hotkey>());
        }
    }
    void TearDown() override {
        ILoginFields::set(nullptr);
        CanvasScreens::saveRms.reset();
        // The override is dropped while the folder still exists: dir_ is a member and is destroyed
        // only after TearDown.
        platform::DataFolder::clearOverride();
        WorldFixture::TearDown();
    }

    static void deliver(int8_t command, const Bytes& body) { requests::deliver(command, body); }
    static std::shared_ptr<Player> me() { return CharMessages::ownPlayer(); }
    // The settings requests sent (the look's picture requests left aside).
    static std::vector<std::string> settingsSent(const RequestCapture& c) {
        std::vector<std::string> out;
        for (const auto& s : c.sent()) {
            // Compared as hex of the whole body: a first byte of 00 asks for a setting and 01
            // stores one, and the second byte is the setting's number.
            if (s.command == Cmd_Message::SAVE_RMS) out.push_back(hexOf(s.body));
        }
        return out;
    }
    static std::string skillOrder() {
        std::ostringstream o;
        // Written as id/cool-down index with a blank after each, in list order, so one string
        // shows both sorting and numbering.
        for (const auto& s : Player::vecListSkill) o << s->ID << "/" << s->indexHotKey << " ";
        return o.str();
    }
    // Everything the full record writes, as one text.
    static std::string sheet() {
        std::ostringstream o;
        // Without a player the static values below are still printed, so a rejected record that
        // had already written one of them is noticed.
        if (const auto& p = GameScreenState::player) {
            o << p->ID << " " << p->name << " " << p->maxHp << " " << p->maxMp << " " << p->Hp << " " << p->Mp << " "
              << p->Lv << " " << p->percentLv << " " << p->LvThongThao << " " << p->percentThongThao << " "
              << p->rankWanted << " " << int{p->clazz} << " " << p->isInfo << " " << p->pointPk << " "
              << int{p->typePirate} << " " << int{p->levelPerfect} << " parts " << p->idBodybay << " " << p->idLegBay
              << " " << p->idWeaponBay << " " << p->idHairbay;
        } else {
            o << "no player";
        }
        o << " | att " << Player::pointAttribute << " passive " << int{Player::numPassive} << " skill "
          << Player::pointSkill << " lv";
        // An int8_t would be streamed as a character, so it is widened to print as a number.
        for (int8_t v : Player::mLvSkill) o << " " << int{v};
        o << " +";
        for (int8_t v : Player::mLvSkillPlus) o << " " << int{v};
        o << " | rows";
        for (const auto& r : Player::mAttribute) {
            if (r)
                o << " " << int{r->type} << ":" << r->name << "=" << r->value << "+" << r->valuePlus << "#"
                  << r->minfo.size();
        }
        o << " | info";
        if (const auto p = me()) {
            for (const auto& l : p->vecAllInfo) o << " " << int{l->id} << "=" << l->value;
        }
        o << " | short";
        for (int v : Player::hardCodeShortInfo[1]) o << " " << v;
        o << " |";
        for (const auto& t : Player::InfoShortEquip) o << " " << t;
        o << " | cd " << Player::giamCountDownAtt << " " << Player::GiamCountDownCur;
        return o.str();
    }

    testsupport::TempDir dir_;
};

TEST_F(CharMessagesTest, FullRecordFillsTheSheet) {
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
    ASSERT_TRUE(me());
    // The hidden id 7 is missing from the lines. Percentages are kept in tenths and shown with a
    // comma, so 125 reads 12,5%; the reduction under id 25 supplies both 150s.
    EXPECT_EQ(sheet(),
              "42 Mira 1200 300 1100 250 17 640 3 120 -1 2 1 5 1 3 parts 301 302 303 304"
              " | att 8 passive 2 skill 6 lv 1 2 0 + 0 1 0"
              " | rows 0:Sức mạnh=30+5#1 1:Nhanh nhẹn=20+0#0"
              " | info 0=900 2=125 3=200 4=500 25=150 10=35 11=77 14=1000 0=950"
              " | short 950 125 200 500 35 77 1000 | 950 12,5% 300 3,5% 7,7% 100,0%"
              " | cd 150 150");
    ASSERT_EQ(GameScreenState::vecPlayers.size(), 1);
    EXPECT_EQ(GameScreenState::vecPlayers.elementAt(0), GameScreenState::player);
}

// The local world's name table and character record, as the client takes them in: each value
// of the equipment page's summary is the value the information page shows under the name the
// summary's short name stands for.
TEST_F(CharMessagesTest, TheEquipmentSummaryShowsTheWorldsLinesUnderTheirOwnNames) {
    worldserver::Pictures pictures;
    worldserver::World world(worldserver::makeContent(), 3, pictures);
    const auto login = world.handle(0, worldserver::cmd::LOGIN, worldbodies::loginBody());
    const auto table = world.handle(0, worldserver::cmd::GET_DATA, worldserver::BodyWriter().byte(2).take());
    // The name table is delivered before the record, so that getInfoEveryWhere has names for the
    // lines it writes.
    for (const auto& o : worldbodies::of(table, worldserver::cmd::GET_DATA)) deliver(o.command, o.body);
    const auto sheets = worldbodies::of(login, worldserver::cmd::MAIN_CHAR_INFO);
    ASSERT_EQ(sheets.size(), 1u);
    deliver(sheets[0].command, sheets[0].body);
    ASSERT_TRUE(me());
    ASSERT_FALSE(MainItem::mNameAttributes.empty()) << "the name table";
    // Each line as the information page writes it: its name, a blank and its value.
    std::map<std::string, std::string> shown;
    for (const auto& line : me()->vecAllInfo) {
        const std::string text = MainItem::getInfoEveryWhere(line);
        // The names contain blanks themselves, so only the last blank separates name from value.
        const auto blank = text.rfind(' ');
        ASSERT_NE(blank, std::string::npos) << text;
        shown[text.substr(0, blank)] = text.substr(blank + 1);
    }
    // The short names "Att", "Magic", "Def", "Cri", "Cri.D", "Eva", in the world's words.
    const char* names[] = {"Tấn công", "Sức phép", "Phòng thủ", "Chí mạng", "Sát thương chí mạng", "Né tránh"};
    for (size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(T::mNameShortInfo[i]);
        // Checked first because operator[] on the map would insert an empty text for a missing
        // name.
        ASSERT_TRUE(shown.count(names[i])) << names[i] << " is not on the information page";
        EXPECT_EQ(Player::InfoShortEquip[i], shown[names[i]]);
    }
}

TEST_F(CharMessagesTest, RecordWithoutPartsLeavesEveryPartUnset) {
    // Leaving out the tail is not an error: the record applies and the four parts read -1.
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo(false));
    ASSERT_TRUE(me());
    EXPECT_EQ(me()->idBodybay, -1);
    EXPECT_EQ(me()->idLegBay, -1);
    EXPECT_EQ(me()->idWeaponBay, -1);
    EXPECT_EQ(me()->idHairbay, -1);
}

TEST_F(CharMessagesTest, FirstRecordAsksForTheTenSettingsInOrderAndTheSkillListForTheHotkeys) {
    RequestCapture capture;
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
    // The order is fixed but not numeric: setting 8 comes second. Setting 0, the hotkeys, is left
    // out here and asked for once the skill list has arrived.
    const std::vector<std::string> asked{"00 01", "00 08", "00 02", "00 03", "00 04",
                                         "00 05", "00 06", "00 07", "00 09", "00 0A"};
    EXPECT_EQ(settingsSent(capture), asked);
    // A second record neither resets nor asks again, nor adds the character twice.
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo(true, 42, "Mira"));
    EXPECT_EQ(settingsSent(capture), asked);
    EXPECT_EQ(GameScreenState::vecPlayers.size(), 1);
    deliver(Cmd_Message::GET_DATA, skillList({{{20, 1, 1}}}));
    const auto all = settingsSent(capture);
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all.back(), "00 00");
}

TEST_F(CharMessagesTest, FirstRecordResetsTheStayAndAnnouncesTheAutomaticRevive) {
    // From here on, fields get values that the reset has to change. Null entries are enough where
    // only the size of a list is checked.
    Player::vecEvent.addElement(nullptr);
    Player::vecInventory->addElement(std::make_shared<MainItem>(3, 1, 1));
    Player::isGhost = true;
    Player::isMPHP = false;
    Player::AutoFireCur = 2;
    // Switched on beforehand; the first record then announces it through infoPlayer, while the
    // other notices are cleared.
    Player::AutoRevice = 1;
    GameScreenState::indexHelp = 4;
    LoadMap::specMap = 4;
    Player::mSatnhan = {7, 0, 0, 0, 0};
    Player::vecChest.addElement(std::make_shared<MainItem>(3, 2, 1));
    Player::vecInvenClan.addElement(std::make_shared<MainItem>(3, 5, 1));
    Player::isGetDataClan = 1;
    Player::ChucInSudo = 2;
    Interface_Game::mCountKichAn.push_back(std::make_shared<MainItem>(4, 3, 1));
    Interface_Game::vecEventShow.addElement(nullptr);
    Interface_Game::infoFight = std::make_shared<InfoShowNotify>("Trận cũ", 0);
    Interface_Game::infoNormal = std::make_shared<InfoShowNotify>("Tin cũ", 0);
    Interface_Game::infoSpec = std::make_shared<InfoShowNotify>("Tin lạ", 0);
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
    EXPECT_TRUE(Player::mSatnhan.empty());
    EXPECT_EQ(Player::vecChest.size(), 0);
    EXPECT_EQ(Player::vecInvenClan.size(), 0) << "the crew bag of the character that left";
    EXPECT_EQ(Player::isGetDataClan, -1);
    EXPECT_EQ(Player::ChucInSudo, 0);
    EXPECT_TRUE(Interface_Game::mCountKichAn.empty());
    EXPECT_EQ(Interface_Game::vecEventShow.size(), 0);
    EXPECT_FALSE(Interface_Game::infoFight);
    EXPECT_FALSE(Interface_Game::infoNormal);
    EXPECT_FALSE(Interface_Game::infoSpec);
    EXPECT_EQ(Player::vecEvent.size(), 0);
    EXPECT_EQ(Player::vecInventory->size(), 0);
    EXPECT_FALSE(Player::isGhost);
    EXPECT_TRUE(Player::isMPHP);
    EXPECT_EQ(Player::AutoFireCur, 0);
    EXPECT_EQ(GameScreenState::indexHelp, -1);
    EXPECT_EQ(LoadMap::specMap, 0);
    ASSERT_TRUE(Interface_Game::infoPlayer);
    EXPECT_EQ(Interface_Game::infoPlayer->strShow, T::dangbatauto);
}

// A record that fails part way changes nothing: no character, no request, no sheet value.
TEST_F(CharMessagesTest, CutOrImpossibleRecordChangesNothing) {
    const Bytes whole = charInfo();
    Bytes negativeRows = whole;
    // Byte 47 follows id 2, name 2 + 4, four ints 16, four shorts 8, int 4, byte 1, int 4, short 2
    // and four bytes 4. Read as a signed byte, 0xFF is -1.
    negativeRows[47] = 0xFF;  // the attribute row count
    struct Case {
        const char* name;
        Bytes body;
    } cases[] = {
        {"cut in the name", cut(whole, 4)},          {"cut in the attribute rows", cut(whole, 60)},
        {"cut in the skill levels", cut(whole, 95)}, {"cut in the info lines", cut(whole, whole.size() - 12)},
        {"negative attribute count", negativeRows},
    };
    ASSERT_EQ(whole[47], 2) << "the fixture's row count moved";
    const std::string before = sheet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RequestCapture capture;
        deliver(Cmd_Message::MAIN_CHAR_INFO, c.body);
        EXPECT_FALSE(GameScreenState::player);
        // A request would show that the handler had acted before reading the record to its end.
        EXPECT_TRUE(capture.sent().empty());
        EXPECT_EQ(sheet(), before);
    }
    // With a character: a cut resend leaves every value of the last whole one.
    deliver(Cmd_Message::MAIN_CHAR_INFO, whole);
    const std::string filled = sheet();
    // Id and name differ from the whole record, so even an early field that slipped through would
    // change the text.
    deliver(Cmd_Message::MAIN_CHAR_INFO, cut(charInfo(true, 77, "Tomas"), 90));
    EXPECT_EQ(sheet(), filled);
}

// Every length short of the optional parts is dropped whole; from there on the record applies
// and the parts it lacks stay unset.
TEST_F(CharMessagesTest, EveryCutOfTheRecordIsAllOrNothing) {
    const Bytes whole = charInfo();
    const size_t partsAt = whole.size() - 8;
    for (size_t keep = 0; keep < whole.size(); ++keep) {
        SCOPED_TRACE(keep);
        // Without this the next record would count as a resend to the character already held, and
        // values from the earlier round could pass for new ones.
        GameScreenState::player = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        deliver(Cmd_Message::MAIN_CHAR_INFO, cut(whole, keep));
        ASSERT_EQ(GameScreenState::player != nullptr, keep >= partsAt);
        if (keep < partsAt) continue;
        // A part is two bytes and half a part is not read: three bytes of the tail give 3 / 2 = 1
        // part. The loop stops one byte short of the whole record, so at most three parts arrive.
        const size_t partsRead = (keep - partsAt) / 2;
        EXPECT_EQ(me()->idBodybay, partsRead >= 1 ? 301 : -1);
        EXPECT_EQ(me()->idHairbay, partsRead >= 4 ? 304 : -1);
    }
}

TEST_F(CharMessagesTest, LoginFieldsAreKeptOnlyAfterAnAcceptedLoginAndNeverEmpty) {
    auto fields = std::make_shared<testsupport::FakeLoginFields>();
    ILoginFields::set(fields);
    struct Case {
        const char* name;
        bool accepted;
        std::string user, pass;
        bool stored;
    } cases[] = {
        {"accepted", true, "mira", "seabird7", true},
        {"not accepted", false, "mira", "seabird7", false},
        {"empty password", true, "mira", "", false},
        {"empty user", true, "", "seabird7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a stored account and with no player, so the record counts as
        // the first one.
        GameMidlet::delRMS(SaveRms::USER_PASS_RMS);
        GameScreenState::player = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        LoginScreen::loginAccepted = c.accepted;
        fields->user = c.user;
        fields->pass = c.pass;
        deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
        EXPECT_EQ(Rms::loadShared(SaveRms::USER_PASS_RMS) != nullptr, c.stored);
    }
    // What was stored is the protected account record, and the character's name went only to
    // the last-character record.
    LoginScreen::loginAccepted = true;
    fields->user = "mira";
    fields->pass = "seabird7";
    GameScreenState::player = nullptr;
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo(true, 42, "Bảo Ngư"));
    // Emptied so that the values checked next can only have come from the stored record.
    fields->user.clear();
    fields->pass.clear();
    ASSERT_TRUE(SaveRms::current().loadUserPass());
    EXPECT_EQ(fields->user, "mira");
    EXPECT_EQ(fields->pass, "seabird7");
    const auto raw = Rms::loadShared(SaveRms::USER_PASS_RMS);
    ASSERT_TRUE(raw);
    // The password must not be found as plain text in the stored bytes.
    EXPECT_EQ(std::string(raw->begin(), raw->end()).find("seabird7"), std::string::npos);
    const auto last = Rms::loadShared(SaveRms::USER_LAST_RMS);
    ASSERT_TRUE(last);
    myReader r(last);
    EXPECT_EQ(r.readUTF(), "Bảo Ngư");
}

TEST_F(CharMessagesTest, AttributeRowsReplaceTheOldOnesOnlyWhenWhole) {
    Wire rows;
    rows.b(1).t("Thể lực").s(12).s(3).b(2).b(1).i(10).b(2).i(20);
    deliver(Cmd_Message::ATTRIBUTE_PLAYER, rows);
    ASSERT_EQ(Player::mAttribute.size(), 1u);
    EXPECT_EQ(Player::mAttribute[0]->name, "Thể lực");
    EXPECT_EQ(Player::mAttribute[0]->minfo.size(), 2u);
    Wire bad;
    // Two rows are announced and one is sent. That one is complete, yet it must not replace the
    // old row, since the list is swapped only as a whole.
    bad.b(2).t("Trí tuệ").s(1).s(1).b(0);
    deliver(Cmd_Message::ATTRIBUTE_PLAYER, bad);
    ASSERT_EQ(Player::mAttribute.size(), 1u);
    EXPECT_EQ(Player::mAttribute[0]->name, "Thể lực");
}

TEST_F(CharMessagesTest, SkillListSortsByTypeAndKeepsArrivalCoolDownIndexes) {
    // Types 3, 1, 2 (a sea skill would count as 1).
    deliver(Cmd_Message::GET_DATA, skillList({{{30, 3, 1}, {31, 1, 1}, {32, 2, 1}}}));
    // Sorted by type the ids are 31, 32, 30; the number behind the slash is the position in the
    // message, which the sorting leaves alone.
    EXPECT_EQ(skillOrder(), "31/1 32/2 30/0 ");
    const auto s = Skill_Info::getSkillFromID(31);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->idIcon, 531);
    EXPECT_EQ(s->typeEffSkill, 91);
    EXPECT_EQ(s->range, 120);
    EXPECT_EQ(s->nTarget, 3);
    EXPECT_EQ(s->rangeLan, 40);
    EXPECT_EQ(s->damage, 250);
    EXPECT_EQ(s->manaLost, 12);
    EXPECT_EQ(s->timeDelay, 1500);
    EXPECT_EQ(s->nKick, 2);
    EXPECT_EQ(s->info, "Một đòn");
    EXPECT_EQ(s->percentLv, 30);
    ASSERT_EQ(s->vecAtt.size(), 1u);
    EXPECT_EQ(s->vecAtt[0]->id, 4);
    EXPECT_EQ(s->vecAtt[0]->value, 60);
    // Holds the next free cool-down index, here equal to the number of skills received.
    EXPECT_EQ(ReadMessenge::indexHotKeySkill, 3);

    // A sea skill sorts with the attacks; the special effect's fields follow only when set.
    Wire w;
    w.b(3).b(2);
    skill(w, 0, 40, 2, 1);
    // Type 4 is placed before type 2 because it sorts as type 1. The indexes start from 0 again
    // with a new list.
    skill(w, 1, 41, 4, 1, 5);
    deliver(Cmd_Message::GET_DATA, w);
    EXPECT_EQ(skillOrder(), "41/1 40/0 ");
    EXPECT_EQ(Skill_Info::getSkillFromID(41)->perEffSpec, 15);
    EXPECT_EQ(Skill_Info::getSkillFromID(41)->timeEffSpec, 3);
}

// The requests besides the cast-pose questions every new skill record asks (once per pose).
std::vector<requests::Sent> besidesPoses(const RequestCapture& capture) {
    std::vector<requests::Sent> out;
    for (const auto& s : capture.sent()) {
        // The emptiness test comes first so that body[0] is not read from an empty body. Template
        // requests of other categories are kept.
        const bool pose =
            s.command == Cmd_Message::CMD_GET_TEMPLATE && !s.body.empty() && s.body[0] == MainObject::CAT_DATA_PLASH;
        if (!pose) out.push_back(s);
    }
    return out;
}

TEST_F(CharMessagesTest, CutSkillListKeepsTheLearnedSkills) {
    deliver(Cmd_Message::GET_DATA, skillList({{{30, 1, 1}, {31, 1, 2}}}));
    const Bytes whole = skillList({{{50, 1, 1}, {51, 1, 1}}});
    Bytes huge = whole;
    huge[1] = 100;  // more records than the body can hold
    // One cut misses only the last byte of the last record, the other stops inside the first;
    // neither may replace the list or send a request.
    for (const Bytes& body : {cut(whole, whole.size() - 1), cut(whole, 30), huge}) {
        RequestCapture capture;
        deliver(Cmd_Message::GET_DATA, body);
        EXPECT_EQ(skillOrder(), "30/0 31/1 ");
        EXPECT_TRUE(besidesPoses(capture).empty());
    }
}

TEST_F(CharMessagesTest, SkillReadyFollowsUnlearnedSkillsAndFreePassiveSlots) {
    struct Case {
        const char* name;
        int type;
        int passiveInUse;
        int passiveSlots;
        bool ready;
    } cases[] = {
        {"unlearned attack", 1, 0, 0, true},
        {"unlearned passive, no slot", 3, 1, 1, false},
        {"unlearned passive, a free slot", 3, 0, 1, true},
        {"unlearned job skill, no slot", 6, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A passive slot is free while the number in use is below numPassive: 0 of 1 makes skill
        // 31 ready, 1 of 1 does not. An attack needs no slot, and type 6 is bound by slots like
        // type 3.
        TabSkill::numPassiveSkill = c.passiveInUse;
        Player::numPassive = static_cast<int8_t>(c.passiveSlots);
        deliver(Cmd_Message::GET_DATA, skillList({{{30, 1, 1}, {31, c.type, -1}}}));
        EXPECT_EQ(Player::isSkillready, c.ready);
    }
    deliver(Cmd_Message::GET_DATA, skillList({{{30, 1, 1}}}));
    EXPECT_FALSE(Player::isSkillready);
}

TEST_F(CharMessagesTest, LearnedSkillGoesIntoTheFirstSlotWithoutASkill) {
    deliver(Cmd_Message::GET_DATA, skillList({{{30, 2, 1}}}));
    auto potion = std::make_shared<MainItem>(4, 7, 12);
    // A potion does not reserve its slot: only a skill does, so the learned skill takes slot 0 and
    // the potion is pushed out.
    Player::hotkeyPlayer[0][0]->setPotion(potion);
    RequestCapture capture;
    Wire add;
    add.b(CharMessages::SKILL_ADD);
    skill(add, 5, 33, 1, 1);
    deliver(Cmd_Message::LEARN_SKILL, add);
    const auto& slot = *Player::hotkeyPlayer[0][0];
    ASSERT_TRUE(slot.skill);
    EXPECT_FALSE(slot.itemcur);
    EXPECT_EQ(slot.skill->ID, 33);
    EXPECT_EQ(slot.skill->idIcon, 533);
    // The index is the next free one after skill 30's 0, not the 5 written as the record's own
    // index.
    EXPECT_EQ(slot.skill->indexHotKey, 1);
    EXPECT_EQ(skillOrder(), "33/1 30/0 ");
    // The bars were saved: one store request of setting 0.
    const auto sent = besidesPoses(capture);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body[0], 1);
    EXPECT_EQ(sent[0].body[1], 0);

    // The same skill again replaces it in place and keeps its cool-down index.
    Wire again;
    again.b(CharMessages::SKILL_ADD);
    skill(again, 5, 33, 1, 2);
    deliver(Cmd_Message::LEARN_SKILL, again);
    EXPECT_EQ(skillOrder(), "33/1 30/0 ");
    EXPECT_EQ(Skill_Info::getSkillFromID(33)->Lv_RQ, 2);
    // Still 2: learning the same skill again used up no further index.
    EXPECT_EQ(ReadMessenge::indexHotKeySkill, 2);
}

// Only an active skill that reaches level 2 or more shows the label over the own character.
TEST_F(CharMessagesTest, SkillLevelUpShowsItsLabelOverTheOwnCharacter) {
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
    me()->x = 300;
    me()->y = 200;
    me()->hOne = 60;
    struct Case {
        int type, level;
        bool label;
    } const cases[] = {{1, 2, true}, {1, 5, true}, {1, 1, false}, {2, 3, false}, {3, 2, false}};
    for (const auto& c : cases) {
        GameScreen::VecNum.removeAllElements();
        Wire add;
        add.b(CharMessages::SKILL_ADD);
        // The id depends on the type, so the three type 1 cases reach the same skill 41 at levels
        // 2, 5 and 1.
        skill(add, 5, 40 + c.type, c.type, c.level);
        deliver(Cmd_Message::LEARN_SKILL, add);
        std::vector<std::shared_ptr<EffectNum>> labels;
        for (const auto& e : GameScreen::VecNum) {
            if (auto num = std::dynamic_pointer_cast<EffectNum>(e); num && num->strContent == T::lvUp)
                labels.push_back(num);
        }
        SCOPED_TRACE("type " + std::to_string(c.type) + " level " + std::to_string(c.level));
        ASSERT_EQ(labels.size(), c.label ? 1u : 0u);
        if (!c.label) continue;
        EXPECT_EQ(labels[0]->x, 300);
        // The label starts at y less hOne: 200 - 60 = 140.
        EXPECT_EQ(labels[0]->y, 140);
        EXPECT_EQ(labels[0]->typeNum, 2);
        EXPECT_EQ(labels[0]->frame, 0);
    }
}

TEST_F(CharMessagesTest, DeletedSkillLeavesBothBarsAndTheList) {
    deliver(Cmd_Message::GET_DATA, skillList({{{30, 1, 1}, {31, 1, 1}}}));
    // The slots hold their own MainSkill objects, not those of the list, so the deletion has to
    // match by id.
    for (int bar = 0; bar < 2; ++bar)
        Player::hotkeyPlayer[static_cast<size_t>(bar)][3]->setSkill(std::make_shared<MainSkill>(31, 0), 1);
    // Bar 0 is the current one, yet the deleted skill has to leave bar 1 as well.
    Player::currentTab = 0;
    Wire del;
    del.b(CharMessages::SKILL_DEL).s(31);
    deliver(Cmd_Message::LEARN_SKILL, del);
    EXPECT_FALSE(Player::hotkeyPlayer[0][3]->skill);
    EXPECT_FALSE(Player::hotkeyPlayer[1][3]->skill);
    EXPECT_EQ(skillOrder(), "30/0 ");

    // Progress of a skill not learned reads nothing more; of a learned one, its progress.
    Wire progress;
    // The body ends after the id, so reading a progress value for the unknown skill would run past
    // it.
    progress.b(CharMessages::SKILL_UPDATE_XP).s(99);
    deliver(Cmd_Message::LEARN_SKILL, progress);
    progress = Wire();
    progress.b(CharMessages::SKILL_UPDATE_XP).s(30).s(77);
    deliver(Cmd_Message::LEARN_SKILL, progress);
    EXPECT_EQ(Skill_Info::getSkillFromID(30)->percentLv, 77);
}

TEST_F(CharMessagesTest, SkillOnOfferShowsItsDetailsAndMarksASkillReady) {
    deliver(Cmd_Message::GET_DATA, skillList({{{30, 1, 1}}}));
    ASSERT_FALSE(Player::isSkillready);
    Wire learn;
    learn.b(CharMessages::SKILL_LEARN);
    skill(learn, 5, 34, 1, -1);
    deliver(Cmd_Message::LEARN_SKILL, learn);
    EXPECT_TRUE(CanvasScreens::currentDialog);
    EXPECT_TRUE(Player::isSkillready);
    // Shown, not learned: the list is unchanged.
    EXPECT_EQ(skillOrder(), "30/0 ");
}

TEST_F(CharMessagesTest, CutLearnedSkillChangesNothing) {
    deliver(Cmd_Message::GET_DATA, skillList({{{30, 1, 1}}}));
    Wire add;
    add.b(CharMessages::SKILL_ADD);
    skill(add, 5, 33, 1, 1);
    // Only the last three bytes are missing, behind the values the list and the slot are checked
    // for; still nothing is applied.
    deliver(Cmd_Message::LEARN_SKILL, cut(add, add.bytes.size() - 3));
    EXPECT_EQ(skillOrder(), "30/0 ");
    EXPECT_FALSE(Player::hotkeyPlayer[0][0]->skill);
}

TEST_F(CharMessagesTest, ComboStartsWithItsSkillsAndEndsKeepingItsTime) {
    Wire combo;
    combo.b(3).s(30).s(31).s(30);
    deliver(Cmd_Message::COMBO_SKILL, combo);
    EXPECT_TRUE(Interface_Game::isCombo);
    EXPECT_EQ(Interface_Game::timeCombo, 30);
    EXPECT_EQ(Player::mComboSkill, (std::vector<int16_t>{30, 31, 30}));
    // Changed by hand so that an end that reset the time would be seen.
    Interface_Game::timeCombo = 12;
    Player::indexCombo = 2;
    deliver(Cmd_Message::COMBO_SKILL, Wire().b(0));
    EXPECT_FALSE(Interface_Game::isCombo);
    EXPECT_EQ(Player::indexCombo, -1);
    EXPECT_EQ(Interface_Game::timeCombo, 12);
    // A list longer than the body starts nothing.
    deliver(Cmd_Message::COMBO_SKILL, Wire().b(4).s(30));
    EXPECT_FALSE(Interface_Game::isCombo);
}

TEST_F(CharMessagesTest, PartyBonusSetsThePartyReductionOnlyWithAParty) {
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
    Wire party;
    // Here the values are shorts, while the full record carries ints. Id 25 is again the cool-down
    // reduction.
    party.b(2).b(3).s(40).b(25).s(60);
    deliver(Cmd_Message::PARTY_BUFF, party);
    // No party: the reduction is dropped again by the sum.
    EXPECT_EQ(Player::giamCountDownParty, 0);
    EXPECT_EQ(Player::GiamCountDownCur, 150);
    EXPECT_EQ(me()->vecAllInfoParty.size(), 2);
    // One null entry is enough, since only a party that is not empty matters: the sum becomes 150
    // + 60 = 210.
    Player::vecParty.addElement(nullptr);
    deliver(Cmd_Message::PARTY_BUFF, party);
    EXPECT_EQ(Player::GiamCountDownCur, 210);
    deliver(Cmd_Message::PARTY_BUFF, Wire().b(0));
    EXPECT_EQ(Player::GiamCountDownCur, 150);
    EXPECT_EQ(me()->vecAllInfoParty.size(), 0);
    // A cut list keeps the lines and the reduction.
    deliver(Cmd_Message::PARTY_BUFF, party);
    // Five bytes hold the count, the first line and the id of the second, whose value is missing.
    deliver(Cmd_Message::PARTY_BUFF, cut(party, 5));
    EXPECT_EQ(Player::GiamCountDownCur, 210);
    EXPECT_EQ(me()->vecAllInfoParty.size(), 2);
}

TEST_F(CharMessagesTest, SmallValueMessages) {
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
    deliver(Cmd_Message::UPDATE_PK_POINT, Wire().i(-20));
    EXPECT_EQ(me()->pointPk, -20);
    deliver(Cmd_Message::UPDATE_PVP_POINT, Wire().i(900).i(12).i(4));
    EXPECT_EQ(me()->PointPvP, 900);
    EXPECT_EQ(me()->mValuePvP[0], 12);
    EXPECT_EQ(me()->mValuePvP[1], 4);
    // Two ints where three are expected: the first must not be stored before the others are read.
    deliver(Cmd_Message::UPDATE_PVP_POINT, Wire().i(1).i(2));
    EXPECT_EQ(me()->PointPvP, 900);
    deliver(Cmd_Message::UPDATE_INFO_MAIN_CHAR_INFO, Wire().s(88).s(70).s(25));
    EXPECT_EQ(Player::idFashion, 88);
    EXPECT_EQ(Player::GiamCountDownCur, 70);
    EXPECT_EQ(Player::TangManaUseSkill, 25);
    deliver(Cmd_Message::UPDATE_INFO_MAIN_CHAR_INFO, Wire().s(5).s(1));
    EXPECT_EQ(Player::idFashion, 88);
    EXPECT_EQ(Player::GiamCountDownCur, 70);
}

TEST_F(CharMessagesTest, ReviveProtectionOnlyForOpOneAndAFoundObject) {
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
    MotherCanvas::timeNow = 5'000'000;
    deliver(Cmd_Message::AUTO_REVICE, Wire().b(0).s(42).b(0).i(9));
    EXPECT_EQ(me()->timeSafe, 0);
    // Id 43 belongs to nobody here, so AutoFireCur must not change; id 42 is the own character.
    deliver(Cmd_Message::AUTO_REVICE, Wire().b(1).s(43).b(0).i(9));
    EXPECT_EQ(Player::AutoFireCur, 0);
    deliver(Cmd_Message::AUTO_REVICE, Wire().b(1).s(42).b(0).i(9));
    EXPECT_EQ(me()->timeSafe, 9);
    EXPECT_EQ(me()->timeBeginSafe, 5'000'000);
    EXPECT_EQ(Player::AutoFireCur, 1);
}

TEST_F(CharMessagesTest, GhostModeOnAndOff) {
    deliver(Cmd_Message::MAIN_CHAR_INFO, charInfo());
    // Leftover input that switching the mode on has to discard.
    Player::vecGhostInput = {2, 1};
    deliver(Cmd_Message::GHOST, Wire().b(1));
    EXPECT_TRUE(Player::isGhost);
    EXPECT_TRUE(Player::vecGhostInput.empty());
    ASSERT_GT(Interface_Game::vecInfoServer.size(), 0);
    deliver(Cmd_Message::GHOST, Wire().b(0));
    EXPECT_FALSE(Player::isGhost);
    EXPECT_FALSE(ObjectData::hashImageItemOther.containsKey("999"));
}

TEST_F(CharMessagesTest, MaximumLevelListAndOneUpdate) {
    Wire all;
    all.b(CharMessages::MAX_UPDATE_ALL).s(7).b(2).s(1).t("Sức bền").s(3).s(10).s(2).t("Tinh thần").s(0).s(5);
    deliver(Cmd_Message::ONE_POINT_MAX_LEVEL, all);
    EXPECT_EQ(Player::pointMaxLevelAttri, 7);
    ASSERT_EQ(Player::vecMaxLevelAttri.size(), 2);
    EXPECT_EQ(Player::vecMaxLevelAttri.elementAt(0)->name, "Sức bền");
    EXPECT_EQ(Player::vecMaxLevelAttri.elementAt(1)->maxValue, 5);
    // The entry is found by its id: id 2 is the second one, at position 1. The message also
    // carries the new point total, 6.
    deliver(Cmd_Message::ONE_POINT_MAX_LEVEL, Wire().b(CharMessages::MAX_UPDATE_ONE).s(6).s(2).s(4));
    EXPECT_EQ(Player::pointMaxLevelAttri, 6);
    EXPECT_EQ(Player::vecMaxLevelAttri.elementAt(1)->value, 4);
    // A list cut half way keeps the one held, points included.
    deliver(Cmd_Message::ONE_POINT_MAX_LEVEL, cut(all, 12));
    // The cut falls inside the first name, after the points; the 7 already read must not replace
    // the 6.
    EXPECT_EQ(Player::pointMaxLevelAttri, 6);
    EXPECT_EQ(Player::vecMaxLevelAttri.size(), 2);
}

}  // namespace
