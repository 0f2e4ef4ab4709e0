#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"

class mGraphics;
class mImage;
class Point;
class Player;

// The rampart lane passage: the boat sails up a four-lane river and dodges drifting rocks
// while the server runs its key prompts. It also holds what the three passages share: the
// prompt timer, the key-prompt row, the time bar and the touch direction pad. All state is
// class-wide; the class has no instance data.
class MapOff_Rampart {
public:
    static void resetStatics();

    // Passage pictures, loaded on the first paint.
    static std::vector<std::shared_ptr<mImage>> mImgMapOffline;
    // Bank waves, wave glints, rocks, sinking splashes, bank splashes.
    static mVector<std::shared_ptr<Point>> vecSongTuong, vecSongBien, vecDaBien, vecEffDie, vecEffSongTuong;
    // Origin and scroll offsets of the river picture.
    static int xOffline, yOffline, xCamOffline, yCamOffline;
    // Length (ms) and start clock of the running prompt sequence; shared by the passages.
    static int timeRampart;
    static int64_t timebegin;
    // Set by a start message: the time-out report waits for it, so a passage whose prompts
    // have not begun does not report a time-out.
    static bool isPromptStarted;
    static int tickNoPaint, tickSendDie;
    // Base line of the lanes, the boat's x, the scroll speed.
    static int yHarcodeMapRampart, xHardCodeMapRampart, vxHardcodeRampart;
    static constexpr int mPlayFrameSong[5] = {2, 0, 1, 2, 3};
    static bool isFinish;
    // Set once the end of the finish stretch has been reported.
    static bool isFinishReported;
    static int yPaintRhythm;
    static int tickAddDa;

    // Set-up of the rising (0) or the finish (1) stretch.
    static void LoadRampart(int isFinish);
    static void updateRampart();
    static void paintRampart(mGraphics& g);
    // Pointer input of all three passages: the touch direction pad.
    static void moveTypeKeypad();
    static void setTypeMoveRampart(int type);
    static void changeFinish();

    // Shared pieces: the key prompts sent with type, the time bar and prompt row at y, the pad.
    static void updateKeyRhythm(int type);
    static void paintRhythm(mGraphics& g, int y);
    static void paintTouchPad(mGraphics& g);
    // Remaining prompt time in ms, computed in 32 bits.
    static int timeLeft();
    // Adds a rock in the boat's next lane.
    static void addDaBien();

private:
    static void loadImgRampart();
    static void paintRampart_Finish(mGraphics& g);
    static void updateRampart_Finish();
    static void paintDa(mGraphics& g, const Point& p);
    static void paintSplash(mGraphics& g, int step, int x, int y);
    static void updateSongTuong();
    static void updateSongBien();
    // The wall spray of one stretch, along the lane's slope (in 24ths).
    static void stepSpray(int slope);
    static void addSpray(int slope);
    static void updateDaBien();
    static void updateEffDie();
    static void updateEffSongTuong();
    static void addEffSongTuong();
    static void addEffSongTuong_Finish();
    static void updateEffSongTuong_Finish();
    static void updateTimeOut();
    static std::shared_ptr<Player> ownPlayer();
};
