#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ArrayCast.h"
#include "base/MyHashTable.h"

class mImage;
class myReader;

// A rectangle of a decoration's sprite sheet.
struct MainPartImage {
    int8_t ID = 0;
    int8_t x = 0, y = 0, w = 0, h = 0;
};

// One part of a decoration frame: where the rectangle idPartImage is drawn.
struct Part {
    int16_t x = 0, y = 0;
    int8_t idPartImage = 0;
};

// One frame of a decoration: its parts in paint order.
struct MainFrameEff {
    std::vector<Part> mpart;
};

// The template of an animated map decoration.
class MainEffectAuto {
public:
    // Most rectangles, frames, parts per frame and run steps a template may declare.
    static constexpr int MAX_PARTS = 127;
    static constexpr int MAX_FRAMES = 512;
    static constexpr int MAX_RUN = 2048;

    // The templates by the decimal template id, for the whole run.
    static MyHashTable<std::shared_ptr<MainEffectAuto>> hashTemEffAuto;

    // Part rectangles by their id as decimal text.
    MyHashTable<std::shared_ptr<MainPartImage>> hashImage;
    std::vector<MainFrameEff> mFrame;
    // The frame index of each step of the run.
    std::vector<int16_t> mRunFrame;
    // The sprite sheet; null in a placeholder or when the picture did not decode.
    std::shared_ptr<mImage> img;

    // A placeholder while the template is asked for.
    MainEffectAuto() = default;
    // A template whose sprite sheet is decoded from the PNG bytes.
    explicit MainEffectAuto(const sbyteArray& png);
    // A template read from its data, with its sprite sheet decoded from the PNG bytes.
    MainEffectAuto(const sbyteArray& data, const sbyteArray& png);

    // Reads the template data; stops at the first field that does not fit and keeps what
    // it read before. Counts above the limits, or above what the bytes can hold, end it.
    void readTemplate(const sbyteArray& data);
    void setEffAuto(myReader& msg);
    // The frame of run step f; null when the step or the frame it names lies outside.
    const MainFrameEff* frameAt(int f) const;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
