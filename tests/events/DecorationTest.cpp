/*
 * Drives the two decoration dialogs the way the server does: raw message bodies go through the
 * message handler, and the tests then read the dialogs' fields, the requests they send and the
 * pixels they paint. The fixture registers flat-coloured pictures under numeric ids, so a count of
 * pixels near one colour tells which frame of which picture was drawn. The dialogs live in shared
 * CanvasScreens pointers, so an opening message must come before values or counts can show.
 * Malformed bodies are checked by the absence of a dialog and of stored slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mImage.h"
#include "events/EventPictures.h"
#include "events/MsgDialogEvent.h"
#include "events/MsgDialogTrangTri.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "support/DialogTestSupport.h"
#include "support/MessageModules.h"
#include "support/PngFile.h"
#include "ui/GameCanvas.h"

namespace {

using requests::deliver;
using requests::RequestCapture;
using requests::Wire;

// Three flat colours far enough apart that a match near one is never taken for another; the pixel
// counts below rest on that.
constexpr int kBare = 0x3050A0;      // an ornament's frame 0
constexpr int kPlaced = 0xE08020;    // an ornament's frame 1
constexpr int kFinished = 0x20C040;  // the finished picture

// A picture of frames of w x h, frame i in colours[i].
std::shared_ptr<MainImage> framesOf(int w, int h, const std::vector<int>& colours) {
    // Frames lie one under another in a single PNG: two frames of 6 x 6 make an image of 6 x 12,
    // where row 7 belongs to frame 7 / 6 = 1. The alpha byte is set so the colours come out
    // opaque.
    const int n = static_cast<int>(colours.size());
    const auto img = mImage::createImage(
        testsupport::toArray(testsupport::encodePng(
            w, h * n,
            [&](int, int y) { return 0xFF000000u | static_cast<uint32_t>(colours[static_cast<size_t>(y / h)]); })),
        0, 0);
    return std::make_shared<MainImage>(img);
}

// The key is the id as decimal text, so the number a slot carries on the wire finds this picture.
void picture(int id, const std::shared_ptr<MainImage>& image) {
    ObjectData::hashImageItemOther.put(std::to_string(id), image);
}

// Body of the fixed picture's states: action 2, a one-byte count, then one byte for each ornament
// in order.
Wire values(const std::vector<int>& v) {
    Wire w = Wire().b(2).b(static_cast<int>(v.size()));
    for (int x : v) w.b(x);
    return w;
}

// One place in a picture. dx and dy are measured from the screen's centre to the ornament's
// centre, need is how many ornaments fill the place, and a need of -1 marks the finished picture,
// which takes no share of the counts.
struct Slot {
    int image, frames, dx, dy, need;
};

// Body that opens a picture: kind, action 3, a two-byte slot count, then for each slot its own
// field count followed by that many shorts. The 8 must match the eight values after it; the last
// two are the label's shift.
Wire slotsOf(int kind, const std::vector<Slot>& slots) {
    Wire w = Wire().b(kind).b(3).s(static_cast<int>(slots.size()));
    for (const Slot& s : slots) w.s(8).s(s.image).s(s.frames).s(s.dx).s(s.dy).s(3).s(s.need).s(0).s(12);
    return w;
}

// Body of the counts: kind, action 2, a one-byte number of pairs, then a two-byte picture id and a
// one-byte amount for each.
Wire counts(int kind, const std::vector<std::pair<int, int>>& pairs) {
    Wire w = Wire().b(kind).b(2).b(static_cast<int>(pairs.size()));
    for (const auto& [id, c] : pairs) w.s(id).b(c);
    return w;
}

// The halves are fields of their own, so they have to be set together with the size or the dialogs
// would be centred for the old screen. A frame of the same size has to be made alongside.
void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

// Fixture with the message handler installed and the test pictures in place. Picture 50 is the
// ground of the fixed picture, 51 to 62 its twelve ornaments and 63 its finished form; 70 and 71
// serve the pictures described by slots.
class DecorationTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        mFont::loadmFont();
        // A fixed seed makes random choices repeat from run to run.
        CRes::r.r.seed(3);
        EventPictures::gI().need();
        picture(50, framesOf(40, 20, {0x705030}));
        for (int id = 51; id <= 62; ++id) picture(id, framesOf(6, 6, {kBare, kPlaced}));
        picture(63, framesOf(30, 30, {kFinished, kFinished, kFinished}));
        picture(70, framesOf(10, 10, {kBare, kPlaced}));
        picture(71, framesOf(40, 40, {kFinished}));
    }
    // Counts in the fixture's own frame; tests that paint at other sizes count in their own frame
    // instead.
    int pixels(int rgb) const {
        return frame.count([rgb](uint32_t p) { return dialogtest::near(p, rgb); });
    }
};

TEST_F(DecorationTest, TheFixedPictureShowsItsOrnamentsAndTheFinishedPictureOnlyWhenComplete) {
    for (const auto& [sw, sh] : {std::pair{240, 240}, std::pair{320, 300}}) {
        SCOPED_TRACE(sw);
        useScreen(sw, sh);
        testsupport::HeadlessFrame big(sw, sh);
        // Each row gives the values, whether a placed ornament must be visible and whether the
        // finished picture must be. The middle row lacks just the sixth ornament, which is enough
        // to hold the finished picture back.
        for (const auto& [name, v, placed, finished] :
             std::vector<std::tuple<std::string, std::vector<int>, bool, bool>>{
                 {"twelve in place", std::vector<int>(12, 1), true, true},
                 {"one missing", {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}, true, false},
                 {"none", std::vector<int>(12, 0), false, false}}) {
            SCOPED_TRACE(name);
            deliver(Cmd_Message::CMD_EVENT, Wire().b(3).bytes);
            const auto d = CanvasScreens::EventDialog;
            ASSERT_TRUE(d);
            EXPECT_EQ(CanvasScreens::subDialog, d);
            deliver(Cmd_Message::CMD_EVENT, values(v).bytes);
            // Completeness is settled when the values arrive, before anything is painted.
            EXPECT_EQ(d->isFullEventCM, finished);
            // Pictures from the frame's renderer.
            PictureSet::forgetAll();
            EventPictures::gI().need();
            picture(50, framesOf(40, 20, {0x705030}));
            for (int id = 51; id <= 62; ++id) picture(id, framesOf(6, 6, {kBare, kPlaced}));
            picture(63, framesOf(30, 30, {kFinished, kFinished, kFinished}));
            big.clear();
            canvas.paint(*canvas.g);
            big.grab();
            const auto count = [&big](int rgb) {
                return big.count([rgb](uint32_t p) { return dialogtest::near(p, rgb); });
            };
            EXPECT_EQ(count(kPlaced) > 0, placed);
            EXPECT_EQ(count(kFinished) > 0, finished);
            // Both frames count here, since a place not yet filled still shows its bare ornament;
            // the box is therefore never empty, even with no ornament in place.
            const dialogtest::Box ornaments =
                big.box([](uint32_t p) { return dialogtest::near(p, kPlaced) || dialogtest::near(p, kBare); });
            ASSERT_FALSE(ornaments.empty());
            EXPECT_GE(ornaments.x0, d->xDia);
            EXPECT_LE(ornaments.x1, d->xDia + d->wDia);
            // The left edge follows the screen's middle: 40 on a width of 240 and 80 on a width of
            // 320.
            EXPECT_EQ(d->xDia, sw / 2 - 80);
        }
    }
}

TEST_F(DecorationTest, FourteenValuesFillSlotsOneToThirteen) {
    deliver(Cmd_Message::CMD_EVENT, Wire().b(3).bytes);
    std::vector<int> v(14, 1);
    v[12] = 2;
    v[13] = 0;
    deliver(Cmd_Message::CMD_EVENT, values(v).bytes);
    const auto d = CanvasScreens::EventDialog;
    ASSERT_TRUE(d);
    // Values are stored one place up: slot 0 stays 0 and the 2 sent at position 12 lands in slot
    // 13.
    EXPECT_EQ(d->mvalueCM[0], 0);
    EXPECT_EQ(d->mvalueCM[13], 2);
    EXPECT_FALSE(d->isFullEventCM);
    // Values before an opening are forgotten by it.
    deliver(Cmd_Message::CMD_EVENT, Wire().b(3).bytes);
    // The pointer taken before the second opening is read again, so this also shows that the same
    // dialog object is reused and cleared.
    EXPECT_EQ(d->mvalueCM[13], 0);
}

TEST_F(DecorationTest, CountsFillTheSlotsOfTheirOrnamentInOrder) {
    deliver(Cmd_Message::TRANG_TRI,
            slotsOf(0, {{70, 2, -20, 0, 2}, {70, 2, 0, 0, 2}, {70, 2, 20, 0, 2}, {71, 1, 0, -40, -1}}).bytes);
    const auto d = CanvasScreens::TrangTriDialog;
    ASSERT_TRUE(d);
    ASSERT_EQ(CanvasScreens::subDialog, d);
    deliver(Cmd_Message::TRANG_TRI, counts(0, {{70, 5}}).bytes);
    // The amount is dealt out from the first slot on, each taking up to its need: 5 over needs of
    // 2, 2 and 2 gives 2, 2, 1. The fourth slot has another picture id and gets nothing.
    EXPECT_EQ(d->mSoLuong, (std::vector<int>{2, 2, 1, 0}));
    EXPECT_FALSE(d->isFullEvent);
    picture(70, framesOf(10, 10, {kBare, kPlaced}));
    paintFrame();
    // Two full slots show frame 1, the third frame 0; the finished picture waits.
    EXPECT_EQ(pixels(kPlaced), 2 * 10 * 10);
    EXPECT_EQ(pixels(kBare), 10 * 10);
    EXPECT_EQ(pixels(kFinished), 0);
    // Six is exactly 2 + 2 + 2, the smallest amount that completes this picture.
    deliver(Cmd_Message::TRANG_TRI, counts(0, {{70, 6}}).bytes);
    EXPECT_TRUE(d->isFullEvent);
    picture(71, framesOf(40, 40, {kFinished}));
    paintFrame();
    // Once complete, the finished picture takes the ornaments' place instead of being drawn over
    // them, so their colours vanish altogether.
    EXPECT_EQ(pixels(kPlaced) + pixels(kBare), 0);
    EXPECT_EQ(pixels(kFinished), 40 * 40);
    // The complete picture sparkles.
    ticks(24);
    EXPECT_GT(d->meff.size(), 0);
}

// The label's shift comes only with a slot that needs more than one ornament: a picture whose
// single-ornament slots carry six fields opens and shows them; a counted slot without its
// label shift opens nothing.
TEST_F(DecorationTest, SixFieldSlotsOpenWhenNoneNeedsACountLabel) {
    // Like slotsOf but without the two label fields, and with the field count lowered to 6 to
    // match.
    const auto sixFields = [](const std::vector<Slot>& slots) {
        Wire w = Wire().b(0).b(3).s(static_cast<int>(slots.size()));
        for (const Slot& s : slots) w.s(6).s(s.image).s(s.frames).s(s.dx).s(s.dy).s(3).s(s.need);
        return w;
    };
    deliver(Cmd_Message::TRANG_TRI, sixFields({{70, 2, -20, 0, 1}, {70, 2, 20, 0, 1}, {71, 1, 0, -40, -1}}).bytes);
    const auto d = CanvasScreens::TrangTriDialog;
    ASSERT_TRUE(d);
    ASSERT_EQ(CanvasScreens::subDialog, d);
    ASSERT_EQ(d->mpos.size(), 3u);
    deliver(Cmd_Message::TRANG_TRI, counts(0, {{70, 1}}).bytes);
    EXPECT_EQ(d->mSoLuong, (std::vector<int>{1, 0, 0}));
    picture(70, framesOf(10, 10, {kBare, kPlaced}));
    paintFrame();
    EXPECT_EQ(pixels(kPlaced), 10 * 10) << "the slot of one ornament is full";
    EXPECT_EQ(pixels(kBare), 10 * 10) << "the empty slot shows its first frame";

    // The open dialog is ended first; otherwise the check for no dialog after the refused message
    // could not tell a refusal from the old picture still showing.
    CanvasScreens::end_Dialog();
    // The first slot is valid by itself, but the second needs 3 and has no label shift, so the
    // message is refused as a whole and no part of it replaces the old slots.
    deliver(Cmd_Message::TRANG_TRI, sixFields({{70, 2, 0, 0, 1}, {70, 2, 20, 0, 3}}).bytes);
    EXPECT_FALSE(CanvasScreens::subDialog);
    EXPECT_EQ(d->mpos.size(), 3u) << "the picture before stays";
}

TEST_F(DecorationTest, ThePicturesPaintAtTwoScreenSizes) {
    for (const auto& [w, h] : {std::pair{240, 240}, std::pair{320, 300}}) {
        SCOPED_TRACE(w);
        useScreen(w, h);
        testsupport::HeadlessFrame big(w, h);
        PictureSet::forgetAll();
        EventPictures::gI().need();
        picture(70, framesOf(10, 10, {kBare, kPlaced}));
        for (int kind : {0, static_cast<int>(MsgDialogTrangTri::TT_LO_SUOI)}) {
            // Dropping the dialog makes the next message build a new one, so the second kind does
            // not run on the first one's object.
            CanvasScreens::TrangTriDialog.reset();
            deliver(Cmd_Message::TRANG_TRI, slotsOf(kind, {{70, 2, 0, 0, 1}}).bytes);
            const auto d = CanvasScreens::TrangTriDialog;
            ASSERT_TRUE(d);
            EXPECT_EQ(d->xDia, w / 2 - 110);
            EXPECT_EQ(d->yDia, h / 2 - 100);
            big.clear();
            canvas.paint(*canvas.g);
            big.grab();
            const dialogtest::Box ornament = big.box([](uint32_t p) { return dialogtest::near(p, kBare); });
            ASSERT_FALSE(ornament.empty());
            // An ornament 10 wide with no offset is centred on the screen: on a width of 240 it
            // starts at 120 - 5 = 115.
            EXPECT_EQ(ornament.x0, w / 2 - 5);
            EXPECT_EQ(ornament.y0, h / 2 - 5);
            // The frame is drawn around the picture.
            const dialogtest::Box all = big.litBox();
            EXPECT_LE(all.x0, d->xDia + 10);
            EXPECT_GE(all.x1, d->xDia + d->wDia - 10);
        }
    }
}

// The two actions go out as the server reads them; the kind is the one the dialog was made with.
TEST_F(DecorationTest, DecorateAndExchangeSendTheirActions) {
    deliver(Cmd_Message::CMD_EVENT, Wire().b(3).bytes);
    deliver(Cmd_Message::TRANG_TRI, slotsOf(2, {{70, 2, 0, 0, 1}}).bytes);
    // A second opening with kind 4 reaches the dialog already made with kind 2; the bodies checked
    // below still carry 2.
    deliver(Cmd_Message::TRANG_TRI, slotsOf(4, {{70, 2, 0, 0, 1}}).bytes);
    // Capturing starts after the openings, so the list holds just what the four commands send.
    RequestCapture cap;
    CanvasScreens::EventDialog->cmdTrangTri->perform();
    CanvasScreens::EventDialog->cmdDoiQua->perform();
    CanvasScreens::TrangTriDialog->cmdTrangTri->perform();
    CanvasScreens::TrangTriDialog->cmdDoiQua->perform();
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].command, Cmd_Message::CMD_EVENT);
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().b(0)));
    EXPECT_EQ(requests::hexOf(sent[1].body), requests::hexOf(Wire().b(1)));
    EXPECT_EQ(sent[2].command, Cmd_Message::TRANG_TRI);
    EXPECT_EQ(requests::hexOf(sent[2].body), requests::hexOf(Wire().b(2).b(0)));
    EXPECT_EQ(requests::hexOf(sent[3].body), requests::hexOf(Wire().b(2).b(1)));
}

// The server's close ends the dialogs as the picture's own close does: the picture and
// whatever dialog stands over it.
TEST_F(DecorationTest, TheServersCloseEndsTheDialogs) {
    struct Case {
        int8_t command;
        Wire open, close;
    };
    for (const Case& c : {Case{Cmd_Message::CMD_EVENT, Wire().b(3), Wire().b(1)},
                          Case{Cmd_Message::TRANG_TRI, slotsOf(0, {{70, 2, 0, 0, 1}}), Wire().b(0).b(1)}}) {
        SCOPED_TRACE(c.command);
        deliver(c.command, c.open.bytes);
        ASSERT_TRUE(CanvasScreens::subDialog);
        // A notice is put over the picture, so the close has two dialogs to end.
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("A gull lands on the rail.");
        ASSERT_TRUE(CanvasScreens::currentDialog);
        deliver(c.command, c.close.bytes);
        EXPECT_FALSE(CanvasScreens::subDialog);
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }
}

TEST_F(DecorationTest, BadDecorationMessagesChangeNothing) {
    // Counts before any slots are ignored.
    deliver(Cmd_Message::TRANG_TRI, counts(0, {{70, 1}}).bytes);
    // The message does create the dialog object, but leaves it without slots and does not show it.
    ASSERT_TRUE(CanvasScreens::TrangTriDialog);
    EXPECT_TRUE(CanvasScreens::TrangTriDialog->mSoLuong.empty());
    EXPECT_FALSE(CanvasScreens::subDialog);
    // A slot with too few fields, a count past the body and a cut body open nothing.
    const Wire shortSlot = Wire().b(0).b(3).s(1).s(3).s(70).s(2).s(0);
    // Announces 3000 slots with no bytes behind the count.
    const Wire tooMany = Wire().b(0).b(3).s(3000);
    // Loses the last byte, so the final short of the only slot is half there and the whole message
    // must fail.
    Wire cut = slotsOf(0, {{70, 2, 0, 0, 1}});
    cut.bytes.resize(cut.bytes.size() - 1);
    for (const Wire& w : {shortSlot, tooMany, cut}) {
        deliver(Cmd_Message::TRANG_TRI, w.bytes);
        EXPECT_FALSE(CanvasScreens::subDialog);
        EXPECT_TRUE(CanvasScreens::TrangTriDialog->mpos.empty());
    }
    // Announces 40 values and carries one, with no opening before it.
    deliver(Cmd_Message::CMD_EVENT, Wire().b(2).b(40).b(1).bytes);
    EXPECT_FALSE(CanvasScreens::subDialog);
    // A frame value the picture has no frame for shows its first frame, not memory past it.
    deliver(Cmd_Message::CMD_EVENT, Wire().b(3).bytes);
    deliver(Cmd_Message::CMD_EVENT, values({9, 1}).bytes);
    paintFrame();
    EXPECT_GT(pixels(kBare), 0);
}

}  // namespace
