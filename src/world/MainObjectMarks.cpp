// Names above characters, the crew emblem, the level label and the focus panel.

#include "world/MainObject.h"

#include <string>

#include "account/ListChar_Screen.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/Effect_UpLv_Item.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMap.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "ui/CanvasDisplay.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

// Members are matched by name, not by ID.
bool inParty(const std::string& name) {
    for (const auto& m : Player::vecParty) {
        if (m && m->name == name) return true;
    }
    return false;
}

bool onCharacterList() { return ListChar_Screen::isCurrent(); }

}  // namespace

// On specMap 11 another character's name shows only when both it and the player have a crew and
// the crew IDs match. The player itself passes, as does everyone on other maps or while there is
// no player.
bool MainObject::checkMapChiemDao() const {
    if (LoadMap::specMap != 11) return true;
    const auto& me = GameScreenState::player;
    if (!me || me.get() == this) return true;
    return clan && me->clan && clan->ID == me->clan->ID;
}

// The early exits decide how much is shown. getIsOffAdmin stops everything, while the other exits
// still draw the row of icons through paintIconPk_ThanhTich, so a new exit must call it too.
void MainObject::paintName(mGraphics& g, int color, int isFocus) {
    if (GameScreen::getIsOffAdmin(0)) return;
    const bool own = GameScreenState::player.get() == this;
    const bool focused = GameScreenState::objFocus && GameScreenState::objFocus.get() == this;
    if (!GameScreen::isShowNameSUPER_BOSS && !own && !focused) {
        paintIconPk_ThanhTich(g);
        return;
    }
    std::string text = name;
    if (GameScreen::isShowIndex) text = name + " " + std::to_string(ID) + " f=" + std::to_string(frame);
    const bool arena = GameScreen::isShowNameXpArena && typeObject == CAT_PLAYER;
    // In the arena the points replace the whole text, including the ID and frame added just above.
    if (arena) text = std::to_string(xpArena);
    if (!GameScreen::isShowNameSetting) {
        paintIconPk_ThanhTich(g);
        return;
    }
    // The top of the character in screen coordinates, 5 pixels lower when it is dead. The marks
    // and texts below are placed from it.
    const int a = y - dy - hOne + (Action == AC_DIE ? 5 : 0);
    const bool crew = clan && (onCharacterList() || LoadMap::specMap != 4);
    const bool wantedMark = rankWanted >= 0 && rankWanted <= 99;
    const bool shown = checkMapChiemDao();
    // The half width is measured from the name even when text holds something longer or shorter.
    // It is 0 when the name is hidden, which draws the marks together at the centre.
    const int half = shown && mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth(name) / 2 : 0;
    // With one mark the name moves 10 pixels away from it: right for the crew emblem, left for the
    // wanted mark. With both marks, these move 10 pixels outwards instead and the name stays
    // centred.
    int d = 0;
    if (crew && wantedMark) {
        paintIconWanted(g, x + half + 10, a - 12);
        paintIconClan(g, x - half - 10, a - 13);
    } else if (wantedMark) {
        paintIconWanted(g, x + half, a - 12);
        d = -10;
    } else if (crew) {
        paintIconClan(g, x - half, a - 13);
        d = 10;
    }
    if (!shown) {
        paintIconPk_ThanhTich(g);
        return;
    }
    // The player keeps the colour passed in. For others the Satnhan colour is set last and so wins
    // over the party colour.
    if (!GameScreen::isShowNameXpArena && !own) {
        if (inParty(name)) color = 4;
        if (Player::isSatnhan(ID)) color = 6;
    } else if (arena) {
        color = colorXPArena;
    }
    const int tx = x + d, ty = a - 18;
    // The first matching style wins, so the plain black name of typePK 11 to 13 comes before the
    // focus border, and the border before the seven-colour text.
    if (GameScreen::isShowNameWW && typeObject == CAT_PLAYER && checkWW <= 0 && typePK >= 11 && typePK <= 13) {
        if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, text, tx, ty, mFont::CENTER);
    } else if (isFocus == 1) {
        AvMain::FontBorderColor(g, text, tx, ty, mFont::CENTER, color, 7);
    } else if (typeColor7 == 1) {
        AvMain::FontSevenColor(g, text, tx, ty, mFont::CENTER, -1);
    } else if (MotherCanvas::lowGraphic) {
        if (auto font = AvMain::setTextColorName(color)) font->drawString(g, text, tx, ty, mFont::CENTER);
    } else {
        AvMain::Font3dColor(g, text, tx, ty, mFont::CENTER, color);
    }
    paintIconPerfect(g, x + d, a - 4);
    if (timeLeft >= 1)
        AvMain::Font3dColor(g, Interface_Game::ConvertTimeToStr(timeLeft), x + d, a - 33, mFont::CENTER, 5);
    paintIconPk_ThanhTich(g);
}

void MainObject::paintIconClan(mGraphics& g, int xp, int yp) {
    if (!clan) return;
    auto icon = Potion::getIconClan(clan->idIcon);
    if (!icon || !icon->img || icon->w <= 0) return;
    const auto& border = AvMain::fraBorderClan2;
    if (clan->borderIconClan > 0 && border && border->maxNumFrame > 0) {
        // Each border owns m frames in a row. With m = 4 and borderIconClan 2 the frames run from
        // 4 to 7; at tick 13 it is (13 / 3) % 4 + 4 = 4.
        const int m = border->maxNumFrame;
        border->drawFrame((MotherCanvas::gameTick / 3) % m + m * (clan->borderIconClan - 1), xp, yp, 0, 3, g);
    }
    // The crew's leaders get a glow: the first rank in tier 4's colours, the second in tier 0's.
    if (clan->chucvu == 0 || clan->chucvu == 1) {
        // The glow is 2 pixels wider than the emblem, but 15 for emblems narrower than 16: width
        // 14 gives 15, width 20 gives 22.
        const int size = icon->w < 16 ? 15 : icon->w + 2;
        MainItem::eff_UpLv_Clan->paintUpgradeEffect(xp - 1, yp, clan->chucvu == 0 ? 10 : 2, size, g, 0, true);
    }
    // Square frames stacked; counted once per picture.
    if (icon->frame < 0) icon->set_Frame();
    const int frames = icon->frame;
    if (frames <= 1) {
        framepaint = 0;
        g.drawImage(icon->img, xp, yp + 1, 3);
        return;
    }
    // framepaint may be left over from an emblem with more frames, so it is brought back into
    // range before it is used as a row.
    if (framepaint >= frames) framepaint = 0;
    // The last frame is held for more than 15 ticks and the others for more than 3, which makes a
    // pause before the animation starts again.
    const int wait = framepaint == frames - 1 ? 15 : 3;
    if (MotherCanvas::ticksSince(lastTick) > wait) {
        framepaint = (framepaint + 1) % frames;
        lastTick = MotherCanvas::gameTick;
    }
    g.drawRegion(icon->img, 0, icon->w * framepaint, icon->w, icon->w, 0, static_cast<float>(xp),
                 static_cast<float>(yp + 1), 3);
}

void MainObject::paintLV(mGraphics& g, int color) {
    AvMain::Font3dColor(g, T::Lv + " " + std::to_string(Lv), x, y - dy - hOne - 28, mFont::CENTER, color);
}

// Draws from the top down: each title branch moves yp below its own text, and the bar or the area
// lines are then placed from the new yp. The shared values shift, barKind and numbers carry the
// branch's choice down to the bar.
void MainObject::paintInfoFocus(mGraphics& g, int xp, int yp) {
    const int W = MotherCanvas::w;
    const int s = CanvasDisplay::isTaiTho ? -5 : 0;
    const int wf = wNameFocus;
    const bool worldWar = typePK >= 11 && typePK <= 13;
    // For typePK 11 to 13 the panel is 45 high instead of 36, which leaves room for the kill and
    // death counts drawn at yp + 32.
    AvMain::paintnenFocus(g, s + W - wf - 4, yp - 1, wf, worldWar ? 45 : 36);
    if (worldWar) {
        const int mid = s + W - wf / 2;
        if (mFont::tahoma_7_green)
            mFont::tahoma_7_green->drawString(g, std::to_string(killWW), mid - 7, yp + 32, mFont::RIGHT);
        if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(g, "-", mid - 3, yp + 32, mFont::CENTER);
        if (mFont::tahoma_7_red)
            mFont::tahoma_7_red->drawString(g, std::to_string(deadWW), mid + 1, yp + 32, mFont::LEFT);
    }
    int shift = 0;
    int barKind = 102;
    // The bar's text: "value/maximum" left of the middle, or centred under an NPC's title and
    // on small screens.
    int numbers = 2;
    const int area = isNPC_Area();
    if (CanvasDisplay::isSmallScreen && typeObject != CAT_NPC) {
        AvMain::Font3dColor(g, name + " (" + std::to_string(Lv) + ")", xp + 48, yp, mFont::RIGHT, 0);
        yp += 13;
        numbers = 3;
    } else {
        const std::string title = area == 99 ? T::Area + " " + std::to_string(LoadMap::getAreaPaint()) : name;
        const int tx = s + W - wf / 2 - 3;
        if (typeObject == CAT_NPC) {
            AvMain::Font3dColor(g, title, tx, yp + 1, mFont::CENTER, 2);
            yp += CanvasDisplay::hText;
            shift = -14;
            numbers = 3;
        } else {
            int c = 0;
            if (typeObject == CAT_MONSTER && GameScreenState::player) {
                const int diff = Lv - GameScreenState::player->Lv;
                // The colour warns how far a monster is above the player: a level 23 monster
                // against a level 20 player has diff 3 and gets colour 3. Equal or lower levels
                // give 0, and a diff of 5 or more gives 6.
                c = diff <= 0 ? 0 : diff <= 2 ? 5 : diff <= 4 ? 3 : 6;
            }
            AvMain::Font3dColor(g, title, tx, yp + 1, mFont::CENTER, c);
            yp += CanvasDisplay::hText;
            if (Lv >= 100) {
                if (Interface_Game::imgIconMPHP2) {
                    g.drawRegion(Interface_Game::imgIconMPHP2, 0, 22, 10, 11, 0, static_cast<float>(xp - 14),
                                 static_cast<float>(yp + 5), 3);
                }
                AvMain::Font3dColor(g, std::to_string(LvThongThao), xp - 1, yp - 3, mFont::CENTER, 1);
                barKind = 106;
            } else {
                AvMain::Font3dColor(g, T::Lv + std::to_string(Lv), xp - 6, yp - 3, mFont::CENTER, 0);
            }
        }
    }
    // Area 99 fills the bar with the number of players on the map instead of Hp. Areas 0 and 2
    // have no bar and show the map's text lines.
    if (area == 99) {
        g.setColor(0xCBB79E);
        g.fillRect(xp + shift + 6, yp - 1, 46, 8);
        Interface_Game::PaintHPMP(g, 102, LoadMap::numPlayerMap, LoadMap::maxnumPlayerMap, xp + shift + 7, yp, 10, 6,
                                  44, numbers, false, HpEff, false, 0);
    } else if (area == 0 || area == 2) {
        const auto& lines = LoadMap::mStrNameMapNPC;
        // Several lines are packed closer: with hText 12 they are 9 pixels apart and the block
        // starts 3 pixels higher. A single line keeps its place.
        const int k = lines.size() > 1 ? 3 : 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            AvMain::Font3dSmall(g, lines[i], xp + 17, yp - k + static_cast<int>(i) * (CanvasDisplay::hText - k),
                                mFont::CENTER, 0);
        }
    } else {
        g.setColor(0xCBB79E);
        g.fillRect(xp + shift + 7, yp - 2, 46, 8);
        Interface_Game::PaintHPMP(g, MotherCanvas::lowGraphic ? 104 : barKind, Hp, maxHp, xp + shift + 8, yp - 1, 10, 6,
                                  44, numbers, false, HpEff, false, lvHeart);
    }
}

void MainObject::paintIconPk_ThanhTich(mGraphics& g) {
    int y2 = y - hOne - dy - 25 - (LoadMap::specMap == 11 ? 3 : 0);
    const bool pirateMark = typePirate >= 0 && typePirate <= 2;
    // Start of the centred icon row. Each 16-pixel icon takes off 8 and the 18-pixel one 9: a
    // single icon stands at u = 0, and a pirate mark with typePK 3 stands at -8 and 8. These tests
    // must match the ones that draw below.
    int u = 8;
    if (pirateMark) u -= 8;
    if (typePK >= 0 && typePK <= 10) u -= 8;
    if (typePK >= 11) u -= 9;
    if (timeSafe > 0) u -= 8;
    // With names off the crew emblem joins the row, a little lower.
    if (!GameScreen::isShowNameSetting && clan) {
        y2 += 10;
        paintIconClan(g, x + u - 10, y2);
        u += 6;
    }
    // Becomes 14 once the row holds an icon, so the ribbons move above it. The crew emblem alone
    // does not raise them.
    int b = 0;
    if (pirateMark) {
        if (AvMain::fraPirate) AvMain::fraPirate->drawFrame(typePirate, x + u, y2, 0, 3, g);
        u += 16;
        b = 14;
    }
    if (typePK >= 0 && typePK <= 10) {
        if (AvMain::fraPk)
            AvMain::fraPk->drawFrame(3 * typePK + (MotherCanvas::gameTick / 4) % 3, x + u, y2 + 1, 0, 3, g);
        u += 16;
        b = 14;
    } else if (typePK >= 11) {
        // The call that loads the picture does not draw it. u still advances, so the icons after
        // it do not jump once the picture is there.
        if (!AvMain::fraPk2) {
            AvMain::fraPk2 = LoadImageStatic::loadFraImage("/interface/iconpk2.png", 16, 16);
        } else {
            AvMain::fraPk2->drawFrame(3 * (typePK - 11) + (MotherCanvas::gameTick / 6) % 3, x + u, y2 - 1, 0, 3, g);
        }
        u += 18;
        b = 14;
    }
    if (timeSafe > 0) {
        if (!AvMain::imgSafe) {
            AvMain::imgSafe = mImage::createImage("/interface/safe.png");
        } else {
            g.drawImage(AvMain::imgSafe, x + u, y2, 3);
        }
        b = 14;
    }
    paintThanhTich(g, y2 - b - 2, x);
}

void MainObject::paintThanhTich(mGraphics& g, int yBegin, int xBegin) {
    const auto& ribbons = AvMain::mImgThanhTich;
    int lift = 0;
    // Value 0 cycles through the rows at 0, 15 and 30. The fixed ribbons follow: 1 is at 45, 2 at
    // 60 and 3 at 75.
    auto rowOf = [](int v) { return v == 0 ? (CanvasDisplay::gameTickChia4 % 3) * 15 : 15 * v + 30; };
    if (thanhtichPvP >= 0 && thanhtichPvP <= 3) {
        if (!ribbons.empty() && ribbons[0]) {
            g.drawRegion(ribbons[0], 0, rowOf(thanhtichPvP), 63, 15, 0, static_cast<float>(xBegin),
                         static_cast<float>(yBegin), 3);
        }
        // Set even when the first ribbon's picture is missing, so the level ribbon keeps its
        // height.
        lift = thanhtichPvP == 0 ? 14 : 12;
    }
    if (thanhtichLv >= 0 && thanhtichLv <= 3 && ribbons.size() > 1 && ribbons[1]) {
        g.drawRegion(ribbons[1], 0, rowOf(thanhtichLv), 52, 15, 0, static_cast<float>(xBegin),
                     static_cast<float>(yBegin - lift), 3);
    }
}

void MainObject::paintIconWanted(mGraphics& g, int xp, int yp) {
    if (!AvMain::fraIconWanted) return;
    // Ten steps of 6 ticks. Rank 0 plays frames 0 to 3 and then rests on 0; rank 1 plays 4 to 6
    // and rests on 4; the other ranks do not move.
    const int t = (MotherCanvas::gameTick / 6) % 10;
    int f = 9;
    // clang-format off
    if (rankWanted == 2) f = 7;
    else if (rankWanted == 1) f = t < 3 ? t + 4 : 4;
    else if (rankWanted == 0) f = t < 4 ? t : 0;
    else if (rankWanted >= 3 && rankWanted <= 9) f = 8;
    // clang-format on
    AvMain::fraIconWanted->drawFrame(f, xp, yp, 0, 3, g);
}

void MainObject::paintIconPerfect(mGraphics& g, int xp, int yp) {
    const auto& stars = AvMain::fraEffItem;
    if (!stars || stars->nFrame < 2) return;
    // Frames come in pairs of plain and shining. The nFrame test above keeps half at 1 or more, so
    // the remainder below never divides by zero.
    const int half = stars->nFrame / 2;
    for (int i = 0; i < levelPerfect; ++i) {
        // The shine passes from star to star every 4 ticks. The row is centred on xp: three stars
        // stand at -6, 0 and 6.
        const int shine = (MotherCanvas::gameTick % 40) / 4 == i ? 1 : 0;
        stars->drawFrame(2 * ((MotherCanvas::gameTick / 20) % half) + shine, xp + 6 * i - 3 * levelPerfect + 3, yp, 0,
                         3, g);
    }
}

void MainObject::paintIconQuest(mGraphics& g, int xp) {
    if (AvMain::fraQuest) AvMain::fraQuest->drawFrame(typeQuest, xp, y - hOne - 31, 0, 3, g);
}

void MainObject::paintIconNPC(mGraphics& g, int xp) {
    if (AvMain::fraIconNpc) AvMain::fraIconNpc->drawFrame(typeIconNPC, xp, y - hOne - 30, 0, 3, g);
}
