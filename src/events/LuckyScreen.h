#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "events/MsgShowGift.h"
#include "ui/MainScreen.h"

class EffectView;
class FrameImage;
class MainItem;
class iCommand;
class mGraphics;
class mImage;

// The lucky wheel, and the base of every wheel-like screen: the prize ring around a hub, the
// ticket count, the buttons, and the step machine that plays a spin once the server has sent
// its result. The server decides every result; the spin is a fixed animation.
class LuckyScreen : public MainScreen {
public:
    // Spin steps.
    static constexpr int8_t STEP_WAIT_BEGIN = 0;
    static constexpr int8_t STEP_BEGIN = 1;
    static constexpr int8_t STEP_WAIT_QUAY = 2;
    static constexpr int8_t STEP_QUAY = 3;
    static constexpr int8_t STEP_KETQUA = 4;
    // typeQuay of a single spin and of a multi-spin.
    static constexpr int8_t TYPE_1 = 0;
    static constexpr int8_t TYPE_3 = 1;
    // A result of this many rewards is a multi-spin.
    static constexpr int MULTI_SPIN_REWARDS = 9;
    // The bag potion that is the wheel ticket.
    static constexpr int16_t ID_VE_QUAY = 232;

    // Frame tables of the hub, the big wheel and the small wheel: each entry picks one of two
    // frames.
    static constexpr int HUB_FRAMES = 38;
    static constexpr int BIG_FRAMES = 139;
    static constexpr int SMALL_FRAMES = 186;
    static const std::array<int, HUB_FRAMES> mPlayVongTrungTam;
    static const std::array<int, BIG_FRAMES> mPlayVongQuayTo;
    static const std::array<int, SMALL_FRAMES> mPlayVongQuayNho;

    // The open lucky wheel; replaced by every opening, kept after closing.
    static std::shared_ptr<LuckyScreen> instance;
    // Pictures 0..5 of the wheel set, shared by every wheel; the latest wheel opened loads them.
    static std::vector<std::shared_ptr<mImage>> mImgVongquay;
    // The prizes around the wheel.
    static std::shared_ptr<mVector<std::shared_ptr<MainItem>>> mListItemLucky;
    // A wheel-ticket stack was read: the open wheel counts its tickets again.
    static bool isUpdateVe;
    // The money texts rising on a wheel.
    static mVector<std::shared_ptr<EffectView>> vecEffNum;

    mVector<std::shared_ptr<iCommand>> vecCmd;
    mVector<std::shared_ptr<EffectView>> vecEff;
    int x = 0, y = 0, w = 0, h = 0;
    int idSelect = -1;
    int tickVongQuay = 0;
    int xQuay = 0, yQuay = 0;
    int xButton = 0, yButton = 0;
    int wButton = 0;
    int indexShowPotion = 0;
    int tickAction = 0;
    int typeQuay = TYPE_1;
    int8_t StepQuaySo = STEP_WAIT_BEGIN;
    std::shared_ptr<iCommand> cmdClose, cmdQuay, cmdQuay3Lan, cmdBuyTicket;
    std::shared_ptr<FrameImage> fraImgBuy, fraImg1Lan, fraImg5Lan;
    int indexOffPaint = 0;
    std::shared_ptr<MainItem> vequay;
    std::vector<MsgShowGift::Reward> mItemShow;

    LuckyScreen();

    virtual void setPosPotion();
    virtual void paintVongQuay(mGraphics& g);
    virtual void loadImgVongQuay();
    virtual void UpdateStepQuaySo();
    virtual int updateNumve();

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;

    void dataDialog(std::vector<MsgShowGift::Reward> itemLucky);
    // A result arrived: the kind of spin from the reward count, the sound, and the spin starts.
    void takeResult(std::vector<MsgShowGift::Reward> itemLucky);
    // level 0 every effect, another level only the effects of level -1.
    void paintEff(mGraphics& g, int level);
    // A rising money text at (x, y) with a frame of a picture strip beside it, on the wheels.
    static void addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                  std::shared_ptr<FrameImage> strip, int frame);

    // Prize i, or null outside the list.
    static std::shared_ptr<MainItem> prize(int i);
    static int prizeCount();

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

protected:
    // Laid out as the lucky wheel: panel, wheel centre, ticket icon and button pitch.
    void layOutLucky();
    // Laid out as the taller wheels: a panel up to 230 high, the button pitch following it.
    void layOutTall();
    // The close button in the panel's corner on touch screens, the right soft key otherwise.
    void placeClose();
    // Drops the lucky wheel's own buttons (buy, spin, multi-spin, close) that the constructor
    // made, for a screen that brings its own.
    void dropLuckyButtons();
    // The shared ticket-count search of the bag for a potion id.
    int countTickets(int16_t potionId);
    // The wheel rings, the hub by step, and the prizes left.
    void paintWheel(mGraphics& g, int bigFrame, int smallFrame);
    void paintHub(mGraphics& g);
    void paintReel(mGraphics& g);
    void closeScreen();
    // The rising texts and the effects of vecEff, one frame.
    void updateEffects();
    void paintEffects(mGraphics& g);
    // An effect at (x0, y0) flying to (x1, y1).
    void addFlight(int type, int subType, int x0, int y0, int x1, int y1);
    void addBurst(int type, int x0, int y0);
    // Position on a ring of the wheel: angle in degrees, radius; the inner ring sits 1 pixel right.
    void ringPos(MainItem& item, int angle, int radius, int dx) const;
    static std::shared_ptr<mImage> wheelPic(int i);
};
