#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/MainScreen.h"

class MainObject;
class iCommand;
class mGraphics;

// The arena lobby: join and leave the queue, confirm a found match within its countdown.
// Every state comes from the server's arena message; the lobby keeps no rules of its own.
class PvPScreen : public MainScreen {
public:
    static constexpr int8_t PVP_OPEN = 0;
    static constexpr int8_t PVP_FIND = 1;
    static constexpr int8_t PVP_FIND_CANCLE = 2;
    static constexpr int8_t PVP_FIND_OK = 3;
    static constexpr int8_t PVP_READY = 4;
    static constexpr int8_t PVP_CANCLE = 5;
    static constexpr int8_t PVP_ERROR = 6;
    // Seconds to confirm a found match.
    static constexpr int READY_SECONDS = 30;

    // The lobby; cleared on every map change.
    static std::shared_ptr<PvPScreen> instance;
    // Milliseconds of the countdown clock; tests put their own.
    static int64_t (*clock)();

    int w = 180;
    int h = 190;
    int x = 0;
    int y = 0;
    // Baseline of the two figures.
    int yPaintChar = 0;
    int idCommand = 0;
    // How far each figure has slid out from the middle, and the slide speed.
    int xMoveEff = 0;
    int vxMoveEff = 0;
    // The found opponent; none before a match is found.
    std::shared_ptr<MainObject> objPvP;
    // The status text in lines.
    std::vector<std::string> mstrShow;
    std::shared_ptr<iCommand> cmdFind, cmdCancle, cmdReady, cmdFindCancle;
    mVector<std::shared_ptr<iCommand>> vecCmd;
    bool isMeReady = false;
    bool isOtherReady = false;
    bool isfind = false;
    int64_t timeBeginReady = 0;
    int16_t timeReady = 0;
    int16_t numPlayerWait = 0;

    PvPScreen();

    void setAction(int action);
    void setPosCmd();
    void setObjPvp(std::shared_ptr<MainObject> obj, int clazz);
    void setStatus(const std::string& text);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    void setxyPlus12() override;

    // The status lines as painted now: search dots, the countdown's seconds.
    std::vector<std::string> shownLines() const;

    static void resetStatics();
};
