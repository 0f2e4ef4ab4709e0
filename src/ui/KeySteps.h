#pragma once

#include "ui/GameCanvas.h"

// Takes an up or down press off the keys: -1 up, +1 down, 0 neither, so a list moves once a press.
inline int takeVerticalStep() {
    if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        return -1;
    }
    if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        return 1;
    }
    return 0;
}

// The keys that step a row of choices: left and right, or any arrow (up as left, down as
// right) where the choices stand in one line either way.
enum class StepKeys { LeftRight, AnyArrow };

// Takes a left or right press off the keys: -1 left, +1 right, 0 neither; left is read first.
inline int takeHorizontalStep(StepKeys keys = StepKeys::LeftRight) {
    const bool any = keys == StepKeys::AnyArrow;
    if (GameCanvas::keyMove(0) || (any && GameCanvas::keyMove(1))) {
        GameCanvas::ClearkeyMove(0);
        if (any) GameCanvas::ClearkeyMove(1);
        return -1;
    }
    if (GameCanvas::keyMove(2) || (any && GameCanvas::keyMove(3))) {
        GameCanvas::ClearkeyMove(2);
        if (any) GameCanvas::ClearkeyMove(3);
        return 1;
    }
    return 0;
}

// What a step past either end of a row does: stay on that end, or come round to the other.
enum class StepEnds { Clamp, Wrap };

// index + step among count places (0 to count - 1). A result before the first place is the
// first (Clamp) or the last (Wrap), one after the last is the last or the first; a step of 0
// only brings the index back into the row.
inline int stepWithin(int index, int step, int count, StepEnds ends) {
    const int next = index + step;
    const int last = count - 1;
    const bool wrap = ends == StepEnds::Wrap;
    if (next < 0) return wrap ? last : 0;
    if (next > last) return wrap ? 0 : last;
    return next;
}

// A press moves index one place among count; the step taken (-1, +1, or 0 without a press,
// when index is left as it is).
inline int stepByKeys(int& index, int count, StepEnds ends, StepKeys keys = StepKeys::LeftRight) {
    const int step = takeHorizontalStep(keys);
    if (step != 0) index = stepWithin(index, step, count, ends);
    return step;
}
