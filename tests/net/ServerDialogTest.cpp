/*
 * Feeds hand-built message bodies for dialogs, menus, notices, help pages and disconnect reasons
 * to the client's dispatcher and checks the canvas state that results. Most cases follow one path:
 * build a body with Wire, deliver it under a command id, inspect the dialog or menu on the canvas,
 * then perform one of its commands and compare the bytes caught by RequestCapture. The handlers
 * keep their state in statics such as ReadMessenge::IdDialog, CanvasScreens::menu and
 * LoginScreen::loginInProgress, so the fixture resets several of them and the cases set up others
 * themselves. Bodies that are cut short or carry impossible counts are delivered too, and must
 * leave what is on screen as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RequestCapture.h"
#include "account/LoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "base/mSystem.h"
#include "engine/mFont.h"
#include "events/MsgShowGift.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"
#include "net/ReconnectController.h"
#include "platform/DataFolder.h"
#include "platform/UrlOpener.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "base/ClientDiagnostics.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/InfoShowNotify.h"
#include "ui/Menu.h"
#include "ui/ReaderListener.h"
#include "workshop/ScreenUpgrade.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;

// Server dialogs, menus and notices: crafted bodies through the dispatcher, then the canvas
// state they leave and the requests the player's choices send.
class ServerDialogTest : public dialogtest::DialogTest {
protected:
    // The base fixture is set up first and the rest is laid over it. The data folder then points
    // into this case's own temporary directory, which is also the one the log captures read.
    void SetUp() override {
        DialogTest::SetUp();
        platform::DataFolder::setOverride(dir_.path());
        GlobalMessageHandler::gI().resetReportsForTests();
        // -1 serves as "no dialog id read yet": the image pack case relies on it to show that a
        // body was not parsed.
        ReadMessenge::IdDialog = -1;
        // No menu is current when a case starts.
        CanvasScreens::menuCur.reset();
        MainObject::strHelp.clear();
        MainObject::StepHelp = 0;
        // The replacement opener records the link and reports success, so a case can tell exactly
        // which links got through without opening a browser. It captures this, so it must not
        // outlive the fixture.
        platform::UrlOpener::setOpenerForTests([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    // Undoes SetUp in a fixed order: the opener that points into this object goes first, and the
    // data folder override goes last, after the base fixture has cleaned up.
    void TearDown() override {
        platform::UrlOpener::setOpenerForTests(nullptr);
        // What the case left in the statics goes while its data folder is still in place.
        DialogTest::TearDown();
        platform::DataFolder::clearOverride();
    }
    // One choice as the body carries it: the caption on the button, the value sent back when it is
    // picked, and the icon. The cases use -1 for a choice without an icon.
    struct Choice {
        std::string caption;
        int value;
        int icon;
    };
    // A -11 body up to its choices.
    static Wire serverDialog(int id, int kind, const std::string& a, const std::string& b,
                             const std::vector<Choice>& choices) {
        Wire w;
        // Field order is id as a short, kind as a byte, two texts, then the count as a byte. The
        // count is taken from the vector, so it agrees with the choices; cases that need a false
        // count write the body by hand.
        w.s(id).b(kind).t(a).t(b).b(static_cast<int>(choices.size()));
        for (const auto& c : choices) w.t(c.caption).b(c.value).b(c.icon);
        return w;
    }
    // Returns the captions in display order, so one comparison covers the number, order and text
    // of the commands. An empty slot becomes "<null>" and fails that comparison instead of being
    // dereferenced.
    static std::vector<std::string> captions(const MsgDialog& d) {
        std::vector<std::string> out;
        for (const auto& c : d.cmdList) out.push_back(c ? c->caption : "<null>");
        return out;
    }
    // Gives the first command with this caption, or null. Callers assert on the result before
    // performing it, except where an earlier step already guarantees the command.
    static std::shared_ptr<iCommand> commandCaptioned(const MsgDialog& d, const std::string& caption) {
        for (const auto& c : d.cmdList) {
            if (c && c->caption == caption) return c;
        }
        return nullptr;
    }
    // The help talk box's "next" command, null when it has none.
    static std::shared_ptr<iCommand> nextCommand(const Menu& menu) {
        if (!menu.menuItems) return nullptr;
        for (const auto& c : *menu.menuItems) {
            // The caption alone is not enough: the command must also be handled by ReaderListener,
            // so a command with the same text but another handler does not count as the help box's
            // own.
            if (c && c->caption == T::next && c->Pointer == &ReaderListener::gI()) return c;
        }
        return nullptr;
    }
    // Puts an object of type 2 with this id among the world's players, as the help cases need for
    // the speaker of the text. The returned pointer shares the listed object, so a case can still
    // change it, for example by setting isRemove.
    static std::shared_ptr<MainObject> addNpc(int16_t id) {
        auto npc = std::make_shared<MainObject>();
        npc->ID = id;
        npc->typeObject = 2;
        GameScreenState::vecPlayers.addElement(npc);
        return npc;
    }

    testsupport::TempDir dir_;
    // Links passed to the replacement opener, in order. It stays empty as long as no link reaches
    // the opener.
    std::vector<std::string> opened_;
};

TEST_F(ServerDialogTest, ChoiceSendsTheDialogIdAndValueAndClosesTheDialog) {
    deliver(Cmd_Message::DIALOG_SERVER,
            serverDialog(321, ReadMessenge::DIALOG_CLOSE, "", "Chọn đi", {{"Có", 7, -1}, {"Không", -3, 5}}));
    auto d = current();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->type, MsgDialog::NORMAL);
    // Kind 0 adds its own close command after the server's choices, so two choices give three
    // commands.
    EXPECT_EQ(captions(*d), (std::vector<std::string>{"Có", "Không", T::close}));
    // An icon of 0 and up shows an item of kind 100 with that icon on the command.
    EXPECT_FALSE(d->cmdList.elementAt(0)->item);
    ASSERT_TRUE(d->cmdList.elementAt(1)->item);
    EXPECT_EQ(d->cmdList.elementAt(1)->item->typeObject, 100);
    const auto shown = std::dynamic_pointer_cast<MainItem>(d->cmdList.elementAt(1)->item);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->idIcon, 5);

    // Other messages in between do not change which dialog the choice answers.
    deliver(Cmd_Message::NOTIFY_SERVER, Wire().b(0).t("tin").b(1));
    // Created after the deliveries and just before the choice, so that the single request counted
    // below is the one the choice sends.
    RequestCapture cap;
    d->cmdList.elementAt(1)->perform();
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::DIALOG_SERVER);
    // The answer is the dialog id as a short followed by the choice's value as a byte: 321 and -3
    // give 01 41 FD. The value sent is the one from the body, not the position of the choice,
    // which would be 1.
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().s(321).b(-3)));
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

// The id lives in one static shared by the dialogs, not in the dialog itself, so the second
// delivery must replace both the commands on screen and the id they answer with.
TEST_F(ServerDialogTest, NewerDialogReplacesTheIdItsChoicesSend) {
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(1, ReadMessenge::DIALOG_NORMAL, "", "một", {{"A", 1, -1}}));
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(2, ReadMessenge::DIALOG_NORMAL, "", "hai", {{"B", 9, -1}}));
    auto d = current();
    ASSERT_TRUE(d);
    EXPECT_EQ(captions(*d), (std::vector<std::string>{"B"}));
    RequestCapture cap;
    d->cmdList.elementAt(0)->perform();
    ASSERT_EQ(cap.sent().size(), 1u);
    // Id 2 and value 9 from the second body; an id left over from the first would give 1 here.
    EXPECT_EQ(requests::hexOf(cap.sent()[0].body), requests::hexOf(Wire().s(2).b(9)));
}

TEST_F(ServerDialogTest, KindsWithoutChoices) {
    // Kind 0 always has its close command.
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(5, ReadMessenge::DIALOG_CLOSE, "", "chỉ đóng", {}));
    ASSERT_TRUE(current());
    EXPECT_EQ(captions(*current()), (std::vector<std::string>{T::close}));
    // Kind 2 has none: a dialog without any way out is not opened, and the open one ends.
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(6, ReadMessenge::DIALOG_NORMAL, "", "không lệnh", {}));
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(ServerDialogTest, TimedDialogCountsDownWithTheChoices) {
    Wire w = serverDialog(8, ReadMessenge::DIALOG_TIME, "", "đợi", {{"Thôi", 0, -1}});
    // The timed kind carries its seconds as an int after the last choice. The list of bad bodies
    // below has the same kind without this field.
    w.i(30);
    deliver(Cmd_Message::DIALOG_SERVER, w);
    auto d = current();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->type, MsgDialog::TIME);
    EXPECT_TRUE(d->timeDialog);
    EXPECT_EQ(captions(*d), (std::vector<std::string>{"Thôi"}));
}

// For the download kind the first text is the link and the second is the message. Delivery alone
// must open nothing; the link reaches the opener once the download command is performed.
TEST_F(ServerDialogTest, DownloadLinkOpensOnlyOnThePlayersCommand) {
    deliver(Cmd_Message::DIALOG_SERVER,
            serverDialog(3, ReadMessenge::DIALOG_DOWNLOAD, "https://example.org/get", "Tải bản mới", {{"X", 1, -1}}));
    auto d = current();
    ASSERT_TRUE(d);
    EXPECT_TRUE(opened_.empty());
    // The server's choices are not shown on a download dialog.
    EXPECT_FALSE(commandCaptioned(*d, "X"));
    auto download = commandCaptioned(*d, T::download);
    ASSERT_TRUE(download);
    download->perform();
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.org/get"}));
}

// The dialog and its download command still appear for these links. The refusal comes when the
// command is performed, before the opener is called, which is why opened_ stays empty after all
// four.
TEST_F(ServerDialogTest, DownloadLinksOtherThanHttpAreRefused) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x", "cmd.exe /c x"}) {
        SCOPED_TRACE(link);
        deliver(Cmd_Message::DIALOG_SERVER, serverDialog(3, ReadMessenge::DIALOG_DOWNLOAD, link, "Tải", {}));
        auto d = current();
        ASSERT_TRUE(d);
        auto download = commandCaptioned(*d, T::download);
        ASSERT_TRUE(download);
        download->perform();
    }
    EXPECT_TRUE(opened_.empty());
}

TEST_F(ServerDialogTest, DialogDuringTheImagePackDownloadClosesDialogsAndIsNotRead) {
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("đang mở");
    ASSERT_TRUE(CanvasScreens::currentDialog);
    // A second dialog is placed in subDialog, so the case shows that both slots are cleared and
    // not just the current one.
    CanvasScreens::subDialog = std::make_shared<MsgDialog>();
    auto download = std::make_shared<UpdateImageScreen>();
    CanvasScreens::updateImageAndroidScr = download;
    download->Show();
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(44, ReadMessenge::DIALOG_CLOSE, "", "x", {{"A", 1, -1}}));
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_FALSE(CanvasScreens::subDialog);
    // Still the value from SetUp: had the body been read, this would be 44.
    EXPECT_EQ(ReadMessenge::IdDialog, -1);
}

// Each body breaks off or lies about its size at a different point. For each one the dialog with
// id 10 must stay on screen and its id must stay the one to answer, so nothing may be stored
// before the whole body has been read.
TEST_F(ServerDialogTest, BadServerDialogsAreDroppedWithoutChangingTheShownOne) {
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(10, ReadMessenge::DIALOG_NORMAL, "", "cũ", {{"A", 1, -1}}));
    auto shown = current();
    ASSERT_TRUE(shown);
    struct Case {
        const char* name;
        Bytes body;
    };
    Wire countTooLarge;
    // Announces 100 choices but holds the bytes of one.
    countTooLarge.s(20).b(0).t("").t("x").b(100).t("A").b(1).b(-1);
    Wire negativeCount;
    negativeCount.s(21).b(0).t("").t("x").b(-1);
    Wire cutChoice;
    // The count promises one choice, but the body ends after its caption, with neither value nor
    // icon.
    cutChoice.s(22).b(0).t("").t("x").b(1).t("A");
    Wire timedWithoutSeconds = serverDialog(23, ReadMessenge::DIALOG_TIME, "", "x", {{"A", 1, -1}});
    Wire giftCut = serverDialog(25, ReadMessenge::DIALOG_RUBY, "", "x", {{"A", 1, -1}});
    // Announces three rewards and ends after the category byte of the first.
    giftCut.b(3).b(0);
    // The raw body in this list is id 31, kind 0, then a text length of 7F FF, which is 32767,
    // with a single byte behind it.
    const std::vector<Case> cases = {
        {"only the id", Wire().s(30)},
        {"text length beyond the body", Bytes{0, 31, 0, 0x7f, 0xff, 'a'}},
        {"count beyond the body", countTooLarge},
        {"negative count", negativeCount},
        {"choice cut short", cutChoice},
        {"timed without seconds", timedWithoutSeconds},
        {"gift list cut short", giftCut},
    };
    testsupport::LogCapture log(dir_.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each body so that a report already made for one case does not carry over
        // into the next.
        GlobalMessageHandler::gI().resetReportsForTests();
        deliver(Cmd_Message::DIALOG_SERVER, c.body);
        // Compares pointers, so the dialog must be the very same object and not a new one with
        // equal content.
        EXPECT_EQ(CanvasScreens::currentDialog, shown);
        EXPECT_EQ(ReadMessenge::IdDialog, 10);
    }
    EXPECT_TRUE(log.contains("Dropped server command -11"));
}

// A cut -11 is dropped whole. Keeping the id read before the cut would leave the open dialog's
// choices answering a dialog the player never saw, and its half-read text is no refusal.
TEST_F(ServerDialogTest, ACutServerDialogLeavesTheOpenDialogAnsweringItsOwnId) {
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(10, ReadMessenge::DIALOG_NORMAL, "", "cũ", {{"A", 4, -1}}));
    auto shown = current();
    ASSERT_TRUE(shown);
    // An attempt must be in flight here: the cut bodies carry a login refusal as their text, and
    // acting on that half-read text would end the attempt.
    LoginScreen::loginInProgress = true;
    Wire cutAfterText;
    // Ends right after the second text, where the count of choices should follow, so id, kind and
    // message are all readable while the body as a whole is not.
    cutAfterText.s(31).b(ReadMessenge::DIALOG_CLOSE).t("").t("Sai mật khẩu");
    Wire cutInChoice;
    cutInChoice.s(32).b(ReadMessenge::DIALOG_CLOSE).t("").t("Sai mật khẩu").b(1).t("B");
    for (const Bytes& body : {Bytes(cutAfterText), Bytes(cutInChoice)}) {
        GlobalMessageHandler::gI().resetReportsForTests();
        deliver(Cmd_Message::DIALOG_SERVER, body);
        EXPECT_EQ(CanvasScreens::currentDialog, shown);
        EXPECT_EQ(ReadMessenge::IdDialog, 10);
        EXPECT_TRUE(LoginScreen::IsAttemptInFlight());
    }
    RequestCapture cap;
    tap(*commandCaptioned(*shown, "A"));
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 1u);
    // Choice "A" has value 4 and belongs to dialog 10, giving 00 0A 04. An id kept from one of the
    // cut bodies would show up here as 31 or 32.
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().s(10).b(4)));

    // The same refusal whole is the server's answer to the attempt.
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(33, ReadMessenge::DIALOG_CLOSE, "", "Sai mật khẩu", {}));
    EXPECT_EQ(ReadMessenge::IdDialog, 33);
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
}

// Unlike a cut body, a complete body of an unknown kind does store its id. The old dialog stays on
// screen, yet IdDialog moves from 10 to 24, so a choice made in it afterwards answers 24.
TEST_F(ServerDialogTest, AnUnknownKindShowsNothingButItsIdIsTheOneChoicesAnswer) {
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(10, ReadMessenge::DIALOG_NORMAL, "", "cũ", {{"A", 1, -1}}));
    auto shown = current();
    ASSERT_TRUE(shown);
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(24, 9, "", "x", {{"B", 1, -1}}));
    EXPECT_EQ(CanvasScreens::currentDialog, shown);
    EXPECT_EQ(ReadMessenge::IdDialog, 24);
}

// A -11 body of kind 4: the choices, then the rewards {category, name, icon, count, colour}.
TEST_F(ServerDialogTest, GiftDialogShowsTheRewardsOneByOneAndItsChoicesReachTheServer) {
    Wire w = serverDialog(55, ReadMessenge::DIALOG_RUBY, "Quà của Mira", "Chúc mừng", {{"Nhận", 3, -1}});
    w.b(3);
    w.b(4).t("Bình máu").s(12).i(5).b(1);
    w.b(3).t("Kiếm gỗ").s(40).i(1).b(2);
    // The name for category 99 starts with a space of its own. In the labels below the count
    // stands straight in front of it, while category 4 gets a space added between count and name.
    w.b(99).t(" kinh nghiệm").s(-1).i(250).b(5);
    deliver(Cmd_Message::DIALOG_SERVER, w);
    auto gift = std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::currentDialog);
    ASSERT_TRUE(gift);
    EXPECT_EQ(ReadMessenge::IdDialog, 55);
    EXPECT_EQ(gift->type, MsgShowGift::OPEN_BOX);
    EXPECT_EQ(gift->nameDialog, "Quà của Mira");
    EXPECT_EQ(gift->strinfo, (std::vector<std::string>{"Chúc mừng"}));
    EXPECT_EQ(gift->strphanthuong, T::nhanduoc);
    ASSERT_EQ(gift->mItemgift.size(), 3u);
    std::vector<std::string> labels;
    for (const auto& r : gift->mItemgift) labels.push_back(MsgShowGift::label(r, true));
    // A count above 1 is put before the name, as in "5 Bình máu"; a count of 1 is left out, so the
    // sword shows its name alone.
    EXPECT_EQ(labels, (std::vector<std::string>{"5 Bình máu", "Kiếm gỗ", " 250 kinh nghiệm"}));
    // Index 1 is the second reward, the sword: its category 3 becomes typeObject, its icon 40
    // becomes IdIcon and its colour 2 becomes colorName.
    const auto& first = *gift->mItemgift[1].item;
    EXPECT_EQ(first.ID, 1);
    EXPECT_EQ(first.typeObject, 3);
    EXPECT_EQ(first.IdIcon, 40);
    EXPECT_EQ(first.colorName, 2);
    // Only the server's choices are shown, laid out again.
    EXPECT_EQ(captions(*gift), (std::vector<std::string>{"Nhận"}));
    // With a single command left, its x position is the middle of the dialog.
    EXPECT_EQ(gift->cmdList.elementAt(0)->xCmd, gift->xDia + gift->wDia / 2);
    // 26-pixel rows: 0 + 15 + 30 + 26 + 25 + 3 x 26.
    EXPECT_EQ(gift->hDia, 15 + 30 + 26 + 25 + 3 * 26);

    // One more reward every 10 updates.
    const std::vector<std::pair<int, int>> pace = {{9, 0}, {1, 1}, {10, 2}, {10, 3}, {10, 3}};
    // The updates add up over the rows: after 9 none is shown, after 10 one, after 20 two, after
    // 30 three. After 40 the index is still 3, as it must not run past the three rewards.
    for (const auto& [updates, shown] : pace) {
        ticks(updates);
        EXPECT_EQ(gift->indexShowItemBox, shown);
    }
    paintFrame();
    EXPECT_FALSE(boxOf(AvMain::LOR_NEN_TIEU_DE).empty());

    RequestCapture cap;
    tap(*gift->cmdList.elementAt(0));
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::DIALOG_SERVER);
    // Dialog id 55 and value 3, or 00 37 03: a gift dialog answers in the same form as a plain
    // one.
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().s(55).b(3)));
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

// With no choices there is no button to tap, so the back key is the way out that this case checks,
// both with and without isPC set. An empty message must give no text lines at all, not one empty
// line.
TEST_F(ServerDialogTest, GiftDialogWithoutChoicesShowsNoCommandAndTheBackKeyClosesIt) {
    Wire w = serverDialog(56, ReadMessenge::DIALOG_RUBY, "Quà", "", {});
    // The reward count is present but zero, which makes this a complete body and not a cut one.
    w.b(0);
    for (bool touchOnly : {false, true}) {
        SCOPED_TRACE(touchOnly ? "touch only" : "with keys");
        GameMidlet::isPC = !touchOnly;
        ASSERT_EQ(CanvasDisplay::isTouchNoOrPC(), !touchOnly);
        deliver(Cmd_Message::DIALOG_SERVER, w);
        auto gift = std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::currentDialog);
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->cmdList.size(), 0);
        EXPECT_TRUE(gift->strinfo.empty());
        ticks(6);
        press(dialogtest::kBack);
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }
}

// The refusal text does two things at once: it ends the attempt in flight and is still shown to
// the player as a dialog.
TEST_F(ServerDialogTest, RefusalInADialogEndsTheLoginAttempt) {
    LoginScreen::loginInProgress = true;
    deliver(Cmd_Message::DIALOG_SERVER, serverDialog(1, ReadMessenge::DIALOG_CLOSE, "", "Sai mật khẩu", {}));
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    ASSERT_TRUE(current());
}

TEST_F(ServerDialogTest, ChoicesOfOtherIndexesSendNothing) {
    RequestCapture cap;
    // None of these indexes belongs to a route, so commandPointer must ignore them whatever the
    // sub value is; -1 and 100 cover values outside the range in use.
    for (int index : {2, 5, 100, -1}) ReadMessenge::gI().commandPointer(index, 1);
    EXPECT_TRUE(cap.sent().empty());
}

// Calls commandPointer directly with each route. On the two payment routes sub 0 means closing the
// confirmation: the dialog goes away and no request is sent.
TEST_F(ServerDialogTest, ChoiceRoutesBecomeRequests) {
    ReadMessenge::idItemUpgrade = 77;
    ReadMessenge::idLvthap = 3;
    ReadMessenge::idLvCao = 4;
    struct Case {
        int index, sub;
        int8_t command;
        Bytes body;  // empty: nothing sent
    };
    const std::vector<Case> cases = {
        {ReadMessenge::CMD_UPGRADE_PAY, 0, 0, {}},
        {ReadMessenge::CMD_UPGRADE_PAY, 2, Cmd_Message::UPGRADE_ITEM, {}},
        {ReadMessenge::CMD_CHUYEN_HOA, 0, Cmd_Message::CHUYEN_HOA, {}},
        {ReadMessenge::CMD_CLAN_FIGHT, 12, Cmd_Message::CLAN_FIGHT, {}},
        {ReadMessenge::CMD_UPGRADE_SUPER_PAY, 0, 0, {}},
        {ReadMessenge::CMD_UPGRADE_SUPER_PAY, 1, Cmd_Message::UPGRADE_SUPER_ITEM, {}},
        {ReadMessenge::CMD_UPGRADE_SUPER, 0, Cmd_Message::UPGRADE_SUPER_ITEM, {}},
        {ReadMessenge::CMD_UPGRADE_COMPASS, 0, Cmd_Message::UPGRADE_COMPASS, {}},
        {ReadMessenge::CMD_MARKET, 5, Cmd_Message::MARKET, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.sub));
        // Opened anew for each row, so that the rows that only close have a dialog to close.
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("xác nhận");
        RequestCapture cap;
        ReadMessenge::gI().commandPointer(c.index, c.sub);
        const auto sent = cap.sent();
        // Command 0 marks the rows that send nothing. For the others just the command id is
        // compared here; the bytes of a paid upgrade are checked in
        // UpgradeChoiceCarriesThePayment.
        if (c.command == 0) {
            EXPECT_TRUE(sent.empty());
            EXPECT_FALSE(CanvasScreens::currentDialog);
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
    }
}

TEST_F(ServerDialogTest, UpgradeChoiceCarriesThePayment) {
    ReadMessenge::idItemUpgrade = 300;
    RequestCapture cap;
    ReadMessenge::gI().commandPointer(ReadMessenge::CMD_UPGRADE_PAY, 2);
    ASSERT_EQ(cap.sent().size(), 1u);
    // Item 300 is 01 2C, so the body is 02 01 2C 02. The last byte is the sub value given to
    // commandPointer, which carries the payment picked; the item comes from the static set above.
    EXPECT_EQ(requests::hexOf(cap.sent()[0].body), requests::hexOf(Wire().b(2).s(300).b(2)));
}

// Each route looks at its own flag. The plain rows set the other route's flag on purpose: if a
// route read the wrong one, it would keep 2 where -1 is expected.
TEST_F(ServerDialogTest, PaidUpgradeChoicesKeepThePaymentOnlyForAnUpgradeToSuccess) {
    struct Case {
        const char* name;
        int index;
        bool itemFlag, superFlag;
        int8_t kept;
    };
    const std::vector<Case> cases = {
        {"item, to success", ReadMessenge::CMD_UPGRADE_PAY, true, false, 2},
        {"item, plain", ReadMessenge::CMD_UPGRADE_PAY, false, true, -1},
        {"super item, to success", ReadMessenge::CMD_UPGRADE_SUPER_PAY, false, true, 2},
        {"super item, plain", ReadMessenge::CMD_UPGRADE_SUPER_PAY, true, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, a payment kept by one row would still be there in the next and hide
        // a wrong result.
        ScreenUpgrade::resetStatics();
        ScreenUpgrade::isClickUpgradeItemToSucess = c.itemFlag;
        ScreenUpgrade::isClickUpgradeSuperItemToSucess = c.superFlag;
        RequestCapture cap;
        ReadMessenge::gI().commandPointer(c.index, 2);
        EXPECT_EQ(ScreenUpgrade::goldOrRuby, c.kept);
        EXPECT_EQ(cap.sent().size(), 1u);
        // Closing the confirmation keeps nothing.
        ReadMessenge::gI().commandPointer(c.index, 0);
        // Sub 0 leaves the value as the paid choice left it: 2 stays 2 and -1 stays -1.
        EXPECT_EQ(ScreenUpgrade::goldOrRuby, c.kept);
    }
}

TEST_F(ServerDialogTest, DynamicMenuMaterialEntriesShowTheTemplatesIcon) {
    // The template's id is 40 and its icon 77. They differ so that the check below can tell a
    // looked-up icon from an id copied out of the body.
    auto material = std::make_shared<MainMaterial>(40, "Đá", 0, 77, 0, 0, 0);
    MainItem::hashMaterialTem.put("40", material);
    Wire w;
    // Kind 3 entries are a caption, a template id and a category. Both use category 7, but only id
    // 40 has been registered.
    w.b(3).s(1).b(2).t("T").b(2).t("Gỗ").s(40).b(7).t("Đá").s(41).b(7);
    deliver(Cmd_Message::DYNAMIC_MENU, w);
    ASSERT_TRUE(CanvasScreens::menu->isShowMenu);
    const auto wood = CanvasScreens::menu->menuItems->elementAt(0);
    ASSERT_TRUE(wood->item);
    EXPECT_EQ(wood->item->typeObject, 7);
    const auto woodItem = std::dynamic_pointer_cast<MainItem>(wood->item);
    ASSERT_TRUE(woodItem);
    EXPECT_EQ(woodItem->idIcon, 77);
    // No template for 41: the caption alone.
    EXPECT_FALSE(CanvasScreens::menu->menuItems->elementAt(1)->item);
}

TEST_F(ServerDialogTest, DynamicMenuEntriesSendTheirPosition) {
    Wire w;
    // The header is kind, a short id, a byte menu id, the title and the number of entries; kind 5
    // entries then hold a caption and an icon each.
    w.b(5).s(600).b(4).t("Cửa hàng").b(3);
    w.t("Một").s(11).t("Hai").s(12).t("Ba").s(13);
    deliver(Cmd_Message::DYNAMIC_MENU, w);
    auto menu = CanvasScreens::menu;
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isShowMenu);
    EXPECT_EQ(CanvasScreens::menuCur, menu);
    EXPECT_EQ(menu->nameMenu, "Cửa hàng");
    EXPECT_EQ(menu->pos, 2);
    // Checks for at least three, so further commands in the menu would not fail the case.
    ASSERT_GE(menu->menuItems->size(), 3);
    auto second = menu->menuItems->elementAt(1);
    EXPECT_EQ(second->caption, "Hai");
    ASSERT_TRUE(second->item);
    EXPECT_EQ(second->item->typeObject, 100);
    const auto secondItem = std::dynamic_pointer_cast<MainItem>(second->item);
    ASSERT_TRUE(secondItem);
    EXPECT_EQ(secondItem->idIcon, 12);
    RequestCapture cap;
    // No input has moved the selection, so it is set by hand to match the entry performed. Its
    // position is the last byte of the request.
    menu->menuSelectedItem = 1;
    second->perform();
    ASSERT_EQ(cap.sent().size(), 1u);
    EXPECT_EQ(cap.sent()[0].command, Cmd_Message::DYNAMIC_MENU);
    // The two ids from the header and the zero-based position: 600, 4 and 1 give 02 58 04 01. The
    // entry's icon, 12, is not sent.
    EXPECT_EQ(requests::hexOf(cap.sent()[0].body), requests::hexOf(Wire().s(600).b(4).b(1)));
}

TEST_F(ServerDialogTest, DynamicMenuKindsReadTheirEntryFields) {
    {
        SCOPED_TRACE("kind 1: frame and colour, centred at position 4");
        Wire w;
        // Each kind 1 entry has two bytes after its caption. The font comes from the second: 1 for
        // "A" and 6 for "B", whatever the first one holds.
        w.b(1).s(1).b(2).t("T").b(2).t("A").b(-1).b(1).t("B").b(0).b(6);
        deliver(Cmd_Message::DYNAMIC_MENU, w);
        ASSERT_TRUE(CanvasScreens::menu->isShowMenu);
        EXPECT_EQ(CanvasScreens::menu->pos, 4);
        EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(0)->fontCmd, AvMain::setTextColorName(1));
        EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(1)->fontCmd, AvMain::setTextColorName(6));
    }
    {
        SCOPED_TRACE("kind 3: a missing potion template shows the caption alone");
        Wire w;
        w.b(3).s(1).b(2).t("T").b(1).t("Thuốc").s(32000).b(4);
        // Complete and well formed, but no potion template is expected under 32000. A failed
        // lookup costs the entry its icon, not the menu.
        deliver(Cmd_Message::DYNAMIC_MENU, w);
        ASSERT_TRUE(CanvasScreens::menu->isShowMenu);
        const auto entry = CanvasScreens::menu->menuItems->elementAt(0);
        EXPECT_EQ(entry->caption, "Thuốc");
        EXPECT_FALSE(entry->item);
    }
    {
        SCOPED_TRACE("kind 2: a talk box whose entries send their position");
        Wire w;
        w.b(2).s(42).b(9).t("T").b(2).t("A").t("B");
        deliver(Cmd_Message::DYNAMIC_MENU, w);
        auto menu = CanvasScreens::menu;
        ASSERT_TRUE(menu->isShowMenu);
        EXPECT_EQ(menu->isNPCMenu, Menu::NPC_MENU);
        EXPECT_EQ(menu->IdMenu, 9);
        EXPECT_EQ(menu->IdNpc, 42);
        std::shared_ptr<iCommand> b;
        // Looked up by caption, since the talk box may hold commands besides the server's entries.
        for (const auto& c : *menu->menuItems) {
            if (c && c->caption == "B") b = c;
        }
        ASSERT_TRUE(b);
        RequestCapture cap;
        b->perform();
        ASSERT_EQ(cap.sent().size(), 1u);
        // "B" is the second entry, so 42, 9 and position 1 give 00 2A 09 01. menuSelectedItem is
        // not set here, unlike in the kind 5 case.
        EXPECT_EQ(requests::hexOf(cap.sent()[0].body), requests::hexOf(Wire().s(42).b(9).b(1)));
    }
}

TEST_F(ServerDialogTest, BadDynamicMenusAreDropped) {
    const std::vector<Bytes> bodies = {
        Wire().b(5).s(1).b(1).t("T").b(2).t("A").s(1),  // second entry missing
        Wire().b(5).s(1).b(1).t("T").b(-4),             // negative count
        Wire().b(6).s(1).b(1).t("T").b(1).t("A").s(3),  // colour missing
        Wire().b(5).s(1).b(1),                          // title missing
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(requests::hexOf(body));
        // Both the flag and the current menu are cleared before each body, so each check speaks
        // for that body alone.
        CanvasScreens::menu->isShowMenu = false;
        CanvasScreens::menuCur.reset();
        deliver(Cmd_Message::DYNAMIC_MENU, body);
        EXPECT_FALSE(CanvasScreens::menu->isShowMenu);
        EXPECT_FALSE(CanvasScreens::menuCur);
    }
}

TEST_F(ServerDialogTest, NoticesJoinTheNoticeBand) {
    deliver(Cmd_Message::NOTIFY_SERVER, Wire().b(0).t("thường").b(5));
    // Kind 1 carries a short icon after the colour; the other two kinds end with the colour.
    deliver(Cmd_Message::NOTIFY_SERVER, Wire().b(1).t("quan trọng").b(6).s(17));
    deliver(Cmd_Message::NOTIFY_SERVER, Wire().b(2).t("đặc biệt").b(0));
    // A reference to the live list, so the size check at the end also sees what the cut notice
    // did.
    const auto& band = Interface_Game::vecInfoServer;
    ASSERT_EQ(band.size(), 3);
    // A special notice goes in front.
    EXPECT_EQ(band.elementAt(0)->strShow, "đặc biệt");
    // It keeps the notice's own font: no colour of the message is applied.
    EXPECT_EQ(band.elementAt(0)->fontpaint, mFont::tahoma_7_white);
    // The other notices keep their order of arrival behind the special one. Without an icon in the
    // body, iconClan is -1.
    EXPECT_EQ(band.elementAt(1)->strShow, "thường");
    EXPECT_EQ(band.elementAt(1)->iconClan, -1);
    EXPECT_EQ(band.elementAt(1)->fontpaint, AvMain::setTextColor(5));
    EXPECT_EQ(band.elementAt(2)->iconClan, 17);
    // The same colour byte is looked up differently by kind: setTextColor for kind 0,
    // setTextColorName for kind 1.
    EXPECT_EQ(band.elementAt(2)->fontpaint, AvMain::setTextColorName(6));
    // Cut before its colour: dropped.
    deliver(Cmd_Message::NOTIFY_SERVER, Wire().b(0).t("cụt"));
    EXPECT_EQ(band.size(), 3);
}

TEST_F(ServerDialogTest, HelpPagesStepWithNext) {
    addNpc(70);
    // In the literal, \b is a single control character; it separates the pages, giving three here.
    deliver(Cmd_Message::HELP_SERVER, Wire().s(70).t("một\bhai\bba"));
    auto menu = CanvasScreens::menu;
    ASSERT_TRUE(menu->isShowMenu);
    EXPECT_EQ(MainObject::strHelp, (std::vector<std::string>{"một", "hai", "ba"}));
    // Searches the menu again on each call, because stepping to another page can change its
    // commands and a pointer kept from before could belong to the old page.
    auto nextOf = [&] { return nextCommand(*menu); };
    ASSERT_TRUE(nextOf());
    EXPECT_EQ(menu->nameMenu, "một");
    nextOf()->perform();
    EXPECT_EQ(MainObject::StepHelp, 1);
    EXPECT_EQ(menu->nameMenu, "hai");
    ASSERT_TRUE(nextOf());
    nextOf()->perform();
    EXPECT_EQ(menu->nameMenu, "ba");
    // The last page offers no next command, which is what ends the sequence.
    EXPECT_FALSE(nextOf());
}

// Even a single page starts with a next command. Performing it shows the same text again, this
// time without one, so a one-page help takes one step.
TEST_F(ServerDialogTest, HelpWithoutPageBreaksIsOnePage) {
    addNpc(71);
    deliver(Cmd_Message::HELP_SERVER, Wire().s(71).t("chỉ một"));
    auto menu = CanvasScreens::menu;
    auto next = nextCommand(*menu);
    ASSERT_TRUE(next);
    next->perform();
    EXPECT_TRUE(menu->isShowMenu);
    EXPECT_EQ(menu->nameMenu, "chỉ một");
    EXPECT_FALSE(nextCommand(*menu));
}

TEST_F(ServerDialogTest, HelpFromAnNpcNotInTheWorldShowsNothing) {
    addNpc(72);
    // The text names 73 while only 72 is in the world, so neither the menu nor strHelp may change.
    deliver(Cmd_Message::HELP_SERVER, Wire().s(73).t("x"));
    EXPECT_FALSE(CanvasScreens::menu->isShowMenu);
    EXPECT_TRUE(MainObject::strHelp.empty());
    // A stray "next" with no pages does nothing.
    ReadMessenge::gI().commandPointer(ReadMessenge::CMD_HELP_NEXT, 72);
    EXPECT_FALSE(CanvasScreens::menu->isShowMenu);
}

TEST_F(ServerDialogTest, HelpFromAnNpcBeingRemovedShowsNothing) {
    // The object is still in the list but already marked for removal, so a lookup by id alone
    // would find it.
    addNpc(74)->isRemove = true;
    deliver(Cmd_Message::HELP_SERVER, Wire().s(74).t("một\bhai"));
    EXPECT_FALSE(CanvasScreens::menu->isShowMenu);
    EXPECT_TRUE(MainObject::strHelp.empty());
}

TEST_F(ServerDialogTest, NewDialogKinds) {
    // Kind 0 shows these two shared commands ahead of close, so they must exist before the body is
    // delivered.
    TabInventory::cmdSellWhite = std::make_shared<iCommand>("Bán trắng", 1);
    TabInventory::cmdSell_W_G = std::make_shared<iCommand>("Bán xanh", 2);
    deliver(Cmd_Message::NEW_DIALOG, Wire().b(0).t("bán?"));
    ASSERT_TRUE(current());
    EXPECT_EQ(captions(*current()), (std::vector<std::string>{"Bán trắng", "Bán xanh", T::close}));

    // Kind 1 lists items as category, name and icon. The body has no item id: ID is the position
    // in the list, so the second item gets 1.
    deliver(Cmd_Message::NEW_DIALOG, Wire().b(1).t("nhận").b(2).b(4).t("Bình").s(9).b(3).t("Giáp").s(10));
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->type, MsgDialog::NORMAL_ITEM);
    ASSERT_EQ(current()->vecItem.size(), 2);
    EXPECT_EQ(current()->vecItem.elementAt(1)->name, "Giáp");
    const auto armour = std::dynamic_pointer_cast<MainItem>(current()->vecItem.elementAt(1));
    ASSERT_TRUE(armour);
    EXPECT_EQ(armour->ID, 1);
    EXPECT_EQ(armour->idIcon, 10);

    deliver(Cmd_Message::NEW_DIALOG, Wire().b(2).t("xong"));
    ASSERT_TRUE(current());
    EXPECT_EQ(captions(*current()), (std::vector<std::string>{T::close}));

    auto before = CanvasScreens::currentDialog;
    // Claims 50 items but holds one. Together with the unknown kind 7 that follows, it must leave
    // the open dialog in place.
    deliver(Cmd_Message::NEW_DIALOG, Wire().b(1).t("nhận").b(50).b(4).t("Bình").s(9));
    deliver(Cmd_Message::NEW_DIALOG, Wire().b(7).t("lạ"));
    EXPECT_EQ(CanvasScreens::currentDialog, before);
}

TEST_F(ServerDialogTest, WaitBeforeLoggingInAgain) {
    LoginScreen::loginInProgress = true;
    // The wait is a text followed by the seconds as a short. Zero seconds still opens the timed
    // dialog, and its arrival ends the login attempt.
    deliver(Cmd_Message::DIALOG_TIME, Wire().t("Đợi 0 giây").s(0));
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    auto d = current();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->type, MsgDialog::TIME);
    EXPECT_EQ(captions(*d), (std::vector<std::string>{T::close}));
    // Cut before its seconds: nothing.
    CanvasScreens::end_Dialog();
    deliver(Cmd_Message::DIALOG_TIME, Wire().t("cụt"));
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(ServerDialogTest, NoAutomaticReconnectKeepsTheReconnectDialogFromRetrying) {
    deliver(Cmd_Message::DONOT_AUTO_RE, {});
    EXPECT_EQ(Player::StepAutoRe, 6);
    // Set to false first, so that the check after opening the reconnect dialog shows the dialog
    // did not turn it back on.
    MsgDialog::isAuroReconect = false;
    CanvasScreens::Start_ReConect_DiaLog("mất kết nối", GameCanvas::CommandList(), true);
    ASSERT_TRUE(current());
    EXPECT_FALSE(MsgDialog::isAuroReconect);
}

TEST_F(ServerDialogTest, RetryableDisconnectReasonDelaysTheNextAttempt) {
    ReconnectController::active = true;
    ReconnectController::loopStartedAtMs = mSystem::currentTimeMillis();
    ReconnectController::nextAttemptAtMs = 0;
    // The attempt is marked through autoLoginAttempt here and through loginInProgress in the next
    // case; either way the reason must end it.
    LoginScreen::autoLoginAttempt = true;
    RequestCapture cap;
    deliver(Cmd_Message::DISCONNECT_WHY, Wire().t("Máy chủ đang tiến hành bảo trì, thử lại sau 20 giây"));
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    EXPECT_TRUE(ReconnectController::active);
    // The text names a wait of 20 seconds, or 20000 ms. The bound of 19000 leaves a second for the
    // time that passes between delivery and this check.
    EXPECT_GE(ReconnectController::nextAttemptAtMs, mSystem::currentTimeMillis() + 19000);
    // The client also answers the reason with a request under the same command id.
    ASSERT_EQ(cap.sent().size(), 1u);
    EXPECT_EQ(cap.sent()[0].command, Cmd_Message::DISCONNECT_WHY);
}

// A reason that rejects the name or password makes further tries pointless, so the reconnect loop
// stops here, whereas the maintenance text above only delays it.
TEST_F(ServerDialogTest, RejectingDisconnectReasonStopsTheReconnectLoop) {
    ReconnectController::active = true;
    ReconnectController::loopStartedAtMs = mSystem::currentTimeMillis();
    LoginScreen::loginInProgress = true;
    testsupport::LogCapture log(dir_.path());
    deliver(Cmd_Message::DISCONNECT_WHY, Wire().t("Tên hoặc mật khẩu không chính xác"));
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    EXPECT_FALSE(ReconnectController::active);
    EXPECT_TRUE(log.contains("Login failed; automatic retry disabled. Reason=Tên hoặc mật khẩu không chính xác"));
    // With no attempt in flight a reason changes nothing but the notice.
    ReconnectController::active = true;
    // The first reason already ended the attempt, so this similar text arrives with none in
    // flight: the loop switched back on above keeps running and only infoDisConnect takes the new
    // text.
    deliver(Cmd_Message::DISCONNECT_WHY, Wire().t("mật khẩu không chính xác"));
    EXPECT_TRUE(ReconnectController::active);
    EXPECT_EQ(GameCanvas::infoDisConnect, "mật khẩu không chính xác");
}

}  // namespace
