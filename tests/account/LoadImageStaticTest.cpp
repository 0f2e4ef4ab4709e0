/*
 * Checks which picture file the interface loaders put in which field, for low and full graphics,
 * touch and keys, and the device kinds. A table of rows names each file, its field, how it is cut
 * into frames and when it applies. The fixture packs a picture of its own width for each file, so
 * the width found in a field tells which file it came from. The mode has to be set before a loader
 * runs, and the fields are static, so they are emptied around each test. Further tests cover
 * missing files, reloads, the sky variant and sets loaded on demand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "account/LoginScreen.h"
#include "base/InstanceConfig.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "events/EventPictures.h"
#include "items/ItemPictures.h"
#include "items/MainItem.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMapScreen.h"
#include "social/MainEvent.h"
#include "social/SocialPictures.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/PictureSet.h"
#include "ui/PopupChat.h"
#include "workshop/WorkshopPictures.h"
#include "world/Boat.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"

namespace {

using Picture = std::shared_ptr<mImage>;
using Strip = std::shared_ptr<FrameImage>;
using Set = AvMain::ImageArray;

// The three switches the loaders look at. A mode left at its defaults is full graphics with touch
// on a PC.
struct Mode {
    bool low = false;
    bool touch = true;
    int8_t device = GameMidlet::PC;
};

// Used in failure messages. The device is turned into an int because an int8_t would be printed as
// a character.
std::ostream& operator<<(std::ostream& os, const Mode& m) {
    return os << (m.low ? "low" : "full") << (m.touch ? "_touch" : "_keys") << "_device" << int(m.device);
}

// When a row of the start-up load applies.
enum class When { Always, Touch, NoTouch, Full, FullDevice0, FullDeviceOther };

// Turns a row's condition into yes or no for one mode. The two device conditions also need full
// graphics, so in low graphics both are false whatever the device is.
bool applies(When w, const Mode& m) {
    switch (w) {
        case When::Always: return true;
        case When::Touch: return m.touch;
        case When::NoTouch: return !m.touch;
        case When::Full: return !m.low;
        case When::FullDevice0: return !m.low && m.device == GameMidlet::JAVA;
        case When::FullDeviceOther: return !m.low && m.device != GameMidlet::JAVA;
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration.
    return false;
}

// One picture the loader puts in one place.
struct Row {
    std::string file;     // logical path outside low graphics
    std::string lowFile;  // logical path in low graphics
    // A function and not a stored picture, since the field is read after the load has changed it.
    // It also hides whether the picture sits in a plain field, in a strip or in an array slot.
    std::function<Picture()> picture;
    // Points to the strip field for pictures that are cut into frames and is null for the rest.
    // emptyFields resets the strips through it.
    Strip* strip = nullptr;
    // Strip gives the size of a frame, Limited gives the size and a highest number of frames, and
    // Equal gives the number of frames and leaves the size to the picture. None is a picture that
    // is not cut.
    enum class Cut { None, Strip, Limited, Equal } cut = Cut::None;
    // Frame width and height, then the number of frames. The number is used by Limited and Equal
    // alone, and Equal leaves the sizes at 0.
    int fw = 0, fh = 0, n = 0;
    When when = When::Always;
    PictureSet* set = nullptr;  // the subsystem set that loads it; null: the start-up load
};

// A strip that was not loaded counts as no picture, so a check can ask for the picture without
// testing the strip first.
Picture frameOf(const Strip& s) { return s ? s->imgFrame : nullptr; }
// An array can be empty, as it is before a load or for full art in low graphics, so an index past
// its end counts as no picture.
Picture elementOf(const Set& set, size_t i) { return i < set.size() ? set[i] : nullptr; }

// The field is captured by reference and must outlive the row. The static fields named in the
// tables do.
Row P(const std::string& path, Picture& field, When when = When::Always) {
    return Row{path, path, [&field] { return field; }, nullptr, Row::Cut::None, 0, 0, 0, when};
}
// These pictures have a second folder for low graphics: "/combo.png" becomes
// "/interface/combo.png" in full graphics and "/w_interface/combo.png" in low graphics.
Row I(const std::string& name, Picture& field) {
    return Row{"/interface" + name, "/w_interface" + name, [&field] { return field; }};
}
// The path is written in full, so the same file is expected in low and full graphics. Width and
// height are those of one frame, not of the whole picture.
Row S(const std::string& path, Strip& field, int w, int h, When when = When::Always) {
    return Row{path, path, [&field] { return frameOf(field); }, &field, Row::Cut::Strip, w, h, 0, when};
}
// Builds on the full path row and changes only the low graphics path, so the strip and its frame
// size stay the same in both folders.
Row IS(const std::string& name, Strip& field, int w, int h, When when = When::Always) {
    Row r = S("/interface" + name, field, w, h, when);
    r.lowFile = "/w_interface" + name;
    return r;
}
// The highest number of frames goes with the frame size here, and it is checked as a limit and not
// as the number found.
Row L(const std::string& path, Strip& field, int w, int h, int n) {
    Row r = S(path, field, w, h);
    r.cut = Row::Cut::Limited;
    r.n = n;
    return r;
}
// No frame size is given. With n frames in a picture, each is as wide as the picture and one n-th
// of its height.
Row E(const std::string& path, Strip& field, int n) {
    Row r = S(path, field, 0, 0);
    r.cut = Row::Cut::Equal;
    r.n = n;
    return r;
}
// Keeps the array and the index and not a pointer to the slot, since clearing or resizing the
// array during a load would leave such a pointer dangling.
Row At(const std::string& path, Set& set, size_t i, When when = When::Always) {
    return Row{path, path, [&set, i] { return elementOf(set, i); }, nullptr, Row::Cut::None, 0, 0, 0, when};
}
// Adds one row for each number from first to last, both included. The slot is the number less
// first, so with a first of 1 "/interface/4_duoi_1.png" goes to slot 0 and
// "/interface/4_duoi_4.png" to slot 3.
void family(std::vector<Row>& rows, const std::string& prefix, int first, int last, Set& set,
            When when = When::Always) {
    for (int i = first; i <= last; ++i) {
        rows.push_back(At(prefix + std::to_string(i) + ".png", set, static_cast<size_t>(i - first), when));
    }
}

// Every picture of the start-up load with the field it lands in.
std::vector<Row> startUpRows() {
    using A = AvMain;
    using IG = Interface_Game;
    // The order of the rows does not matter, but a field may stand in two of them. The mess.png
    // and mess2.png rows share one field, and their conditions exclude each other, so one of the
    // two applies in a mode.
    std::vector<Row> r = {
        I("/backinfo.png", IG::imgInfoServer),
        I("/bgnum.png", A::imgBgnum),
        I("/shadow.png", MainObject::imgShadow),
        I("/combo.png", A::imgCombo),
        I("/nenfocus.png", A::imgNenfocus),
        I("/shadowsmall.png", A::imgShadowSmall),
        I("/delayskill.png", A::imgDelay),
        S("/point/iconmenu.png", A::fraIconMenu, 30, 30),
        S("/point/iconhome.png", A::fraIconHome, 30, 30),
        S("/interface/btlogin.png", A::fraBtLogin, 19, 19),
        S("/interface/franew.png", A::fraNew, 27, 21),
        IS("/delayskill3.png", A::fraDelay2, 24, 24),
        IS("/delayskill2.png", A::fraDelay, 32, 32),
        P("/interface/iconmphp.png", IG::imgIconMPHP),
        P("/interface/iconmphp2.png", IG::imgIconMPHP2),
        S("/interface/waiting2.png", MsgDialog::fraImgWaiting, 21, 21),
        P("/interface/selected_hand.png", A::imgSelect),
        P("/interface/hotkey.png", A::imgHotKey),
        P("/interface/bordernoti.png", IG::imgBorderNoti),
        P("/interface/bordernoti2.png", IG::imgBorderNoti2),
        S("/interface/bordernoti3.png", IG::fraBorderNoti, 27, 27),
        S("/interface/bordernoti4.png", IG::fraBorderNoti4, 21, 17),
        P("/interface/mess.png", A::imgMess, When::Touch),
        P("/interface/mess2.png", A::imgMess, When::NoTouch),
        P("/interface/chat2.png", A::imgChat),
        P("/interface/bordercombo.png", A::imgBorderCombo),
        P("/interface/slot.png", A::imgDaKham),
        S("/interface/iconnpc.png", A::fraIconNpc, 18, 18),
        S("/interface/shadowfocus.png", A::fraShadowFocus, 30, 16),
        P("/interface/eye.png", A::imgEye),
        P("/interface/iconxp.png", A::imgXp),
        S("/interface/iconfocus.png", A::fraIconfocus, 14, 14),
        P("/interface/icondel.png", A::imgIconDel),
        P("/interface/icondie.png", A::imgDieChar),
        P("/interface/arrowlist.png", A::imgArrowListServer),
        P("/interface/infolock.png", A::imgInfoLock),
        P("/interface/infoclass.png", A::imgInfoClass),
        P("/interface/infostar.png", A::imgInfoStar),
        S("/interface/loadimg.png", A::imgLoadImage, 16, 16),
        S("/interface/g0.png", A::fraComboSkill, 14, 14),
        P("/interface/hinhnhan.png", A::imgHinhnhan),
        S("/point/closetab.png", MainTab::fraCloseTab, 18, 18),
        S("/interface/xclose.png", MainTab::fraCloseTab2, 18, 18),
        S("/point/closetab3.png", MainTab::fraCloseTab3, 18, 18),
        S("/point/cmd_mo.png", MainTab::fraCmdMo, 71, 26),
        S("/interface/money.png", A::fraMoney, 12, 12),
        S("/interface/iconpk.png", A::fraPk, 12, 12),
        S("/interface/iconpk2.png", A::fraPk2, 16, 16),
        S("/interface/iconpirate.png", A::fraPirate, 11, 14),
        S("/interface/icondie.png", A::fraDiePlayer, 38, 44),
        S("/interface/quest.png", A::fraQuest, 13, 19),
        S("/interface/tf.png", A::fratf, 6, 6),
        S("/interface/iconwanted.png", A::fraIconWanted, 16, 16),
        S("/interface/tf1.png", A::fratf1, 6, 6),
        S("/interface/check.png", A::fraCheck, 13, 13),
        S("/interface/borderclan.png", A::fraBorderClan, 4, 4),
        L("/interface/borderclan2.png", A::fraBorderClan2, 20, 26, 5),
        S("/interface/effitem.png", A::fraEffItem, 7, 7),
        S("/interface/borderskill.png", A::fraBorderSkill, 26, 26),
        At("/interface/chatpopup0.png", PopupChat::mPopup, 0),
        At("/interface/chatpopup1.png", PopupChat::mPopup, 1),
        Row{"/interface/iconxp.png", "/interface/iconxp.png",
            [] { return Item_Drop::imgMainIconXp ? Item_Drop::imgMainIconXp->img : nullptr; }},
        P("/interface/coloritem.png", MainItem::imgColorItem),
        S("/bg/pirate.png", Boat::fraPirateFlag, 18, 15),
        P("/bg/ship.png", Boat::imgShip),
        S("/interface/moveto.png", A::fraMoveTo, 32, 11, When::Touch),
        S("/point/other_10.png", A::fraAutoFire, 18, 18, When::Touch),
        // The language logo.
        P("/new/lgv.png", A::imgLg),
        // Art that low graphics goes without, the boat's sea effects of a sea map among it.
        IS("/eff_inmap0.png", A::fraImgEffOnMap0, 12, 12, When::Full),
        P("/interface/wanted.png", A::imgWanted, When::FullDeviceOther),
        P("/bg/boateff.png", Boat::imgEffSea, When::Full),
        P("/bg/boateff2.png", Boat::imgEffSea2, When::Full),
        P("/bg/boateff3.png", Boat::imgEffSea3, When::Full),
        S("/bg/sea4.png", Boat::fraEffSea, 24, 24, When::Full),
        S("/bg/sea5.png", Boat::fraEffSea2, 72, 13, When::Full),
        S("/bg/sea6.png", Boat::fraEffSea3, 45, 13, When::Full),
        S("/bg/sea7.png", Boat::fraEffSea4, 24, 24, When::Full),
        P("/interface/hoavan.png", IG::imgHoavan, When::Full),
        S("/interface/automphp.png", MsgDialog::fraAutoMpHp, 20, 20, When::Full),
        S("/interface/frabanhlai.png", A::fraBtBanhlai, 53, 53, When::Full),
        S("/interface/effboss.png", A::fraEffBoss, 32, 22, When::Full),
        P("/interface/info.png", IG::imgInfo, When::Full),
        // Wanted poster and dialog pieces.
        At("/interface/4_giay_tren_trai.png", A::imgGoc, 0),
        At("/interface/4_giay_tren_phai.png", A::imgGoc, 1),
        At("/interface/4_giay_duoi_trai.png", A::imgGoc, 2),
        At("/interface/4_giay_duoi_phai.png", A::imgGoc, 3),
        At("/interface/khung.png", A::imgKhung, 0),
        At("/interface/khung_1.png", A::imgKhung, 1),
        P("/interface/1.png", A::imgKhungMem),
        E("/interface/pvpnew1.png", A::fraNauBanh, 3),
        E("/interface/typecay.png", A::fraTrongCay, 3),
    };
    family(r, "/interface/button", 0, 1, A::imgButton);
    family(r, "/interface/tab", 0, 1, MainTab::mImgTab);
    family(r, "/interface/thanhtich", 0, 1, A::mImgThanhTich);
    family(r, "/interface/paper_", 0, 7, A::imgPaperDoc, When::Full);
    family(r, "/interface/bga", 0, 25, A::mimgBgA, When::Full);
    family(r, "/interface/paper", 0, 7, A::imgPaper, When::Full);
    family(r, "/interface/4_duoi_", 1, 4, A::imgDuoi);
    family(r, "/interface/4_giua_", 1, 4, A::imgGiua);
    family(r, "/interface/4_phai_", 1, 5, A::imgPhai);
    family(r, "/interface/4_trai_", 1, 5, A::imgTrai);
    family(r, "/interface/4_tren_", 1, 4, A::imgTren);
    // Numbers below 10 are written with a leading zero in the file name, as in tt07.png for slot
    // 7, so they cannot share a loop with tt10.png to tt16.png. Together the two loops fill slots
    // 0 to 16.
    for (int i = 0; i <= 9; ++i)
        r.push_back(At("/interface/tt0" + std::to_string(i) + ".png", A::imgDialogTrangTri, i));
    for (int i = 10; i <= 16; ++i)
        r.push_back(At("/interface/tt" + std::to_string(i) + ".png", A::imgDialogTrangTri, i));
    return r;
}

// Every picture of the subsystems' own sets, loaded when a set is first needed.
std::vector<Row> setRows() {
    using A = AvMain;
    std::vector<Row> r;
    // Marks each row with its set before it joins the table. The start-up test relies on this mark
    // to know which fields must still be empty after LoadAllImage.
    auto add = [&r](PictureSet& set, std::vector<Row> rows) {
        for (Row& row : rows) {
            row.set = &set;
            r.push_back(std::move(row));
        }
    };
    // Held in a variable of its own so that the numbered room pictures can be appended before the
    // rows are handed over.
    std::vector<Row> items = {
        S("/interface/eff_dasieucap.png", A::fraEffDasieucap, 20, 20),
        S("/interface/iconplus.png", A::fraPlus, 24, 24),
        S("/interface/coloruniform.png", A::fraUniform, 8, 8),
        S("/interface/two_tab.png", A::fraTwoTab, 11, 16),
        S("/interface/effitem_2.png", A::fraEffItem2, 9, 9),
        P("/interface/lock.png", A::imgLock),
        P("/interface/lvfruitskill.png", A::imgLvFruitSkill),
        P("/interface/iconcheck.png", A::imgcheck),
        P("/interface/03.png", A::imgKhungItem),
        S("/interface/button_tiemnang.png", A::fraButtonTiemNang, 30, 28, When::Full),
        S("/interface/equip.png", A::fraEquip, 18, 19, When::Full),
    };
    family(items, "/interface/roomw", 0, 4, A::mImgRoomW, When::Full);
    add(ItemPictures::gI(), std::move(items));
    add(SocialPictures::gI(), {
                                  P("/interface/donateclan.png", A::imgDonateClan),
                                  P("/interface/lvclan.png", A::imgLvClan),
                                  P("/interface/bannerclan.png", A::imgBannerClan),
                                  P("/interface/plusclan.png", A::imgPlusClan),
                                  P("/interface/tabclan.png", A::imgTabClan),
                                  P("/interface/chatclan.png", A::imgChatClan),
                                  S("/interface/iconclan.png", A::fraIconClan, 23, 16),
                                  S("/interface/statusonline.png", A::fraStatusOnline, 5, 5),
                                  P("/interface/complete.png", A::imgComplete),
                                  S("/interface/event.png", MainEvent::fraEvent, 22, 22),
                                  P("/interface/new.png", MainEvent::imgNew),
                              });
    add(EventPictures::gI(), {
                                 S("/interface/effopen.png", A::fraEffOpen, 25, 25),
                                 P("/interface/bordericon.png", A::imgBorderIcon),
                                 P("/interface/reward.png", A::imgReward),
                                 P("/interface/bannerruong0.png", A::imgBannerRuong),
                                 S("/interface/04.png", A::fraCmdNhanNapThe, 52, 20),
                                 S("/interface/borderwanted.png", A::fraBorderWanted, 13, 28, When::Full),
                             });
    add(WorkshopPictures::gI(), {
                                    S("/interface/thong_thao.png", A::fraThongThao, 89, 21, When::Full),
                                    S("/interface/banh_lai.png", A::fraBanhLai, 33, 33, When::Full),
                                });
    return r;
}

// A new set has to be listed here as well as in setRows, or its rows would be checked without the
// set ever being loaded by needEverySet.
std::vector<PictureSet*> pictureSets() {
    return {&ItemPictures::gI(), &SocialPictures::gI(), &EventPictures::gI(), &WorkshopPictures::gI()};
}

// LoadAllImage leaves the sets alone, so a test that checks the whole table has to call this after
// it.
void needEverySet() {
    for (PictureSet* set : pictureSets()) set->need();
}

// Arrays the start-up load makes, with their exact sizes.
struct SetSize {
    Set* set;
    size_t size;
    // In a mode where this does not apply, the array is expected to have no slots at all, not
    // slots that are empty.
    When when;
};
std::vector<SetSize> startUpSets() {
    using A = AvMain;
    // The sizes must agree with the families in the rows: bga0 to bga25 make 26 slots. The array
    // of 29 has no rows, because its slots are expected to be made and to stay empty.
    return {{&A::imgButton, 2, When::Always},      {&MainTab::mImgTab, 2, When::Always},
            {&PopupChat::mPopup, 2, When::Always}, {&A::mImgThanhTich, 2, When::Always},
            {&A::imgPaperDoc, 8, When::Full},      {&A::mimgBgA, 26, When::Full},
            {&A::imgPaper, 8, When::Full},         {&A::mimgWanted2, 29, When::Full},
            {&A::imgDuoi, 4, When::Always},        {&A::imgGiua, 4, When::Always},
            {&A::imgPhai, 5, When::Always},        {&A::imgTrai, 5, When::Always},
            {&A::imgTren, 4, When::Always},        {&A::imgGoc, 4, When::Always},
            {&A::imgKhung, 2, When::Always},       {&A::imgDialogTrangTri, 17, When::Always}};
}

// Pictures that only the on-demand loaders and the sky variant ask for.
const std::vector<std::string> kOnDemandFiles = {
    "/interface/fightmatch.png", "/interface/starmatch.png", "/interface/match.png",     "/interface/match_e.png",
    "/interface/pvpvs.png",      "/interface/pvpok.png",     "/interface/pvpobjdef.png", "/bg/boateff4.png",
    "/bg/sea4fly.png",           "/bg/sea5fly.png",          "/bg/sea6fly.png",
};

// Packed art in a temporary folder, records in another, a headless renderer and every field
// the loaders fill emptied before and after each test.
class LoadImageStaticTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::setRootForTests(res.path());
        platform::DataFolder::setOverride(data.path());
        emptyFields();
    }
    // The fields outlive the fixture, so a picture left in one could pass for a loaded picture in
    // a later test.
    void TearDown() override {
        emptyFields();
        platform::Resources::setRootForTests("");
        platform::DataFolder::clearOverride();
    }

    // Has to run before the loader that a test looks at, since a load takes the mode as it stands
    // at the time of the call.
    static void setMode(const Mode& m) {
        MotherCanvas::lowGraphic = m.low;
        CanvasDisplay::isTouch = m.touch;
        GameMidlet::DEVICE = m.device;
    }

    // Strips are reached through the rows, but a row holds only a getter for a plain picture, so
    // those fields are listed by hand. A new plain picture has to be added to that list and a new
    // array to startUpSets, or it keeps its value from one test to the next.
    void emptyFields() {
        for (const Row& row : rows) {
            if (row.strip) row.strip->reset();
        }
        using A = AvMain;
        // clang-format off
        for (Picture* p : {&Interface_Game::imgInfoServer, &A::imgBgnum, &A::imgBgnum2, &MainObject::imgShadow,
                           &A::imgCombo, &A::imgNenfocus, &A::imgShadowSmall, &A::imgDelay, &Interface_Game::imgIconMPHP,
                           &Interface_Game::imgIconMPHP2, &A::imgSelect, &A::imgHotKey, &A::imgEffCur,
                           &Interface_Game::imgBorderNoti, &Interface_Game::imgBorderNoti2, &A::imgMess, &A::imgChat,
                           &A::imgBorderCombo, &A::imgDaKham, &A::imgDonateClan, &A::imgLvClan, &A::imgBannerClan,
                           &A::imgPlusClan, &A::imgBorderIcon, &A::imgReward, &A::imgTabClan, &A::imgChatClan,
                           &A::imgEye, &A::imgXp, &A::imgcheck, &A::imgIconDel, &A::imgDieChar, &A::imgGold,
                           &A::imgArrowListServer, &A::imgInfoLock, &A::imgInfoClass, &A::imgInfoStar,
                           &A::imgBannerRuong, &A::imgLock, &A::imgHinhnhan, &A::imgLvFruitSkill, &MainEvent::imgNew,
                           &MainItem::imgColorItem, &Boat::imgShip, &A::imgLg, &A::imgWanted, &Boat::imgEffSea,
                           &Boat::imgEffSea2, &Boat::imgEffSea3, &Interface_Game::imgHoavan, &Interface_Game::imgInfo,
                           &A::imgDemoWanted, &A::imgTrangTri, &A::imgComplete, &A::imgKhungMem, &A::imgKhungItem,
                           &A::imgFightMatch, &A::imgStarMatch, &A::imgPvpVs, &A::imgPvpOk, &A::imgPvpObjdef}) {
            // clang-format on
            p->reset();
        }
        for (const SetSize& s : startUpSets()) s.set->clear();
        A::imgButton.assign(2, nullptr);
        // Two empty slots and not an empty array: the chat bubble test takes the address of this
        // storage before the load and expects it to be the same afterwards.
        PopupChat::mPopup.assign(2, nullptr);
        A::mimgBgB.clear();
        A::mimgBgC.clear();
        A::fraEventMoon.reset();
        A::fraMatch.reset();
        Item_Drop::imgMainIconXp.reset();
        Interface_Game::mImgPvPType.clear();
        // A known starting height. The tests expect this 50 to remain when no logo is found.
        LoginScreen::hLogo = 50;
        // Neither of the two values the boat tests set, which are 1 for the sky files and 0 for
        // the sea files.
        LoadMapScreen::isMapSky = -1;
        ObjectData::HashImageEffClient.clear();
        A::mImgRoomW.clear();
        // A set remembers that it has been loaded. If it were not told to forget, need() would do
        // nothing in the next test and the fields emptied above would stay empty.
        PictureSet::forgetAll();
    }

    // A packed picture of zoom level 1 by logical path.
    void packed(const std::string& path, int w, int h) {
        // The zoom level is the first folder, so "/bg/ship.png" is written to "x1/bg/ship.png".
        // The pictures all have one colour, and only their size tells them apart.
        testsupport::writeBytes(res.file("x1" + path), testsupport::encodePng(w, h, 0xFF4080C0u));
    }

    // Writes every picture any loader asks for, each with a width of its own, so that a field
    // shows which file it came from.
    void packAll() {
        // Collects each file once with the height it needs before anything is written, because
        // several rows can name the same file.
        std::map<std::string, int> heights;
        // Keeps the greatest height asked for. The reference starts at 0 for a new file, so the
        // first call sets it.
        auto need = [&](const std::string& file, int h) {
            int& slot = heights[file];
            if (h > slot) slot = h;
        };
        for (const Row& row : rows) {
            int h = 8;
            // Makes room for exactly two frames: a strip of 30 by 30 frames gets a picture 60
            // high, and the check later expects 2 frames.
            if (row.cut == Row::Cut::Strip || row.cut == Row::Cut::Limited) h = row.fh * 2;
            // Gives each frame a height of 4, so a strip of 3 equal frames gets a picture 12 high.
            if (row.cut == Row::Cut::Equal) h = row.n * 4;
            need(row.file, h);
            need(row.lowFile, h);
        }
        // A height of 26 holds one frame of the match strip, which is 23 high, and two frames of
        // the sky strips that are 13 high.
        for (const std::string& f : kOnDemandFiles) need(f, 26);
        for (int i = 0; i <= 8; ++i) {
            need("/interface/bgb" + std::to_string(i) + ".png", 8);
            need("/interface/bgc" + std::to_string(i) + ".png", 8);
        }
        // Three frames of 20 make the 60, which fits the size and the limit of 3 that the tests
        // expect of fraEventMoon.
        need("/eff/g253.png", 60);
        // Widths start at 100 and grow by one for each file, so no two files share one and none is
        // 0, the width that stands for no picture.
        int next = 100;
        for (const auto& [file, h] : heights) {
            width[file] = next;
            packed(file, next++, h);
        }
    }

    static int widthOf(const Picture& p) { return p ? mImage::getImageWidth(p->image) : 0; }

    // Every row that applies in the mode holds its file, cut as the row says; the others do
    // not hold their file.
    void expectEveryRowFilled(const Mode& m) {
        for (const Row& row : rows) {
            // The mode picks the path, and for most rows both paths are the same.
            const std::string& file = m.low ? row.lowFile : row.file;
            const Picture p = row.picture();
            // The field need not be empty here, because another row can fill it. With touch on,
            // imgMess holds mess.png, and the row for mess2.png asks only that it is not
            // mess2.png.
            if (!applies(row.when, m)) {
                EXPECT_NE(widthOf(p), width[file]) << file << " loaded in " << m;
                continue;
            }
            // On failure this leaves the helper and not the test: the rows after it go unchecked,
            // while the test goes on with its next line.
            ASSERT_TRUE(p) << file << " not loaded in " << m;
            EXPECT_EQ(widthOf(p), width[file]) << file << " holds another picture in " << m;
            if (!row.strip) continue;
            // The first star gives the strip field and the second the strip itself. It cannot be
            // null here, since the picture found above was read out of it.
            const FrameImage& s = **row.strip;
            switch (row.cut) {
                case Row::Cut::Strip:
                    EXPECT_EQ(s.frameWidth, row.fw) << file;
                    EXPECT_EQ(s.frameHeight, row.fh) << file;
                    EXPECT_EQ(s.nFrame, 2) << file;
                    break;
                // The packed picture holds two frames, 52 pixels at 26 each, while the limit is 5.
                // That is why the limit is checked here and not the number of frames.
                case Row::Cut::Limited:
                    EXPECT_EQ(s.frameWidth, row.fw) << file;
                    EXPECT_EQ(s.frameHeight, row.fh) << file;
                    EXPECT_EQ(s.maxNumFrame, row.n) << file;
                    break;
                // The frame takes the picture's whole width, and its height is the 4 that packAll
                // allowed for each frame.
                case Row::Cut::Equal:
                    EXPECT_EQ(s.nFrame, row.n) << file;
                    EXPECT_EQ(s.frameWidth, width[file]) << file;
                    EXPECT_EQ(s.frameHeight, 4) << file;
                    break;
                case Row::Cut::None: break;
            }
        }
    }

    // Sizes are checked apart from the pictures, because an array must have its slots even when
    // none of the files was found.
    void expectSetSizes(const Mode& m) {
        for (const SetSize& s : startUpSets()) {
            EXPECT_EQ(s.set->size(), applies(s.when, m) ? s.size : 0u) << "array of " << s.size << " in " << m;
        }
    }

    testsupport::LogCapture log;
    testsupport::TempDir res;
    testsupport::TempDir data;
    testsupport::HeadlessFrame frame{64, 64};
    // Built together with the fixture, so it is ready when SetUp empties the fields through it.
    // The start-up rows come first and the rows of the sets follow.
    std::vector<Row> rows = [] {
        std::vector<Row> all = startUpRows();
        // The returned list lives until the loop ends, so its rows can be moved out instead of
        // copied.
        for (Row& row : setRows()) all.push_back(std::move(row));
        return all;
    }();
    // Filled by packAll with the width given to each file. Look up only paths that were packed:
    // the index operator adds an unknown path with 0, which is also the width of no picture.
    std::map<std::string, int> width;
};

// Two values for each of three switches make 8 modes. JAVA is the device kind that the conditions
// treat apart, and PC stands for the others.
std::vector<Mode> allModes() {
    std::vector<Mode> modes;
    for (bool low : {false, true})
        for (bool touch : {true, false})
            for (int8_t device : {GameMidlet::JAVA, GameMidlet::PC}) modes.push_back({low, touch, device});
    return modes;
}

class LoadImageStaticModeTest : public LoadImageStaticTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(LoadImageStaticModeTest, WithEveryPictureEachFieldHoldsItsOwnFile) {
    const Mode m = GetParam();
    // The files must be in place before the load, and packAll also fills the widths that the
    // checks compare against.
    packAll();
    setMode(m);
    LoadImageStatic::LoadAllImage();
    // The subsystems' own pictures wait until one of their screens needs them.
    for (const Row& row : rows) {
        if (row.set) {
            EXPECT_FALSE(row.picture()) << row.file << " loaded at start-up";
        }
    }
    needEverySet();
    expectEveryRowFilled(m);
    expectSetSizes(m);
    // One slot for each of roomw0.png to roomw4.png. The array belongs to a set, so expectSetSizes
    // does not cover it.
    EXPECT_EQ(AvMain::mImgRoomW.size(), m.low ? 0u : 5u);
    ASSERT_TRUE(AvMain::fraEventMoon);
    EXPECT_EQ(AvMain::fraEventMoon->Id, 253);
    EXPECT_EQ(AvMain::fraEventMoon->frameWidth, 20);
    EXPECT_EQ(AvMain::fraEventMoon->frameHeight, 20);
    EXPECT_EQ(AvMain::fraEventMoon->maxNumFrame, 3);
    // Its picture is not a file of the interface: outside device kind 0 it comes packed with
    // the effect images, on kind 0 it is asked of the server later.
    EXPECT_EQ(widthOf(AvMain::fraEventMoon->imgFrame), m.device == GameMidlet::JAVA ? 0 : width["/eff/g253.png"]);
    // The logo is packed 8 pixels high, and the expected logo height is half of that at zoom level
    // 1.
    EXPECT_EQ(LoginScreen::hLogo, 4);
    for (const Picture& p : AvMain::mimgWanted2) EXPECT_FALSE(p);
}

// Nothing is packed, so the resource folder is empty and each lookup fails. Plain pictures and
// strips must then stay null, while the arrays keep their slots, so that code which indexes them
// stays within bounds.
TEST_P(LoadImageStaticModeTest, WithNoPictureEveryFieldStaysEmptyAndArraysKeepTheirSize) {
    const Mode m = GetParam();
    setMode(m);
    LoadImageStatic::LoadAllImage();
    needEverySet();
    // Chooses the sky files for the boat, whose names differ from the sea files LoadAllImage has
    // already looked for.
    LoadMapScreen::isMapSky = 1;
    LoadImageStatic::loadImageEffBoat();
    LoadImageStatic::LoadImgMatch();
    LoadImageStatic::LoadImgPvP();
    LoadImageStatic::loadImageBgB();
    LoadImageStatic::loadImageBgC();

    for (const Row& row : rows) {
        EXPECT_FALSE(row.picture()) << row.file;
        if (row.strip) {
            EXPECT_FALSE(*row.strip) << row.file << ": a strip cut from nothing";
        }
    }
    expectSetSizes(m);
    for (Picture p :
         {AvMain::imgFightMatch, AvMain::imgStarMatch, AvMain::imgPvpVs, AvMain::imgPvpOk, AvMain::imgPvpObjdef}) {
        EXPECT_FALSE(p);
    }
    EXPECT_FALSE(AvMain::fraMatch);
    // Tiles 0 to 8 make 9 slots, and in low graphics the arrays are not sized at all.
    EXPECT_EQ(AvMain::mimgBgB.size(), m.low ? 0u : 9u);
    EXPECT_EQ(AvMain::mimgBgC.size(), m.low ? 0u : 9u);
    // The strip object is made even though there is no picture for it yet, in contrast to the
    // strips in the rows, which stay null.
    ASSERT_TRUE(AvMain::fraEventMoon);
    EXPECT_FALSE(AvMain::fraEventMoon->imgFrame);
    EXPECT_FALSE(Item_Drop::imgMainIconXp);
    EXPECT_EQ(LoginScreen::hLogo, 50);
    // A missing picture is an ordinary case for the loaders and must not be logged as an error.
    EXPECT_TRUE(log.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, LoadImageStaticModeTest, ::testing::ValuesIn(allModes()),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             // A test name may hold only letters, digits and underscores, so the
                             // stream output of Mode is not used. The three parts together keep
                             // the 8 names different, as the framework requires.
                             std::string name = (info.param.low ? "Low" : "Full");
                             name += info.param.touch ? "Touch" : "Keys";
                             name += "Device" + std::to_string(info.param.device);
                             return name;
                         });

TEST_F(LoadImageStaticTest, LowGraphicsReadsInterfaceArtFromItsOwnFolderAndSkipsTheFullArt) {
    packAll();
    setMode({true, true, GameMidlet::PC});
    LoadImageStatic::LoadAllImage();
    needEverySet();

    EXPECT_EQ(widthOf(Interface_Game::imgInfoServer), width["/w_interface/backinfo.png"]);
    EXPECT_EQ(widthOf(frameOf(AvMain::fraDelay)), width["/w_interface/delayskill2.png"]);
    // Rows naming their folder in full still read it.
    EXPECT_EQ(widthOf(frameOf(AvMain::fraEffOpen)), width["/interface/effopen.png"]);
    // The caller gives only the name. The folder is chosen by the mode, so the low graphics folder
    // is expected here.
    EXPECT_EQ(widthOf(LoadImageStatic::LoadNewInterface("/nenfocus.png")), width["/w_interface/nenfocus.png"]);

    for (Picture p : {AvMain::imgWanted, Boat::imgEffSea, Boat::imgEffSea2, Boat::imgEffSea3, Interface_Game::imgHoavan,
                      Interface_Game::imgInfo}) {
        EXPECT_FALSE(p);
    }
    for (Strip s :
         {AvMain::fraImgEffOnMap0, Boat::fraEffSea, Boat::fraEffSea2, Boat::fraEffSea3, Boat::fraEffSea4,
          MsgDialog::fraAutoMpHp, AvMain::fraIconServer, AvMain::fraBtBanhlai, AvMain::fraBorderWanted,
          AvMain::fraButtonTiemNang, AvMain::fraEffBoss, AvMain::fraEquip, AvMain::fraThongThao, AvMain::fraBanhLai}) {
        EXPECT_FALSE(s);
    }
    // In low graphics these three calls must leave the full art out as well, just as LoadAllImage
    // does. The checks below would find anything they loaded.
    LoadImageStatic::loadImageEffBoat();
    LoadImageStatic::loadImageBgB();
    LoadImageStatic::loadImageBgC();
    EXPECT_FALSE(Boat::imgEffSea);
    EXPECT_FALSE(Boat::fraEffSea4);
    EXPECT_TRUE(AvMain::mimgBgB.empty());
    EXPECT_TRUE(AvMain::mimgBgC.empty());
}

TEST_F(LoadImageStaticTest, SwitchingLowGraphicsOffLoadsTheFullArtAndOnAgainKeepsIt) {
    packAll();
    setMode({true, true, GameMidlet::PC});
    LoadImageStatic::LoadAllImage();
    // Shows that the first load left the full art out, so the pictures found below must come from
    // LoadLowGraphic.
    ASSERT_TRUE(AvMain::mimgBgA.empty());

    MotherCanvas::lowGraphic = false;
    LoadImageStatic::LoadLowGraphic();
    EXPECT_EQ(AvMain::mimgBgA.size(), 26u);
    EXPECT_EQ(widthOf(AvMain::mimgBgA[25]), width["/interface/bga25.png"]);
    EXPECT_EQ(widthOf(frameOf(AvMain::fraImgEffOnMap0)), width["/interface/eff_inmap0.png"]);
    EXPECT_EQ(widthOf(Boat::imgEffSea3), width["/bg/boateff3.png"]);
    EXPECT_EQ(widthOf(frameOf(Boat::fraEffSea4)), width["/bg/sea7.png"]);

    // These copies keep the loaded objects alive. Comparing pointers later shows that the same
    // objects are still in place, which comparing widths would not show after a reload.
    const Picture bga = AvMain::mimgBgA[0];
    const Strip sea = Boat::fraEffSea;
    MotherCanvas::lowGraphic = true;
    LoadImageStatic::LoadLowGraphic();
    LoadImageStatic::loadImageEffBoat();
    EXPECT_EQ(AvMain::mimgBgA[0], bga);
    EXPECT_EQ(Boat::fraEffSea, sea);
}

TEST_F(LoadImageStaticTest, MessagePictureAndTouchStripsFollowTheInput) {
    packAll();
    setMode({false, false, GameMidlet::PC});
    LoadImageStatic::LoadAllImage();
    EXPECT_EQ(widthOf(AvMain::imgMess), width["/interface/mess2.png"]);
    EXPECT_FALSE(AvMain::fraMoveTo);
    EXPECT_FALSE(AvMain::fraAutoFire);

    // Only the input kind changes before the second load, so the same field must go from mess2.png
    // to mess.png and the two touch strips must appear.
    CanvasDisplay::isTouch = true;
    LoadImageStatic::LoadAllImage();
    EXPECT_EQ(widthOf(AvMain::imgMess), width["/interface/mess.png"]);
    ASSERT_TRUE(AvMain::fraMoveTo);
    EXPECT_EQ(AvMain::fraMoveTo->frameWidth, 32);
    EXPECT_EQ(AvMain::fraMoveTo->frameHeight, 11);
    ASSERT_TRUE(AvMain::fraAutoFire);
    EXPECT_EQ(widthOf(AvMain::fraAutoFire->imgFrame), width["/point/other_10.png"]);
}

TEST_F(LoadImageStaticTest, DeviceKindZeroGoesWithoutTheWholePosterAndOtherKindsLoadIt) {
    packAll();
    setMode({false, true, GameMidlet::JAVA});
    LoadImageStatic::LoadAllImage();
    EXPECT_FALSE(AvMain::imgWanted);

    // Starts the second half from empty fields, so the poster found there comes from a load for
    // one of the other kinds.
    emptyFields();
    for (int8_t kind : {GameMidlet::ANDROID, GameMidlet::PC, GameMidlet::IOS, GameMidlet::WP}) {
        GameMidlet::DEVICE = kind;
        AvMain::mimgWanted.clear();
        LoadImageStatic::LoadAllImage();
        EXPECT_EQ(widthOf(AvMain::imgWanted), width["/interface/wanted.png"]) << int(kind);
        // The poster arrives as one picture in imgWanted, and the array mimgWanted must get
        // nothing.
        EXPECT_TRUE(AvMain::mimgWanted.empty()) << int(kind);
    }
}

TEST_F(LoadImageStaticTest, SkyMapSwapsTheWakeAndKeepsWhatItHasNoVariantFor) {
    packAll();
    setMode({false, true, GameMidlet::PC});
    LoadImageStatic::LoadAllImage();
    // Holds on to the sea pictures that have no sky file, so that the pointers can be compared
    // after the switch.
    const Picture foam2 = Boat::imgEffSea2;
    const Picture foam3 = Boat::imgEffSea3;
    const Strip wake4 = Boat::fraEffSea4;
    ASSERT_TRUE(foam2 && foam3 && wake4);

    LoadMapScreen::isMapSky = 1;
    LoadImageStatic::loadImageEffBoat();
    EXPECT_EQ(widthOf(Boat::imgEffSea), width["/bg/boateff4.png"]);
    EXPECT_EQ(widthOf(frameOf(Boat::fraEffSea)), width["/bg/sea4fly.png"]);
    EXPECT_EQ(widthOf(frameOf(Boat::fraEffSea2)), width["/bg/sea5fly.png"]);
    EXPECT_EQ(widthOf(frameOf(Boat::fraEffSea3)), width["/bg/sea6fly.png"]);
    // The sky files are cut to the same frame sizes as the sea files they replace, 72 wide here
    // and 13 high for the next strip.
    EXPECT_EQ(Boat::fraEffSea2->frameWidth, 72);
    EXPECT_EQ(Boat::fraEffSea3->frameHeight, 13);
    EXPECT_EQ(Boat::imgEffSea2, foam2);
    EXPECT_EQ(Boat::imgEffSea3, foam3);
    EXPECT_EQ(Boat::fraEffSea4, wake4);

    // Going back must load the sea files again, since the sky load wrote over the same fields.
    LoadMapScreen::isMapSky = 0;
    LoadImageStatic::loadImageEffBoat();
    EXPECT_EQ(widthOf(Boat::imgEffSea), width["/bg/boateff.png"]);
    EXPECT_EQ(widthOf(frameOf(Boat::fraEffSea)), width["/bg/sea4.png"]);
}

TEST_F(LoadImageStaticTest, SkyMapBeforeAnySeaMapLeavesTheUnsharedPicturesEmpty) {
    packAll();
    setMode({false, true, GameMidlet::PC});
    // No sea map was loaded before, so there is nothing to keep. The three fields without a sky
    // file must be empty and not be filled from the sea files.
    LoadMapScreen::isMapSky = 1;
    LoadImageStatic::loadImageEffBoat();
    EXPECT_EQ(widthOf(Boat::imgEffSea), width["/bg/boateff4.png"]);
    EXPECT_FALSE(Boat::imgEffSea2);
    EXPECT_FALSE(Boat::imgEffSea3);
    EXPECT_FALSE(Boat::fraEffSea4);
}

TEST_F(LoadImageStaticTest, MatchStripFollowsTheLanguageAndArenaArtLoadsOnDemand) {
    packAll();
    setMode({false, true, GameMidlet::PC});
    // Language 0 is expected to read match.png and language 1 match_e.png. The strip is
    // overwritten on each pass, so the second pass also shows that a change of language takes
    // effect.
    for (auto [language, file] : {std::pair<int8_t, const char*>{0, "/interface/match.png"},
                                  std::pair<int8_t, const char*>{1, "/interface/match_e.png"}}) {
        MotherCanvas::language = language;
        LoadImageStatic::LoadImgMatch();
        ASSERT_TRUE(AvMain::fraMatch);
        EXPECT_EQ(widthOf(AvMain::fraMatch->imgFrame), width[file]) << int(language);
        EXPECT_EQ(AvMain::fraMatch->frameWidth, 93);
        EXPECT_EQ(AvMain::fraMatch->frameHeight, 23);
    }
    EXPECT_EQ(widthOf(AvMain::imgFightMatch), width["/interface/fightmatch.png"]);
    EXPECT_EQ(widthOf(AvMain::imgStarMatch), width["/interface/starmatch.png"]);

    // The versus pictures have a loader of their own, apart from the match pictures checked above.
    LoadImageStatic::LoadImgPvP();
    EXPECT_EQ(widthOf(AvMain::imgPvpVs), width["/interface/pvpvs.png"]);
    EXPECT_EQ(widthOf(AvMain::imgPvpOk), width["/interface/pvpok.png"]);
    EXPECT_EQ(widthOf(AvMain::imgPvpObjdef), width["/interface/pvpobjdef.png"]);
}

TEST_F(LoadImageStaticTest, BackgroundTilesAreNineEachInNumberOrder) {
    packAll();
    setMode({false, true, GameMidlet::PC});
    LoadImageStatic::loadImageBgB();
    LoadImageStatic::loadImageBgC();
    ASSERT_EQ(AvMain::mimgBgB.size(), 9u);
    ASSERT_EQ(AvMain::mimgBgC.size(), 9u);
    // The number in the file name is also the slot, so a tile loaded out of order would show the
    // width of another file.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(widthOf(AvMain::mimgBgB[i]), width["/interface/bgb" + std::to_string(i) + ".png"]);
        EXPECT_EQ(widthOf(AvMain::mimgBgC[i]), width["/interface/bgc" + std::to_string(i) + ".png"]);
    }
}

TEST_F(LoadImageStaticTest, LanguageLogoSetsTheLogoHeightInLogicalPixelsAndDropsTheArenaBanners) {
    // The logo is packed for this zoom level alone, so the picture is read from the x2 folder.
    mGraphics::zoomLevel = 2;
    testsupport::writeBytes(res.file("x2/new/lgv.png"), testsupport::encodePng(40, 60, 0xFF102030u));
    // Filled with five slots first, so that the array being empty afterwards proves that the
    // language load cleared it.
    Interface_Game::mImgPvPType.assign(5, nullptr);
    LoadImageStatic::loadImageLanguage();
    ASSERT_TRUE(AvMain::imgLg);
    // The picture is 60 pixels high. At zoom level 2 that is 30 logical pixels, and half of it
    // gives 15.
    EXPECT_EQ(LoginScreen::hLogo, 15);
    EXPECT_TRUE(Interface_Game::mImgPvPType.empty());

    // The loading screen drops the logo in low graphics; a logo that is gone on reload keeps
    // the height it had.
    AvMain::imgLg.reset();
    // There is no logo in the x1 folder, so the reload finds nothing. The height must then stay at
    // 15 and not fall to 0.
    mGraphics::zoomLevel = 1;
    LoadImageStatic::loadImageLanguage();
    EXPECT_FALSE(AvMain::imgLg);
    EXPECT_EQ(LoginScreen::hLogo, 15);
}

TEST_F(LoadImageStaticTest, ChatBubbleArtIsRefilledInTheArrayPaintersHold) {
    packAll();
    setMode({false, true, GameMidlet::PC});
    // The address of the storage is taken before the load. An array that was replaced or grown
    // would usually have another address, and a painter still holding the old one would be left
    // with freed memory.
    const auto* before = PopupChat::mPopup.data();
    LoadImageStatic::LoadAllImage();
    EXPECT_EQ(PopupChat::mPopup.data(), before);
    EXPECT_EQ(widthOf(PopupChat::mPopup[1]), width["/interface/chatpopup1.png"]);
}

TEST_F(LoadImageStaticTest, AStripCutFromAPictureShorterThanOneFrameHasNoFrames) {
    // The picture is 10 pixels high while a frame is 19, so not even one whole frame fits and the
    // count comes to 0.
    packed("/interface/btlogin.png", 19, 10);
    setMode({false, true, GameMidlet::PC});
    LoadImageStatic::LoadAllImage();
    ASSERT_TRUE(AvMain::fraBtLogin);
    EXPECT_EQ(AvMain::fraBtLogin->nFrame, 0);
    mGraphics g;
    // Asks for frame 0 although there is none. The call must return without drawing, which the
    // empty lit area below confirms.
    AvMain::fraBtLogin->drawFrame(0, 0, 0, 0, 0, g);
    frame.grab();
    EXPECT_TRUE(frame.litBox().empty());
}

TEST_F(LoadImageStaticTest, AReloadReplacesPicturesThatHaveGone) {
    packAll();
    setMode({false, true, GameMidlet::PC});
    LoadImageStatic::LoadAllImage();
    ASSERT_TRUE(AvMain::imgHinhnhan);
    // A fresh resource folder without any picture: the next build of the game finds none.
    testsupport::TempDir empty;
    // From here on each lookup fails, so a field that still holds a picture after the next load
    // was not overwritten.
    platform::Resources::setRootForTests(empty.path());
    LoadImageStatic::LoadAllImage();
    EXPECT_FALSE(AvMain::imgHinhnhan);
    EXPECT_FALSE(AvMain::fraMoney);
    // The array keeps all its 17 slots, and the last of them is checked to be empty, so the old
    // pictures did not survive in it.
    EXPECT_EQ(AvMain::imgDialogTrangTri.size(), 17u);
    EXPECT_FALSE(AvMain::imgDialogTrangTri[16]);
}

TEST_F(LoadImageStaticTest, ASetLoadsOnceAndAgainOnlyAfterTheInterfaceArtIsBuiltAgain) {
    packAll();
    setMode({false, true, GameMidlet::PC});
    LoadImageStatic::LoadAllImage();
    ItemPictures::gI().need();
    ASSERT_TRUE(AvMain::imgLock);
    // Needing one set loads that one alone.
    EXPECT_FALSE(AvMain::imgDonateClan);
    EXPECT_FALSE(SocialPictures::gI().loaded());

    testsupport::TempDir empty;
    // With an empty folder a second load would turn imgLock to null, so this picture staying in
    // place shows that need() did nothing.
    platform::Resources::setRootForTests(empty.path());
    ItemPictures::gI().need();
    EXPECT_TRUE(AvMain::imgLock) << "a loaded set was loaded again";
    // After this the next need() loads again. It finds no file, and so the old picture must give
    // way to an empty field.
    PictureSet::forgetAll();
    ItemPictures::gI().need();
    EXPECT_FALSE(AvMain::imgLock) << "a forgotten set kept its old pictures";
}

}  // namespace
