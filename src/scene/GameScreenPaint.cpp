// The paint of the game screen: the normal world in its layers, the special view of a few
// skills, and the world tint.
#include <algorithm>
#include <climits>
#include <exception>

#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/Point.h"
#include "effects/DataSkillEff.h"
#include "effects/MainEffect.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGround.h"
#include "scene/Passages.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MainDialog.h"
#include "ui/Menu.h"
#include "ui/PopupChat.h"
#include "world/BigBossPrimeval.h"
#include "world/Camera.h"
#include "world/MainItemMap.h"
#include "world/MainObject.h"
#include "world/Player.h"

std::shared_ptr<Effect_Map> GameScreen::effMap;
std::shared_ptr<Effect_Map> GameScreen::effSea;
int GameScreen::dx = 0;
int GameScreen::dy = 0;
// 0 paints the world or the passage map; any other value selects paintSpec. beginPaintSpec sets it
// to 1 and isPaintNormal puts it back.
int8_t GameScreen::typePaintGameScreen = 0;
mVector<std::shared_ptr<Point>> GameScreen::vecEffSkillSpec;
// Half the height of the bright band in the special view; createPoint and paintSpec both measure
// from it, so it should be set before the streaks are made.
int GameScreen::size = 0;
bool GameScreen::isOffAll = false;
bool GameScreen::isShowName = true;
bool GameScreen::isPaintInterface = true;
bool GameScreen::isShowChat = true;

namespace {

// The tower base picture of tower maps, loaded on first use.
std::shared_ptr<mImage> imgTowerBase;
// Kept apart from the picture, because a load that gave nothing must not be tried again on every
// frame.
bool towerBaseLoaded = false;
// A paint fault is logged once, not on every frame.
bool paintFaultLogged = false;

bool menuOpen() { return CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu; }

// A failing paint of one object never stops the others; it is logged once per kind of fault.
template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // One flag serves every caller of guarded, and resetPaintStatics clears it.
        if (!paintFaultLogged)
            ClientDiagnostics::Log(std::string("world paint: an object failed to paint: ") + e.what());
        paintFaultLogged = true;
    }
}

}  // namespace

// The world paint's own file-level state; GameScreen::resetStatics resets the class's.
void GameScreen::resetPaintStatics() {
    imgTowerBase = {};
    towerBaseLoaded = false;
    paintFaultLogged = false;
}

void GameScreen::paint(mGraphics& g) {
    dx = dy = 0;
    int& v = LoadMap::timeVibrateScreen;
    // Up to 100 the screen shakes on both axes until the count runs out. From 101 up it shakes
    // vertically only and stops on reaching 101: a start of 103 shakes for three frames (103, 102,
    // 101), then the count is set to 0 and drops to -1.
    if (v > 0) {
        dy = CRes::random_Am_0(3);
        if (v < 101) dx = CRes::random_Am(0, 2);
        if (v == 101) v = 0;
        --v;
    }
    g.translate(dx, dy);
    // From here on drawing uses map coordinates, until a resetTrans returns to screen coordinates.
    if (const auto cam = MainScreen::cameraMain) g.translate(-cam->xCam, -cam->yCam);
    if (typePaintGameScreen != 0) {
        paintSpec(g);
    } else if (LoadMap::isOnlineMap) {
        paintNormal(g);
    } else if (Passages::isPassageMap()) {
        Passages::paint(g);
    }
    if (interfaceGame) interfaceGame->paintShowtime(g);
}

void GameScreen::paintTree(mGraphics& g, int layer) {
    // A layer the map does not have paints nothing, so callers may ask for fixed layer numbers
    // before a map is loaded.
    if (layer < 0 || layer >= static_cast<int>(LoadMap::mItemMap.size())) return;
    const auto& items = LoadMap::mItemMap[static_cast<size_t>(layer)];
    for (int i = 0; i < items.size(); ++i) {
        const auto it = items.elementAt(i);
        if (it && it->isInScreen()) guarded([&] { it->paint(g); });
    }
}

namespace {

// One layer of a list of effects; removed and stopped entries are skipped.
void paintLevel(mGraphics& g, const mVector<std::shared_ptr<MainEffect>>& list, int level) {
    for (int i = 0; i < list.size(); ++i) {
        const auto e = list.elementAt(i);
        if (e && e->levelPaint == level && !e->isRemove && !e->isStop) guarded([&] { e->paint(g); });
    }
}

// The lower or upper half of every sprite effect placed on the map.
void paintDataEffects(mGraphics& g, bool bottom) {
    const auto& list = GameScreen::vecHighDataEff;
    for (int i = 0; i < list.size(); ++i) {
        const auto e = list.elementAt(i);
        if (!e) continue;
        guarded([&] {
            if (bottom) {
                e->paintBottomEff(g);
            } else {
                e->paintTopEff(g);
            }
        });
    }
}

}  // namespace

// paintNormal asks for level -1 under the objects, 0 above them and 1 after the top map layers.
void GameScreen::paintEffects(mGraphics& g, int level) { paintLevel(g, vecEffect, level); }

namespace {

// Floating numbers of one layer; those of layer -1 never show.
void paintNumbers(mGraphics& g, int level) {
    if (level >= 0) paintLevel(g, GameScreen::VecNum, level);
}

}  // namespace

void GameScreen::sortPlayersByDepth() {
    // Stable: the list is almost sorted every frame, and objects at the same depth must keep
    // one painting order from frame to frame.
    auto& v = vecPlayers.a;
    std::stable_sort(v.begin(), v.end(),
                     [](const std::shared_ptr<MainObject>& a, const std::shared_ptr<MainObject>& b) {
                         // Empty places get the largest key and gather at the end of the list,
                         // where they cannot break the order of the real objects.
                         const int ka = a ? a->ySort : INT_MAX;
                         const int kb = b ? b->ySort : INT_MAX;
                         return ka < kb;
                     });
}

// True for an object that low graphics reduces to its shadow: 120 or more away from the own player
// and not the current target. Without an own player there is no distance to measure, so nothing is
// reduced.
bool GameScreen::checkPaintLow(const std::shared_ptr<MainObject>& obj) {
    if (!obj || !MotherCanvas::lowGraphic || obj == objFocus || !player) return false;
    return MainObject::getDistance(obj->x, obj->y, player->x, player->y) >= 120;
}

bool GameScreen::checkPaintOB(const std::shared_ptr<MainObject>& obj) {
    // An object for which isTru holds is painted even off screen.
    return obj && (MainObject::isInScreen(*obj) || obj->isTru());
}

// A far object is still painted in full for its first 20 calls and reduced to a shadow from the
// 21st. Coming within 120 of the own player sets the count back to 0, so the object gets another
// 20 calls when it moves away. The test changes the count, so call it once per object and frame.
bool GameScreen::disLowPaintOnlyShadow(const std::shared_ptr<MainObject>& obj) {
    if (!CanvasDisplay::isSuperLowGraphic) return false;
    if (!obj) return true;
    if (player && MainObject::getDistance(obj->x, obj->y, player->x, player->y) < 120) {
        obj->demDonotPaint = 0;
        return false;
    }
    if (obj->demDonotPaint < 20) {
        ++obj->demDonotPaint;
        return false;
    }
    return true;
}

// Merges the objects with the map items of layer 3, back to front. It compares just the two heads,
// so both lists must already be in depth order; paintNormal sorts the objects right before.
void GameScreen::paintObjectsByDepth(mGraphics& g) {
    const auto& items = LoadMap::mItemMap[3];
    // These are fields of the screen and keep their values between frames, so the merge has to
    // start them again at 0.
    nump = numo = 0;
    // Each step takes the nearer of the two heads; once one list is done the rest of the
    // other follows, so no depth value can stall the merge.
    while (nump < vecPlayers.size() || numo < items.size()) {
        const bool objectsLeft = nump < vecPlayers.size();
        const bool itemsLeft = numo < items.size();
        const auto ob = objectsLeft ? vecPlayers.elementAt(nump) : nullptr;
        const auto tr = itemsLeft ? items.elementAt(numo) : nullptr;
        // Holds when one list is done or the item place is empty; with both heads present the keys
        // below decide.
        bool objectFirst = objectsLeft;
        if (objectsLeft && itemsLeft && tr) {
            // An empty object place gets the smallest key and is passed over at once, without
            // holding up the items.
            const int objKey = ob ? ob->y + ob->ysai : INT_MIN;
            // The depth of an item is its y for TypeItem 1 and one tile lower for the others. With
            // wTile 24 and an item at y 90, an object at 100 is painted before an ordinary item
            // (100 < 114) but after one of TypeItem 1. On equal keys the item goes first and the
            // object covers it.
            const int itemKey = tr->TypeItem == 1 ? tr->y : tr->y + LoadMap::wTile;
            objectFirst = objKey < itemKey;
        }
        if (!objectFirst) {
            ++numo;
            if (tr && tr->isInScreen()) guarded([&] { tr->paint(g); });
            continue;
        }
        ++nump;
        // An empty item place is passed over with the object.
        if (itemsLeft && !tr) ++numo;
        if (!ob) continue;
        guarded([&] {
            if (checkPaintLow(ob)) {
                ob->paintOnlyShadown(g);
            } else if (checkPaintOB(ob)) {
                // Runs after the on-screen test, so the frames an object spends out of view do not
                // use up its 20 full paints. Next, a player other than the own one is painted in
                // full only while isShowNhanVat is set.
                if (disLowPaintOnlyShadow(ob)) {
                    ob->paintOnlyShadown(g);
                } else if ((player && ob->ID == player->ID) || ob->typeObject != MainObject::CAT_PLAYER ||
                           isShowNhanVat) {
                    ob->paint(g);
                } else {
                    ob->paintHideAvatar(g);
                }
            }
        });
    }
}

// Paints from back to front, so the order of the calls decides what covers what. The world part
// uses map coordinates; the HUD part after it first resets the translation. Another screen being
// current ends the paint between the two.
void GameScreen::paintNormal(mGraphics& g) {
    const auto back = CanvasScreens::mapBack;
    if (back) back->paint(g);
    const int xCam = MainScreen::cameraMain ? MainScreen::cameraMain->xCam : 0;
    // The giants' bodies go behind the map tiles; their info is painted in a separate pass at the
    // very end.
    for (int i = 0; i < vecBigBossPrimeval.size(); ++i)
        if (const auto boss = vecBigBossPrimeval.elementAt(i)) guarded([&] { boss->paint(g, xCam); });
    paintTree(g, 0);
    paintTree(g, 1);
    LoadMap::paint(g);
    // The tint lies over the ground and under the objects painted later, which keep their own
    // colours. The full version covers the whole map at 24 pixels a tile: 50 tiles make 1200
    // pixels.
    if (isFullScreen) {
        g.drawRecAlpa(0, 0, LoadMap::mapW * 24, LoadMap::mapH * 24, colorRec);
    } else if (wRec >= 1) {
        g.fillRecAlpla(xRec, yRec, wRec, hRec, colorRec);
    }
    if (back) back->paintLast(g);
    if (effSea) effSea->paintSea(g);
    if (const auto marks = AvMain::fraImgEffOnMap0) {
        for (int i = 0; i < vecEffOnMap.size(); ++i) {
            const auto p = vecEffOnMap.elementAt(i);
            // Each subtype has three frames in a row on the sheet: subtype 2 with frame 1 is frame
            // 2 * 3 + 1 = 7.
            if (p && p->fSmall == 0) marks->drawFrame(p->frame + 3 * p->subType, p->x, p->y, p->dis, 3, g);
        }
    }
    Interface_Game::paintMoveTo(g);
    if (LoadMap::specMap == LoadMap::MAP_TOWER && !MotherCanvas::lowGraphic) {
        if (!towerBaseLoaded) {
            imgTowerBase = mImage::createImage("/interface/tower11.png");
            towerBaseLoaded = true;
        }
        if (imgTowerBase && imgTowerBase->image) {
            const int w = mImage::getImageWidth(imgTowerBase->image);
            const int h = mImage::getImageHeight(imgTowerBase->image);
            for (int i = 0; i < vecPlayers.size(); ++i) {
                const auto o = vecPlayers.elementAt(i);
                if (!o || !o->isTru() || o->Action == MainObject::AC_DIE) continue;
                // The picture is one half of the base; the second call mirrors it. With the anchor
                // at 100 and a width of 40 the halves are placed at 80 and 120.
                g.drawRegion(imgTowerBase, 0, 0, w, h, 0, static_cast<float>(o->xAnchor - w / 2),
                             static_cast<float>(o->yAnchor), 3);
                g.drawRegion(imgTowerBase, 0, 0, w, h, mGraphics::TRANS_MIRROR, static_cast<float>(o->xAnchor + w / 2),
                             static_cast<float>(o->yAnchor), 3);
            }
        }
    }
    paintTree(g, 2);
    if (isShowSkillPlayer) {
        paintEffects(g, -1);
        paintDataEffects(g, true);
    }
    // Must stay directly before the depth merge, which relies on this order. It reorders
    // vecPlayers itself, so an index into that list does not survive a frame.
    sortPlayersByDepth();
    paintObjectsByDepth(g);
    if (effMap) effMap->paintLast(g);
    // Runs from 0 to 5 and starts over, which makes the arrows and names swing: a vx of 2 moves
    // them 0, 2, 4, 6, 8, 10 pixels and then back to 0.
    const int t = MotherCanvas::gameTick % 6;
    for (int i = 0; i < LoadMap::vecPointChange.size(); ++i) {
        const auto p = LoadMap::vecPointChange.elementAt(i);
        if (!p) continue;
        // The direction indexes the table of transforms, so a value outside it drops the arrow
        // while the name is still drawn.
        if (AvMain::imgSelect && p->dis >= 0 && p->dis < static_cast<int>(LoadMap::mTranPointChangeMap.size()))
            g.drawRegion(AvMain::imgSelect, 0, 0, 12, 16, LoadMap::mTranPointChangeMap[static_cast<size_t>(p->dis)],
                         static_cast<float>(p->x + p->vx * t), static_cast<float>(p->y + p->vy * t), 3);
        AvMain::Font3dWhite(g, p->name, p->x2 + p->vx * t, p->y2 + p->vy * t, p->f);
    }
    if (isShowSkillPlayer) {
        paintEffects(g, 0);
        paintDataEffects(g, false);
        paintNumbers(g, 0);
        paintNumbers(g, 1);
    }
    if (const auto dialog = CanvasScreens::showDialog) dialog->paint(g);
    // Layers 4 and 5 come after the objects and so cover them.
    paintTree(g, 4);
    paintTree(g, 5);
    if (isShowSkillPlayer) paintEffects(g, 1);
    if (!getIsOffAdmin(ADMIN_OFF_INTERFACE) && objFocus && typeViewPlayer == VIEW_NORMAL) {
        // A player gets both name and health, an NPC just the name, a monster just the health; the
        // dead show no health.
        const int kind = objFocus->typeObject;
        if (kind == MainObject::CAT_PLAYER || kind == MainObject::CAT_NPC)
            objFocus->paintName(g, objFocus->colorName, 1);
        if ((kind == MainObject::CAT_PLAYER || kind == MainObject::CAT_MONSTER) &&
            objFocus->Action != MainObject::AC_DIE)
            objFocus->paintHPFocus(g);
    }
    if (!getIsOffAdmin(ADMIN_OFF_CHAT)) {
        // A pass of its own after the objects, because a bubble painted with its speaker could be
        // covered by the next object.
        for (int i = 0; i < vecPlayers.size(); ++i) {
            const auto o = vecPlayers.elementAt(i);
            if (!o) continue;
            // The ghost look of the own player draws nothing.
            if (o == player && Player::isGhost) continue;
            if (o->chat) guarded([&] { o->chat->paint(g); });
        }
    }
    Interface_Game::paintShowHelp(g, 1);
    // When another screen is current and has the world painted as its background, the HUD is left
    // out.
    if (CanvasScreens::currentScreen.get() != this) return;
    const bool isGameScr = CanvasScreens::gameScr.get() == this;
    if (typeViewPlayer != VIEW_NORMAL) {
        if (isGameScr && !menuOpen() && !CanvasScreens::currentDialog) {
            CanvasDisplay::resetTrans(g);
            if (interfaceGame) interfaceGame->paintViewGame(g);
            if (CanvasDisplay::isTouch) paintCmd(g);
        }
    } else {
        const bool hudOff = getIsOffAdmin(ADMIN_OFF_INTERFACE);
        // Placed before the reset because this icon is drawn under the camera's translation,
        // unlike the HUD that follows.
        if (LoadMap::specMap != LoadMap::MAP_TRAIN && !hudOff && interfaceGame) interfaceGame->paintIconFocus(g);
        CanvasDisplay::resetTrans(g);
        if (isGameScr && LoadMap::specMap != LoadMap::MAP_TRAIN && !hudOff && !menuOpen() &&
            !CanvasScreens::currentDialog && !CanvasScreens::subDialog) {
            Interface_Game::paintNumMess(g, 0, 0);
            if (interfaceGame) {
                interfaceGame->paintInGame(g);
                interfaceGame->paintVecEffKickAn(g);
            }
        }
        // The train map shows its progress bar and time in place of the player and target info,
        // even with the interface switched off.
        if (LoadMap::specMap == LoadMap::MAP_TRAIN) {
            const int hw = MotherCanvas::hw, h8 = MotherCanvas::h / 8;
            Interface_Game::PaintLoadData(g, LoadMap::currentXp, LoadMap::maxXp, hw - 47, h8, 100, 12, 15);
            if (mFont::tahoma_7b_black)
                mFont::tahoma_7b_black->drawString(g, Player::strTimeChange, hw, h8 - 10, mFont::CENTER);
        } else if (!hudOff) {
            if (isPvPNew) {
                if (interfaceGame) interfaceGame->paintPvPNew(g, player, objPvPNew);
            } else {
                Interface_Game::paintInfoFocus(g);
                Interface_Game::paintInfoPlayer(g, 3, h12plus + 3, CanvasDisplay::isSmallScreen ? 0 : 1,
                                                mFont::tahoma_7_black);
            }
        }
    }
    // Needed again: a spectator view with a menu or dialog open gets here with the camera's
    // translation still in place.
    CanvasDisplay::resetTrans(g);
    if (!getIsOffAdmin(ADMIN_OFF_INTERFACE) && interfaceGame) interfaceGame->paintShowNameMap(g);
    if (!CanvasScreens::currentDialog && !CanvasScreens::subDialog && !menuOpen()) {
        if (CanvasDisplay::isTouch) {
            paintCmd(g);
        } else {
            paintOnlyCaption(g);
        }
    }
    Interface_Game::paintShowNear(g);
    if (!Interface_Game::eventcur)
        Interface_Game::paintEffShowMoney(g, MotherCanvas::hw - Interface_Game::wMoneyEff / 2, h12plus, false,
                                          Interface_Game::typeShowMoney);
    if (!getIsOffAdmin(ADMIN_OFF_INTERFACE))
        for (int i = 0; i < vecBigBossPrimeval.size(); ++i)
            if (const auto boss = vecBigBossPrimeval.elementAt(i)) guarded([&] { boss->paintINFO(g); });
}

// ---- special view ----

Point& GameScreen::createPoint(Point& p) {
    // Sets everything of a streak except its position. The caller must have set y already, since
    // the draw chance below depends on it.
    const int h = MotherCanvas::h;
    p.vx = -CRes::random(25, 35);
    p.w = CRes::random(16, 30);
    // The whole-number division leaves a thickness of 1 to 3 pixels.
    p.h = CRes::random(2, 7) / 2;
    p.color = CRes::random(4) == 0 ? 0xF0F56B : 0xF3B1C1;
    const int c = (h / 4) * 3;
    // paintSpec draws streaks with a value of at most 1. The smaller range inside the band makes
    // such a value likelier, so the streaks are denser there than outside.
    p.dis = (p.y < c - size - 12 || p.y > c + size + 12) ? CRes::random(10) : CRes::random(4);
    return p;
}

void GameScreen::beginPaintSpec() {
    typePaintGameScreen = 1;
    vecEffSkillSpec.removeAllElements();
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    if (h < 10) return;
    // One streak for every 10 pixels of screen height: 24 of them at a height of 240.
    for (int i = 0; i < h / 10; ++i) {
        // The bound is kept at 1 or more so that random never gets an empty range.
        auto p = std::make_shared<Point>(CRes::random(std::max(1, w)), CRes::random(std::max(1, h)));
        createPoint(*p);
        vecEffSkillSpec.addElement(p);
    }
}

void GameScreen::isPaintNormal() {
    typePaintGameScreen = 0;
    vecEffSkillSpec.removeAllElements();
    // Clears the marks that let objects show in the special view; otherwise those of one skill
    // would still appear in the next.
    for (int i = 0; i < vecPlayers.size(); ++i)
        if (const auto o = vecPlayers.elementAt(i)) o->isPaintSpec = false;
}

void GameScreen::paintSpec(mGraphics& g) {
    const auto cam = MainScreen::cameraMain;
    const int xCam = cam ? cam->xCam : 0, yCam = cam ? cam->yCam : 0;
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    const int c = (h / 4) * 3;
    const auto band = [&](int rgb, int y, int height) {
        // The camera's position is added back because paint has already subtracted it, which keeps
        // the bands fixed on the screen while the camera moves.
        g.setColor(rgb);
        g.fillRect(xCam, yCam + y, w, height);
    };
    // The bands overlap, so the later ones must be painted over the earlier. With h 240 and size
    // 20 the centre is 180: the bright band covers 160 to 200, its inner part 170 to 190, and the
    // edges reach out to 148 and 212.
    band(0x320510, 0, h);
    band(0xF5597E, c - size, 2 * size);
    band(0xF57795, c - size / 2, size);
    band(0xCA123D, c - size - 8, 8);
    band(0xCA123D, c + size, 8);
    band(0xB01036, c - size - 12, 4);
    band(0xB01036, c + size + 8, 4);
    // Thin lines every 12 pixels across the band and its edges; in the same example at 148, 160,
    // 172, 184, 196 and 208.
    for (int y = c - size - 12; y < c + size + 12; y += 12) band(0xF393AA, y, 1);
    for (int i = 0; i < vecEffSkillSpec.size(); ++i) {
        const auto p = vecEffSkillSpec.elementAt(i);
        if (!p || p->dis > 1) continue;
        g.setColor(p->color);
        g.fillRect(xCam + p->x - p->w / 2, yCam + p->y - p->h / 2, p->w, p->h);
    }
    // Picks the effects whose main object is the own player. Level -1 goes under the figures and
    // every other level over them.
    const auto ownEffects = [&](bool under) {
        for (int i = 0; i < vecEffect.size(); ++i) {
            const auto e = vecEffect.elementAt(i);
            if (!e || e->isRemove || e->isStop || !player || e->objMainEff != player) continue;
            if ((e->levelPaint == -1) == under) guarded([&] { e->paint(g); });
        }
    };
    ownEffects(true);
    sortPlayersByDepth();
    for (int i = 0; i < vecPlayers.size(); ++i) {
        const auto o = vecPlayers.elementAt(i);
        if (!o || o->isRemove || o->isStop) continue;
        // Besides the own player, just the objects marked with isPaintSpec take part in this view.
        if (o == player || o->isPaintSpec) guarded([&] { o->paint(g); });
    }
    ownEffects(false);
}

// With no width and no full-screen flag, neither tint branch of paintNormal draws.
void GameScreen::resetRecAlpha() {
    xRec = yRec = wRec = hRec = colorRec = 0;
    isFullScreen = false;
}
