#pragma once

// One hotkey slot of the player's hotkey bars; made empty at start.
class Hotkey {
public:
    Hotkey() = default;
};
