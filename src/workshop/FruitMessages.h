#pragma once

#include <cstdint>
#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"

class myReader;

// The fruit message (45): it drives the power-fruit skill workshop, the fruit-item workshop of
// the split screen (kind 8) and the multi-merge workshop. The first byte names the op.
class FruitMessages {
public:
    static constexpr int8_t RE_FRUIT_SKILL_OPEN = 8;
    static constexpr int8_t RE_FRUIT_SKILL_SET = 9;
    static constexpr int8_t RE_FRUIT_SKILL_REMOVE = 10;
    static constexpr int8_t RE_FRUIT_SKILL_ERROR = 11;
    static constexpr int8_t RE_FRUIT_SKILL_OK_KHAM = 12;
    static constexpr int8_t RE_FRUIT_ITEM_OPEN = 13;
    static constexpr int8_t RE_FRUIT_ITEM_SET = 14;
    static constexpr int8_t RE_FRUIT_ITEM_REMOVE = 15;
    static constexpr int8_t RE_FRUIT_ITEM_ERROR = 16;
    static constexpr int8_t RE_FRUIT_ITEM_OK_KHAM = 17;
    static constexpr int8_t RE_FRUIT_SKILL_TI_LE = 18;
    static constexpr int8_t RE_FRUIT_ITEM_TI_LE = 19;
    static constexpr int8_t RE_GHEP_NHIEU_NGLIEU_THANH_1_OPEN = 20;
    static constexpr int8_t RE_GHEP_NHIEU_NGLIEU_THANH_1_OK = 21;

    static void upgradeFruit(const std::shared_ptr<Message>& msg);
    // Op 20: the multi-merge recipe opens a new workshop of kind 20 (the op byte already read).
    static void openGhepnhieu(myReader& dis);

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    FruitMessages() = delete;
};
