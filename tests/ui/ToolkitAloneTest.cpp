/*
 * Runs dialogs, tabs, menus, notices and the chat line with every hook slot cleared, to see that
 * the toolkit stands without the features that normally fill them. The fixture empties the slots
 * once the base set-up is done and fills them again before the base tear-down. A single test walks
 * a table of named closures in order, and nothing is reset between them, so statics written by one
 * are still there for the next. Many cases have no expectation of their own and pass by running to
 * the end; the others check the fallback that applies when a slot is empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Hook.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainQuest.h"
#include "items/Skill_Info.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/Message.h"
#include "social/MainClan.h"
#include "support/DialogTestSupport.h"
#include "shell/ShellHooks.h"
#include "ui/ChatTextField.h"
#include "ui/InfoShowNotify.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/MsgSound.h"
#include "ui/PopupChat.h"
#include "ui/QuickMenu.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"

namespace {

using dialogtest::DialogTest;

// The toolkit before anything filled its hook slots: a tool or test that runs it alone.
class ToolkitAloneTest : public DialogTest {
protected:
    // The slots are cleared after the base set-up, so anything that set-up may have put in them is
    // gone as well.
    void SetUp() override {
        DialogTest::SetUp();
        HookSlot::clearAll();
    }
    void TearDown() override {
        // The slots are filled before the base tear-down, so that it and later tests in the same
        // process find the hooks in place.
        ShellHooks::fillHooks();
        DialogTest::TearDown();
    }
};

// An item whose numLoKham agrees with the two entries of mDaKham, and whose two info lines are of
// different hard-coded kinds. Each call builds a new one, so callers share no state.
std::shared_ptr<MainItem> socketedItem() {
    auto item = std::make_shared<MainItem>(static_cast<int8_t>(3), static_cast<int16_t>(5), static_cast<int16_t>(9));
    item->name = item->namepaint = "Rìu Sỏi";
    item->wInfo = 120;
    item->hInfo = 80;
    item->numLoKham = 2;
    item->mDaKham = std::make_shared<std::vector<int16_t>>(std::vector<int16_t>{4, 6});
    item->vecInfo.addElement(std::make_shared<infoShow>(2, 15, "fallback", 0, infoShow::HARDCODE_INFO_CO_BAN));
    item->vecInfo.addElement(std::make_shared<infoShow>(1, 0, "set", 0, infoShow::HARDCODE_CHECK_FULLSET_1));
    return item;
}

// Every toolkit path that calls up into a feature, run with the slots empty: none may fail,
// and each paints or does only its own part.
TEST_F(ToolkitAloneTest, WithoutTheFeaturesTheToolkitStillPaintsAndActs) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // The closures use the fixture through this, and all of them run inside one SetUp and TearDown
    // pair.
    const Case cases[] = {
        {"dialog kinds",
         [this] {
             auto quest = std::make_shared<MainQuest>();
             quest->statusQuest = QuestView::RUNNING;
             auto clan = std::make_shared<MainClan>();
             clan->idIcon = 3;
             mVector<std::shared_ptr<MainInfoItem>> party;
             party.addElement(std::make_shared<MainInfoItem>());
             mVector<std::shared_ptr<MainItem>> items;
             items.addElement(socketedItem());
             items.addElement(socketedItem());
             // These capture the locals above by reference, which holds because they are called
             // before the enclosing closure returns.
             const std::vector<std::function<void(MsgDialog&)>> setUps = {
                 [&](MsgDialog& d) { d.setinfoQuest(quest, false); },
                 [&](MsgDialog& d) { d.setinfoSkillInfo(std::make_shared<Skill_Info>()); },
                 [&](MsgDialog& d) { d.setinfoClan(clan); },
                 [&](MsgDialog& d) { d.setinfoParty(party); },
                 [&](MsgDialog& d) { d.setinfoItem("Quà", items, commands({"Mở"}), true); },
             };
             for (const auto& setUp : setUps) {
                 // Each kind gets a new dialog, so no field set for one kind can carry over to the
                 // next.
                 auto d = std::make_shared<MsgDialog>();
                 setUp(*d);
                 d->setInfoHelp("Gợi ý");
                 // paintFrame takes no dialog, so the new one has to be made current before the
                 // call.
                 CanvasScreens::currentDialog = d;
                 paintFrame();
                 // Each of the five kinds gets all four indices, its own or not, which makes 20
                 // calls. Getting through them is the check.
                 for (int index : {MsgDialog::CMD_CLOSE_QUEST, MsgDialog::CMD_CLOSE_GIFT, MsgDialog::CMD_OPEN_NEXT,
                                   MsgDialog::CMD_CLOSE_MSG_SPAM}) {
                     d->commandPointer(index, 0);
                 }
             }
         }},
        {"reconnect dialog and wait time-out",
         [this] {
             // The flag is static, so it is put to false first; otherwise the check below could
             // pass on a value left from earlier.
             MsgDialog::isAuroReconect = false;
             auto d = std::make_shared<MsgDialog>();
             d->setinfo("Mất kết nối", commands({"Thử lại"}), false, MsgDialog::RE_CONNECT);
             EXPECT_TRUE(MsgDialog::isAuroReconect) << "nothing switched the automatic reconnection off";
             // A waiting dialog that gives up, with no login screen to tell.
             auto wait = std::make_shared<MsgDialog>();
             wait->setWaitinginfo("Chờ", commands({"Hủy"}), false, MsgDialog::WAITING, 0);
             CanvasScreens::currentDialog = wait;
             // The bound is inclusive, so update runs WAIT_LIMIT + 1 times, one step past the
             // limit.
             for (int i = 0; i <= MsgDialog::WAIT_LIMIT; ++i) wait->update();
         }},
        {"tab screen",
         [this] {
             // The list is static; without emptying it, an effect added earlier would spoil the
             // size check.
             TabScreen::vecEff.removeAllElements();
             TabScreen::addEffectNumImage("+5", 10, 20, 1, nullptr, 0);
             EXPECT_EQ(TabScreen::vecEff.size(), 0) << "no effect maker, no effect";
             // This screen gets a command without ever being shown; the second one is shown and
             // painted.
             auto tabs = std::make_shared<TabScreen>(MainTab::xTab, 0);
             tabs->commandPointer(0, 0);
             auto gameTabs = std::make_shared<TabScreen>(MainTab::xTab, 0);
             gameTabs->Show();
             paintFrame();
         }},
        {"tab page backgrounds and the item panel",
         [this] {
             mVector<std::shared_ptr<MainTab>> pages;
             for (int8_t icon : {2, 3, 4, 6}) {
                 auto page = std::make_shared<MainTab>();
                 page->indexIconTab = icon;
                 pages.addElement(page);
             }
             // The object is a temporary, so only what the call leaves outside it can serve the
             // static paint calls below.
             MainTab().createValue();
             // The tick is written directly, so the pages are painted at two chosen moments, with
             // the flag both off and on.
             for (int tick : {0, 5}) {
                 MotherCanvas::gameTick = tick;
                 MainTab::paintBgTab(*canvas.g, 0, false, MainTab::PAPER_NORMAL, pages);
                 MainTab::paintBgTab(*canvas.g, 0, true, MainTab::PAPER_NORMAL, pages);
                 MainTab::paintListTab(*canvas.g, 0, pages, 1);
             }
             // A null wearer: the panel has to paint an item that nobody has on.
             auto wearer = std::shared_ptr<MainObject>();
             MainTab::paintInfoEveryWhere(*canvas.g, socketedItem(), nullptr, 0, 10, 10, 0, 0, true, wearer, 0);
         }},
        {"commands, bubbles, menus and notices",
         [this] {
             iCommand cmd("Hộp thư", 1, nullptr);
             // Both special caption settings are on, and the entry is painted once before and once
             // after it gets an item.
             cmd.hardcodeEvent = true;
             cmd.idIconClan = 4;
             cmd.paintCaptionImageMenu(*canvas.g, 50, 50, 0, false);
             cmd.setItem(socketedItem());
             cmd.paintCaptionImageMenu(*canvas.g, 50, 50, 0, false);

             PopupChat bubble;
             bubble.setChatItem(321, 100, 5);
             // The item stays null, so the paint that follows has to manage without it.
             EXPECT_FALSE(bubble.item) << "no item maker, no item";
             bubble.paint(*canvas.g);

             auto menu = std::make_shared<Menu>();
             auto entries = std::make_shared<Menu::CommandList>();
             entries->addElement(command("Chào", 1));
             menu->startAt_NPC(entries, "Xin chào", 7, 2, false, 0, false);
             menu->paintMenu(*canvas.g);

             auto quick = QuickMenu::gI();
             quick->startAt();
             // Sends 17 indices in a row, starting with the negative -1.
             for (int index = -1; index <= 15; ++index) quick->commandPointer(index, 0);

             InfoShowNotify notice("Tin mới", 0);
             notice.setValue(nullptr);
             notice.update();
             // The same first two values as the first line of socketedItem, here with 0 as the
             // last argument. The line's own text comes back.
             EXPECT_EQ(infoShow(2, 15, "own text", 0, 0).getInfoFormID(), "own text");
             AvMain::PaintName_Image(*canvas.g, 4, "Chém", 50, 50, 0, 0, 0);

             MsgSound sound;
             sound.stopMusic();
         }},
        {"text input",
         [] {
             std::vector<int8_t> sent;
             // The sink refers to a local vector, so it must be removed before this closure
             // returns.
             GlobalService::setRequestSink([&](const std::shared_ptr<Message>& m) { sent.push_back(m->command); });
             auto chat = ChatTextField::gI();
             chat->tfChat->setText("Chào Mira");
             chat->sendChat();
             GlobalService::setRequestSink(nullptr);
             EXPECT_EQ(sent, std::vector<int8_t>{Cmd_Message::CHAT_POPUP}) << "the line still goes to the server";
             // The flag is static; left on, it would let the chat line receive commands in later
             // tests.
             ChatTextField::isShow = false;
             EXPECT_FALSE(TField().closeInput());
         }},
    };
    // The trace adds the case name to a failure, and a failed EXPECT does not keep the remaining
    // cases from running.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}

}  // namespace
