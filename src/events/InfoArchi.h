#pragma once

#include <cstdint>
#include <string>

// One daily achievement row: the task, its progress and the state of its reward.
class InfoArchi {
public:
    // Reward states.
    static constexpr int8_t REWARD_OFF = -1;   // locked
    static constexpr int8_t REWARD_DOING = 0;  // in progress
    static constexpr int8_t REWARD_READY = 1;  // claimable
    static constexpr int8_t REWARD_GOT = 2;    // claimed

    std::string name;
    std::string info;
    int valueMax = 0;
    int valueCur = 0;
    // Scroll period of the description in pixels; not above 0 when it fits its line.
    int maxLechInfo = 0;
    // Icon among the other-item pictures.
    int16_t idIcon = -1;
    int8_t typeReward = REWARD_DOING;

    InfoArchi(const std::string& name, const std::string& info, int valueCur, int valueMax, int16_t idIcon,
              int8_t typeReward);
};
