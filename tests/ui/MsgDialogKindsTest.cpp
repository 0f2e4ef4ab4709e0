#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawingTestSupport.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "events/MsgShowGift.h"
#include "items/DataQuest.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainQuest.h"
#include "items/Skill_Info.h"
#include "net/GlobalService.h"
#include "net/Message.h"
#include "social/MainClan.h"
#include "support/DialogTestSupport.h"
#include "ui/MainTab.h"
#include "ui/infoShow.h"
#include "world/Player.h"

namespace {

// A skill whose information lines the case sets itself: the dialog's layout is under test,
// not how a skill builds its lines.
class FixedLinesSkill : public Skill_Info {
public:
    // Does nothing, so a call to it leaves the lines a case has put in vecInfo as they are.
    void setVecInfo(int) override {}
};

using dialogtest::DialogTest;
using testsupport::HeadlessFrame;
using dialogtest::kDown;
using dialogtest::kFire;
using dialogtest::kRight;
using dialogtest::kUp;
using dialogtest::Lines;

// The wrapped lines as one text again (a wrap drops the blank it breaks at).
std::string joined(const Lines& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
}

// The counts are narrowed to 16 bits, so cases must keep them within int16_t. The result is
// shared: a quest built from it points to the same goal.
std::shared_ptr<DataQuest> goal(int8_t kind, const std::string& name, int cur, int max) {
    auto g = std::make_shared<DataQuest>();
    g->typeQuest = kind;
    g->nameItem = name;
    g->numCur = static_cast<int16_t>(cur);
    g->numMax = static_cast<int16_t>(max);
    return g;
}

// The fixed name, description and NPC are what the expected texts below spell out ("Hunt", "Clear
// the beach", "Old Sam"), so a change here has to be made there as well. Without goals the quest
// has an empty goal list.
std::shared_ptr<MainQuest> quest(int8_t kind, int8_t status, std::vector<std::shared_ptr<DataQuest>> goals = {}) {
    auto q = std::make_shared<MainQuest>();
    q->typeMainSub = kind;
    q->statusQuest = status;
    q->ID = 77;
    q->name = "Hunt";
    q->strShowDialog = "Clear the beach";
    q->strNPC_Map = "Old Sam";
    for (auto& g : goals) q->vecTypeQuest.addElement(g);
    return q;
}

// Requests handed to the builder while it lives, by command.
class Sent {
public:
    // The sink keeps a pointer to this object and appends each request's command in the order
    // sent. Create it before the action under test, or the request is missed.
    Sent() {
        GlobalService::setRequestSink([this](const std::shared_ptr<Message>& m) { commands.push_back(m->command); });
    }
    // Must clear the sink, because the lambda would otherwise write into a destroyed vector on the
    // next request. Clearing is global, so two of these should not overlap.
    ~Sent() { GlobalService::setRequestSink(nullptr); }
    std::vector<int8_t> commands;
};

class MsgDialogKindsTest : public DialogTest {
protected:
    // The set-up runs before the dialog becomes current, and the dialog is assigned directly,
    // without the Start functions of CanvasScreens. A set-up that leaves the dialog unfilled would
    // therefore still be shown, so cases about unfilled dialogs use a local MsgDialog instead.
    std::shared_ptr<MsgDialog> show(const std::function<void(MsgDialog&)>& setUp) {
        auto d = std::make_shared<MsgDialog>();
        setUp(*d);
        CanvasScreens::currentDialog = d;
        return d;
    }
};

TEST_F(MsgDialogKindsTest, RunningMainQuestListsItsProgressOnce) {
    auto q = quest(MainQuest::MAIN, MainQuest::RUNNING,
                   {goal(DataQuest::TALK, "Sam", 0, 1), goal(DataQuest::KILL, "Crab", 3, 10),
                    goal(DataQuest::KILL, "Gull", 0, 5)});
    auto d = show([&](MsgDialog& m) { m.setinfoQuest(q, false); });
    EXPECT_EQ(d->type, MsgDialog::QUEST);
    EXPECT_EQ(d->nameDialog, T::questInfo);
    // The talk goal gives no progress line, so three goals yield two. Each kill line is the goal's
    // name with numCur/numMax, in the order of the goals.
    EXPECT_EQ(d->strinfo, (Lines{"Hunt", "Clear the beach()", " " + T::mucdoHoanthanh, "  Crab: 3/10", "  Gull: 0/5"}));
    // A main quest cannot be cancelled: the close button alone, small, focused.
    ASSERT_EQ(d->cmdList.size(), 1);
    EXPECT_EQ(d->cmdList.elementAt(0), d->cmdClose);
    EXPECT_EQ(d->cmdClose->levelSmall, 1);
    EXPECT_EQ(d->wDia, 160);
    // Five text lines give 25 + 35 + 75 = 135. The box is centred on row 80, so its top is at 80 -
    // 67 = 13, with the half rounded down.
    EXPECT_EQ(d->hDia, 25 + 35 + 15 * 5);
    EXPECT_EQ(d->yDia, 80 - d->hDia / 2);
}

TEST_F(MsgDialogKindsTest, QuestTextsByState) {
    struct Case {
        const char* name;
        int8_t kind, status;
        std::vector<std::shared_ptr<DataQuest>> goals;
        std::string title;
        Lines text;
    };
    const std::string offer = "Hãy đến gặp Old Sam để nhận nhiệm vụ mới.";
    // Each row pairs a quest kind and state with the title and lines it must give. An offered
    // quest shows only the invitation to its NPC, and only the main kind adds T::main to the
    // title. A finished quest names the NPC to return to when it had kill or collect goals, but
    // not when it only had a talk goal.
    const std::vector<Case> cases = {
        {"new side quest", MainQuest::SUB, MainQuest::OFFERED, {}, T::newquest, {offer}},
        {"new main quest", MainQuest::MAIN, MainQuest::OFFERED, {}, T::newquest + T::main, {offer}},
        {"finished, talk only",
         MainQuest::SUB,
         MainQuest::FINISHED,
         {goal(DataQuest::TALK, "Sam", 1, 1)},
         T::questInfo,
         {"Hunt", "Clear the beach"}},
        {"finished, with kills",
         MainQuest::REPEAT,
         MainQuest::FINISHED,
         {goal(DataQuest::KILL, "Crab", 10, 10), goal(DataQuest::COLLECT, "Shell", 4, 4)},
         T::questInfo,
         {"Hunt", "Clear the beach", " " + T::daHoanthanh, " " + T::traNvtai + "Old Sam"}},
        {"running crew quest: no map hint",
         MainQuest::CLAN,
         MainQuest::RUNNING,
         {goal(DataQuest::COLLECT, "Shell", 1, 4)},
         T::questInfo,
         {"Hunt", "Clear the beach", " " + T::mucdoHoanthanh, "  Shell: 1/4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MsgDialog d;
        d.setinfoQuest(quest(c.kind, c.status, c.goals), false);
        EXPECT_EQ(d.nameDialog, c.title);
        // The long offer may be wrapped by the font; the short lines never are.
        if (c.text.size() == 1) {
            EXPECT_EQ(joined(d.strinfo), c.text[0]);
        } else {
            EXPECT_EQ(d.strinfo, c.text);
        }
    }
}

TEST_F(MsgDialogKindsTest, SideQuestCancelSendsTheRequestAndEnds) {
    // Declared before the dialog so that the sink is in place when the tap sends its request.
    Sent sent;
    auto d = show([](MsgDialog& m) { m.setinfoQuest(quest(MainQuest::SUB, MainQuest::RUNNING), false); });
    ASSERT_EQ(d->cmdList.size(), 2);
    EXPECT_EQ(d->cmdList.elementAt(0)->caption, T::cancelQuest);
    // The focus starts on the last button, the close.
    EXPECT_EQ(d->idCommand, 1);
    EXPECT_TRUE(d->cmdClose->isSelect);
    // Freshly offered in the tab: no cancel button.
    MsgDialog fresh;
    // The second argument is the only difference from the set-up above, and it alone takes the
    // cancel button away.
    fresh.setinfoQuest(quest(MainQuest::SUB, MainQuest::RUNNING), true);
    EXPECT_EQ(fresh.cmdList.size(), 1);

    tap(*d->cmdList.elementAt(0));
    // One tap sends a single request and ends the dialog without the ticks a closing animation
    // would need.
    EXPECT_EQ(sent.commands, (std::vector<int8_t>{-23}));
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(MsgDialogKindsTest, SkillInformationFitsOrIsCutToTheScreen) {
    Sent sent;
    auto skill = std::make_shared<FixedLinesSkill>();
    skill->indexSkillInServer = 12;
    for (int i = 0; i < 3; ++i) skill->vecInfo.addElement(std::make_shared<infoShow>(-1, 0, "line", 0, -1));
    auto d = show([&](MsgDialog& m) { m.setinfoSkillInfo(skill); });
    EXPECT_EQ(d->type, MsgDialog::SKILL_INFO);
    // Three lines make 25 + 45 + 35 = 105, just under the limit of 110, so nothing is cut. The top
    // is then at 80 - 52 = 28.
    EXPECT_EQ(d->hDia, 25 + 45 + 35);
    EXPECT_EQ(d->yDia, 80 - d->hDia / 2);
    EXPECT_EQ(d->wShowPaper, 160) << "no opening animation";
    EXPECT_EQ(d->okCMD, d->cmdClose);
    EXPECT_EQ(d->cmdClose->indexMenu, MsgDialog::CMD_CLOSE);
    // Lines that fit: down moves the focus by a row (clamped to the last button).
    press(kDown);
    // Down adds two, the buttons in a row, so 0 + 2 is held at 1.
    EXPECT_EQ(d->idCommand, 1);

    // Thirteen lines would need 25 + 195 + 35 = 255 pixels, so the height is cut to 160 - 50 =
    // 110. The skill object is shared with the first dialog, which is not set up again and is used
    // below only for its learn button.
    for (int i = 0; i < 10; ++i) skill->vecInfo.addElement(std::make_shared<infoShow>(-1, 0, "line", 0, -1));
    MsgDialog tall;
    tall.setinfoSkillInfo(skill);
    EXPECT_EQ(tall.hDia, 160 - 50);

    press(kRight);
    // The focus was last seen on button 1, so a request from button 0 shows that the tap's
    // position decides and not the focus.
    tap(*d->cmdList.elementAt(0));
    EXPECT_EQ(sent.commands, (std::vector<int8_t>{-28}));
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

// A skill whose information has these lines.
std::shared_ptr<Skill_Info> skillWith(const std::vector<std::string>& lines) {
    // The number of lines sets the height, not their text: thirteen empty strings still take
    // thirteen rows.
    auto skill = std::make_shared<FixedLinesSkill>();
    skill->indexSkillInServer = 12;
    for (const auto& l : lines) skill->vecInfo.addElement(std::make_shared<infoShow>(-1, 0, l, 0, -1));
    return skill;
}

// 13 lines on the 240 x 160 screen: 25 + 13 x 15 + 35 = 255 high, cut to 110, so the text
// scrolls by 145. The text's clip runs from y 60 to 94; line i stands at 60 + 15 i - cmx.
TEST_F(MsgDialogKindsTest, TallSkillInformationScrollsByKeysAndStaysInItsLimits) {
    std::vector<std::string> lines(13, "");
    auto d = show([&](MsgDialog& m) { m.setinfoSkillInfo(skillWith(lines)); });
    EXPECT_EQ(d->hDia, 110);
    EXPECT_EQ(d->yDia, 25);
    // The scroll limit is the part that does not fit: 255 - 110 = 145.
    EXPECT_EQ(d->list.cmxLim, 145);
    // The list takes the whole dialog as its box, buttons included. That is why taps on the
    // buttons need a case of their own below.
    EXPECT_EQ(d->list.x, d->xDia);
    EXPECT_EQ(d->list.y, d->yDia);
    EXPECT_EQ(d->list.maxW, d->wDia);
    EXPECT_EQ(d->list.maxH, d->hDia);

    // Down scrolls by a text line and leaves the button focus alone.
    press(kDown);
    // cmtoX is the target and changes with the key press, while cmx is the drawn position and
    // follows during updates. The key checks read the target so that they need not wait for the
    // easing.
    EXPECT_EQ(d->list.cmtoX, 15);
    EXPECT_EQ(d->idCommand, 0);
    EXPECT_TRUE(d->cmdList.elementAt(0)->isSelect);
    press(kUp);
    // The first up returns from 15 to 0, and the second would reach -15 without the clamp.
    press(kUp);
    EXPECT_EQ(d->list.cmtoX, 0) << "held at the start";
    // Twelve steps of 15 ask for 180, which is past the limit of 145.
    for (int i = 0; i < 12; ++i) press(kDown);
    EXPECT_EQ(d->list.cmtoX, 145) << "held at the overflow";
    // The camera eases there while the dialog is updated.
    ticks(40);
    EXPECT_EQ(d->list.cmx, 145);
    EXPECT_EQ(d->wShowPaper, 160);

    // Set up again for a text that fits, the same dialog no longer scrolls.
    d->setinfoSkillInfo(skillWith({"one"}));
    EXPECT_EQ(d->list.cmxLim, 0);
    EXPECT_EQ(d->list.cmx, 0);
    press(kDown);
    EXPECT_EQ(d->idCommand, 1);
}

TEST_F(MsgDialogKindsTest, TallSkillInformationScrollsByDragAndItsButtonsStillTakeTaps) {
    Sent sent;
    std::vector<std::string> lines(13, "");
    auto d = show([&](MsgDialog& m) { m.setinfoSkillInfo(skillWith(lines)); });
    // A slow drag upwards by 40 pixels inside the box moves the text with the finger.
    canvas.onPointerPressed(120, 90);
    canvas.update();
    for (int y = 85; y >= 50; y -= 5) {
        canvas.onPointerDragged(120, y);
        canvas.update();
    }
    canvas.onPointerReleased(120, 50);
    canvas.update();
    EXPECT_EQ(d->list.cmx, 40);
    EXPECT_EQ(d->list.cmRun, 0) << "a slow drag stops where it is released";
    EXPECT_TRUE(sent.commands.empty());
    // Dragging past the start pulls at half speed and springs back.
    canvas.onPointerPressed(120, 60);
    canvas.update();
    canvas.onPointerDragged(120, 120);
    canvas.update();
    canvas.onPointerDragged(120, 130);
    canvas.update();
    EXPECT_LT(d->list.cmx, 0);
    canvas.onPointerReleased(120, 130);
    canvas.update();
    // The spring back runs in updates after the release, so it needs time before the camera is at
    // 0 again.
    ticks(40);
    EXPECT_EQ(d->list.cmx, 0);

    // A tap on the learn button inside the list's box still reaches the button.
    tap(*d->cmdList.elementAt(0));
    EXPECT_EQ(sent.commands, (std::vector<int8_t>{-28}));
}

TEST_F(MsgDialogKindsTest, TallSkillInformationPaintsItsLinesMovedByTheListAndClipped) {
    // The case looks for text pixels, so the fonts have to be loaded before the first paint.
    mFont::loadmFont();
    std::vector<std::string> lines(13, "");
    lines[0] = "I";
    lines[1] = "Mira";
    lines[10] = "WWWWWWWWWW";
    auto d = show([&](MsgDialog& m) { m.setinfoSkillInfo(skillWith(lines)); });
    // Dark text pixels in rows y0..y1 across the box.
    auto darkBox = [&](int y0, int y1) {
        // The box starts inside out, so the first dark pixel sets all four sides and a search
        // without a hit leaves it inverted.
        dialogtest::Box b{1000, 1000, -1, -1};
        for (int y = y0; y <= y1; ++y) {
            for (int x = d->xDia; x < d->xDia + d->wDia; ++x) {
                const uint32_t p = frame.at(x, y);
                // A pixel counts as dark when its three channels add up to 240 or less. A light
                // paper colour such as F8E8C0 adds up to 248 + 232 + 192 = 672 and is skipped.
                if (HeadlessFrame::red(p) + HeadlessFrame::green(p) + HeadlessFrame::blue(p) > 240) continue;
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
        }
        return b;
    };
    paintFrame();
    const auto top = darkBox(60, 94);
    ASSERT_FALSE(top.empty());
    EXPECT_GE(top.y0, 60);
    // The long line is still below the clip.
    EXPECT_LT(top.x1, d->xDia + 12 + 40);

    // Scrolled so that line 10 stands at 60 + 150 - 140 = 70: only it shows, lines 0 and 1
    // are above the clip and are cut away.
    d->list.cmx = d->list.cmtoX = 140;
    paintFrame();
    const auto end = darkBox(60, 94);
    ASSERT_FALSE(end.empty());
    EXPECT_GT(end.x1, d->xDia + 12 + 40);
    // Allows glyph pixels up to four rows above the line's position of 70.
    EXPECT_GE(end.y0, 66);
    // Rows 55 to 59 lie directly above the clip, where text that was moved but not clipped would
    // show up.
    EXPECT_TRUE(darkBox(d->yDia + 30, 59).empty());
}

// The titled, party and crew dialogs close with the tab pages' small close picture, hit
// within its own size (at least 28, and 5 around it), not within a 70 x 30 button.
TEST_F(MsgDialogKindsTest, CloseIconsUseTheSmallClosePictureAndItsHitBox) {
    constexpr uint32_t kRed = 0xFFE01010;
    // An 18 x 36 picture cut into 18 x 18 holds two frames. Both are red, so the pixel check below
    // does not depend on which frame is drawn.
    MainTab::fraCloseTab = std::make_shared<FrameImage>(
        drawtest::makeImage(frame.renderer(), 18, 36, [](int, int) { return kRed; }), 18, 18);
    mVector<std::shared_ptr<MainInfoItem>> att;
    // One entry is enough, but there must be one: a party set-up with an empty list leaves the
    // dialog unfilled.
    att.addElement(std::make_shared<MainInfoItem>());
    auto clan = std::make_shared<MainClan>();
    clan->name = "Bến Sỏi";
    const std::vector<std::pair<const char*, std::function<void(MsgDialog&)>>> cases = {
        {"titled", [](MsgDialog& m) { m.setinfoNew("Body", GameCanvas::CommandList(), true, "Title"); }},
        {"party", [&](MsgDialog& m) { m.setinfoParty(att); }},
        {"crew", [&](MsgDialog& m) { m.setinfoClan(clan); }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        auto d = show(setUp);
        ASSERT_TRUE(d->cmdClose);
        const auto& close = *d->cmdClose;
        EXPECT_EQ(close.fraImageCmd, MainTab::fraCloseTab);
        EXPECT_EQ(close.caption, "");
        // The picture is 18 wide, and 5 on either side makes 28, which is also the minimum.
        EXPECT_EQ(close.wimgCmd, 28);
        EXPECT_EQ(close.himgCmd, 28);
        // Six updates open the paper to its full width. Painted earlier, the icon near the right
        // edge could still be clipped.
        ticks(6);
        paintFrame();
        EXPECT_TRUE(dialogtest::near(frame.at(close.xCmd, close.yCmd), 0xE01010, 8));
        // 25 pixels left of its centre was inside the old button, and is outside the picture.
        tap(close.xCmd - 25, close.yCmd);
        // Eight ticks would be enough for a closing animation to finish, so a dialog that is still
        // current never began to close.
        ticks(8);
        EXPECT_EQ(CanvasScreens::currentDialog, d);
        tap(close);
        ticks(8);
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }
}

TEST_F(MsgDialogKindsTest, PartyBonusLinesAndItsCloseIcon) {
    MsgDialog none;
    // With no bonus to list, the set-up adds no commands and the dialog stays unfilled.
    none.setinfoParty({});
    EXPECT_FALSE(none.isFilled());
    EXPECT_TRUE(none.cmdList.size() == 0);

    mVector<std::shared_ptr<MainInfoItem>> att;
    for (const auto& [name, value] : {std::pair{"Attack", 12}, std::pair{"Defence", 3}}) {
        auto line = std::make_shared<MainInfoItem>();
        line->name = name;
        line->value = value;
        att.addElement(line);
    }
    auto d = show([&](MsgDialog& m) { m.setinfoParty(att); });
    EXPECT_EQ(d->type, MsgDialog::NORMAL_2);
    EXPECT_EQ(d->nameDialog, T::AttriParty);
    EXPECT_EQ(d->strinfo, (Lines{"Attack: 12", "Defence: 3"}));
    // Two bonus lines make the box 50 high on a touch screen. The same list gives 75 once touch is
    // off, as checked at the end.
    EXPECT_EQ(d->hDia, 30 + 20);
    EXPECT_EQ(d->cmdClose->xCmd, d->xDia + d->wDia - 25);
    EXPECT_EQ(d->cmdClose->yCmd, d->yDia + 12);
    tap(*d->cmdClose);
    ticks(8);
    EXPECT_FALSE(CanvasScreens::currentDialog);

    // The flag is static and the set-up reads it, so it is changed before the second dialog is set
    // up.
    CanvasDisplay::isTouch = false;
    MsgDialog keys;
    keys.setinfoParty(att);
    EXPECT_EQ(keys.hDia, 45 + 30);
}

TEST_F(MsgDialogKindsTest, CrewInformationBoxAndClose) {
    auto clan = std::make_shared<MainClan>();
    clan->name = "Gulls";
    auto d = show([&](MsgDialog& m) { m.setinfoClan(clan); });
    EXPECT_EQ(d->type, MsgDialog::INFO_CLAN);
    EXPECT_EQ(d->nameDialog, T::Clan + " Gulls");
    EXPECT_EQ(d->wDia, 180);
    EXPECT_EQ(d->hDia, 120);
    EXPECT_EQ(d->yDia, 15);
    EXPECT_EQ(d->wItem, 19);
    EXPECT_EQ(d->posValueName.size(), T::mNameClan.size());
    // Half the width of 180 is 90, and 25 in from the right edge leaves 65 from the centre, the
    // same distance from the edge as in the party dialog.
    EXPECT_EQ(d->cmdClose->xCmd, 120 + 65);
    EXPECT_EQ(d->cmdClose->yCmd, 26);
    ticks(6);
    // Painted only after the opening ticks, so that the paper no longer clips the title band.
    paintFrame();
    EXPECT_FALSE(boxOf(AvMain::LOR_NEN_TIEU_DE).empty());

    CanvasDisplay::isTouch = false;
    MsgDialog keys;
    keys.setinfoClan(clan);
    EXPECT_EQ(keys.right, keys.cmdClose) << "the close is the right soft key";
}

TEST_F(MsgDialogKindsTest, ItemDialogGrowsByItsListedItems) {
    mVector<std::shared_ptr<MainItem>> items;
    for (int i = 0; i < 3; ++i) items.addElement(std::make_shared<MainItem>(4, 10, static_cast<int16_t>(i)));
    auto d = show([&](MsgDialog& m) { m.setinfoItem("Found", items, GameCanvas::CommandList(), true); });
    EXPECT_EQ(d->type, MsgDialog::NORMAL_ITEM);
    EXPECT_TRUE(d->isNewShop);
    EXPECT_EQ(d->wDia, 180);
    // Three items add two steps of 22 pixels: 35 + 44 + 15 + 5 = 99.
    EXPECT_EQ(d->hDia, 35 + 22 * 2 + 15 + 5);

    // The shown dialog is put on both layers so that the check can see both being ended. The empty
    // set-up does this although its own dialog was never shown.
    CanvasScreens::subDialog = d;
    MsgDialog empty;
    empty.setinfoItem("Found", items, GameCanvas::CommandList(), false);
    EXPECT_FALSE(empty.isFilled());
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_FALSE(CanvasScreens::subDialog);
}

TEST_F(MsgDialogKindsTest, AnOpenedChestOffersOpenNextWhileTheBagHoldsMoreOfIt) {
    struct Case {
        const char* name;
        bool used;
        int16_t inBag;
        std::vector<std::string> captions;
    };
    // The count in the bag must be above one for the open-next button, so a count of 1 leaves only
    // the close. Without a used chest the count does not matter.
    const std::vector<Case> cases = {
        {"two left", true, 2, {T::openNext, T::close}},
        {"the last one", true, 1, {T::close}},
        {"no chest used", false, 2, {T::close}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built with the same arguments as the used chest below, so the set-up can find it in the
        // bag as the same kind of item.
        auto chest = std::make_shared<MainItem>(4, 10, 9);
        chest->numPotion = c.inBag;
        Player::vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
        Player::vecInventory->addElement(chest);
        MsgShowGift::gift = c.used ? std::make_shared<MainItem>(4, 10, 9) : nullptr;
        MsgShowGift d;
        d.setinfoShow_Gift(MsgShowGift::OPEN_BOX, "Rương", "", {}, -1);
        std::vector<std::string> captions;
        for (const auto& cmd : d.cmdList) captions.push_back(cmd->caption);
        EXPECT_EQ(captions, c.captions);
        // A gift of quest rewards shows them all at once.
        MsgShowGift quest;
        // Two entries without a picture are enough here, since the set-up only has to count them.
        // The index equals the full count at once, without any ticks.
        quest.setinfoShow_Gift(MsgShowGift::GIFT_QUEST, "Quà", "", {{nullptr, 1}, {nullptr, 2}}, -1);
        EXPECT_EQ(quest.indexShowItemBox, 2);
        EXPECT_EQ(quest.strphanthuong, T::phanthuong);
    }
    // Inventory and gift are static and would otherwise carry over into later cases.
    Player::vecInventory.reset();
    MsgShowGift::gift.reset();
}

TEST_F(MsgDialogKindsTest, GiftCommands) {
    Sent sent;
    auto d = show([&](MsgDialog& m) {
        GameCanvas::CommandList cmds;
        // The command gets the dialog's raw address as its receiver, so the dialog has to outlive
        // it. The shared pointer returned by show() keeps it alive through the case.
        cmds.addElement(std::make_shared<iCommand>("Open", MsgDialog::CMD_OPEN_NEXT, &m));
        m.setinfo("A chest", cmds, false, MsgDialog::NORMAL);
    });
    // Without a gift the command still closes the dialog but has nothing to request.
    MsgShowGift::gift.reset();
    press(kFire);
    EXPECT_TRUE(sent.commands.empty());
    EXPECT_FALSE(CanvasScreens::currentDialog);

    MsgShowGift::gift = std::make_shared<MainItem>(4, 1, 9);
    // The press above removed the dialog, so the same one is made current again for the run with a
    // gift.
    CanvasScreens::currentDialog = d;
    press(kFire);
    EXPECT_EQ(sent.commands, (std::vector<int8_t>{-13}));
    MsgShowGift::gift.reset();

    // Closing the gift with the new main quest's NPC at hand starts its talk.
    auto next = quest(MainQuest::MAIN, MainQuest::OFFERED);
    next->idNPC = 5;
    // The quest's NPC and the current quest NPC must both be 5 for the talk to start. The menu
    // flag is set first so that its change to false can be seen.
    Player::questMainNew = next;
    Player::idNPCQuestCur = 5;
    CanvasScreens::menuCur->isShowMenu = true;
    // Called directly because the dialog's only button carries the open-next command.
    d->commandPointer(MsgDialog::CMD_CLOSE_GIFT, 0);
    // The pending NPC is set to -1, so the same talk is not started a second time.
    EXPECT_EQ(Player::idNPCQuestCur, -1);
    EXPECT_FALSE(CanvasScreens::menuCur->isShowMenu);
    Player::questMainNew.reset();
}

}  // namespace
