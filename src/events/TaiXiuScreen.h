#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "events/LuckyScreen.h"

class FrameImage;
class InputDialog;
class MainEffect;
class iCommand;
class mGraphics;

// The over/under dice game: players stake on over or under while a turn counts down, then
// the server throws three dice and names the winning side. Every amount and every throw
// comes from the server; the screen checks only the form of a typed stake.
class TaiXiuScreen : public LuckyScreen {
public:
    // The open game; replaced by every turn's opening.
    static std::shared_ptr<TaiXiuScreen> instance;

    // Steps of the roll.
    static constexpr int8_t STEP_WAIT_BEGIN = 0;
    static constexpr int8_t STEP_ROLL_SLOW = 3;
    static constexpr int8_t STEP_KETQUA = 4;
    // Frames the result is held before the next turn is asked for.
    static constexpr int RESULT_TICKS = 200;
    // A slow roll that has not landed after this many frames lands on the result anyway.
    static constexpr int SLOW_ROLL_LIMIT = 400;

    // Sides.
    static constexpr int8_t SIDE_NONE = -1;
    static constexpr int8_t SIDE_XIU = 0;
    static constexpr int8_t SIDE_TAI = 1;

    // Typed stakes: 1,000 to 500,000 in steps of 1,000.
    static constexpr int MIN_STAKE = 1000;
    static constexpr int MAX_STAKE = 500000;
    static constexpr int STAKE_STEP = 1000;

    // Command indices.
    static constexpr int CMD_CLOSE = -1;
    static constexpr int CMD_DAT_CUOC = 1;
    static constexpr int CMD_TAT_TAY = 2;
    static constexpr int CMD_CUOC_TAI = 11;
    static constexpr int CMD_CUOC_XIU = 12;
    static constexpr int CMD_TT_TAI = 21;
    static constexpr int CMD_TT_XIU = 22;
    // A preset all-in stake asks first; its confirmation carries the preset as sub-index.
    static constexpr int CMD_PRESET_TAI = 31;
    static constexpr int CMD_PRESET_XIU = 41;
    static constexpr int CMD_DAT_CUOC_TAI = 111;
    static constexpr int CMD_DAT_CUOC_XIU = 121;
    // The preset stakes, in millions.
    static constexpr int PRESET_COUNT = 7;
    static constexpr int PRESET_MILLIONS[PRESET_COUNT] = {1, 2, 3, 4, 5, 10, 20};

    std::string nameList;
    int tongTienTai = 0, tongTienXiu = 0;
    int daCuoc = 0;
    int16_t countDown = 0;
    int8_t cua = SIDE_NONE;
    int8_t kq = SIDE_TAI;
    int8_t x1 = 1, x2 = 1, x3 = 1;
    int64_t timeBegin = 0;
    int64_t timeUpdate = 0;
    bool isSendSv = false;
    int indexShowKq = -1;
    int index1 = 0, index2 = 0, index3 = 0;

    std::shared_ptr<iCommand> cmdClose, cmdDatCuoc, cmdTatTay;
    std::shared_ptr<iCommand> cmdCuocTai, cmdCuocXiu, cmdDatCuocTai, cmdDatCuocXiu, cmdTTTai, cmdTTXiu;
    std::shared_ptr<FrameImage> fraTaiXiu, fraXucXac;
    std::shared_ptr<InputDialog> input;

    TaiXiuScreen(const std::string& title, int tongTai, int tongXiu, int myStake, int8_t side, int16_t seconds);

    void paint(mGraphics& g) override;
    void update() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;
    void UpdateStepQuaySo() override;

    void SetXucXac(int8_t result, int8_t d1, int8_t d2, int8_t d3, bool isEff);
    void SetDatCuoc(int tongTai, int tongXiu, int myStake, int8_t side);
    void SetUpdateTaiXiu(int tongTai, int tongXiu);
    void IncreaseIndexShowKq();
    void createEff(int16_t type, int subtype, int x, int y, int xto, int yto);

    // A result the screen can show: a side of 0 or 1 and three faces of 1 to 6.
    static bool validThrow(int8_t result, int8_t d1, int8_t d2, int8_t d3);
    // The typed stake as sent, or 0 when it is not one the game takes.
    static int typedStake(const std::string& text);
    // A total as shown: dotted up to 999,999, short above.
    static std::string totalText(int total);

    // Seed of the faces shown while rolling; the tests set it.
    static uint32_t rollSeed;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    int randomFace();
    void sendPreset(int code);
    void menu(const std::string& title, mVector<std::shared_ptr<iCommand>> entries);
};
