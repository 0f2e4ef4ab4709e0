/*
 * Fills the shared static picture fields of the HUD, menus, dialogs, items, boats and login logo.
 * LoadAllImage loads the base art and then runs the language, full-graphics and wanted-paper
 * loaders, while the match, arena and frame-tile art waits for separate calls. Small helpers read
 * a picture and cut it into frames, passing a missing one on as null. The low-graphics flag,
 * language, touch flag and map kind are read at load time, so a change to one of them shows after
 * the matching loader runs again.
 */
#include "scene/LoadImageStatic.h"

#include <initializer_list>

#include "account/LoginScreen.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMapScreen.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/GameMidlet.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/PopupChat.h"
#include "world/Boat.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"

namespace {

using Picture = std::shared_ptr<mImage>;
using Strip = std::shared_ptr<FrameImage>;

Picture pic(const std::string& path) { return mImage::createImage(path); }

// For art that exists in two sets: the folder is picked by the low-graphics flag at the time of
// the call.
Picture iface(const std::string& name) { return LoadImageStatic::LoadNewInterface(name); }

Strip strip(const std::string& path, int w, int h) { return LoadImageStatic::loadFraImage(path, w, h); }

// Differs from strip in where the picture comes from: the name goes through LoadNewInterface, so
// low graphics cuts the other folder's picture with the same w and h.
Strip ifaceStrip(const std::string& name, int w, int h) {
    Picture img = iface(name);
    return img ? std::make_shared<FrameImage>(img, w, h) : nullptr;
}

// A strip whose frame count is capped at n.
Strip limitedStrip(const std::string& path, int w, int h, int n) {
    // The null test comes before the cut, so a missing file gives a null strip instead of a
    // FrameImage built on nothing.
    Picture img = pic(path);
    return img ? std::make_shared<FrameImage>(img, w, h, n) : nullptr;
}

// The picture split into n frames as wide as itself.
Strip equalFrames(const std::string& path, int n) {
    Picture img = pic(path);
    return img ? std::make_shared<FrameImage>(img, n) : nullptr;
}

// prefix + first .. prefix + last, element 0 holding number first.
AvMain::ImageArray family(const std::string& prefix, int first, int last) {
    return LoadImageStatic::loadFamily(prefix, first, last);
}

// Keeps the order of the list and a null element for a missing file, so an index into the result
// means the same picture whatever was found.
AvMain::ImageArray pictures(std::initializer_list<const char*> paths) {
    AvMain::ImageArray set;
    set.reserve(paths.size());
    for (const char* p : paths) set.push_back(pic(p));
    return set;
}

}  // namespace

// The name must start with a slash, since none is added: "/shadow.png" becomes
// "/interface/shadow.png", or "/w_interface/shadow.png" in low graphics.
std::shared_ptr<mImage> LoadImageStatic::LoadNewInterface(const std::string& name) {
    return mImage::createImage((MotherCanvas::lowGraphic ? "/w_interface" : "/interface") + name);
}

// Both ends are included, so 1 to 4 gives four elements with number 1 at index 0. last must not be
// below first - 1: a negative count turns into a huge size_t and reserve throws.
std::vector<std::shared_ptr<mImage>> LoadImageStatic::loadFamily(const std::string& prefix, int first, int last) {
    std::vector<std::shared_ptr<mImage>> set;
    set.reserve(static_cast<size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) set.push_back(pic(prefix + std::to_string(i) + ".png"));
    return set;
}

std::shared_ptr<FrameImage> LoadImageStatic::loadFraImage(const std::string& path, int w, int h) {
    Picture img = pic(path);
    return img ? std::make_shared<FrameImage>(img, w, h) : nullptr;
}

// Order matters in two places: imgDieChar and imgXp must be loaded before the fields further down
// that are built from the same pictures. Running it again replaces the pointers, while a holder of
// an old shared_ptr keeps the old picture.
void LoadImageStatic::LoadAllImage() {
    Interface_Game::imgInfoServer = iface("/backinfo.png");
    AvMain::imgBgnum = iface("/bgnum.png");
    MainObject::imgShadow = iface("/shadow.png");
    AvMain::imgCombo = iface("/combo.png");
    AvMain::imgNenfocus = iface("/nenfocus.png");
    AvMain::imgShadowSmall = iface("/shadowsmall.png");
    AvMain::imgDelay = iface("/delayskill.png");
    AvMain::fraIconMenu = strip("/point/iconmenu.png", 30, 30);
    AvMain::fraIconHome = strip("/point/iconhome.png", 30, 30);
    AvMain::fraBtLogin = strip("/interface/btlogin.png", 19, 19);
    AvMain::fraNew = strip("/interface/franew.png", 27, 21);
    AvMain::fraDelay2 = ifaceStrip("/delayskill3.png", 24, 24);
    AvMain::fraDelay = ifaceStrip("/delayskill2.png", 32, 32);
    // The HUD object may not exist yet, in which case its touch-control pictures are left out of
    // this pass.
    if (GameScreenState::interfaceGame) GameScreenState::interfaceGame->load_Image_Pointer();
    // From here on most paths are written out in full, so these pictures come from the same folder
    // in low graphics too.
    Interface_Game::imgIconMPHP = pic("/interface/iconmphp.png");
    Interface_Game::imgIconMPHP2 = pic("/interface/iconmphp2.png");
    MsgDialog::fraImgWaiting = strip("/interface/waiting2.png", 21, 21);
    AvMain::imgSelect = pic("/interface/selected_hand.png");
    AvMain::imgHotKey = pic("/interface/hotkey.png");
    Interface_Game::imgBorderNoti = pic("/interface/bordernoti.png");
    Interface_Game::imgBorderNoti2 = pic("/interface/bordernoti2.png");
    Interface_Game::fraBorderNoti = strip("/interface/bordernoti3.png", 27, 27);
    Interface_Game::fraBorderNoti4 = strip("/interface/bordernoti4.png", 21, 17);
    // One field serves both input modes, so painters need not ask which of the two pictures was
    // loaded.
    AvMain::imgMess = pic(CanvasDisplay::isTouch ? "/interface/mess.png" : "/interface/mess2.png");
    AvMain::imgChat = pic("/interface/chat2.png");
    AvMain::imgBorderCombo = pic("/interface/bordercombo.png");
    AvMain::imgDaKham = pic("/interface/slot.png");
    AvMain::fraIconNpc = strip("/interface/iconnpc.png", 18, 18);
    AvMain::fraShadowFocus = strip("/interface/shadowfocus.png", 30, 16);
    AvMain::imgEye = pic("/interface/eye.png");
    AvMain::imgXp = pic("/interface/iconxp.png");
    AvMain::fraIconfocus = strip("/interface/iconfocus.png", 14, 14);
    AvMain::imgIconDel = pic("/interface/icondel.png");
    AvMain::imgDieChar = pic("/interface/icondie.png");
    AvMain::imgArrowListServer = pic("/interface/arrowlist.png");
    AvMain::imgInfoLock = pic("/interface/infolock.png");
    AvMain::imgInfoClass = pic("/interface/infoclass.png");
    AvMain::imgInfoStar = pic("/interface/infostar.png");
    AvMain::imgLoadImage = strip("/interface/loadimg.png", 16, 16);
    AvMain::fraComboSkill = strip("/interface/g0.png", 14, 14);
    // Index 0 holds button0.png and index 1 holds button1.png; both slots exist even when a file
    // is missing.
    AvMain::imgButton = family("/interface/button", 0, 1);
    AvMain::imgHinhnhan = pic("/interface/hinhnhan.png");
    MainTab::mImgTab = family("/interface/tab", 0, 1);
    MainTab::fraCloseTab = strip("/point/closetab.png", 18, 18);
    MainTab::fraCloseTab2 = strip("/interface/xclose.png", 18, 18);
    MainTab::fraCloseTab3 = strip("/point/closetab3.png", 18, 18);
    MainTab::fraCmdMo = strip("/point/cmd_mo.png", 71, 26);
    AvMain::fraMoney = strip("/interface/money.png", 12, 12);
    AvMain::fraPk = strip("/interface/iconpk.png", 12, 12);
    AvMain::fraPk2 = strip("/interface/iconpk2.png", 16, 16);
    AvMain::fraPirate = strip("/interface/iconpirate.png", 11, 14);
    // The same picture as imgDieChar, cut into frames.
    AvMain::fraDiePlayer = AvMain::imgDieChar ? std::make_shared<FrameImage>(AvMain::imgDieChar, 38, 44) : nullptr;
    AvMain::fraQuest = strip("/interface/quest.png", 13, 19);
    AvMain::fratf = strip("/interface/tf.png", 6, 6);
    AvMain::fraIconWanted = strip("/interface/iconwanted.png", 16, 16);
    AvMain::fratf1 = strip("/interface/tf1.png", 6, 6);
    AvMain::fraCheck = strip("/interface/check.png", 13, 13);
    AvMain::fraBorderClan = strip("/interface/borderclan.png", 4, 4);
    // The last argument caps the strip at 5 frames, however many 26-pixel rows the picture has.
    AvMain::fraBorderClan2 = limitedStrip("/interface/borderclan2.png", 20, 26, 5);
    AvMain::fraEffItem = strip("/interface/effitem.png", 7, 7);
    AvMain::fraBorderSkill = strip("/interface/borderskill.png", 26, 26);
    // Not a file: the picture comes from the effect images by id and arrives later.
    AvMain::fraEventMoon = std::make_shared<FrameImage>(253, 20, 20, 3);
    // Painters hold on to this array; its two slots are refilled in place.
    if (PopupChat::mPopup.size() < 2) PopupChat::mPopup.resize(2);
    PopupChat::mPopup[0] = pic("/interface/chatpopup0.png");
    PopupChat::mPopup[1] = pic("/interface/chatpopup1.png");
    AvMain::mImgThanhTich = family("/interface/thanhtich", 0, 1);
    // The same picture as imgXp.
    Item_Drop::imgMainIconXp = AvMain::imgXp ? std::make_shared<MainImage>(AvMain::imgXp) : nullptr;
    MainItem::imgColorItem = pic("/interface/coloritem.png");
    Boat::fraPirateFlag = strip("/bg/pirate.png", 18, 15);
    Boat::imgShip = pic("/bg/ship.png");
    // Without touch these two fields are not assigned, so they keep whatever value they had
    // before.
    if (CanvasDisplay::isTouch) {
        AvMain::fraMoveTo = strip("/interface/moveto.png", 32, 11);
        AvMain::fraAutoFire = strip("/point/other_10.png", 18, 18);
    }

    // The low-graphics test sits inside LoadLowGraphic, so the wanted-paper pieces after it are
    // loaded in both graphics modes.
    loadImageLanguage();
    LoadLowGraphic();
    LoadWantedPaperSrcImg();
}

void LoadImageStatic::loadImageLanguage() {
    // Dropping the arena banners here makes the list empty again, the state in which they count as
    // not yet loaded.
    Interface_Game::mImgPvPType.clear();
    // One logo serves both languages.
    AvMain::imgLg = pic("/new/lgv.png");
    // Half the logo's height in whole pixels: 81 gives 40. With no logo the earlier hLogo stays.
    if (AvMain::imgLg) LoginScreen::hLogo = mImage::getImageHeight(AvMain::imgLg->image) / 2;
}

void LoadImageStatic::LoadLowGraphic() {
    // Returns without clearing anything, so pictures loaded before low graphics was switched on
    // stay in their fields.
    if (MotherCanvas::lowGraphic) return;
    AvMain::imgPaperDoc = family("/interface/paper_", 0, 7);
    AvMain::mimgBgA = family("/interface/bga", 0, 25);
    // Device kind 0 would take the poster in pieces, which nothing draws: it shows no poster.
    if (GameMidlet::DEVICE != GameMidlet::JAVA) AvMain::imgWanted = pic("/interface/wanted.png");
    // Past the test above the flag is off, so this resolves to the "/interface" folder.
    AvMain::fraImgEffOnMap0 = ifaceStrip("/eff_inmap0.png", 12, 12);
    AvMain::imgPaper = family("/interface/paper", 0, 7);
    // The other sea pictures are loaded by loadImageEffBoat below whatever the map; this one
    // it keeps on sky maps.
    Boat::imgEffSea2 = pic("/bg/boateff2.png");
    Interface_Game::imgHoavan = pic("/interface/hoavan.png");
    MsgDialog::fraAutoMpHp = strip("/interface/automphp.png", 20, 20);
    // Uses the map kind known at this moment; a later change between sky and sea maps needs its
    // own call to this loader.
    loadImageEffBoat();
    AvMain::fraBtBanhlai = strip("/interface/frabanhlai.png", 53, 53);
    AvMain::fraEffBoss = strip("/interface/effboss.png", 32, 22);
    Interface_Game::imgInfo = pic("/interface/info.png");
    // Resets the list to 29 null slots, releasing pictures held there. Indexes 0 to 28 are then
    // valid, but an element must be tested for null before use.
    AvMain::mimgWanted2.assign(29, nullptr);
}

void LoadImageStatic::LoadWantedPaperSrcImg() {
    AvMain::imgDuoi = family("/interface/4_duoi_", 1, 4);
    AvMain::imgGiua = family("/interface/4_giua_", 1, 4);
    // This family and the next run to 5, whereas the neighbouring ones stop at 4, so one shared
    // index bound would not fit them.
    AvMain::imgPhai = family("/interface/4_phai_", 1, 5);
    AvMain::imgTrai = family("/interface/4_trai_", 1, 5);
    AvMain::imgTren = family("/interface/4_tren_", 1, 4);
    // The position in this list is the index painters use, so reordering the paths would swap the
    // pieces.
    AvMain::imgGoc = pictures({"/interface/4_giay_tren_trai.png", "/interface/4_giay_tren_phai.png",
                               "/interface/4_giay_duoi_trai.png", "/interface/4_giay_duoi_phai.png"});
    AvMain::imgKhung = pictures({"/interface/khung.png", "/interface/khung_1.png"});
    AvMain::imgKhungMem = pic("/interface/1.png");
    // Only the frame count is given here, unlike the strips cut with a fixed width and height.
    AvMain::fraNauBanh = equalFrames("/interface/pvpnew1.png", 3);
    AvMain::fraTrongCay = equalFrames("/interface/typecay.png", 3);
    // The numbers are zero-padded in the file names, so the set is loaded in two runs: prefix
    // "tt0" gives tt00 to tt09, then "tt" gives tt10 to tt16. The joined list has 17 elements, and
    // index 12 holds tt12.png.
    AvMain::ImageArray tiles = family("/interface/tt0", 0, 9);
    for (auto& img : family("/interface/tt", 10, 16)) tiles.push_back(std::move(img));
    // The list is completed locally and then moved in, so the field goes from the old set to the
    // full new one in a single step.
    AvMain::imgDialogTrangTri = std::move(tiles);
}

// LoadAllImage does not call this, so these fields depend on a separate call before the match
// table is drawn.
void LoadImageStatic::LoadImgMatch() {
    AvMain::imgFightMatch = pic("/interface/fightmatch.png");
    AvMain::imgStarMatch = pic("/interface/starmatch.png");
    // Both language pictures are cut into 93 by 23 frames, so a replacement for either must keep
    // that frame size.
    AvMain::fraMatch = strip(MotherCanvas::language == 1 ? "/interface/match_e.png" : "/interface/match.png", 93, 23);
}

void LoadImageStatic::LoadImgPvP() {
    AvMain::imgPvpVs = pic("/interface/pvpvs.png");
    AvMain::imgPvpOk = pic("/interface/pvpok.png");
    AvMain::imgPvpObjdef = pic("/interface/pvpobjdef.png");
}

void LoadImageStatic::loadImageEffBoat() {
    if (MotherCanvas::lowGraphic) return;
    // The strips here have the same frame sizes as their sea counterparts below (24x24, 72x13,
    // 45x13), so the shared fields keep their geometry when the map kind changes.
    if (LoadMapScreen::isMapSky == 1) {
        Boat::imgEffSea = pic("/bg/boateff4.png");
        Boat::fraEffSea = strip("/bg/sea4fly.png", 24, 24);
        Boat::fraEffSea2 = strip("/bg/sea5fly.png", 72, 13);
        Boat::fraEffSea3 = strip("/bg/sea6fly.png", 45, 13);
        return;
    }
    // Assigns all seven sea fields, including the three the sky branch leaves alone, so coming
    // from a sky map leaves no sky picture behind.
    Boat::imgEffSea = pic("/bg/boateff.png");
    Boat::imgEffSea2 = pic("/bg/boateff2.png");
    Boat::imgEffSea3 = pic("/bg/boateff3.png");
    Boat::fraEffSea = strip("/bg/sea4.png", 24, 24);
    Boat::fraEffSea2 = strip("/bg/sea5.png", 72, 13);
    Boat::fraEffSea3 = strip("/bg/sea6.png", 45, 13);
    Boat::fraEffSea4 = strip("/bg/sea7.png", 24, 24);
}

// Plain forwarding: the tiles and their loading rules belong to AvMain, so changes go there.
void LoadImageStatic::loadImageBgB() { AvMain::loadImageBgB(); }

void LoadImageStatic::loadImageBgC() { AvMain::loadImageBgC(); }
