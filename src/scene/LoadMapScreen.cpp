/*
 * Runs the wait between two maps. Show clears what belonged to the map being left and starts the
 * clock. Then update holds until the map is read, the monster templates are ready and the image
 * queue is short or has waited long enough, lets the backdrop run out, and calls switchIntoMap.
 * That method places the player, builds the background, shows the game screen and confirms the map
 * to the server, in that order. LoadMap::idMap still names the map being left in Show, but the map
 * being entered in switchIntoMap.
 */
#include "scene/LoadMapScreen.h"

#include "effects/ImpactIds.h"
#include "scene/MapBackGround.h"

#include <algorithm>

#include "account/AccountRequests.h"
#include "account/CreateChar_Screen.h"
#include "account/LoginScreen.h"
#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/mSystem.h"
#include "effects/MainEffect.h"
#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "net/ReadMessenge.h"
#include "net/SaveImageRMS.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/MainHelp.h"
#include "ui/CanvasGame.h"
#include "scene/MapBackGround.h"
#include "scene/MapBackGround.h"
#include "scene/MapGotoSky.h"
#include "scene/MapOff_Rampart.h"
#include "skills/Effect_Skill.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/text/T.h"
#include "world/Hotkey.h"
#include "world/MainObject.h"
#include "world/MainPlayer.h"
#include "world/ObjMove.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

// Returns the clip of the first row that lists the map, so an id put in two rows would follow the
// upper one. Map 33 gives MUSIC_LANG_2; map 2 stands in no row and gets the fallback
// MUSIC_THIEN_NHIEN.
int LoadMapScreen::musicOfMap(int idMap) {
    static const std::vector<std::pair<int, std::vector<int>>> table = {
        {Sound_Key::MUSIC_LANG_2, {33, 41, 49, 66, 83, 113}},
        {Sound_Key::MUSIC_1, {69}},
        {Sound_Key::MUSIC_LANG, {1, 9, 17, 25, 79, 107}},
        {Sound_Key::MUSIC_GIO_NHE, {0,  3,  4,  5,  6,  8,  14, 16, 22, 24, 30, 34, 35, 36, 37,
                                    38, 40, 46, 48, 54, 70, 71, 72, 73, 74, 75, 76, 80, 81}},
        {Sound_Key::MUSIC_GIO_MANH, {7, 15, 23, 31, 39, 47, 63, 64, 68, 78, 84, 85, 86, 87, 88, 89, 90}},
    };
    for (const auto& [music, maps] : table)
        if (std::find(maps.begin(), maps.end(), idMap) != maps.end()) return music;
    return Sound_Key::MUSIC_THIEN_NHIEN;
}

// Takes the map from LoadMap::idMap, so it must run after the id has changed. Everything thrown by
// the sound calls is caught here, so a sound failure cannot cut short the steps that follow in
// switchIntoMap.
void LoadMapScreen::PlayMusicLang() {
    try {
        mSound::stopSoundAll();
        mSound::playMus(musicOfMap(LoadMap::idMap), mSound::volumeMusic, true);
    } catch (...) {
        mSystem::outloi("load bat am thanh");
    }
}

// The saved index only rises: each row is due only while the index is below the one it sets. A
// level 35 character entering map 25 with index 0 jumps to 3, sees text 2 of the list and never
// gets the hints of maps 9 and 17. From level 50, or once the index is 6, nothing is shown.
void LoadMapScreen::CheckHuongDanVaoLang() {
    const auto p = GameScreenState::player;
    int& index = GameScreen::indexHDVaoLang;
    if (!p || p->Lv >= 50 || index >= 6) return;
    struct Row {
        int map;
        bool due;
        int next;
    };
    const int lv = p->Lv;
    const Row rows[] = {
        {9, lv < 20 && index <= 0, 1},
        {17, lv < 30 && index <= 1, 2},
        {25, lv < 40 && index <= 2, 3},
        {33, index < 4, 4},
        {41, index < 5, 5},
        {49, index <= 5, 6},
    };
    for (const auto& r : rows) {
        if (r.map != LoadMap::idMap || !r.due) continue;
        index = r.next;
        if (static_cast<size_t>(index - 1) < T::mHuongdanVaoLang.size())
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::mHuongdanVaoLang[static_cast<size_t>(index - 1)]);
        // The new index is saved as one byte, even when the list had no text for it, so the same
        // hint is not tried again.
        auto data = newSbyteArray(1);
        (*data)[0] = static_cast<int8_t>(index);
        AccountRequests::Save_RMS_Server(1, 8, data);
        return;
    }
}

void LoadMapScreen::setMapSea() {
    if (GameScreen::typeViewPlayer != GameScreen::VIEW_NORMAL) return;
    const auto p = GameScreenState::player;
    if (!p) return;
    // A row holds the map entered, the map left, the action and two more values for setActionSea.
    // Both maps must match, so a direct arrival from elsewhere starts nothing; the first matching
    // row wins.
    for (const auto& row : LoadMap::mSea) {
        if (row[0] != LoadMap::idMap || row[1] != LoadMap::idLastMap) continue;
        p->setActionSea(static_cast<int8_t>(row[2]), row[3], row[4]);
        return;
    }
}

void LoadMapScreen::setxyPlus12() {
    CanvasDisplay::xPlus12 = 2;
    CanvasDisplay::yPlus12 = 2;
}

void LoadMapScreen::Show() {
    // Cleared before the reader starts on the new map. Clearing these flags any later could wipe
    // out the result that update is waiting for.
    isNextMap = false;
    isMapFault = false;
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->isShowMenu = false;
    isPaintBack = true;
    GameScreen::isShowNameSUPER_BOSS = true;
    GameScreen::isShowNameXpArena = false;
    GameScreen::isShowNameWW = false;
    GameScreen::checkRemoveImage(1);
    MainScreen::Show();
    // Low graphics paints no logo while loading; the login screen loads it again.
    if (MotherCanvas::lowGraphic) AvMain::imgLg = nullptr;
    time = MotherCanvas::timeNow;
    GameScreen::isPaintInfoFocus = false;
    // Pictures downloaded in play are stored now; only those arriving while loading are waited for.
    if (CanvasScreens::saveImage) CanvasScreens::saveImage->start();
    // Attackers of the effects dropped here get back what the effects took over.
    Effect_Skill::dropAll(GameScreen::vecEffect);
    // Emptied only after dropAll has gone through the list; the other way round no effect would be
    // left to give anything back.
    GameScreen::vecEffect.removeAllElements();
    GameScreen::VecNum.removeAllElements();
    GameScreen::vecObjMove.removeAllElements();
    GameScreen::objPvPNew = nullptr;
    GameScreen::isPvPNew = false;
    // The fight-room title, crew damage, island holder and primeval giants belong to the map left.
    Interface_Game::typeTitleRoomFight = 0;
    Interface_Game::vecClanDam.removeAllElements();
    CanvasScreens::mapBack = nullptr;
    GameScreen::ClanDao = nullptr;
    GameScreen::vecBigBossPrimeval.removeAllElements();
    // Leaving a village frees the pictures of the fights and passages reached from it.
    if (LoadMap::mapLang()) {
        Interface_Game::mImgPvPType.clear();
        MapOff_Rampart::mImgMapOffline.clear();
        AvMain::imgTimePvpSmall = nullptr;
        AvMain::imgTimePvp = nullptr;
    }
    // The score table keeps the style of the fight maps being left.
    if (const int left = LoadMap::idMap; left >= 988 && left <= 995) {
        // Maps 988 to 995 set 1, and 997, 999, 1000 and 1001 set 0. Other ids, 996 and 998 among
        // them, leave the style as it was.
        Interface_Game::indexPaintTable = 1;
    } else if (left == 997 || left == 999 || left == 1000 || left == 1001) {
        Interface_Game::indexPaintTable = 0;
    }
    // Lean scenery loads without the scene behind the logo.
    if (!CanvasDisplay::isLowGraOrWP_PvP() && GameMidlet::DEVICE != 0 && GameMidlet::DEVICE != GameMidlet::WP) {
        if (!CanvasScreens::mapLogin) CanvasScreens::mapLogin = std::make_shared<MapBackGround>();
        CanvasScreens::mapLogin->setBGLoading();
    }
    tick = 0;
    tickPaintMap = 0;
    isAskedAgain = false;
    isGivenUp = false;
    isSuperBoss = false;
    MapGotoSky::isBeginEffBoat = false;
    GameScreen::checkRemoveImage(2);
    checkDelInstance();
}

namespace {

// Shared by paint and update, so the clouds and the boat move only while they are drawn. Once
// isPaintBack is cleared the logo stands on plain black.
bool paintsBackdrop() {
    return LoadMapScreen::isPaintBack && CanvasScreens::mapLogin && !CanvasDisplay::isLowGraOrWP_PvP() &&
           GameMidlet::DEVICE != 0 && GameMidlet::DEVICE != GameMidlet::WP;
}

}  // namespace

void LoadMapScreen::paint(mGraphics& g) {
    g.setColor(0x000000);
    g.fillRect(0, 0, MotherCanvas::w, MotherCanvas::h);
    try {
        if (paintsBackdrop()) {
            CanvasScreens::mapLogin->paintBgLoading(g);
            CanvasScreens::mapLogin->paintObjLoading(g);
        }
        if (!MotherCanvas::lowGraphic) LoginScreen::paintLogo(g, MotherCanvas::hw);
        if (MotherCanvas::lowGraphic) {
            if (const auto& wait = MsgDialog::fraImgWaiting) {
                const int n = wait->nFrame > 0 ? wait->nFrame : 1;
                // The double modulo keeps the frame within 0 to n - 1 even for a negative tick:
                // with 4 frames, tick -1 gives -1, then 3. A frame count of zero was raised to 1
                // above, which avoids dividing by zero.
                wait->drawFrame((MotherCanvas::gameTick % n + n) % n, MotherCanvas::w - wait->frameWidth,
                                MotherCanvas::h - wait->frameHeight, mGraphics::TRANS_NONE,
                                mGraphics::HCENTER | mGraphics::VCENTER, g);
            }
        } else if (const auto& wheel = AvMain::fraBtBanhlai) {
            wheel->drawFrame(LoginScreen::frameBanhlai, MotherCanvas::w - 30, MotherCanvas::h - 30,
                             mGraphics::TRANS_NONE, mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
    } catch (const std::exception& e) {
        ClientDiagnostics::Log(std::string("loading screen: paint failed: ") + e.what());
    }
}

void LoadMapScreen::checkDelInstance() {
    CreateChar_Screen::instance = nullptr;
    // Party, lists, lobbies and workshops of the map left are rebuilt on their next use.
    if (GameCanvas::game) GameCanvas::game->dropMapScreens();
}

// False for the three excluded maps, so switchIntoMap negates it to leave the entry effect out.
bool LoadMapScreen::checkMapDontshow() {
    return LoadMap::idMap != 157 && LoadMap::idMap != 159 && LoadMap::idMap != 161;
}

void LoadMapScreen::goToMapSea() {
    std::shared_ptr<Skill_Info> ship;
    for (const auto& s : Player::vecListSkill) {
        if (s && s->typeSkill == Skill_Info::SKILL_SEA) {
            ship = s;
            break;
        }
    }
    for (auto& bar : Player::hotkeyPlayer) {
        // Without a ship skill every slot of every bar is emptied, items included.
        if (!ship) {
            for (auto& slot : bar) {
                if (!slot) continue;
                slot->skill = nullptr;
                slot->itemcur = nullptr;
            }
            continue;
        }
        // Slots in the order 2, 1, 0, 3, 4, ...: the first land attack becomes the ship skill,
        // the later ones are emptied; buffs and empty slots stay.
        std::vector<size_t> order;
        // The bounds test lets a bar have fewer than three slots. With attack, buff, attack,
        // empty, attack in slots 0 to 4, slot 2 gets the ship skill, slots 0 and 4 lose theirs,
        // and slots 1 and 3 stay.
        for (size_t i : {size_t{2}, size_t{1}, size_t{0}})
            if (i < bar.size()) order.push_back(i);
        for (size_t i = 3; i < bar.size(); ++i) order.push_back(i);
        bool placed = false;
        for (size_t i : order) {
            auto& slot = bar[i];
            if (!slot || slot->getTypeHotKey() != Hotkey::TYPE_SKILL || !slot->skill || slot->skill->isBuff) continue;
            if (!placed) {
                // Each bar gets its own MainSkill object, so two bars never share one.
                auto skill = std::make_shared<MainSkill>(ship->ID, ship->typeEffSkill);
                skill->indexHotKey = ship->indexHotKey;
                skill->idIcon = ship->idIcon;
                skill->isBuff = false;
                slot->setSkill(skill, ship->idIcon);
                placed = true;
            } else {
                slot->skill = nullptr;
            }
        }
    }
}

// Called by update after 30 seconds without a complete map. The first call restarts the clock and
// repeats the request, so giving up takes about 60 seconds in all. Restarting the clock also
// restarts the image wait.
void LoadMapScreen::waitRanOut() {
    if (!isAskedAgain) {
        ClientDiagnostics::Log("map change: map " + std::to_string(LoadMap::idMap) + " not ready after " +
                               std::to_string(WAIT_MAP_MS) + " ms, asking again");
        isAskedAgain = true;
        time = MotherCanvas::timeNow;
        WorldRequests::NextMap(LoadMap::idMap);
        return;
    }
    ClientDiagnostics::Log("map change: map " + std::to_string(LoadMap::idMap) + " still not ready, giving up");
    // Only stops further calls from update. The readiness test there still runs, so a map that
    // arrives after the message is entered all the same.
    isGivenUp = true;
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(MotherCanvas::language == 1
                                                         ? "The map could not be entered. Please try again later."
                                                         : "Không vào được bản đồ. Vui lòng thử lại sau.");
}

void LoadMapScreen::update() {
    LoginScreen::updateYPaintLogo(LoginScreen::hLogo);
    LoginScreen::updateBanhLai();
    ++tick;
    if (paintsBackdrop()) {
        CanvasScreens::mapLogin->updateCloudLogin();
        CanvasScreens::mapLogin->updateBoat();
    }
    const int64_t waited = MotherCanvas::timeNow - time;
    // Up to 20 queued pictures do not hold the change back; a longer queue does so for at most 16
    // seconds on the current clock.
    const bool imagesReady = SaveImageRMS::vecSaveImage.size() <= 20 || waited >= WAIT_IMAGES_MS;
    if (!(isNextMap && isLoadDataMon && imagesReady)) {
        if (!isGivenUp && waited >= WAIT_MAP_MS) waitRanOut();
        return;
    }
    GameScreen::checkRemoveImage(3);
    if (isPaintBack) {
        // Ready frames 1 to 10 keep the backdrop, frame 11 clears it, and the switch runs on the
        // next ready frame, after the screen has had a chance to be painted without it.
        if (++tickPaintMap >= 11) {
            isPaintBack = false;
            tickPaintMap = 0;
        }
        return;
    }
    switchIntoMap();
}

void LoadMapScreen::switchIntoMap() {
    try {
        // Walks backwards because a removal shifts the later entries down. Null entries are
        // removed along with the leavers.
        for (int i = GameScreenState::vecPlayers.size() - 1; i >= 0; --i) {
            const auto o = GameScreenState::vecPlayers.elementAt(i);
            if (o && !o->isRemove) continue;
            // A leaver lets go of its focus, which may hold it in turn (monsters fighting each other).
            if (o) o->objMainFocus = nullptr;
            GameScreenState::vecPlayers.removeElementAt(i);
        }
        if (mItemMap) LoadMap::load_ItemMap(mItemMap);
        // The map HP bar, the countdowns and the automatic attack belonged to the map left.
        Interface_Game::HPMap = Interface_Game::maxHPMap = -1;
        if (const auto& watch = Interface_Game::watchMap) {
            watch->setCountDown(0);
            watch->valueLeft = watch->valueright = 0;
        }
        if (const auto& revive = Interface_Game::watchRevice) revive->setCountDown(0);
        Player::setStart_EndAutoFire(false);
        const auto p = GameScreenState::player;
        if (p) {
            p->posTransRoad.clear();
            p->skillCurrent = nullptr;
            p->plashNow = nullptr;
            p->Action = MainObject::AC_STAND;
            p->resetAction();
            p->typeActionBoat = 0;
            // The target is set to the present position, or the character would walk towards a
            // point of the map it left.
            p->toX = p->x;
            p->toY = p->y;
            GameScreen::checkRemoveImage(4);
            if (auto pet = MainObject::getPet(p->ID)) pet->setXYPet(p->x, p->y);
            const int w = LoadMap::wTile;
            if (LoadMap::specMap == LoadMap::MAP_TRAIN && !MainObject::mPosMapTrain.empty()) {
                // The spots are in tiles while the character's position is in pixels, hence the
                // division by w for the latter only. The first pair given to updateFindRoad is the
                // goal and the second the start.
                const auto& spot = MainObject::mPosMapTrain[static_cast<size_t>(
                    CRes::random(static_cast<int>(MainObject::mPosMapTrain.size())))];
                if (spot.size() >= 2)
                    p->posTransRoad = LoadMap::updateFindRoad(spot[0], spot[1], p->x / w, p->y / w, 200, p.get());
            } else if (LoadMap::specMap == LoadMap::MAP_SEA) {
                goToMapSea();
            } else if (GameScreen::typeViewPlayer != GameScreen::VIEW_NORMAL || !LoadMap::isOnlineMap ||
                       !checkMapDontshow()) {
                // No entry effect.
            } else if (typeChangeMap == 2 && (p->x < 100 || p->x > LoadMap::maxWMap - 100)) {
                // Walk-in: the character is put on the map edge and walks back to the column it
                // was given. With 24-pixel tiles and x = 60, x0 is 48, x becomes 0 and the road
                // leads from column 0 to column 2.
                const int x0 = (p->x / w) * w;
                p->x = p->x < 100 ? 0 : LoadMap::maxWMap - w;
                p->toX = p->x;
                auto road = LoadMap::updateFindRoad(x0 / w, p->y / w, p->x / w, p->y / w, 20, p.get());
                // With no road, or one of more than 20 cells, the character is put at the start of
                // its column instead of being left on the edge.
                if (road.empty() || road.size() > 20) {
                    p->x = p->toX = x0;
                } else {
                    p->posTransRoad = std::move(road);
                    // The edge cell is where it stands: the walk starts with the next one.
                    if (const auto walker = std::dynamic_pointer_cast<MainPlayer>(p)) walker->countAutoMove = 1;
                }
            } else if (typeChangeMap == 1) {
                GameScreen::addEffectEnd_ObjTo(effectids::END_CHAR_TELEPORT_NEW, 0, p->x, p->y, p->ID, p->typeObject,
                                               p->Dir, p);
            }
        }
        Player::isSendMove = false;
        // Show released the previous background, so a new one is normally built here. The snow sky
        // has to follow setBackGround, being a change to the background just set.
        if (!CanvasScreens::mapBack) CanvasScreens::mapBack = std::make_shared<MapBackGround>();
        CanvasScreens::mapBack->setBackGround(IDBack, HBack);
        if (GameScreen::effMap && GameScreen::effMap->type == Effect_Map::SNOW) CanvasScreens::mapBack->setSkySnow();
        if (!LoadMap::isOnlineMap) {
            if (auto* passages = LoadMap::passages.get()) passages->handOver(LoadMap::specMap);
        }
        LoadMap::Area = area;
        if (auto game = CanvasScreens::gameScr) game->Show();
        Interface_Game::startShowNameMap();
        GameCanvas::hLoad = (MotherCanvas::h / 4) * 3;
        setMapSea();
        // A map whose data could not be read is not confirmed: the server would put the
        // character on a map the client does not have.
        if (!isMapFault) WorldRequests::changeMapOk(LoadMap::idMap, ReadMessenge::actionChangeMap);
        // The tutorial resumes once a first map is entered.
        if (!GameScreenState::vecHelp) {
            // The list must exist before setNextHelp, because checkRemoveIndexHelp does nothing
            // without one. It is created once, so later map changes do not resume the tutorial
            // here.
            GameScreenState::vecHelp = std::make_shared<mVector<std::shared_ptr<MainHelp>>>();
            if (GameScreenState::indexHelp >= 0) MainHelp::setNextHelp(false);
        }
        // setNextHelp holds index 14 back until it is called with 1, so on map 1 the step is
        // queued directly.
        if (LoadMap::idMap == 1 && GameScreenState::indexHelp == 14) GameScreen::addHelp(14, 0);
        PlayMusicLang();
        // The map's name on the area signs, in lines of at most 70 pixels.
        if (const auto font = mFont::tahoma_7_white)
            LoadMap::mStrNameMapNPC = font->splitFontArray(LoadMap::getNameMap(LoadMap::idMap), 70);
        WorldRequests::Update_Num_Player_Map();
        if (p && LoadMap::idMap == 130) p->Dir = 0;
        if (p && LoadMap::idMap == 129) p->Dir = 2;
        if (p && (LoadMap::idMap == 129 || LoadMap::idMap == 130)) p->type_left_right = p->Dir;
        if (Player::StepAutoRe == 3) Player::StepAutoRe = 0;
        // Here mapLang tests the map just entered, while the same call in Show tests the map left.
        if (LoadMap::mapLang()) {
            Player::xBeginAuto = 0;
            Player::yBeginAuto = 0;
        }
        CheckHuongDanVaoLang();
    } catch (const std::exception& e) {
        ClientDiagnostics::Log(std::string("map change: switch failed: ") + e.what());
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int8_t startIsMapSky = LoadMapScreen::isMapSky;

}  // namespace

// Covers static state only. The clock, the counters and the ask-again flags belong to the object
// and are restarted by Show.
void LoadMapScreen::resetStatics() {
    isMapSky = startIsMapSky;
    isLoadDataMon = false;
    isNextMap = false;
    isMapFault = false;
    isPaintBack = true;
    isSuperBoss = false;
    IDBack = 0;
    HBack = 0;
    typeChangeMap = 0;
}

CORVESSA_STATIC_RESET(LoadMapScreen);
