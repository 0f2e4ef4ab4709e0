#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "ui/infoShow.h"
#include "world/Player.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::kDown;
using dialogtest::kFire;
using dialogtest::kRight;
using dialogtest::Lines;

// The wrapped lines as one text again (a wrap drops the blank it breaks at).
std::string joined(const Lines& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
}

std::shared_ptr<DataQuest> goal(int8_t kind, const std::string& name, int cur, int max) {
    auto g = std::make_shared<DataQuest>();
    g->typeQuest = kind;
    g->nameItem = name;
    g->numCur = static_cast<int16_t>(cur);
    g->numMax = static_cast<int16_t>(max);
    return g;
}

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
    Sent() {
        GlobalService::setRequestSink([this](const std::shared_ptr<Message>& m) { commands.push_back(m->command); });
    }
    ~Sent() { GlobalService::setRequestSink(nullptr); }
    std::vector<int8_t> commands;
};

class MsgDialogKindsTest : public DialogTest {
protected:
    std::shared_ptr<MsgDialog> show(const std::function<void(MsgDialog&)>& setUp) {
        auto d = std::make_shared<MsgDialog>();
        setUp(*d);
        GameCanvas::currentDialog = d;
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
    EXPECT_EQ(d->strinfo, (Lines{"Hunt", "Clear the beach()", " " + T::mucdoHoanthanh, "  Crab: 3/10", "  Gull: 0/5"}));
    // A main quest cannot be cancelled: the close button alone, small, focused.
    ASSERT_EQ(d->cmdList.size(), 1);
    EXPECT_EQ(d->cmdList.elementAt(0), d->cmdClose);
    EXPECT_EQ(d->cmdClose->levelSmall, 1);
    EXPECT_EQ(d->wDia, 160);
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
    const std::vector<Case> cases = {
        {"new side quest", MainQuest::SUB, MainQuest::OFFERED, {}, T::newquest, {offer}},
        {"new main quest", MainQuest::MAIN, MainQuest::OFFERED, {}, T::newquest + T::main, {offer}},
        {"finished, talk only", MainQuest::SUB, MainQuest::FINISHED, {goal(DataQuest::TALK, "Sam", 1, 1)},
         T::questInfo, {"Hunt", "Clear the beach"}},
        {"finished, with kills",
         MainQuest::REPEAT,
         MainQuest::FINISHED,
         {goal(DataQuest::KILL, "Crab", 10, 10), goal(DataQuest::COLLECT, "Shell", 4, 4)},
         T::questInfo,
         {"Hunt", "Clear the beach", " " + T::daHoanthanh, " " + T::traNvtai + "Old Sam"}},
        {"running crew quest: no map hint", MainQuest::CLAN, MainQuest::RUNNING,
         {goal(DataQuest::COLLECT, "Shell", 1, 4)}, T::questInfo,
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
    Sent sent;
    auto d = show([](MsgDialog& m) { m.setinfoQuest(quest(MainQuest::SUB, MainQuest::RUNNING), false); });
    ASSERT_EQ(d->cmdList.size(), 2);
    EXPECT_EQ(d->cmdList.elementAt(0)->caption, T::cancelQuest);
    // The focus starts on the last button, the close.
    EXPECT_EQ(d->idCommand, 1);
    EXPECT_TRUE(d->cmdClose->isSelect);
    // Freshly offered in the tab: no cancel button.
    MsgDialog fresh;
    fresh.setinfoQuest(quest(MainQuest::SUB, MainQuest::RUNNING), true);
    EXPECT_EQ(fresh.cmdList.size(), 1);

    tap(*d->cmdList.elementAt(0));
    EXPECT_EQ(sent.commands, (std::vector<int8_t>{-23}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(MsgDialogKindsTest, SkillInformationFitsOrIsCutToTheScreen) {
    Sent sent;
    auto skill = std::make_shared<Skill_Info>();
    skill->indexSkillInServer = 12;
    for (int i = 0; i < 3; ++i) skill->vecInfo.push_back(std::make_shared<infoShow>(-1, 0, "line", 0, -1));
    auto d = show([&](MsgDialog& m) { m.setinfoSkillInfo(skill); });
    EXPECT_EQ(d->type, MsgDialog::SKILL_INFO);
    EXPECT_EQ(d->hDia, 25 + 45 + 35);
    EXPECT_EQ(d->yDia, 80 - d->hDia / 2);
    EXPECT_EQ(d->wShowPaper, 160) << "no opening animation";
    EXPECT_EQ(d->okCMD, d->cmdClose);
    EXPECT_EQ(d->cmdClose->indexMenu, MsgDialog::CMD_CLOSE);
    // Lines that fit: down moves the focus by a row (clamped to the last button).
    press(kDown);
    EXPECT_EQ(d->idCommand, 1);

    for (int i = 0; i < 10; ++i) skill->vecInfo.push_back(std::make_shared<infoShow>(-1, 0, "line", 0, -1));
    MsgDialog tall;
    tall.setinfoSkillInfo(skill);
    EXPECT_EQ(tall.hDia, 160 - 50);

    press(kRight);
    tap(*d->cmdList.elementAt(0));
    EXPECT_EQ(sent.commands, (std::vector<int8_t>{-28}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(MsgDialogKindsTest, PartyBonusLinesAndItsCloseIcon) {
    MsgDialog none;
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
    EXPECT_EQ(d->hDia, 30 + 20);
    EXPECT_EQ(d->cmdClose->xCmd, d->xDia + d->wDia - 25);
    EXPECT_EQ(d->cmdClose->yCmd, d->yDia + 12);
    tap(*d->cmdClose);
    ticks(8);
    EXPECT_FALSE(GameCanvas::currentDialog);

    GameCanvas::isTouch = false;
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
    EXPECT_EQ(d->cmdClose->xCmd, 120 + 65);
    EXPECT_EQ(d->cmdClose->yCmd, 26);
    ticks(6);
    paintFrame();
    EXPECT_FALSE(boxOf(AvMain::LOR_NEN_TIEU_DE).empty());

    GameCanvas::isTouch = false;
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
    EXPECT_EQ(d->hDia, 35 + 22 * 2 + 15 + 5);

    GameCanvas::subDialog = d;
    MsgDialog empty;
    empty.setinfoItem("Found", items, GameCanvas::CommandList(), false);
    EXPECT_FALSE(empty.isFilled());
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_FALSE(GameCanvas::subDialog);
}

TEST_F(MsgDialogKindsTest, GiftCommands) {
    Sent sent;
    auto d = show([&](MsgDialog& m) {
        GameCanvas::CommandList cmds;
        cmds.addElement(std::make_shared<iCommand>("Open", MsgDialog::CMD_OPEN_NEXT, &m));
        m.setinfo("A chest", cmds, false, MsgDialog::NORMAL);
    });
    MsgShowGift::gift.reset();
    press(kFire);
    EXPECT_TRUE(sent.commands.empty());
    EXPECT_FALSE(GameCanvas::currentDialog);

    MsgShowGift::gift = std::make_shared<MainItem>(4, 1, 9);
    GameCanvas::currentDialog = d;
    press(kFire);
    EXPECT_EQ(sent.commands, (std::vector<int8_t>{-13}));
    MsgShowGift::gift.reset();

    // Closing the gift with the new main quest's NPC at hand starts its talk.
    auto next = quest(MainQuest::MAIN, MainQuest::OFFERED);
    next->idNPC = 5;
    Player::questMainNew = next;
    Player::idNPCQuestCur = 5;
    GameCanvas::menuCur->isShowMenu = true;
    d->commandPointer(MsgDialog::CMD_CLOSE_GIFT, 0);
    EXPECT_EQ(Player::idNPCQuestCur, -1);
    EXPECT_FALSE(GameCanvas::menuCur->isShowMenu);
    Player::questMainNew.reset();
}

}  // namespace
