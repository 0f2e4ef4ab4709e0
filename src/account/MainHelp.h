#pragma once

// The new-player tutorial.
class MainHelp {
public:
    // Advances the tutorial from its current step.
    static void setNextHelp(bool isNext);
};
