#pragma once

class mGraphics;

// The base of all timed effects.
class MainEffect {
public:
    int x = 0;
    int y = 0;
    // Marked for dropping from its list.
    bool isRemove = false;
    // The effect has ended.
    bool isStop = false;

    MainEffect() = default;
    virtual ~MainEffect() = default;

    virtual void paint(mGraphics& g) { (void)g; }
    virtual void update() {}
};
