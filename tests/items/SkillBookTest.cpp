/*
 * Builds skill records by hand and checks the text, commands and drawing they give, first as
 * single records and then inside the skill book tab. Records come from the helper skill(). The
 * book tests put them in the static Player::vecListSkill and call beginFocus, after which the
 * book's rows, selection and soft key can be read. Input goes in as taps, held keys or
 * commandPointer calls, and drawing is read back from a RecordingGraphics. Lists, images and
 * device flags are static and outlive a test, so tests and fixtures put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "items/ItemTestSupport.h"
#include "items/ItemPictures.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "items/TabSkill.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "support/HookFill.h"
#include "support/RecordingGraphics.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Hotkey.h"
#include "world/Player.h"

namespace {

using K = Skill_Info;

// The level goes in as getData's eighth argument and the fruit as its last; the first is the
// number of targets, here 1. An empty name becomes "Skill " and the id, so skill(2, ...) can be
// found in painted text as "Skill 2".
std::shared_ptr<Skill_Info> skill(int id, int8_t kind, int level, int8_t fruit = K::FRUIT_NONE,
                                  const std::string& name = "") {
    auto s = std::make_shared<Skill_Info>(int16_t{0}, static_cast<int16_t>(id), int16_t{-1}, kind, int8_t{1},
                                          name.empty() ? "Skill " + std::to_string(id) : name, int16_t{3}, int16_t{60},
                                          int8_t{0});
    s->getData(1, 0, 100, 12, 2500, 0, "", static_cast<int8_t>(level), 0, fruit);
    return s;
}

// Compares the start of each line, since rfind with position 0 can match nowhere else. A prefix
// split over two wrapped lines is therefore not found, which is why some tests ask for a generous
// width.
bool has(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

class SkillRecordTest : public tabtest::TabFixture {
protected:
    // The base fixture is set up first. The texts of T must be loaded before a test body runs,
    // because the expected values are built from them.
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        itemtest::defaultAttributes();
    }
};

TEST_F(SkillRecordTest, RangesAndSpecialBuffsFollowTheTables) {
    struct Case {
        int effect;
        int range;
    };
    // Effect 150 and the two extreme values, 10001 and -1, share the expected range 48, while 147,
    // 0 and 149 have ranges of their own.
    for (const Case& c : {Case{147, 360}, Case{0, 100}, Case{149, 60}, Case{150, 48}, Case{10001, 48}, Case{-1, 48}}) {
        MainSkill m(1, static_cast<int16_t>(c.effect));
        // The range is read after getData, not straight after construction.
        m.getData();
        EXPECT_EQ(m.range, c.range) << c.effect;
    }
    // 1009 and 1015 lie just outside the span 1010 to 1014, so a bound that is off by one at
    // either end fails here.
    for (int id : {1009, 1010, 1012, 1014, 1015}) {
        EXPECT_EQ(MainSkill(static_cast<int16_t>(id), 0).isBuffSpecNew, id >= 1010 && id <= 1014) << id;
    }
}

TEST_F(SkillRecordTest, ALongNameWidensTheInformationBox) {
    loadFonts();
    // Names of exactly 120 and 121 pixels, built of narrow and wide letters.
    std::string at120, at121;
    // Searching for the widths keeps the test independent of the font's letter sizes. The outer
    // loop ends once both names are found; at most 40 * 80 = 3200 names are measured.
    for (int wide = 0; wide < 40 && (at120.empty() || at121.empty()); ++wide) {
        for (int narrow = 0; narrow < 80; ++narrow) {
            const std::string name =
                std::string(static_cast<size_t>(wide), 'm') + std::string(static_cast<size_t>(narrow), 'i');
            const int w = mFont::tahoma_7b_black->getWidth(name);
            if (w == 120 && at120.empty()) at120 = name;
            if (w == 121 && at121.empty()) at121 = name;
        }
    }
    ASSERT_FALSE(at120.empty());
    ASSERT_FALSE(at121.empty());
    // The usual width is taken from a plain MainItem, so the test does not fix its number.
    const int usual = MainItem().wInfo;
    // A name of 121 pixels gives a box of 121 + 8 = 129; one pixel less keeps the usual width,
    // which puts the limit between 120 and 121.
    EXPECT_EQ(skill(1, K::SKILL_ACTIVE, 1, 0, at121)->wInfo, 129);
    EXPECT_EQ(skill(1, K::SKILL_ACTIVE, 1, 0, at120)->wInfo, usual);
}

// Each case lists line starts that must appear and others that must not. The range line depends on
// the number of targets as well as the kind: an attack on three shows it, an attack on one does
// not.
TEST_F(SkillRecordTest, InformationLinesFollowTheKind) {
    struct Case {
        const char* name;
        int8_t kind;
        int targets;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"attack on many", K::SKILL_ACTIVE, 3, {T::damage, T::manalost, T::target, T::rangeLan, T::delay}, {}},
        {"attack on one", K::SKILL_ACTIVE, 1, {T::damage, T::target, T::delay}, {T::rangeLan}},
        {"support on one",
         K::SKILL_BUFF,
         1,
         {T::typeSkill, T::tacdung, T::manalost, T::target, T::delay},
         {T::damage, T::rangeLan}},
        {"passive", K::SKILL_PASSIVE, 3, {"A quiet strength"}, {T::damage, T::manalost, T::target, T::delay}},
        {"job", K::SKILL_JOB, 3, {"A quiet strength"}, {T::damage, T::manalost, T::target, T::delay}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = skill(7, c.kind, 3);
        // The second getData replaces the values skill() gave, this time with the case's number of
        // targets and a description. The lines are built by setVecInfo, so it has to follow.
        s->getData(static_cast<int8_t>(c.targets), 40, 100, 12, 2500, 0, "A quiet strength", 3, 0, 0);
        s->setVecInfo(140);
        const auto lines = s->infoLines();
        for (const auto& p : c.present) EXPECT_TRUE(has(lines, p)) << p;
        for (const auto& a : c.absent) EXPECT_FALSE(has(lines, a)) << a;
    }
    // The fruit line shows with a level of 0 when the fruit has progress.
    auto fruit = skill(8, K::SKILL_PASSIVE, 1);
    // The fruit level was left at 0, so progress alone has to bring the line up, as "0 + 40%"
    // after the label.
    fruit->phanTramFruitSkill = 40;
    fruit->setVecInfo(140);
    EXPECT_TRUE(has(fruit->infoLines(), T::lvFruit + "0 + 40%"));
}

TEST_F(SkillRecordTest, SpecialEffectAttributesBecomeOneSentence) {
    auto s = skill(9, K::SKILL_PASSIVE, 1);
    // Ids 28, 29 and 30 carry the effect's index, its chance and its duration, as the cases below
    // fill them. Here they are all 0, and 31, 64 and 65 must not show as lines of their own
    // either.
    for (int id : {28, 29, 30, 31, 64, 65, 1}) s->vecAtt.push_back(std::make_shared<MainInfoItem>(id, 0));
    s->setVecInfo(400);
    // Only attribute 1 becomes a line; a duration of 0 leaves out the effect sentence.
    int attributeLines = 0;
    for (const auto& l : s->vecInfo) {
        // Lines with a negative id are not attribute lines and are left out of the count.
        if (l->id >= 0) {
            ++attributeLines;
            EXPECT_EQ(l->id, 1);
        }
    }
    EXPECT_EQ(attributeLines, 1);
    EXPECT_FALSE(has(s->infoLines(), "0,0% " + T::gay));

    struct Case {
        int index;
        std::string effect;
    };
    // Index 0 names the first entry of mEffSpec; 11 and -1 are expected to print the word "null"
    // in the name's place.
    for (const Case& c : {Case{0, T::mEffSpec[0]}, Case{11, "null"}, Case{-1, "null"}}) {
        // Without the clear, the attributes of the case before would still be in the list.
        s->vecAtt.clear();
        for (auto [id, v] : std::vector<std::pair<int, int>>{{28, c.index}, {29, 125}, {30, 40}}) {
            s->vecAtt.push_back(std::make_shared<MainInfoItem>(id, v));
        }
        // The width of 400 leaves room for the whole sentence on one line, which the prefix check
        // needs.
        s->setVecInfo(400);
        const std::string want = MainItem::strGetPercent(125, 1) + " " + T::gay + " " + c.effect + " " + T::trong +
                                 " " + MainItem::strGetPercent(40, 10);
        EXPECT_TRUE(has(s->infoLines(), want)) << c.index;
    }
}

TEST_F(SkillRecordTest, OnlyLearnedUsableSkillsOfferTheHotKey) {
    TabSkill book(T::tabSkill);
    struct Case {
        int8_t kind;
        int level;
        bool offered;
    };
    // Level 0 still counts as learned and -1 does not, so a support skill at 0 offers the command
    // while an attack at -1 offers none. Passive and job skills offer none even at level 3.
    const Case cases[] = {{K::SKILL_ACTIVE, 1, true},   {K::SKILL_BUFF, 0, true}, {K::SKILL_ACTIVE_SEA, 2, true},
                          {K::SKILL_PASSIVE, 3, false}, {K::SKILL_JOB, 3, false}, {K::SKILL_ACTIVE, -1, false}};
    for (const Case& c : cases) {
        const auto cmds = skill(1, c.kind, c.level)->getActionInven();
        ASSERT_TRUE(cmds);
        EXPECT_EQ(cmds->size(), c.offered ? 1 : 0) << int(c.kind) << " " << c.level;
        if (c.offered) {
            EXPECT_EQ(cmds->elementAt(0), TabSkill::cmdSetHotKey);
        }
    }
    EXPECT_EQ(skill(1, K::SKILL_JOB, 1)->getStrType(), T::skillJob);
    // Kind 5 has no type text; the book test below also expects it to be left out of the list.
    EXPECT_EQ(skill(1, 5, 1)->getStrType(), "");
}

TEST_F(SkillRecordTest, TheBorderShowsOnlyForAFruitLevelTheStripHas) {
    ItemPictures::gI().need();
    // The strip is 26 wide and 52 high, which makes two frames of 26. Fruit level n shows frame n
    // - 1, so level 2 is cut from y = 26 and level 3 has no frame left.
    auto strip = tabtest::solid(26, 52, tabtest::opaque(0xC08040));
    AvMain::fraBorderSkill = std::make_shared<FrameImage>(strip, 26, 26);
    ASSERT_EQ(AvMain::fraBorderSkill->nFrame, 2);
    struct Case {
        int level;
        int sourceY;  // -1: no border
    };
    for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{2, 26}, Case{3, -1}}) {
        testsupport::RecordingGraphics g;
        g.name(strip, "border");
        Skill_Info::paintIcon(g, 40, 40, -1, c.level);
        // Starts at the value that stands for no border, so a case without a matching draw call
        // compares equal to -1.
        int drawn = -1;
        for (const auto& call : g.calls) {
            if (call.image == "border") drawn = call.sy;
        }
        EXPECT_EQ(drawn, c.sourceY) << c.level;
    }
    AvMain::fraBorderSkill.reset();
}

TEST_F(SkillRecordTest, ASkillAboveTheOwnLevelLooksGreyed) {
    ItemPictures::gI().need();
    auto owner = std::make_shared<itemtest::FakeOwner>();
    // The skill reads the player's level through MainItem::owner, so the fake owner with level 20
    // has to be in place before paint.
    testsupport::HookFill<MainItem::Owner> fill(MainItem::owner, owner);
    owner->lv = 20;
    auto icon = tabtest::solid(20, 20, tabtest::opaque(0x3060C0));
    // The key "44" is the text of the idIcon set below; that is how the icon's picture is found.
    ObjectData::hashImageSkill.put("44", std::make_shared<MainImage>(icon));
    auto shade = tabtest::solid(24, 24, tabtest::opaque(0x202020));
    AvMain::imgDelay = shade;
    // A required level equal to the owner's own is still usable: 20 against 20 stays clear, 21
    // against 20 is greyed.
    for (int level : {20, 21}) {
        auto s = skill(1, K::SKILL_ACTIVE, 1);
        s->idIcon = 44;
        s->Lv_RQ = static_cast<int8_t>(level);
        testsupport::RecordingGraphics g;
        g.name(shade, "shade");
        s->paint(g, 30, 30);
        // The shade picture is 24 by 24, but the call looked for is 20 by 20, the icon's size, so
        // the shade must be cut to the icon.
        const bool greyed = std::any_of(g.calls.begin(), g.calls.end(), [](const testsupport::DrawCall& c) {
            return c.image == "shade" && c.w == 20 && c.h == 20;
        });
        EXPECT_EQ(greyed, level > 20) << level;
    }
    AvMain::imgDelay.reset();
    ObjectData::hashImageSkill.clear();
}

class SkillBookTest : public SkillRecordTest {
protected:
    // The skill list is static, so it is emptied before the book is built and again in TearDown;
    // skills left in it would shift the rows.
    void SetUp() override {
        SkillRecordTest::SetUp();
        Player::vecListSkill.removeAllElements();
        book = std::make_shared<TabSkill>(T::tabSkill);
        window = windowOf(book);
    }
    void TearDown() override {
        Player::vecListSkill.removeAllElements();
        LoadMap::specMap = 0;
        TabFixture::TearDown();
    }
    // The skills are added before beginFocus, so that the book has them when it lays out its
    // groups and first selection.
    void learn(std::initializer_list<std::shared_ptr<Skill_Info>> skills) {
        for (const auto& s : skills) Player::vecListSkill.addElement(s);
        book->beginFocus();
    }
    // A tap on the middle of a row of the page, scrolled into view first.
    void tapRow(int row) {
        // The scroll puts the row's middle at the page's middle, within the list's limits. With
        // rows of 24 and a page of 120, row 8 gives 192 + 12 - 60 = 144 and the tap lands 60 down;
        // row 0 gives -48, held at 0, and the tap lands 12 down.
        const int w = book->wItemCur;
        const int scroll = std::clamp(row * w + w / 2 - book->hCur / 2, 0, book->list.cmxLim);
        // Both positions get the same value, so the list has no scrolling left to do when the tap
        // comes.
        book->list.cmx = book->list.cmtoX = scroll;
        tap(book->xCurBegin + 20, book->yCurBegin + row * w + w / 2 - scroll);
    }

    std::shared_ptr<TabSkill> book;
    std::shared_ptr<TabScreen> window;
};

TEST_F(SkillBookTest, GroupsGetCaptionRowsAndTapsPickTheSkillUnderThem) {
    // The kinds are mixed on purpose and the book groups them. Row 0 is a caption, rows 1 to 3 the
    // attacks, row 4 the support caption, rows 5 and 6 the support skills, row 7 the passive
    // caption and row 8 skill 4. A skill's index is its row less the captions above it: 8 - 3 = 5
    // and 5 - 2 = 3.
    learn({skill(1, K::SKILL_ACTIVE, 1), skill(2, K::SKILL_BUFF, 1), skill(3, K::SKILL_ACTIVE, 1),
           skill(4, K::SKILL_PASSIVE, 1), skill(5, K::SKILL_ACTIVE_SEA, 1), skill(6, K::SKILL_BUFF, 1),
           skill(7, K::SKILL_ACTIVE, -1), skill(8, 5, 1)});
    EXPECT_EQ(TabSkill::numVecListSkillPaint, 6) << "unlearned and kind-5 skills are not shown";
    EXPECT_EQ(TabSkill::indexBuff, 4);
    EXPECT_EQ(TabSkill::indexBuffSkill, 3);
    EXPECT_EQ(TabSkill::indexPassive, 7);
    EXPECT_EQ(TabSkill::indexPassiveSkill, 5);
    struct Case {
        int row;
        int selected;  // -1: the tap selects nothing
        int id;
    };
    // The order matters: row 8 selects skill 4 first, then the taps on the captions 0, 4 and 7
    // must leave that selection alone.
    for (const Case& c : {Case{8, 5, 4}, Case{0, 5, 4}, Case{4, 5, 4}, Case{7, 5, 4}, Case{5, 3, 2}, Case{1, 0, 1}}) {
        SCOPED_TRACE(c.row);
        tapRow(c.row);
        EXPECT_EQ(book->IdSelect, c.selected);
        ASSERT_TRUE(book->skillCur);
        EXPECT_EQ(book->skillCur->ID, c.id);
    }
}

TEST_F(SkillBookTest, ABookWithoutActiveSkillsStartsWithItsFirstGroup) {
    // With no attacks there is no caption for them: support takes rows 0 to 2 and passive rows 3
    // and 4.
    learn({skill(2, K::SKILL_BUFF, 1), skill(4, K::SKILL_PASSIVE, 1), skill(6, K::SKILL_BUFF, 1)});
    EXPECT_EQ(TabSkill::indexBuff, 0);
    EXPECT_EQ(TabSkill::indexPassive, 3);
    EXPECT_EQ(TabSkill::firstCaption(), T::skillBuff);
    struct Case {
        int row;
        int id;
    };
    // Rows 3 and 0 are captions, so they keep the skill of the tap before, 6 and then 4.
    for (const Case& c : {Case{1, 2}, Case{2, 6}, Case{3, 6}, Case{4, 4}, Case{0, 4}}) {
        SCOPED_TRACE(c.row);
        tapRow(c.row);
        ASSERT_TRUE(book->skillCur);
        EXPECT_EQ(book->skillCur->ID, c.id);
    }

    // The rows are painted where the taps find them: a name one row under the caption of row 0.
    loadFonts();
    testsupport::RecordingGraphics g;
    book->paint(g);
    // The caption is drawn with its shadow: one row holds both.
    int captionY = 100000, captionLowest = -100000, firstNameY = -1000;
    for (const auto& t : g.texts) {
        // The whole text is compared, so level lines that merely end in the group's name are not
        // taken for the caption.
        if (t.text == T::skillBuff) {
            captionY = std::min(captionY, t.y);
            captionLowest = std::max(captionLowest, t.y);
        }
        if (t.text == "Skill 2") firstNameY = t.y;
    }
    EXPECT_LE(captionLowest - captionY, 1) << "the first group's caption is row 0's alone";
    const int w = book->wItemCur, m = book->miniItem;
    // The name sits m / 2 + 1 below the top of row 1, and the caption w / 2 - 2 below the top of
    // row 0. With w = 24 and m = 4 that is 27 - 10 = 17. A missing caption or name leaves its
    // extreme start value and fails here.
    EXPECT_EQ(firstNameY - captionY, (w + m / 2 + 1) - (w / 2 - 2));
}

TEST_F(SkillBookTest, KeysWalkTheSkillsWithoutWrappingAndLeftGivesBackTheColumn) {
    // Must be set before learn(), because beginFocus makes the first selection according to the
    // device.
    CanvasDisplay::isTouch = false;
    learn({skill(1, K::SKILL_ACTIVE, 1), skill(2, K::SKILL_BUFF, 1), skill(3, K::SKILL_PASSIVE, 1)});
    ASSERT_EQ(book->IdSelect, 0) << "key devices start on the first skill";
    ASSERT_TRUE(book->skillCur);
    EXPECT_EQ(book->center, TabSkill::cmdSetHotKey);
    // Slots of the up, down and left keys.
    auto press = [&](int slot) {
        // The key is released after a single updatekey, so each press moves one step and does not
        // run on into the next.
        MotherCanvas::keyMyHold[slot] = true;
        book->updatekey();
        MotherCanvas::keyMyHold[slot] = false;
    };
    struct Case {
        int slot;
        int selected;
        int id;
        bool hotKey;  // the centre soft key is the hot-key command
    };
    // Up on the first skill and down on the last change nothing. The centre command goes away on
    // the passive skill and comes back on the support skill.
    for (const Case& c :
         {Case{2, 0, 1, true}, Case{8, 1, 2, true}, Case{8, 2, 3, false}, Case{8, 2, 3, false}, Case{2, 1, 2, true}}) {
        press(c.slot);
        EXPECT_EQ(book->IdSelect, c.selected);
        ASSERT_TRUE(book->skillCur);
        EXPECT_EQ(book->skillCur->ID, c.id);
        EXPECT_EQ(book->center == TabSkill::cmdSetHotKey, c.hotKey);
    }
    window->typeCurrent = TabScreen::INFO;
    press(4);
    EXPECT_EQ(window->typeCurrent, TabScreen::TAB);
    CanvasDisplay::isTouch = true;
}

TEST_F(SkillBookTest, TheHotKeyMenuFitsTheMapAndTheDevice) {
    learn({skill(1, K::SKILL_ACTIVE, 2), skill(2, K::SKILL_ACTIVE_SEA, 2), skill(3, K::SKILL_BUFF, 0)});
    // Clears what the last pick left, dialog and menu alike, so that whatever is open afterwards
    // comes from this one. skillCur is dropped before getSkillCur so that it is fetched anew for
    // the index.
    auto pick = [&](int index) {
        book->IdSelect = index;
        book->skillCur.reset();
        book->getSkillCur();
        CanvasScreens::currentDialog.reset();
        if (CanvasScreens::menu) CanvasScreens::menu->isShowMenu = false;
        book->commandPointer(TabSkill::CMD_HOT_KEY, -1);
    };
    // Gives the captions of the slot entries, or an empty list when no menu is showing, so a
    // refusal and a closed menu read the same.
    auto menuKeys = [] {
        std::vector<std::string> out;
        if (!CanvasScreens::menu || !CanvasScreens::menu->isShowMenu || !CanvasScreens::menu->menuItems) return out;
        for (const auto& c : *CanvasScreens::menu->menuItems) {
            if (c->indexMenu == TabSkill::CMD_HOT_KEY_SLOT) out.push_back(c->caption);
        }
        return out;
    };
    // The dialog's lines are joined without spaces; the tests ask whether there is a text, not
    // what it says.
    auto dialogText = [] {
        auto d = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        std::string all;
        if (d) {
            for (const auto& l : d->strinfo) all += l;
        }
        return all;
    };
    struct Case {
        const char* name;
        int index;
        int8_t map;
        bool refused;
    };
    // Index 0 is the land skill and 1 the sea skill; specMap 4 is the sea. A refusal must bring a
    // dialog and no menu, a match a menu and no dialog.
    for (const Case& c : {Case{"land skill on land", 0, 0, false}, Case{"sea skill on land", 1, 0, true},
                          Case{"land skill at sea", 0, 4, true}, Case{"sea skill at sea", 1, 4, false}}) {
        SCOPED_TRACE(c.name);
        LoadMap::specMap = c.map;
        pick(c.index);
        EXPECT_EQ(!dialogText().empty(), c.refused);
        EXPECT_EQ(menuKeys().empty(), c.refused);
    }
    LoadMap::specMap = 0;
    pick(0);
    EXPECT_EQ(menuKeys(), (std::vector<std::string>{T::keys + " 1", T::keys + " 2", T::keys + " 4", T::keys + " 5",
                                                    T::keys + " 6"}));
    CanvasDisplay::isTouch = false;
    TField::isQwerty = false;
    pick(0);
    // Without touch or a full keyboard four slots are offered, 1, 3, 7 and 9, in place of the five
    // on touch devices.
    EXPECT_EQ(menuKeys(), (std::vector<std::string>{T::keys + " 1", T::keys + " 3", T::keys + " 7", T::keys + " 9"}));
    CanvasDisplay::isTouch = true;

    // A support skill at level 0 has the command, which opens nothing.
    pick(2);
    EXPECT_TRUE(menuKeys().empty());
    EXPECT_TRUE(dialogText().empty());

    // Choosing a slot puts the skill there.
    pick(0);
    Interface_Game::timePaintIconSkill = 0;
    // The timer was set to 0 just before, so the 100 shows that this command ran through to the
    // game screen.
    book->commandPointer(TabSkill::CMD_HOT_KEY_SLOT, 3);
    EXPECT_EQ(Interface_Game::timePaintIconSkill, 100);
}

TEST_F(SkillBookTest, LevelLinesAndTheFruitGauge) {
    auto top = skill(1, K::SKILL_ACTIVE, 30);
    auto topBuff = skill(2, K::SKILL_BUFF, 30);
    // This skill is of the active kind too, but its fruit marks it as a power-fruit skill, which
    // puts it after the plain attacks in the book.
    auto full = skill(3, K::SKILL_ACTIVE, 4, K::POWER_FRUIT);
    full->phanTramFruitSkill = 100;
    auto almost = skill(4, K::SKILL_ACTIVE, 4);
    almost->phanTramFruitSkill = 99;
    learn({top, topBuff, full, almost});
    loadFonts();
    ItemPictures::gI().need();
    auto gauge = tabtest::solid(22, 22, tabtest::opaque(0x40C040));
    AvMain::imgLvFruitSkill = gauge;
    testsupport::RecordingGraphics g;
    g.name(gauge, "gauge");
    // Tall enough for every row.
    book->hCur = 400;
    book->paint(g);
    const auto texts = g.textList();
    auto shown = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(shown("Skill 1 " + T::max));
    EXPECT_TRUE(shown(T::maxLv));
    EXPECT_TRUE(shown(T::Lv + ": 30 " + T::skillBuff)) << "a support skill keeps its own level line";
    EXPECT_TRUE(shown(T::powerFruitA));
    std::vector<int> heights;
    for (const auto& c : g.calls) {
        if (c.image == "gauge") heights.push_back(c.h);
    }
    // The active skill at 99 comes before the fruit skill at 100.
    EXPECT_EQ(heights, (std::vector<int>{20, 22}));
    AvMain::imgLvFruitSkill.reset();
}

}  // namespace
