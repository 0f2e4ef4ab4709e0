#pragma once

#include "base/Hook.h"
#include "ui/MsgDialog.h"

// The sound settings: switches for the background music and the sound effects, and a done
// button that stores both in the record "MAIN_SOUND" and brings the music in line.
class MsgSound : public MsgDialog {
public:
    // The current map's music (scene/), started again when the music comes back on.
    struct MapMusic {
        virtual ~MapMusic() = default;
        virtual void play() = 0;
    };
    static Hook<MapMusic> mapMusic;

    // The music switch as it was when the dialog opened.
    bool isMusicCur = false;

    void setinfoSound();
    // The done command (CMD_CLOSE_SOUND) saves and closes; other indexes do nothing.
    void commandPointer(int index, int subIndex) override;
    // Brings the playing music in line with the switch.
    void stopMusic();
    // Toggles the switch of the selected row.
    void setSelect();
    using AvMain::paintSelect;
    void paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus);

    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    void updatePointer() override;
};
