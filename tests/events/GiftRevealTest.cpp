#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "effects/MainEffect.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/mFont.h"
#include "engine/mImage.h"
#include "engine/ObjectData.h"
#include "events/EventPictures.h"
#include "events/MsgShowGift.h"
#include "items/TabInventory.h"
#include "scene/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/Player.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "support/DialogTestSupport.h"
#include "support/WorldBodies.h"
#include "worldserver/engine/Pictures.h"
#include "support/MessageModules.h"
#include "support/HeadlessFrame.h"
#include "support/HookFill.h"
#include "support/PngFile.h"
#include "support/RecordingGraphics.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/MainTextChat.h"
#include "ui/text/T.h"
#include "ui/AvMain.h"
#include "ui/ChatLines.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

using requests::deliver;
using requests::Wire;

constexpr int kClosedChest = 0xC03A8E;
constexpr int kOpenChest = 0x3AC0B4;
constexpr int kChestId = 4;

// The box-opening message: kind, the chest id for the VIP kind, title, text, rewards.
Wire opening(int kind, int rewards) {
    Wire w = Wire().b(kind);
    if (kind == MsgShowGift::OPEN_BOX_VIP) w.s(kChestId);
    w.t("Kelp locker").t("").b(rewards);
    for (int i = 0; i < rewards; ++i) w.b(4).t("Salt twist " + std::to_string(i)).s(-1).i(i + 1).b(1);
    return w;
}

void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

// A chest picture of two 30 x 24 frames: closed above, open below.
std::shared_ptr<MainImage> chestPicture() {
    const auto img = mImage::createImage(
        testsupport::toArray(testsupport::encodePng(
            30, 48,
            [](int, int y) { return 0xFF000000u | static_cast<uint32_t>(y < 24 ? kClosedChest : kOpenChest); })),
        0, 0);
    return std::make_shared<MainImage>(img);
}

int effectsAt(const MsgShowGift& d, int x, int y) {
    int n = 0;
    for (const auto& e : d.vecEffUni) {
        if (e && e->x == x && e->y == y) ++n;
    }
    return n;
}

class GiftRevealTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        CRes::r.r.seed(11);
        mFont::loadmFont();
        EventPictures::gI().need();
    }
    static std::shared_ptr<MsgShowGift> gift() {
        return std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::currentDialog);
    }
    // One canvas update and the frame after it, so the painter records where the rows lie.
    void step() {
        ticks(1);
        paintFrame();
    }
};

// The reveal counts canvas updates: one reward every ten, its sparkle two updates after the
// previous reveal, at the row (or grid cell) the reward is about to take.
TEST_F(GiftRevealTest, RewardsAppearAtTheirPace) {
    struct Case {
        int kind;
        int rewards;
        std::vector<int> shownAt;  // rewards shown after updates 1, 9, 10, 19, 20, 30
    };
    const std::vector<int> updates = {1, 9, 10, 19, 20, 30};
    for (const Case& c :
         {Case{MsgShowGift::GIFT_QUEST, 3, {3, 3, 3, 3, 3, 3}}, Case{MsgShowGift::OPEN_BOX, 3, {0, 0, 1, 1, 2, 3}},
          Case{MsgShowGift::OPEN_BOX_WANTED, 2, {0, 0, 1, 1, 2, 2}}, Case{14, 3, {0, 0, 1, 1, 2, 3}},
          Case{MsgShowGift::OPEN_BOX_QUAY_SO, 4, {0, 0, 1, 1, 2, 3}},
          Case{MsgShowGift::OPEN_BOX_VIP, 3, {3, 3, 3, 3, 3, 3}}}) {
        SCOPED_TRACE(c.kind);
        CanvasScreens::currentDialog.reset();
        deliver(Cmd_Message::SHOW_GIFT, opening(c.kind, c.rewards).bytes);
        const auto d = gift();
        ASSERT_TRUE(d);
        paintFrame();
        size_t next = 0;
        for (int u = 1; u <= 30; ++u) {
            const int before = d->indexShowItemBox;
            step();
            if (u % 10 == 2 && before < c.rewards && c.shownAt.back() != c.shownAt.front()) {
                // The sparkle of the reward about to show.
                int x = d->xDia + 30;
                int y = d->yShowEff + before * d->wItem;
                if (c.kind == MsgShowGift::OPEN_BOX_QUAY_SO) {
                    x = d->xDia + d->wDia / 2 - d->wItem + d->wItem * (before % 3);
                    y = d->yDia + CanvasDisplay::hCommand + d->wItem / 2 + d->wItem * (before / 3) + 6;
                }
                EXPECT_EQ(effectsAt(*d, x, y), 1) << "update " << u;
            }
            if (next < updates.size() && updates[next] == u) {
                EXPECT_EQ(d->indexShowItemBox, c.shownAt[next]) << "update " << u;
                ++next;
            }
        }
    }
}

// One reward of every category, each with its own picture in its own icon family: the list,
// the wheel grid and the rise over the head show every picture, and none waits on the
// loading mark.
TEST_F(GiftRevealTest, EveryRewardCategoryShowsItsIcon) {
    struct Kind {
        int8_t category;
        int rgb;
        ObjectData::ImageTable* family;  // null: experience, the fixed icon
    };
    const std::vector<Kind> kinds = {{3, 0xC02020, &ObjectData::hashImageItem},
                                     {4, 0x20C020, &ObjectData::hashImagePotion},
                                     {5, 0x2020C0, &ObjectData::hashImageQuestPotion},
                                     {7, 0xC0C020, &ObjectData::hashImageMaterialPotion},
                                     {99, 0x20C0C0, nullptr},
                                     {105, 0xC020C0, &ObjectData::HashImageFashion},
                                     {109, 0xE08040, &ObjectData::HashImageOtherNew}};
    constexpr int kLoading = 0x808080;
    const auto solidPicture = [](int w, int h, int rgb) {
        return mImage::createImage(
            testsupport::toArray(testsupport::encodePng(w, h, 0xFF000000u | static_cast<uint32_t>(rgb))), 0, 0);
    };
    useScreen(320, 400);
    testsupport::HeadlessFrame big(320, 400);
    const auto pictures = [&] {
        for (size_t i = 0; i < kinds.size(); ++i) {
            const auto picture = std::make_shared<MainImage>(solidPicture(12, 12, kinds[i].rgb));
            if (kinds[i].family) {
                kinds[i].family->put(std::to_string(60 + i), picture);
            } else {
                AvMain::imgXp = picture->img;
            }
        }
        AvMain::imgLoadImage = std::make_shared<FrameImage>(solidPicture(12, 12, kLoading), 12, 12);
    };
    const auto rewards = [&](int kind) {
        Wire w = Wire().b(kind).t("Tidewrack").t("").b(static_cast<int>(kinds.size()));
        for (size_t i = 0; i < kinds.size(); ++i)
            w.b(kinds[i].category).t("Prize " + std::to_string(i)).s(60 + i).i(2).b(1);
        return w;
    };
    const auto shows = [&](int rgb) { return big.count([rgb](uint32_t p) { return dialogtest::near(p, rgb); }) > 0; };
    for (const int kind : {MsgShowGift::GIFT_QUEST, MsgShowGift::OPEN_BOX_QUAY_SO}) {
        SCOPED_TRACE(kind);
        CanvasScreens::currentDialog.reset();
        deliver(Cmd_Message::SHOW_GIFT, rewards(kind).bytes);
        ASSERT_TRUE(gift());
        pictures();
        ticks(80);  // every reward revealed
        big.clear();
        canvas.paint(*canvas.g);
        big.grab();
        for (const auto& k : kinds) EXPECT_TRUE(shows(k.rgb)) << "category " << int(k.category);
        EXPECT_FALSE(shows(kLoading));
    }

    // Over the head: the game screen paints the rising rewards.
    CanvasScreens::currentDialog.reset();
    auto me = std::make_shared<Player>();
    me->x = 160;
    me->y = 360;
    GameScreenState::player = me;
    deliver(Cmd_Message::SHOW_GIFT, rewards(MsgShowGift::GIFT_ON_HEAD).bytes);
    const auto head = std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::showDialog);
    ASSERT_TRUE(head);
    pictures();
    // Each reward a step higher than the one before, all within the rise.
    for (size_t i = 0; i < head->yRise.size(); ++i) head->yRise[i] = 10 + 15 * static_cast<int>(i);
    big.clear();
    head->paint(*canvas.g);
    big.grab();
    for (const auto& k : kinds) EXPECT_TRUE(shows(k.rgb)) << "over the head, category " << int(k.category);
    EXPECT_FALSE(shows(kLoading));
    CanvasScreens::showDialog.reset();
    GameScreenState::player.reset();
}

// A gift over the head also writes what it gave to the boss tab of the chat: a framed title in
// the first colour, then one line per reward in the sixth.
TEST_F(GiftRevealTest, AGiftOverTheHeadWritesItsRewardsToTheBossTab) {
    struct Lines : ChatLines::Window {
        bool canOpen() override { return true; }
        void addLine(const std::string& tab, const std::string& text, ChatLines::Kind kind, int colour) override {
            if (tab == T::tabSieuBoss && kind == ChatLines::Kind::Notice) seen.push_back({text, colour});
        }
        std::vector<std::pair<std::string, int>> seen;
    };
    auto lines = std::make_shared<Lines>();
    testsupport::HookFill<ChatLines::Window> fill(ChatLines::window, lines);
    auto me = std::make_shared<Player>();
    GameScreenState::player = me;
    // clang-format off
    const Wire w = Wire().b(MsgShowGift::GIFT_ON_HEAD).t("Tidewrack").t("Barnacle haul").b(2)
                       .b(4).t("Salt twist").s(-1).i(3).b(1)
                       .b(4).t("Kelp rope").s(-1).i(1).b(1);
    // clang-format on
    deliver(Cmd_Message::SHOW_GIFT, w.bytes);
    ASSERT_TRUE(std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::showDialog));
    const std::vector<std::pair<std::string, int>> expected{
        {"-- Barnacle haul --", 0}, {"3 Salt twist", 5}, {"1 Kelp rope", 5}};
    EXPECT_EQ(lines->seen, expected);
    CanvasScreens::showDialog.reset();
    GameScreenState::player.reset();
}

// Nine wheel prizes make three grid rows in the row colours; one prize makes no row band; the
// close button never covers a prize.
TEST_F(GiftRevealTest, TheWheelGridAtTwoScreenSizes) {
    struct Case {
        int w, h, prizes, bands;
    };
    for (const Case c : {Case{240, 240, 9, 3}, Case{320, 240, 9, 3}, Case{240, 240, 1, 0}, Case{240, 240, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + " wide, " + std::to_string(c.prizes) + " prizes");
        useScreen(c.w, c.h);
        testsupport::HeadlessFrame big(c.w, c.h);
        // The pictures again, for this frame's renderer.
        PictureSet::forgetAll();
        EventPictures::gI().need();
        CanvasScreens::currentDialog.reset();
        deliver(Cmd_Message::SHOW_GIFT, opening(MsgShowGift::OPEN_BOX_QUAY_SO, c.prizes).bytes);
        const auto d = gift();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->wDia, 190);
        EXPECT_EQ(d->wItem, 44);
        // The close button stands below the last row of prizes, a row that is not full too.
        const int rows = (c.prizes + 2) / 3;
        EXPECT_EQ(d->hDia, iCommand::hButtonCmdNor + 44 * (rows + 1));
        const int lastCellBottom = d->yDia + CanvasDisplay::hCommand + 10 + 22 + 44 * (rows - 1) - 4 + 15;
        ASSERT_TRUE(d->cmdClose);
        EXPECT_GE(d->cmdClose->yCmd - std::min(iCommand::hButtonCmdNor, 24) / 2, lastCellBottom);
        ticks(40);
        big.clear();
        canvas.paint(*canvas.g);
        big.grab();
        const auto boxIn = [&big](int rgb) { return big.box([rgb](uint32_t p) { return dialogtest::near(p, rgb); }); };
        const dialogtest::Box even = boxIn(MsgShowGift::colorBorderVongQuay[2]);
        const dialogtest::Box odd = boxIn(MsgShowGift::colorBorderVongQuay[3]);
        if (c.bands == 0) {
            EXPECT_TRUE(odd.empty());
            continue;
        }
        ASSERT_FALSE(even.empty());
        ASSERT_FALSE(odd.empty());
        // Row bands are 100 wide around the dialog's middle; the odd row lies between the two even ones.
        const int cx = d->xDia + d->wDia / 2;
        EXPECT_GE(even.x0, cx - 50);
        EXPECT_LE(even.x1, cx + 50);
        EXPECT_GT(odd.y0, even.y0);
        EXPECT_LT(odd.y1, even.y1);
        EXPECT_GE(even.y1 - even.y0 + 1, 44 * 2 + 36 - 2);
        // The banner's inner band.
        EXPECT_FALSE(boxIn(0xBC9365).empty());
    }
}

// The VIP chest shakes closed for 38 updates, shows open for 3, then the rewards come all at
// once; the animation draws the chest alone and takes no keys.
TEST_F(GiftRevealTest, TheVipChestShakesOpensThenShowsTheRewards) {
    ObjectData::HashImageOtherNew.put(std::to_string(kChestId), chestPicture());
    deliver(Cmd_Message::SHOW_GIFT, opening(MsgShowGift::OPEN_BOX_VIP, 2).bytes);
    const auto d = gift();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->fraRuongVip);
    EXPECT_EQ(d->fraRuongVip->frameHeight, 24);
    EXPECT_EQ(d->indexShowItemBox, 2);
    bool glow = false;
    for (const auto& e : d->vecEffUni) {
        if (e && e->x == MotherCanvas::hw && e->y == MotherCanvas::hh) glow = true;
    }
    EXPECT_TRUE(glow);
    struct Phase {
        int update;
        int8_t phase;
        bool closed, open, banner;
    };
    const std::vector<Phase> table = {
        {1, MsgShowGift::SHOW_RUONG, true, false, false},       {9, MsgShowGift::SHOW_RUONG, true, false, false},
        {25, MsgShowGift::SHOW_RUONG, true, false, false},      {37, MsgShowGift::SHOW_RUONG, true, false, false},
        {38, MsgShowGift::SHOW_OPEN_RUONG, false, true, false}, {40, MsgShowGift::SHOW_OPEN_RUONG, false, true, false},
        {41, MsgShowGift::SHOW_GIFT, false, false, true},
    };
    size_t next = 0;
    for (int u = 1; u <= 41; ++u) {
        if (u == 20)
            press(dialogtest::kFire);
        else
            ticks(1);
        if (next < table.size() && table[next].update == u) {
            const Phase& p = table[next++];
            SCOPED_TRACE(u);
            EXPECT_EQ(d->indexShow, p.phase);
            paintFrame();
            const dialogtest::Box closed = boxOf(kClosedChest);
            EXPECT_EQ(!closed.empty(), p.closed);
            if (!closed.empty()) {
                // Shaken by at most two pixels around the screen centre.
                EXPECT_LE(std::abs((closed.x0 + closed.x1) / 2 - MotherCanvas::hw), 3);
                EXPECT_LE(std::abs((closed.y0 + closed.y1) / 2 - MotherCanvas::hh), 3);
            }
            EXPECT_EQ(!boxOf(kOpenChest).empty(), p.open);
            EXPECT_EQ(!boxOf(0xECA84A).empty(), p.banner);
        }
    }
    // The fire key during the shake was not taken as a command.
    EXPECT_EQ(CanvasScreens::currentDialog, d);
}

// The VIP chest's burst of streaks is drawn by the dialog at its origin, converging on the
// screen's middle in the green set.
TEST_F(GiftRevealTest, TheVipChestsBurstShowsInTheGreenSetAroundTheMiddle) {
    ObjectData::HashImageOtherNew.clear();
    deliver(Cmd_Message::SHOW_GIFT, opening(MsgShowGift::OPEN_BOX_VIP, 1).bytes);
    ASSERT_TRUE(gift());
    paintFrame();
    const auto green = [](uint32_t p) {
        return testsupport::HeadlessFrame::near(p, 0x6B8000, 3) || testsupport::HeadlessFrame::near(p, 0xC0EE78, 3);
    };
    EXPECT_GT(frame.count(green), 0) << "coloured streaks of the green set";
    const dialogtest::Box lit = frame.box(green);
    EXPECT_LE(std::max(lit.x1 - MotherCanvas::hw, MotherCanvas::hw - lit.x0), 95);
    EXPECT_LE(std::max(lit.y1 - MotherCanvas::hh, MotherCanvas::hh - lit.y0), 95);
    const int otherColour = frame.count([&](uint32_t p) {
        const int rgb = static_cast<int>(p & 0xFFFFFF);
        return rgb != 0 && !green(p) && !testsupport::HeadlessFrame::near(p, 0xFFFFFF, 3);
    });
    EXPECT_EQ(otherColour, 0) << "nothing else is drawn while the chest picture is missing";
}

// A chest picture that arrives late is looked up again every five updates of the shake; until
// then the shake shows nothing, and the rewards still come.
TEST_F(GiftRevealTest, ALateChestPictureIsPickedUpDuringTheShake) {
    ObjectData::HashImageOtherNew.clear();
    deliver(Cmd_Message::SHOW_GIFT, opening(MsgShowGift::OPEN_BOX_VIP, 1).bytes);
    const auto d = gift();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->fraRuongVip);
    ticks(3);
    paintFrame();
    EXPECT_TRUE(boxOf(kClosedChest).empty());
    ObjectData::HashImageOtherNew.put(std::to_string(kChestId), chestPicture());
    ticks(1);
    EXPECT_FALSE(d->fraRuongVip);
    ticks(1);
    ASSERT_TRUE(d->fraRuongVip);
    paintFrame();
    EXPECT_FALSE(boxOf(kClosedChest).empty());
    ticks(40);
    EXPECT_EQ(d->indexShow, MsgShowGift::SHOW_GIFT);
}

// The stop mark of the bag's bulk open takes a tap in every VIP phase, before the commands.
TEST_F(GiftRevealTest, TheStopMarkEndsTheBulkOpenDuringTheChestAnimation) {
    for (int wait : {2, 39, 45}) {
        SCOPED_TRACE(wait);
        CanvasScreens::currentDialog.reset();
        deliver(Cmd_Message::SHOW_GIFT, opening(MsgShowGift::OPEN_BOX_VIP, 1).bytes);
        const auto d = gift();
        ASSERT_TRUE(d);
        ticks(wait);
        TabInventory::numPotionTemp = 5;
        tap(233, 66);
        EXPECT_EQ(TabInventory::numPotionTemp, 0);
        EXPECT_EQ(CanvasScreens::currentDialog, d);
        TabInventory::numPotionTemp = 5;
        tap(232, 66);
        EXPECT_EQ(TabInventory::numPotionTemp, 5);
        TabInventory::numPotionTemp = 0;
    }
}

// An event drop's prize chest lies at the player's feet; tapping it opens its rewards one by
// one, with the counts the message gave, and the chest goes.
TEST_F(GiftRevealTest, APrizeChestOpensItsRewardsWhenTapped) {
    for (int kind : {23, 24}) {
        SCOPED_TRACE(kind);
        auto me = std::make_shared<Player>();
        me->x = 100;
        me->y = 90;
        GameScreenState::player = me;
        GameScreenState::vecPlayers.removeAllElements();
        deliver(Cmd_Message::SHOW_GIFT, opening(kind, 3).bytes);
        EXPECT_FALSE(CanvasScreens::currentDialog);
        std::shared_ptr<Item_Drop> chest;
        for (const auto& o : GameScreenState::vecPlayers) {
            if (auto d = std::dynamic_pointer_cast<Item_Drop>(o)) chest = d;
        }
        ASSERT_TRUE(chest);
        chest->setTouchPoint();
        const auto d = gift();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->type, MsgShowGift::OPEN_BOX);
        EXPECT_TRUE(chest->isRemove);
        ASSERT_EQ(d->mItemgift.size(), 3u);
        EXPECT_EQ(d->mItemgift[2].num, 3);
        EXPECT_EQ(d->indexShowItemBox, 0);
        ticks(10);
        EXPECT_EQ(d->indexShowItemBox, 1);
        CanvasScreens::currentDialog.reset();
        GameScreenState::player.reset();
    }
}

// Experience reads " count" + name only in a row and over the head; the dialog's width and the
// chat lines take "count name", as every other reward.
TEST_F(GiftRevealTest, ExperienceKeepsItsOwnLabelForRowsAndTheHeadOnly) {
    const std::string name = "kinh nghiem of the long salt road";
    const auto withXp = [](int kind, const std::string& xp) {
        return Wire().b(kind).t("Tide spoils").t("Well sailed").b(1).b(99).t(xp).s(-1).i(250).b(5);
    };
    // The dialog: wide enough for "250 name", and the row shows " 250name".
    useScreen(800, 480);
    deliver(Cmd_Message::SHOW_GIFT, withXp(MsgShowGift::GIFT_QUEST, name));
    auto d = gift();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->wDia, std::max(160, mFont::tahoma_7b_black->getWidth("250 " + name) + 60));
    testsupport::RecordingGraphics g;
    d->paint(g);
    const auto texts = g.textList();
    EXPECT_NE(std::find(texts.begin(), texts.end(), " 250" + name), texts.end());

    // Over the head: the chat line reads "250 name".
    CanvasScreens::chatTabScr = std::make_shared<ChatTabScreen>();
    GameScreenState::player = std::make_shared<Player>();
    deliver(Cmd_Message::SHOW_GIFT, withXp(MsgShowGift::GIFT_ON_HEAD, "sea lore"));
    std::vector<std::string> lines;
    for (const auto& tab : CanvasScreens::chatTabScr->vecTabChat) {
        if (tab->name != T::tabSieuBoss) continue;
        for (const auto& l : tab->vecDetail) lines.push_back(l->text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"-- Well sailed --", "250 sea lore"}));
    CanvasScreens::showDialog.reset();
    CanvasScreens::chatTabScr.reset();
    GameScreenState::player.reset();
}

// The quay fair's gift as the local world gives it, at the logical sizes of the three windows
// (1024 x 550, 1280 x 720 and 600 x 355): the whole paper, its title and its close button
// stand inside the window.
TEST_F(GiftRevealTest, TheFairsGiftFitsEveryWindow) {
    namespace ws = worldserver;
    ws::Pictures pictures;
    ws::World world(ws::makeContent(), 3, pictures);
    worldbodies::enterHarbour(world);
    constexpr int16_t kHost = 18;
    const auto pick = [&](int menu, int entry) {
        return world.handle(0, ws::cmd::DYNAMIC_MENU, ws::BodyWriter().shortv(kHost).byte(menu).byte(entry).take());
    };
    pick(kHost, 0);
    const auto gifts = worldbodies::of(pick(1, 0), ws::cmd::DIALOG_SERVER);
    ASSERT_EQ(gifts.size(), 1u);
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{512, 275}, Size{427, 240}, Size{600, 355}}) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        useScreen(size.w, size.h);
        CanvasScreens::currentDialog.reset();
        deliver(gifts[0].command, gifts[0].body);
        const auto d = gift();
        ASSERT_TRUE(d);
        EXPECT_GE(d->yDia, 0);
        EXPECT_LE(d->yDia + d->hDia, size.h);
        ASSERT_TRUE(d->cmdClose);
        EXPECT_LE(d->cmdClose->yCmd + iCommand::hButtonCmdNor / 2, size.h);
    }
}

}  // namespace
