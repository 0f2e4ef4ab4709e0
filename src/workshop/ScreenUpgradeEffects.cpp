// The workshop's effects: the frame's animation, the result stamps and the step sequences
// of the merge and the socket.
#include <algorithm>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "engine/Sound_Key.h"
#include "engine/mSound.h"
#include "items/MainItem.h"
#include "ui/EffectView.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/ScreenUpgradeParts.h"
#include "world/Player.h"
#include "world/MainObject.h"

using namespace upgradeparts;

namespace {

// Plays out an upgrade as a run of ticks: items fly to a target slot, a success or failure mark
// appears, the screen rests, and the slots are then refilled or emptied. update advances the
// effects and calls setStep, which goes from Step 1 (success) or 2 (failure) through 3 (rest) to 0
// (idle). updateKHAM plays its own sequence with other meanings for the same numbers: 1 or 3 is
// the flight and 2 the rest. Both share Step, tickStep and tickStop, which therefore have to be
// back at zero before a new run begins.
constexpr int kEnglish = 1;

bool english() { return MotherCanvas::language == kEnglish; }

}  // namespace

// ---- per frame ----

void ScreenUpgrade::update() {
    if (inBehind) return;
    updateLastScreen();
    // The scroll position is compared across moveCamera: the information box is placed for one
    // scroll offset, so a moving list or a finger held on the bag hides it, and only a resting
    // list lets updateShowInfo count towards showing it.
    const int before = list.cmx;
    list.moveCamera();
    if (list.cmx != before || (GameCanvas::isPointerDown && GameCanvas::isPoint(xInven, yInven, wInven, hInven))) {
        isShowInfo = false;
    } else if (itemCur) {
        updateShowInfo();
    }
    // The loop walks a copy, because finished effects are taken out of vecEff while it runs.
    const auto effects = vecEff;
    for (const auto& e : effects) {
        if (!e) continue;
        e->update();
        if (e->isStop || e->isRemove) vecEff.removeElement(e);
    }
    // The glow flickers while a step runs. A draw of 0, 1 or 2 starts it, and frameEndEff is 3 for
    // a second draw of 0 and 6 for a draw of 1; when frameEff gets there it returns to 0 and waits
    // for the next lucky draw.
    if (Step != 0) {
        if (frameEff == 0) {
            if (CRes::random(7) <= 2) {
                isRunEff = true;
                frameEff = 1;
                frameEndEff = 3 * CRes::random(2) + 3;
            }
        } else if (++frameEff >= frameEndEff) {
            frameEff = 0;
            isRunEff = false;
        }
    }
    MainScreen::update();
    setStep();
    // Checked after setStep, which raises the continue flag when an automatic attempt has failed,
    // so the retry is considered in the same tick.
    if (isContinueUpgradeItem && isClickUpgradeItemToSucess) startUpgradeItemAuto();
    if (isContinueUpgradeSuperItem && isClickUpgradeSuperItemToSucess) startUpgradeSuperItemAuto();
}

// ---- effects ----

void ScreenUpgrade::createEff(int type, int subtype, int xs, int ys, int xto, int yto) {
    vecEff.addElement(std::make_shared<Effect_End>(type, subtype, xs, ys, xto, yto, 0, nullptr));
}

// Told apart from the overload above by its argument count alone: five numbers end in a time, six
// end in a destination.
void ScreenUpgrade::createEff(int type, int subtype, int xs, int ys, int time) {
    auto e = std::make_shared<Effect_End>(type, subtype, xs, ys, 0, nullptr);
    e->time = time;
    vecEff.addElement(e);
}

// Starts the rest after a result. restAfterHold counts before it compares, so from 0 with a stop
// of 20 it lets go on its twentieth call.
void ScreenUpgrade::holdResult() {
    Step = 3;
    tickStep = 0;
    tickStop = 20;
}

// One tick of the flight. The sound is tested before the count goes up, so it plays at once at 0
// and then at 15, 30 and so on; the true result on every fifth tick spaces the launches in
// setStep.
bool ScreenUpgrade::flightTick() {
    if (tickStep % 15 == 0) mSound::playSound(Sound_Key::SOUND_EFF_CUONG_HOA, mSound::volumeSound);
    tickStep++;
    updateEff();
    return tickStep % 5 == 0;
}

bool ScreenUpgrade::restAfterHold() {
    if (++tickStep < tickStop) return false;
    Step = 0;
    tickStep = 0;
    tickStop = 0;
    // The next flight starts at slot 1, since slot 0 normally holds the target; the multi merge
    // sets this back to 0 in setStep.
    indexStep = 1;
    return true;
}

// The stamp's subtype depends on result and language: success is 2 in English and 0 otherwise,
// failure 3 and 1. The extra spark point is used on success only.
void ScreenUpgrade::markResult(bool success, int x, int y, int sparkX, int sparkY) {
    if (success) {
        mSound::playSound(Sound_Key::SOUND_EFF_THANH_CONG, mSound::volumeSound);
        createEff(79, english() ? 2 : 0, x, y, 0);
        createEff(76, 0, x, y, 0);
        createEff(53, 0, sparkX, sparkY, 0);
    } else {
        mSound::playSound(Sound_Key::SOUND_EFF_THAT_BAI, mSound::volumeSound);
        createEff(79, english() ? 3 : 1, x, y, 0);
        createEff(77, 0, x, y, 0);
    }
}

void ScreenUpgrade::paintEff(mGraphics& g, int level) {
    for (const auto& v : vecEff) {
        // The cast gives null for an empty entry as well as for one that is no MainEffect, so both
        // are passed over.
        const auto e = std::dynamic_pointer_cast<MainEffect>(v);
        if (!e) continue;
        if (level == -1 ? e->levelPaint == -1 : true) e->paint(g);
    }
}

// Sends sparks round the ring during a flight, timed by the global gameTick and not by tickStep.
void ScreenUpgrade::updateEff() {
    const int n = static_cast<int>(posUp.size());
    const int tick = MotherCanvas::gameTick % 15;
    if (bench().grandRing) {
        if (tick == 0 || tick == 5) createEff(154, 0, slotCentreX(0), slotCentreY(0), 0);
        return;
    }
    if (bench().mergesIntoLast) return;
    if (tick != 0 && tick != 5) return;
    const int kind = tick == 0 ? 73 : 74;
    for (int i = 1; i < n; ++i) {
        // The last outer slot wraps to slot 1, never to the centre: with five slots the sparks run
        // 1 to 2, 2 to 3, 3 to 4 and 4 to 1.
        const int to = i + 1 < n ? i + 1 : 1;
        createEff(kind, i - 1, slotCentreX(i), slotCentreY(i), slotCentreX(to), slotCentreY(to));
    }
}

// ---- step sequences ----

void ScreenUpgrade::setStep() {
    const int n = static_cast<int>(mItemUpgrade.size());
    if (Step == 1 || Step == 2) {
        if (!flightTick()) return;
        const bool merge = bench().mergesIntoLast;
        const int target = merge ? n - 1 : 0;
        if (indexStep < n) {
            // Ends the launches for a run that cannot reach n by itself: a merge stops at n - 1 at
            // the latest, and empty slots at the tail never advance indexStep. As only multiples
            // of 5 get here, this happens at tick 55.
            if (tickStep > 50) {
                indexStep = n;
            } else {
                const int last = merge ? n - 1 : n;
                // Launches the next filled slot and breaks, so a single item leaves on each fifth
                // tick; empty slots are skipped without a delay.
                for (int i = std::max(indexStep, 0); i < last; ++i) {
                    const auto& it = mItemUpgrade[static_cast<size_t>(i)];
                    if (!it || (!merge && i == 0)) continue;
                    createEff(75, 0, slotCentreX(i), slotCentreY(i), slotCentreX(target), slotCentreY(target));
                    // A merge only hides its sources, because their slots are kept and shown again
                    // after the rest; elsewhere the item is marked as used up.
                    if (merge) {
                        it->isPaint = false;
                    } else {
                        it->isRemove = true;
                    }
                    indexStep = i + 1;
                    // Every launch moves the end so that the last item can arrive. With a free
                    // width of 200 that is (100 - 15) / 5 + 11, or 28 ticks after the launch.
                    tickStop = tickStep + (freeWidth() / 2 - 15) / 5 + 11;
                    break;
                }
            }
        }
        if (indexStep >= n && tickStep >= tickStop) {
            const int tx = slotCentreX(target), ty = slotCentreY(target);
            // Has to come before holdResult, which overwrites Step and with it the outcome.
            markResult(Step == 1, tx, ty, slotCentreX(0), slotCentreY(0));
            holdResult();
        }
        return;
    }
    if (Step != 3 || !restAfterHold()) return;
    // With the automatic box ticked, a success ends the series, while a failure arms the next
    // attempt, notes the time and suppresses the result dialog that would otherwise interrupt it.
    bool goesOn = false;
    if (bench().autoBox == BenchTraits::AutoBox::ITEM && isClickUpgradeItemToSucess) {
        if (isUpgradeItemSucess) {
            stopUpgradeItemAuto();
        } else {
            isContinueUpgradeItem = true;
            timeStartUpgradeItemAuto = clock();
            goesOn = true;
        }
    } else if (bench().autoBox == BenchTraits::AutoBox::SUPER_ITEM && isClickUpgradeSuperItemToSucess) {
        if (isUpgradeSuperItemSucess) {
            stopUpgradeSuperItemAuto();
        } else {
            isContinueUpgradeSuperItem = true;
            timeStartUpgradeSuperItemAuto = clock();
            goesOn = true;
        }
    }
    if (!goesOn) CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(showServer);
    // Held in a local, so the piece stays reachable while the slots are emptied below.
    const auto main = slot(0);
    switch (typeRebuild) {
        case 12: break;
        case KIND_SUPER:
            if (main) WR::Upgrade_Super_Item(4, main->ID, 0, 0);
            std::fill(mItemUpgrade.begin(), mItemUpgrade.end(), nullptr);
            break;
        case KIND_COMPASS:
            if (main) WR::Upgrade_Compass(4, main->ID, 0, 0);
            std::fill(mItemUpgrade.begin(), mItemUpgrade.end(), nullptr);
            break;
        case KIND_MULTI_MERGE:
            // Slot 0 is a source here, so the 1 left by restAfterHold would skip it. The counts
            // are read again from the bag, an item no longer there showing 0, and the hidden
            // sources are painted again.
            indexStep = 0;
            for (int i = 0; i + 1 < n; ++i) {
                const auto& it = mItemUpgrade[static_cast<size_t>(i)];
                if (!it) continue;
                const auto held = Player::vecInventory
                                      ? MainItem::getItemVec(it->typeObject, it->ID, *Player::vecInventory)
                                      : nullptr;
                it->numPotion = held ? held->numPotion : 0;
                it->isPaint = true;
            }
            break;
        default:
            if (main) WR::Upgrade_Item(4, main->ID, 0);
            updateNewUpgrade();
            break;
    }
}

// Puts the helpers of slots 1 and 2 in again for the next attempt if the bag still holds one, and
// empties the slot if it does not.
void ScreenUpgrade::updateNewUpgrade() {
    isShowInfo = false;
    getItemCurNew();
    bool missingLuck = false, missingInsurance = false;
    for (int i = 1; i <= 2; ++i) {
        const auto it = slot(i);
        if (!it) continue;
        if (bagHolds(MainObject::CAT_POTION_MATERIAL, it->ID, 1)) {
            WR::Upgrade_Item(static_cast<int8_t>(i == 1 ? 5 : 6), it->ID, 1);
        } else {
            mItemUpgrade[static_cast<size_t>(i)] = nullptr;
            (i == 1 ? missingLuck : missingInsurance) = true;
        }
    }
    // setStep raises the continue flag before it calls this, so a missing helper can still cancel
    // the retry before update starts it.
    if ((missingLuck || missingInsurance) && isContinueUpgradeItem) {
        stopUpgradeItemAuto();
        std::string names;
        if (missingLuck && missingInsurance) {
            names = T::luckyStar + " và " + T::tortoiseshell;
        } else {
            names = missingLuck ? T::luckyStar : T::tortoiseshell;
        }
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(names + T::notEnoughItemUpgrade);
    }
}

// The two-slot sequence: the item of slot 1 flies into slot 0, the result shows, and after 20
// ticks the slots are prepared for the next use.
void ScreenUpgrade::updateKHAM() {
    const int free = freeWidth();
    if (Step == 1 || Step == 3) {
        // A zero tickStop marks the first tick, where sounds and effects start once. With a free
        // width of 120 the wait is 20 * 4 / 5 + 11, or 27 ticks.
        if (tickStop == 0) {
            tickStep++;
            mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
            mSound::playSound(Sound_Key::SOUND_EFF_CUONG_HOA, mSound::volumeSound);
            createEff(30, 0, slotCentreX(0), slotCentreY(0), 1000);
            createEff(75, 0, slotCentreX(1), slotCentreY(1), slotCentreX(0), slotCentreY(0));
            if (mItemUpgrade.size() > 1) mItemUpgrade[1] = nullptr;
            tickStop = tickStep + ((free / 6) * 4) / 5 + 11;
            return;
        }
        if (++tickStep < tickStop) return;
        const int cx = slotCentreX(0), cy = slotCentreY(0);
        // Only these kinds show whether the attempt succeeded; the others get the same burst for
        // Step 1 and Step 3.
        if (typeRebuild == 8 || typeRebuild == 9 || typeRebuild == 13) {
            markResult(Step == 1, cx, cy);
        } else {
            mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
            createEff(53, 0, cx, cy, 0);
        }
        Step = 2;
        tickStep = 0;
        tickStop = 0;
        return;
    }
    if (Step != 2) return;
    if (++tickStep < 20) return;
    Step = 0;
    tickStep = 0;
    tickStop = 0;
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(showServer);
    // The lambda captures nothing and still reaches mItemUpgrade, which works because the slots
    // are a static member.
    auto clear = [](int i) {
        if (i < static_cast<int>(mItemUpgrade.size())) mItemUpgrade[static_cast<size_t>(i)] = nullptr;
    };
    const auto main = slot(0);
    switch (typeRebuild) {
        case 8:
        case 13:
            clear(0);
            clear(1);
            break;
        case 9:
            updateNewUpgrade();
            // Slot 0 is read for the request before it is cleared.
            if (slot(0)) WR::Fruit_Upgrade(9, slot(0)->ID, slot(0)->typeObject, 1);
            clear(0);
            clear(1);
            break;
        case 10:
        case 11: clear(0); break;
        default: {
            const auto held = main && Player::vecInventory
                                  ? MainItem::getItemVec(main->typeObject, main->ID, *Player::vecInventory)
                                  : nullptr;
            const int set = held && held->mDaKham ? static_cast<int>(held->mDaKham->size()) : 0;
            // The bag's entry decides whether the piece goes on: with 2 of 3 holes filled it is
            // sent in again, with 3 of 3, or when it has left the bag, slot 0 is emptied.
            if (held && set < held->numLoKham) {
                WR::rebuild_Item(typeRebuild, 1, main->ID, main->typeObject, 1);
            } else {
                clear(0);
            }
            break;
        }
    }
}
