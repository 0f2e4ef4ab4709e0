// The HUD's paint: pad, hotkey and buff rings, tab slide, HUD buttons, combo row, effects
// strip, crew-damage table, own-player and target panels, duel header, spectator lists and
// the money strip. Animations here advance once per repaint.
#include <algorithm>
#include <string>

#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Potion.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMap.h"
#include "skills/DelaySkill.h"
#include "social/MainClan.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/NumberMess.h"
#include "ui/iCommand.h"
#include "world/Hotkey.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

// Bounds-checked fetch: an index past the end gives null, so a set that is still empty and a
// picture that failed to load look the same and callers need a single null test.
std::shared_ptr<mImage> at(const std::vector<std::shared_ptr<mImage>>& set, size_t i) {
    return i < set.size() ? set[i] : nullptr;
}

// Cell (0, pressed x 50) of a 50 x 50 two-state frame, centred.
void frameCell(mGraphics& g, const std::shared_ptr<mImage>& img, bool pressed, int x, int y) {
    if (img)
        g.drawRegion(img, 0, pressed ? 50 : 0, 50, 50, mGraphics::TRANS_NONE, static_cast<float>(x),
                     static_cast<float>(y), 3);
}

bool playerAlive() { return GameScreenState::player && GameScreenState::player->Action != MainObject::AC_DIE; }

// Characters, not bytes: crew names are mostly multi-byte, and a cut must not split one.
size_t charCount(const std::string& s) {
    size_t n = 0;
    // In UTF-8 every byte after the first of a character has the top bits 10, so only lead bytes
    // add to the count. The bytes C3 A9 form one character and count as 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string firstChars(const std::string& s, size_t chars) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // The counter moves only on lead bytes, because the second test is skipped for the others.
        // The cut falls where the character after the last wanted one begins: "aéb" with chars = 2
        // stops at byte 3 and returns "aé". A shorter string comes back whole.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == chars) return s.substr(0, i);
    }
    return s;
}

// Power-fruit skills bring their own round icon: no button frame over them.
bool framed(const std::shared_ptr<Hotkey>& hot) { return !hot || !hot->skill || hot->skill->lvFruit == 0; }

}  // namespace

// Null stands both for an empty slot and for a tab or slot out of range, so callers must test the
// result. A negative tab turns into a huge unsigned value and fails the size test as well.
std::shared_ptr<Hotkey> Interface_Game::hotkeyAt(int i) {
    const auto tab = static_cast<size_t>(Player::currentTab);
    if (tab >= Player::hotkeyPlayer.size() || i < 0) return nullptr;
    const auto& bar = Player::hotkeyPlayer[tab];
    return static_cast<size_t>(i) < bar.size() ? bar[static_cast<size_t>(i)] : nullptr;
}

void Interface_Game::paintInGame(mGraphics& g) {
    const bool touch = CanvasDisplay::isTouch;
    // The crew table replaces the whole touch HUD while it is near or on the screen, and the early
    // return also holds the tab slide and combo counters still. Its rows start at w + xShow - 70,
    // so at 74 they are still 4 pixels past the right edge.
    if (touch && xShow <= 74 && vecClanDam.size() > 0) {
        paintInfoClanDam(g);
        return;
    }
    if (playerAlive()) {
        // The ring stays up in every map (see the village rule): the timer is held above 0.
        timePaintIconSkill = std::max(timePaintIconSkill, 90);
        if (touch && typeTouch == KEYPAD) {
            if (auto pad = at(imgMove, 0)) g.drawImage(pad, xPointMove, yPointMove, 3);
            for (int i = 0; i < 4; ++i) {
                if (timePointer > 0 && keyPoint == mKeyMove[i]) paintMoveTouch(g, i);
            }
        }
        if (GameScreen::tickPvP <= 0) {
            for (int i = 0; i < 6; ++i) {
                // The slide vector is in hundredths of a pixel per step, and multiplying before
                // dividing keeps the fraction: a vector of 250 at step 3 gives 7 pixels. At step 0
                // the slot rests at its own place.
                const int x = mPosKillCur[i][0] + timeChangeTab * mVChangTab[i][0] / 100;
                const int y = mPosKillCur[i][1] + timeChangeTab * mVChangTab[i][1] / 100;
                // The key labels are drawn at the resting positions, so they are left out while
                // the slots slide.
                if (!touch && timeChangeTab == 0 && mFont::tahoma_7b_black) {
                    mFont::tahoma_7b_black->drawString(g, std::to_string(mValueHotKey[i]),
                                                       mPosKillCur[i][0] - wSkill / 2 + 9, mPosKillCur[i][1],
                                                       mFont::LEFT);
                }
                const auto hot = hotkeyAt(i);
                // Slot 2 doubles as the interaction button: when this is true, paintHotKey draws
                // the bobbing mark and leaves the slot's own hotkey out.
                const bool interact = i == 2 && isPaintIconGiaotiep();
                // A ghost sees empty slots: the jump skips the hotkey, its cooldown and the touch
                // frame.
                if (Player::isGhost) {
                    if (AvMain::imgHotKey) g.drawImage(AvMain::imgHotKey, x, y, 3);
                    continue;
                }
                paintHotKey(g, hot, x, y, 20, interact);
                if (touch) {
                    const bool pressed = timePointer > 0 && keyPoint == mValueHotKey[i];
                    // The interaction mark gets its frame even if the hotkey hidden under it is a
                    // power-fruit skill, since that skill's round icon is not drawn then.
                    if (interact || framed(hot)) {
                        frameCell(g, at(imgFire, i == 2 && typeTouch == KEYPAD ? 1 : 0), pressed, x, y);
                    }
                } else if (AvMain::imgHotKey) {
                    g.drawImage(AvMain::imgHotKey, x, y, 3);
                }
            }
        }
        for (int i = 0; i < 6; ++i) {
            // This test must come before the direct index below, as it also proves that entry i
            // exists and is not null.
            if (!isBuffButtonShown(i)) continue;
            paintHotKey(g, Player::hotkeyBuffPlayer[static_cast<size_t>(i)], mPosKillBuff[i][0], mPosKillBuff[i][1], 20,
                        false);
            // keyPoint tells the buttons apart by range: buff buttons answer to 200 + i and the
            // side buttons further down to 100 + i. A new button needs a code outside those
            // already used.
            frameCell(g, at(imgFire, 2), timePointer > 0 && keyPoint == 200 + i, mPosKillBuff[i][0],
                      mPosKillBuff[i][1]);
        }
        if (!Player::mComboSkill.empty() && !Player::isGhost && !LoadMap::mapLang()) paintComboSkill(g);
        // Taking one off after the lift above leaves 89 at the least, and the next repaint with a
        // living player raises it to 90 again.
        if (timePaintIconSkill > 0) --timePaintIconSkill;
    }
    if (touch) {
        for (int i = 1; i < 6; ++i) {
            // Button 5 needs a player with a crew and button 2 a living player; the others depend
            // only on their picture being loaded. Entry 0 of imgOther is not drawn by this loop.
            if (i == 5 && !(GameScreenState::player && GameScreenState::player->clan)) continue;
            if (i == 2 && !playerAlive()) continue;
            const auto img = at(imgOther, static_cast<size_t>(i));
            if (!img) continue;
            const int w = mSizeImgOther[i][0], h = mSizeImgOther[i][1];
            const bool pressed = timePointer > 0 && keyPoint == 100 + i;
            // The crew button bounces with its counter, and blinks the new mark, while a crew
            // chat tab holds something new.
            const bool news = i == 5 && crewNews.get() && crewNews->hasNews();
            // The offset is taken once and used for both button and mark, so they move together.
            // The mark is visible on five ticks out of ten.
            const int bounce = news && numClan ? numClan->yNum : 0;
            g.drawRegion(img, 0, pressed ? h : 0, w, h, mGraphics::TRANS_NONE, static_cast<float>(mPosOther[i][0]),
                         static_cast<float>(mPosOther[i][1] + bounce), 0);
            if (news && MotherCanvas::gameTick % 10 <= 4 && iCommand::newMark.get()) {
                if (const auto mark = iCommand::newMark->picture())
                    g.drawImage(mark, mPosOther[i][0], mPosOther[i][1] + bounce + 3, 0);
            }
        }
    }
    if (CanvasScreens::currentScreen && CanvasScreens::currentScreen == CanvasScreens::gameScr) {
        paintVecBuffCurrent(g);
        if (!touch) paintInfoClanDam(g);
    }
    // The slide comes last because its final step flips currentTab. Done earlier, the slots above
    // would read the other bar within the same repaint.
    if (timeChangeTab > 0) paintChangTab(g);
}

void Interface_Game::paintHotKey(mGraphics& g, const std::shared_ptr<Hotkey>& hot, int x, int y, int w,
                                 bool isPaintGiaotiep) {
    if (isPaintGiaotiep) {
        const int t = MotherCanvas::gameTick;
        // This equals (t / 5) % 3 - 2, so the mark steps through -2, -1 and 0, holding each for
        // five ticks. At t = 12 it is 2 - 0 - 2 = 0, and at t = 15 it is 3 - 3 - 2 = -2.
        const int bob = t / 5 - (t / 15) * 3 - 2;
        if (AvMain::fraQuest) AvMain::fraQuest->drawFrame(2, x, y + bob, 0, 3, g);
        return;
    }
    if (!hot) return;
    hot->paint(g, x, y, w);
    // The cooldown is placed by a corner 10 pixels up and left of the slot's point, half of the
    // width 20 that the callers here pass. Another width would need another offset.
    if (auto delay = DelaySkill::getDelay(hot->getIndexDelay())) delay->paint(g, x - 10, y - 10, w);
}

// True promises that i is within the buff bar and that its entry is set, and paintInGame relies on
// this when it indexes the bar. Buff buttons exist on touch screens only.
bool Interface_Game::isBuffButtonShown(int i) {
    if (!CanvasDisplay::isTouch || LoadMap::mapLang() || !GameScreen::isShowSkillBuff || GameScreen::tickPvP > 0) {
        return false;
    }
    return i >= 0 && i < 6 && static_cast<size_t>(i) < Player::hotkeyBuffPlayer.size() &&
           Player::hotkeyBuffPlayer[static_cast<size_t>(i)];
}

// The order matters: the focus is looked at only when the map is not one where mapLang holds and a
// player exists. After that the mark shows whenever setFightPk refuses the focused object.
bool Interface_Game::isPaintIconGiaotiep() {
    if (LoadMap::mapLang()) return true;
    if (!GameScreenState::player) return true;
    return !Player::setFightPk(GameScreenState::objFocus);
}

void Interface_Game::paintMoveTouch(mGraphics& g, int i) {
    // Each row is x, y, width and height in the pressed-arrow picture: left, right, top and bottom
    // arm. The order must match mKeyMove and mPosMove, which are read with the same index.
    static constexpr int cells[4][4] = {{0, 34, 38, 34}, {63, 34, 38, 34}, {34, 0, 34, 38}, {34, 63, 34, 38}};
    const auto img = at(imgMove, 1);
    if (!img || i < 0 || i > 3) return;
    g.drawRegion(img, cells[i][0], cells[i][1], cells[i][2], cells[i][3], mGraphics::TRANS_NONE,
                 static_cast<float>(mPosMove[i][0]), static_cast<float>(mPosMove[i][1]), 3);
}

void Interface_Game::paintChangTab(mGraphics& g) {
    for (int i = 0; i < 6; ++i) {
        // The offset is subtracted here and added in paintInGame, so the two sets of slots move in
        // opposite directions: a vector of -300 at step 4 moves those by -12 and these by +12.
        const int x = mPosKillSub[i][0] - timeChangeTab * mVChangTab[i][0] / 100;
        const int y = mPosKillSub[i][1] - timeChangeTab * mVChangTab[i][1] / 100;
        const auto hot = hotkeyAt(i);
        paintHotKey(g, hot, x, y, 20, false);
        if (CanvasDisplay::isTouch) {
            if (framed(hot)) frameCell(g, at(imgFire, 0), timePointer >= 1 && keyPoint == mValueHotKey[i], x, y);
        } else if (AvMain::imgHotKey) {
            g.drawImage(AvMain::imgHotKey, x, y, 3);
        }
    }
    // The step count rises once per repaint, after drawing. Reaching maxTimeChange sets it back to
    // 0, which ends the calls from paintInGame, and swaps tabs 0 and 1.
    if (++timeChangeTab >= maxTimeChange) {
        timeChangeTab = 0;
        Player::currentTab = Player::currentTab == 0 ? 1 : 0;
    }
}

void Interface_Game::paintComboSkill(mGraphics& g) {
    const int n = static_cast<int>(Player::mComboSkill.size());
    const int s = wComboSkill;
    // The row moves down by one cell while the map watch needs the space above it.
    const int yc = yBeginCombo + (checkPaintWatch() ? s : 0);
    // Offset of the first cell's centre that keeps the row centred on xBeginCombo. With s = 20,
    // three cells give 10 - 20 - 10 = -20 and centres -20, 0, 20; four give 10 - 40 = -30 and
    // centres -30, -10, 10, 30.
    const int x0 = s / 2 - s * (n / 2) - (s * (n % 2)) / 2;
    for (int i = 0; i < n; ++i) {
        const int x = xBeginCombo + x0 + i * s;
        if (AvMain::imgCombo) {
            // The strip holds a left end, a middle piece and a right end side by side. A row of
            // one cell uses the left end.
            const int sx = i == 0 ? 0 : (i == n - 1 ? 2 * s : s);
            g.drawRegion(AvMain::imgCombo, sx, 0, s, s, mGraphics::TRANS_NONE, static_cast<float>(x - s / 2),
                         static_cast<float>(yc - s / 2), 0);
        }
        // The row has three phases. While timeCombo runs, one white cell sweeps across. Then cells
        // up to indexCombo are covered and the next one gets a border, with a short flash on
        // indexEffCombo. Once isCombo is false, red cells fill from the left and blink, two
        // repaints on and two off.
        if (isCombo && timeCombo > 0) {
            if (i == indexEffCombo) {
                g.setColor(0xFFFFFF);
                g.fillRect(x - s / 2, yc - s / 2, s, s);
            }
        } else if (isCombo) {
            if (i == indexEffCombo && AvMain::fraComboSkill) {
                AvMain::fraComboSkill->drawFrame(frameCombo / 2, x, yc, 0, 3, g);
            } else {
                if (i <= Player::indexCombo && AvMain::imgDelay) {
                    g.drawRegion(AvMain::imgDelay, 0, 0, s, s, mGraphics::TRANS_NONE, static_cast<float>(x - s / 2),
                                 static_cast<float>(yc - s / 2), 0);
                }
                if (i == Player::indexCombo + 1 && AvMain::imgBorderCombo)
                    g.drawImage(AvMain::imgBorderCombo, x, yc, 3);
            }
        } else if (i <= indexEffCombo && timeEndCombo % 4 <= 1) {
            g.setColor(0xE32443);
            g.fillRect(x - s / 2 + 2, yc - s / 2 + 2, s - 4, s - 4);
        }
    }
    // The counters move only after all cells are drawn, so the whole row shows one state.
    if (isCombo && timeCombo > 0) {
        --timeCombo;
        // The sweep stops when the white cell has passed the row's end or when timeCombo runs out,
        // whichever comes first.
        if (++indexEffCombo > n) {
            timeCombo = 0;
            indexEffCombo = -1;
        }
    } else if (isCombo) {
        // The flash is painted for frameCombo 0 to 7, and halving that shows frames 0 to 3 for two
        // repaints each.
        if (indexEffCombo >= 0 && ++frameCombo > 7) {
            indexEffCombo = -1;
            frameCombo = 0;
        }
    } else {
        ++timeEndCombo;
        if (indexEffCombo < n) ++indexEffCombo;
        // With n = 4 the closing phase ends when the count reaches 10, leaving time to blink after
        // the fill. The list is emptied here, so paintInGame stops calling until a new combo is
        // set, and isCombo goes back to true for it.
        if (timeEndCombo >= n + 6) {
            timeEndCombo = 0;
            indexEffCombo = -1;
            isCombo = true;
            Player::mComboSkill.clear();
            Player::indexCombo = -1;
        }
    }
}

void Interface_Game::paintVecBuffCurrent(mGraphics& g) {
    // Both flags are rebuilt on every call, so the shine on the own bars ends once no regeneration
    // potion is running. The own-player panels read them.
    isEffHP = isEffMP = false;
    int k = 0;
    // i walks the list and k counts the cells used, so entries that are skipped leave no gap. Only
    // the first ten list entries are looked at.
    for (int i = 0; i < vecEffCurrent.size() && i < 10 && k < 12; ++i) {
        const auto item = vecEffCurrent.elementAt(i);
        if (!item) continue;
        const auto delay = DelaySkill::getDelay(item->indexHotKey);
        if (!delay || delay->value <= 0) continue;
        const int x = mPosEffCurrent[k][0], y = mPosEffCurrent[k][1];
        ++k;
        if (item->typeObject == MainObject::CAT_EFF_ITEM) {
            item->paintHotkey(g, x, y - 4, 20, 0);
            if (AvMain::imgBgnum) g.drawImage(AvMain::imgBgnum, x, y + 10, 3);
            delay->paintOnlytime(g, x - 11, y - 1, 22, item->colorName);
        } else if (item->typeObject == MainObject::CAT_POTION) {
            // A running regeneration potion makes the own bar shine.
            if (item->Hp_Mp_Other == 1) isEffHP = true;
            if (item->Hp_Mp_Other == 2) isEffMP = true;
            item->paint(g, x, y - 4, 20);
            delay->paint(g, x - 10, y - 14, 20);
        }
    }
}

void Interface_Game::paintVecEffKickAn(mGraphics& g) {
    const int h12 = GameScreenState::h12plus;
    for (size_t i = 0; i < mCountKichAn.size(); ++i) {
        const auto& item = mCountKichAn[i];
        // The first empty entry ends the strip, so entries must be filled from the front.
        if (!item) break;
        const int k = static_cast<int>(i);
        // The new duel lays the counters out in a row, 28 pixels apart, and other modes stack them
        // 12 apart. The third item (k = 2) lands at x = 81 in the row, or at h12 + 28 in the
        // stack.
        if (GameScreen::isPvPNew) {
            const int x = 25 + 28 * k, y = yNumMess + h12 + 22;
            if (AvMain::imgBgnum) g.drawImage(AvMain::imgBgnum, x - 3, y, 3);
            item->paint(g, x - 13, y, 11);
            AvMain::FontBorderSmall(g, std::to_string(item->numPotion), x, y - 5, mFont::CENTER, item->colorName);
        } else {
            const int y = h12 + 4 + 12 * k;
            if (AvMain::imgBgnum) g.drawImage(AvMain::imgBgnum, 112, y + 5, 3);
            item->paint(g, 102, y + 5, 11);
            AvMain::FontBorderSmall(g, std::to_string(item->numPotion), 115, y, mFont::CENTER, item->colorName);
        }
    }
}

void Interface_Game::paintInfoClanDam(mGraphics& g) {
    if (vecClanDam.size() == 0) return;
    const int b = MotherCanvas::w + xShow;
    const int ht = CanvasDisplay::hText;
    int y = 60;
    for (int i = 0; i < vecClanDam.size(); ++i) {
        const auto clan = vecClanDam.elementAt(i);
        if (!clan) continue;
        AvMain::paintRect(g, b - 70, y, 68, 2 * ht - 4, 1, 4);
        std::string name = clan->name;
        // Eleven characters still fit and stay whole; a name of twelve or more is cut to ten.
        if (charCount(name) > 11) name = firstChars(name, 10);
        if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(g, name, b - 49, y + ht / 4 - 2, mFont::LEFT);
        const auto icon = Potion::getIconClan(clan->idIcon);
        // Animated crew icons are square frames stacked vertically, so the width is the frame
        // side: 24 x 96 gives four frames. Without an icon the side is 0, and the test below then
        // avoids a division by zero.
        const int side = icon && icon->img ? mImage::getImageWidth(icon->img->image) : 0;
        if (side > 0) {
            const int frames = mImage::getImageHeight(icon->img->image) / side;
            const int anchor = mGraphics::VCENTER | mGraphics::HCENTER;
            if (frames < 2) {
                g.drawImage(icon->img, b - 60, y + ht / 2, anchor);
            } else {
                // framepaint and lastTick are shared by all rows, so an index left by a crew with
                // a longer strip must be brought back into range first. The last frame is held
                // longer than the others before the loop restarts.
                if (framepaint >= frames) framepaint = 0;
                const int wait = framepaint == frames - 1 ? 15 : 3;
                if (MotherCanvas::ticksSince(lastTick) > wait) {
                    lastTick = MotherCanvas::gameTick;
                    framepaint = (framepaint + 1) % frames;
                }
                g.drawRegion(icon->img, 0, framepaint * side, side, side, mGraphics::TRANS_NONE,
                             static_cast<float>(b - 60), static_cast<float>(y + ht / 2), anchor);
            }
        }
        y += 2 * ht;
    }
}

// A type other than 0 draws the frame and the bar icons, and type 0 only the bars, level and
// experience. Both paths then share the code below, placed from the adjusted a and y.
void Interface_Game::paintInfoPlayer(mGraphics& g, int x, int y, int type, const std::shared_ptr<mFont>& fontLv) {
    const auto& p = GameScreenState::player;
    if (!p) return;
    const bool isborder = type != 0;
    int a = x + (CanvasDisplay::isTaiTho ? 5 : 0);
    if (isborder) {
        const bool onGame = CanvasScreens::currentScreen && CanvasScreens::currentScreen == CanvasScreens::gameScr;
        if (LoadMap::specMap == 7 && onGame) {
            if (!imgInfoNew) imgInfoNew = LoadImageStatic::LoadNewInterface("/infonew.png");
            if (imgInfoNew) g.drawImage(imgInfoNew, a, y, 0);
        } else if (MotherCanvas::lowGraphic) {
            g.setColor(0xF7E7C6);
            g.fillRect(a + 2, y, 88, 45);
        } else {
            if (imgInfo) g.drawImage(imgInfo, a, y, 0);
            if (imgHoavan) {
                g.drawImage(imgHoavan, a + 3, y + 20, 0);
                g.drawRegion(imgHoavan, 0, 0, 23, 23, mGraphics::TRANS_ROT180, static_cast<float>(a + 66),
                             static_cast<float>(y + 2), 0);
            }
        }
        y += 7;
        const auto& icons = p->Lv == 100 ? imgIconMPHP2 : imgIconMPHP;
        if (icons) g.drawImage(icons, a + 7, y, 0);
    } else {
        // Without the icons the content moves left, so the bars start at x - 1 instead of x + 18.
        a -= 19;
    }
    const int b = a + 18;
    PaintHPMP(g, 1, p->Hp, p->maxHp, b, y, 0, 9, 66, 0, false, p->HpEff, isEffHP, p->lvHeart);
    PaintHPMP(g, 2, p->Mp, p->maxMp, b, y + 11, 0, 9, 66, 0, false, 0, isEffMP, 0);
    const bool master = p->Lv >= 100;
    // From level 100 on, the second level counter and its percentage take over. Percentages are
    // stored in tenths: 437 is written as 43,7%.
    const int lv = master ? p->LvThongThao : p->Lv;
    const int pc = master ? p->percentThongThao : p->percentLv;
    if (fontLv) {
        fontLv->drawString(g,
                           std::to_string(lv) + " + " + std::to_string(pc / 10) + "," + std::to_string(pc % 10) + "%",
                           a + 20, y + 19, mFont::LEFT);
    }
    g.setColor(0x133213);
    g.fillRect(b, y + 29, 65, 2);
    // The fill is worked out in hundredths of a pixel from whole percents: 437 gives 43 * 65 =
    // 2795, so 27 of 65 pixels. Negative progress counts as 0, anything above full stays at 65,
    // and the 64-bit type keeps the product from overflowing.
    const int64_t fw = static_cast<int64_t>(std::max(pc, 0) / 10) * 65;
    g.setColor(0x359F2E);
    g.fillRect(b, y + 29, fw >= 6600 ? 65 : static_cast<int>(fw / 100), 2);
    g.setColor(0xFFFFFF);
    // The ticks lie 13, 26, 39 and 52 pixels into the bar and split it into five equal parts.
    for (int tick : {31, 44, 57, 70}) g.fillRect(a + tick, y + 29, 1, 2);
}

// The type and font are accepted but ignored, so the call matches paintInfoPlayer. The background
// is drawn even when there is no player.
void Interface_Game::paintInfoPlayer_Short(mGraphics& g, int x, int y, int, const std::shared_ptr<mFont>&) {
    const auto& p = GameScreenState::player;
    AvMain::paintRect(g, x, y, 320, 15, 1, 4);
    if (!p) return;
    if (const auto& icons = p->Lv == 100 ? imgIconMPHP2 : imgIconMPHP) {
        g.drawRegion(icons, 0, 0, 10, 11, mGraphics::TRANS_NONE, static_cast<float>(x + 8), static_cast<float>(y + 9),
                     3);
        g.drawRegion(icons, 0, 11, 10, 11, mGraphics::TRANS_NONE, static_cast<float>(x + 87), static_cast<float>(y + 9),
                     3);
    }
    PaintHPMP(g, 1, p->Hp, p->maxHp, x + 15, y + 3, 0, 9, 66, 0, false, p->HpEff, isEffHP, p->lvHeart);
    PaintHPMP(g, 2, p->Mp, p->maxMp, x + 95, y + 3, 0, 9, 66, 0, false, 0, isEffMP, 0);
    const auto& money = AvMain::fraMoney;
    // Without the money strip the width counts as 0, so the amounts are still written, only
    // further left.
    const int fw = money ? money->frameWidth : 0;
    if (money) {
        money->drawFrame(0, x + mini + fw / 2 + 162, y + 7, 0, 3, g);
        money->drawFrame(1, x + mini + fw / 2 + 210, y + 7, 0, 3, g);
        money->drawFrame(7, x + mini + fw / 2 + 255, y + 7, 0, 3, g);
    }
    if (const auto& f = mFont::tahoma_7_yellow)
        f->drawString(g, " " + AvMain::getMoneyShortText(Player::coinTest), x + mini + fw + 161, y + 2, mFont::LEFT);
    if (const auto& f = mFont::tahoma_7_red)
        f->drawString(g, " " + AvMain::getDotNumber(p->gem), x + mini + fw + 210, y + 2, mFont::LEFT);
    if (const auto& f = mFont::tahoma_7_green)
        f->drawString(g, " " + AvMain::getMoneyShortText(p->vnd), x + mini + fw + 256, y + 2, mFont::LEFT);
}

void Interface_Game::paintIconFocus(mGraphics& g) {
    const auto& o = GameScreenState::objFocus;
    if (!o || o->typeObject == MainObject::CAT_PLAYER || o->typeObject == MainObject::CAT_MONSTER) return;
    if (o->returnAction() || o->isTanHinh || !AvMain::fraIconfocus) return;
    const auto& strip = AvMain::fraIconfocus;
    // A strip with a single frame is animated by moving it up by 0 to 4 pixels with the tick.
    if (strip->nFrame <= 1) {
        strip->drawFrame(0, o->x, o->y - o->hOne - o->dy - o->hIconFocus - MotherCanvas::gameTick % 5, 0, 3, g);
        return;
    }
    if (MotherCanvas::gameTick % 3 == 0) {
        frameIconfocus += isNextFrame ? 1 : -1;
        // The frames run back and forth, and clamping at both ends turns the direction: four
        // frames give 0, 1, 2, 3, 2, 1, 0. The clamp also catches an index too large for the
        // current strip.
        if (frameIconfocus >= strip->nFrame - 1) {
            frameIconfocus = strip->nFrame - 1;
            isNextFrame = false;
        } else if (frameIconfocus <= 0) {
            frameIconfocus = 0;
            isNextFrame = true;
        }
    }
    strip->drawFrame(frameIconfocus, o->x, o->y - o->hIconFocus - o->dy - o->hOne - 3, 0, 3, g);
}

void Interface_Game::paintInfoFocus(mGraphics& g) {
    const auto& o = GameScreenState::objFocus;
    if (!o || o->returnAction()) return;
    // A focus without a name is skipped, except when isNPC_Area gives 99.
    if (o->name.empty() && o->isNPC_Area() != 99) return;
    o->paintInfoFocus(g, xFocus - (CanvasDisplay::isTaiTho ? 7 : 2), GameScreenState::h12plus + 4);
}

void Interface_Game::loadImgPvPNew() {
    mImgPvPNew.clear();
    for (int i = 0; i < 5; ++i)
        mImgPvPNew.push_back(mImage::createImage("/interface/pvpnew" + std::to_string(i) + ".png"));
}

void Interface_Game::paintPvPNew(mGraphics& g, const std::shared_ptr<MainObject>& objLeft,
                                 const std::shared_ptr<MainObject>& objRight) {
    // The first call only loads, and drawing starts with the next repaint. The set then holds five
    // entries even if some are null, so loading is not repeated, and at() passes the nulls on to
    // the tests below.
    if (mImgPvPNew.empty()) {
        loadImgPvPNew();
        return;
    }
    const int hw = MotherCanvas::hw;
    if (auto back = at(mImgPvPNew, 0)) {
        g.drawImage(back, hw - 84, 30, 3);
        g.drawRegion(back, 0, 0, 129, 40, mGraphics::TRANS_MIRROR, static_cast<float>(hw + 84), 30.0F, 3);
    }
    if (auto top = at(mImgPvPNew, 4)) g.drawImage(top, hw, 18, 3);
    if (watchMap && mFont::tahoma_7_white) {
        mFont::tahoma_7_white->drawString(g, CountDownTicket::timeShow(watchMap->timeCountDown), hw + 1, 13,
                                          mFont::CENTER);
    }
    // Each fighter is drawn independently, so a null one just leaves that side empty. The left
    // head is mirrored, and from level 100 the second level counter is shown in another font
    // colour.
    auto side = [&](const std::shared_ptr<MainObject>& o, bool right) {
        if (!o) return;
        const int hpType = o->Lv == 100 ? 96 : 98;
        PaintHPMP(g, hpType, o->Hp, o->maxHp, right ? hw + 24 : hw - 110, 14, 0, 9, 87, 0, right, o->HpEff, true, 0);
        PaintHPMP(g, 97, o->Mp, o->maxMp, right ? hw + 57 : hw - 107, 28, 0, 9, 50, 4, right, 0, true, 0);
        o->paintHead(g, right ? hw + 130 : hw - 130, 26, right ? 0 : mGraphics::TRANS_MIRROR);
        const int lv = o->Lv < 100 ? o->Lv : o->LvThongThao;
        const int lx = (right ? hw + 117 : hw - 115) - (o->Lv < 100 ? 1 : 0);
        AvMain::Font3dSmall(g, std::to_string(lv), lx, 36, mFont::CENTER, o->Lv < 100 ? 0 : 5);
    };
    side(objLeft, false);
    side(objRight, true);
    const auto pip = at(mImgPvPNew, 3);
    if (!objLeft || !objRight || maxWin <= 0 || !pip || !watchMap) return;
    // The own pips sit on the side of the own colour: left in the fighting mode 4.
    const bool ownLeft = objLeft->typePK == MainObject::PK_COLOR;
    for (int i = 1; i <= maxWin; ++i) {
        // Pips are counted outward from the middle, at 17, 25 and 33 pixels for the first three.
        const int outward = 17 + (i - 1) * 8;
        const int ownX = ownLeft ? hw - outward : hw + outward;
        const int otherX = ownLeft ? hw + outward : hw - outward;
        // valueLeft always counts the own wins, even when ownLeft puts them on the right. With
        // maxWin = 3 and valueLeft = 2, the own pips at 17 and 25 use the won cell and the one at
        // 33 the empty cell.
        g.drawRegion(pip, 0, watchMap->valueLeft >= i ? 14 : 0, 7, 7, mGraphics::TRANS_NONE, static_cast<float>(ownX),
                     30.0F, 3);
        g.drawRegion(pip, 0, watchMap->valueright >= i ? 7 : 0, 7, 7, mGraphics::TRANS_NONE, static_cast<float>(otherX),
                     30.0F, 3);
    }
}

void Interface_Game::paintViewGame(mGraphics& g) {
    const int w = MotherCanvas::w;
    for (int i = 0; i < GameScreenState::vecPlayers.size(); ++i) {
        const auto o = GameScreenState::vecPlayers.elementAt(i);
        // Only teams 1 and 2 are listed, team 1 at the left edge and team 2 at the right.
        if (!o || (o->indexTeam != 1 && o->indexTeam != 2)) continue;
        const bool right = o->indexTeam == 2;
        // The row comes from the object, not from the loop, with 30 pixels per row: row 2 has its
        // bars at y = 67 and 78. Two members of a team with the same index would be drawn over
        // each other.
        const int r = o->indexPaintView;
        const int x = right ? w - 93 : 27;
        PaintHPMP(g, 1, o->Hp, o->maxHp, x, 30 * r + 7, 0, 9, 66, 0, right, o->HpEff, false, 0);
        PaintHPMP(g, 2, o->Mp, o->maxMp, x, 30 * r + 18, 0, 9, 66, 0, right, 0, false, 0);
        const int cx = right ? w - 18 : 18;
        if (AvMain::fraBorder) AvMain::fraBorder->drawFrame(0, cx, 30 * r + 17, 0, 3, g);
        o->paintHead(g, cx, 30 * r + 13, right ? 0 : mGraphics::TRANS_MIRROR);
        if (mFont::tahoma_7b_white) {
            mFont::tahoma_7b_white->drawString(g, std::to_string(o->Lv), right ? w - 26 : 26, 30 * r + 17,
                                               mFont::CENTER);
        }
    }
}

void Interface_Game::paintEffShowMoney(mGraphics& g, int x, int y, bool isShow, int type) {
    // With isShow the strip stays at y and ignores the slide, though the slide still advances at
    // the end of the call.
    const int yp = isShow ? y : y + yEffShowMoney;
    if (!isShow && yp + 18 <= 0) {
        // The slide must advance even when nothing is drawn, or a strip hidden above the screen
        // could never come back down.
        updateEffShowMoney();
        return;
    }
    AvMain::paintRect(g, x, yp, wMoneyEff, 18, 1, type == 1 ? 3 : 4);
    const auto& money = AvMain::fraMoney;
    const int fw = money ? money->frameWidth : 0;
    // Row 0 belongs to the money strip and row 1 to the ticket strip. Frames, offsets and the
    // texts below follow the same order, so all three must change together.
    const int frames[2][3] = {{0, 1, 7}, {2, 3, 4}};
    const int xs[2][3] = {{mini + fw / 2 - 3, 45 + mini + fw / 2, mini + fw / 2 + 90},
                          {mini + fw / 2, 45 + mini + fw / 2, mini + fw / 2 + 93}};
    const int k = type == 1 ? 1 : 0;
    if (money) {
        for (int i = 0; i < 3; ++i) money->drawFrame(frames[k][i], x + xs[k][i], yp + 9, 0, 3, g);
    }
    const auto& p = GameScreenState::player;
    if (p) {
        auto text = [&](const std::shared_ptr<mFont>& font, const std::string& s, int tx) {
            if (font) font->drawString(g, " " + s, tx, yp + 4, mFont::LEFT);
        };
        if (k == 0) {
            text(mFont::tahoma_7_yellow, AvMain::getMoneyShortText(Player::coinTest), x + mini + fw - 4);
            text(mFont::tahoma_7_red, AvMain::getDotNumber(p->gem), x + 45 + mini + fw);
            text(mFont::tahoma_7_green, AvMain::getMoneyShortText(p->vnd), x + mini + fw + 91);
        } else {
            text(mFont::tahoma_7_yellow, std::to_string(Player::ticket), x + mini + fw);
            text(mFont::tahoma_7_yellow, std::to_string(Player::keyBoss), x + 45 + mini + fw);
            text(mFont::tahoma_7_yellow, std::to_string(Player::PvPticket), x + mini + fw + 93);
        }
    }
    updateEffShowMoney();
}

// While tickeffShowMoney counts down, the strip drops by 5 per repaint and goes from -25 to 0 in
// five steps. Afterwards it climbs by 3 at a time.
void Interface_Game::updateEffShowMoney() {
    if (tickeffShowMoney > 0) {
        --tickeffShowMoney;
        yEffShowMoney = std::min(yEffShowMoney + 5, 0);
    } else {
        if (yEffShowMoney >= -24) yEffShowMoney -= 3;
        // The climb goes 0, -3, down to -24, and the next step to -27 is held at -25. That is
        // enough to hide the 18 pixel strip when its y is 7 or less.
        yEffShowMoney = std::max(yEffShowMoney, -25);
    }
}

bool Interface_Game::checkPaintWatch() {
    if (!watchMap) return false;
    if (watchMap->timeCountDown > 0) return true;
    // The arena maps from 995 on keep the space under the countdown free.
    return LoadMap::idMap >= 995;
}
