// The per-frame steps of a world object.

#include "world/MainObject.h"

#include <algorithm>
#include <string>
#include <memory>
#include <vector>

#include "base/Sat.h"
#include "base/CRes.h"
#include "effects/DataSkillEff.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mSound.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"
#include "social/SocialRequests.h"
#include "ui/PopupChat.h"
#include "world/Boat.h"

namespace {}  // namespace

// Advances a world object by one frame: place, chat bubble, boat, displayed health, footsteps and
// attached effects. Position moves early by the current vx and vy, so the bubble and the boat are
// placed at the new point in the same frame. Most counters run in frames, while timeLeft and
// timeSafe are held in seconds and measured against the millisecond clock. updateLoginShow is a
// separate per-frame path that applies vx and vy itself, so running it together with update would
// move the object twice.
void MainObject::update() {
    if (typeActionBoat != 0) {
        ++tickJoinSea;
        // A boat action still running when 250 frames have been counted is cut short through
        // setNextSea, which in MainPlayer flags the object for removal.
        if (tickJoinSea >= 250) {
            setNextSea();
            tickJoinSea = 0;
        }
    }
    if (timeDragon > 0) {
        --timeDragon;
        if (timeDragon == 0) frameOneStep = 7;
    }
    // Zero is still decremented, so the count comes to rest at -1.
    if (timeBeginUpdateMove >= 0) --timeBeginUpdateMove;
    x += vx;
    y += vy;
    updateChatPopup(dhCharPopup);
    if (timeInviMove > 0) {
        // Holds the value before the decrement. At 2 the hidden object is put on its target, and
        // one frame later, at 1, it is shown, so the jump itself is not seen.
        const int was = timeInviMove--;
        if (was == 2) {
            x = toX;
            y = toY;
        } else if (was == 1) {
            isTanHinh = false;
        }
    }
    updateBuff();
    updateEye();
    updateEffSpec();
    // The ID match keeps an object from driving a boat that carries another object's ID.
    if (checkBoatSea() && boatSea && boatSea->ID == ID) {
        boatSea->updateBoat();
        updateDySea();
        if (Action != AC_FIRE) {
            // A dead object keeps the side it last faced, whatever type_left_right does
            // afterwards.
            if (Action != AC_DIE) left_right_Sea = type_left_right;
            boatSea->updateXY(x, y, dySea / 10, left_right_Sea);
        }
        // Reaching a normal tile ends the boat action and gives back the walking speed.
        if (typeActionBoat != 0 && LoadMap::getTile(x, y) == LoadMap::T_MAP_NORMAL) {
            setSpeed(7, 7);
            typeActionBoat = 0;
        }
    }
    setHpEff();
    setEffDie();
    if (Action == AC_MOVE) {
        ++tickSoundMove;
        if (tickSoundMove >= 20) {
            tickSoundMove = 0;
            // The own player is heard at each 20th moving frame; others pass a one in five draw,
            // which keeps a crowd from sounding all at once.
            if (GameScreenState::player.get() == this || CRes::random(5) == 0) {
                const bool sea = LoadMap::specMap == LoadMap::MAP_SEA;
                mSound::playSound(sea ? Sound_Key::SOUND_EFF_CHAN_SEA : Sound_Key::SOUND_EFF_BUOC_CHAN,
                                  mSound::volumeSound);
            }
        }
    }
    if (MotherCanvas::gameTick % 10 == 0) updateTimeSafe();
    updateEffFashion();
    updateDataEff();
    // One second per frame: a clock that jumped catches up over the next frames.
    if (timeLeft >= 0 && MotherCanvas::timeNow - timeBegin >= 1000) {
        // Adding 1000 instead of copying timeNow keeps the remainder: 2300 ms behind takes off two
        // seconds over two frames and leaves 300 ms counted.
        timeBegin += 1000;
        --timeLeft;
    }
}

void MainObject::updateChatPopup(int dh) {
    // strChatPopup works as a mailbox: its text is handed to the bubble once and then cleared,
    // otherwise the bubble would be set again each frame.
    if (!strChatPopup.empty()) {
        addChat(strChatPopup, true);
        strChatPopup.clear();
    }
    if (!chat) return;
    chat->updatePos(x, y - dh - hOne);
    if (chat->setOff() || (typeObject == CAT_MONSTER && Action == AC_DIE)) chat = nullptr;
}

void MainObject::addChat(const std::string& str, bool isStop) {
    if (!chat) chat = std::make_shared<PopupChat>();
    // A result of -1 means the text is no emotion code and is shown as written.
    const int emotion = SocialRequests::CheckEmotion(str);
    if (emotion != -1) {
        chat->setChat(emotion);
    } else {
        chat->setChat(str, isStop);
    }
    chat->updatePos(x, y - hOne - 30);
}

void MainObject::addChatItem(int16_t idIconChat, int8_t cat, int16_t num) {
    try {
        if (!chat) chat = std::make_shared<PopupChat>();
        chat->setChatItem(idIconChat, cat, num);
        chat->updatePos(x, y - hOne - 30);
    } catch (const std::exception&) {
        // A bubble that cannot be built is simply not shown.
    }
}

void MainObject::updateEffSpec() {
    // The index advances only when nothing was removed, because the next mark slides into slot i.
    for (int i = 0; i < vecEffspec.size();) {
        auto mark = vecEffspec.elementAt(i);
        if (!mark) {
            vecEffspec.removeElementAt(i);
            continue;
        }
        mark->update();
        if (mark->isRemove) {
            vecEffspec.removeElementAt(i);
            // Runs after the removal, so the one left of a pair is counted alone and moves back to
            // the middle.
            if (mark->typeEffect == 15) setXlechEffectBongToi();
            continue;
        }
        ++i;
    }
}

void MainObject::addEffSpec(int16_t type, int16_t time) {
    for (int i = 0; i < vecEffspec.size(); ++i) {
        auto mark = vecEffspec.elementAt(i);
        if (!mark || mark->typeEffect != type) continue;
        // A shorter time never cuts a running mark: with 50 reported by getTimeEff, 30 is ignored,
        // while 50 or 80 replaces the mark.
        if (time < mark->getTimeEff()) return;
        vecEffspec.removeElementAt(i);
        break;
    }
    // Needs an object already owned by a shared_ptr, so this cannot be called from a constructor.
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    vecEffspec.addElement(std::make_shared<Effect_Spec>(self, type, time));
    if (type == 15) setXlechEffectBongToi();
}

void MainObject::setXlechEffectBongToi() {
    std::vector<std::shared_ptr<Effect_Spec>> marks;
    for (const auto& m : vecEffspec) {
        if (m && m->typeEffect == 15) marks.push_back(m);
    }
    // Two marks sit side by side at -7 and 7, a single one is centred. A third would keep the dx
    // it has.
    if (marks.size() >= 2) {
        marks[0]->dx = -7;
        marks[1]->dx = 7;
    } else if (marks.size() == 1) {
        marks[0]->dx = 0;
    }
}

void MainObject::updateEffFashion() {
    for (int i = 0; i < vecEffFashion.size();) {
        auto eff = vecEffFashion.elementAt(i);
        if (eff) eff->update();
        if (!eff || eff->isStop) {
            vecEffFashion.removeElementAt(i);
            continue;
        }
        ++i;
    }
    if (typeEfffashion != EFASHION_LINNET) return;
    int kind = -1;
    if (Action == AC_MOVE) {
        if (MotherCanvas::gameTick % 2 == 0) kind = 160;
    } else if (Action == AC_STAND) {
        // Counts down only while standing; once below zero it draws the next wait and starts one
        // effect.
        if (--tickEffFashion < 0) {
            tickEffFashion = CRes::random(10, 35);
            kind = 161;
        }
    }
    if (kind < 0) return;
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    // Added after the loop above, so the new effect gets its first update in the next frame.
    vecEffFashion.addElement(
        GameScreen::createEffectEnd_ObjTo(kind, clazz == CLASS_NAVIGATOR ? 1 : 0, x, y, ID, typeObject, Dir, self));
}

void MainObject::updateDataEff() {
    for (int i = 0; i < vecDataEff.size();) {
        auto eff = vecDataEff.elementAt(i);
        if (eff) eff->update();
        if (!eff || eff->wantDestroy) {
            vecDataEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
}

// Lets the displayed HpEff trail a loss. With Hp 500 and HpEff 1000 the step is 50; the bar holds
// for ten frames, then drops 50 a frame. speedHpEff keeps the largest step, so the fall does not
// slow down as the gap closes. Healing, or a step past Hp, snaps HpEff to Hp and resets the pace.
void MainObject::setHpEff() {
    if (Hp < HpEff) {
        ++tickHpEff;
        const int base = speedHpEff > 0 ? speedHpEff : 20;
        // Both come from the server and may lie at opposite ends of the int.
        const int step = std::max(Sat::sub(HpEff, Hp) / 10, base);
        if (speedHpEff <= 0 || step > speedHpEff) speedHpEff = step;
        if (tickHpEff > 10) HpEff = Sat::sub(HpEff, step);
        return;
    }
    HpEff = Hp;
    speedHpEff = 0;
    tickHpEff = 0;
}

void MainObject::paintHPFocus(mGraphics& g) {
    if (isTanHinh) return;
    const int top = y - dy - hOne - (levelPerfect > 0 ? 0 : 4);
    Interface_Game::PaintHPMP(g, Lv < 100 ? 102 : 106, Hp, maxHp, x - 15, top, 0, 4, 30, -1, false, 0, false, lvHeart);
}

void MainObject::updateTimeSafe() {
    // Whole seconds are compared with a strict test, so a timeSafe of 5 ends once 6000 ms have
    // passed. The call on every tenth tick can add a few frames.
    if (timeSafe > 0 && (MotherCanvas::timeNow - timeBeginSafe) / 1000 > timeSafe) timeSafe = 0;
}

void MainObject::updateDySea() {
    if (!boatSea) return;
    if (CRes::random(40) == 0) vySea = CRes::random(2) == 0 ? -4 : 4;
    const int away = type_left_right == 0 ? 2 : 0;
    // Turns the bobbing round at both ends. From 0 in steps of 4, dySea stays between -52 and 4,
    // and update passes a tenth of it on, at most 5 either way.
    if (dySea <= 0 && dySea < -50 && vySea < 0) {
        vySea = 4;
        boatSea->addEffSea(x, y, Action == AC_MOVE ? 0 : 1, away, 0);
    } else if (dySea > 0 && vySea > 0) {
        vySea = -4;
    }
    dySea += vySea;
    if (Action == AC_MOVE) {
        if (MotherCanvas::gameTick % 8 == 0) boatSea->addEffSea(x, y, -1, type_left_right, 0);
        if (CRes::random(8) == 0) boatSea->addEffSea(x, y, 0, away, 0);
        if (MotherCanvas::gameTick % 6 == 0) boatSea->addEffSea(x, y, 2, type_left_right, 0);
    } else if (CRes::random(20) == 0) {
        boatSea->addEffSea(x, y, 1, away, 0);
    }
    if (vy != 0) boatSea->setLevelPaint();
}

void MainObject::updateLoginShow() {
    x += vx;
    y += vy;
    move_to_XY_Normal();
    ++f;
    if (Action == AC_FIRE) {
        updateActionFire();
    } else if (Action == AC_MOVE) {
        // On a boat the figure keeps its standing frames while it travels.
        const std::vector<int>& seq = (checkBoatSea() && boatSea) ? feStand : feRun;
        if (f >= static_cast<int>(seq.size())) f = 0;
        if (vx == 0 && vy == 0 && posTransRoad.empty()) Action = AC_STAND;
        if (!seq.empty()) frame = seq[static_cast<size_t>(f)];
    } else if (Action == AC_STAND) {
        actionStand();
    }
    updateDirPaint();
    if (vx == 0 && vy == 0 && Action == AC_MOVE) {
        Action = AC_STAND;
        f = 0;
    }
    if (Action == AC_STAND) {
        const int H = MotherCanvas::h;
        // The sign of xAnchor gives the direction: negative walks right, otherwise left. With
        // xAnchor below zero, x 100 and d 80, toX becomes 180. Callers must pass yMin no greater
        // than yMax, as std::clamp requires.
        auto pickTarget = [&](int yMin, int yMax) {
            const int d = CRes::random(40, 120);
            toX = xAnchor < 0 ? x + d : x - d;
            const int off = CRes::random(24, 48);
            toY = std::clamp(CRes::random(2) == 0 ? y - off : y + off, yMin, yMax);
            Action = AC_MOVE;
        };
        if (boatSea) {
            if (CRes::random(20) == 0) pickTarget(H - 170, H - 100);
        } else if (CRes::random(40) == 0) {
            if (CRes::random(2) == 0) {
                pickTarget(H - 70, H);
            } else {
                auto skill = std::make_shared<MainSkill>(0, IdEffShow);
                plashNow = std::make_shared<Plash>(skill, std::static_pointer_cast<MainObject>(shared_from_this()),
                                                   mVector<std::shared_ptr<Object_Effect_Skill>>(), true);
                // Stopping and aiming at the present spot keeps an old walk from resuming after
                // the skill.
                vx = 0;
                vy = 0;
                toX = x;
                toY = y;
                Action = AC_FIRE;
            }
        }
    }
    // Gone only when 30 pixels past the edge it was heading for, so the figure is not cut off in
    // view.
    if (xAnchor < 0 && x > MotherCanvas::w + 30) isRemove = true;
    if (xAnchor > 0 && x < -30) isRemove = true;
}
