#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Hook.h"

class FrameImage;
class Item;
class ItemBoat;
class ItemFashion;
class ItemHair;
class MainMaterial;
class Potion;
class Quest_Potion;
class myReader;

// The readers of the item records that server messages carry. Each reads one whole record
// from the current position. A record that cannot be read (the body ends inside it, a count
// the body cannot hold) throws, and the message is dropped: no reader ever leaves the stream
// inside a record. A record read whole that makes no item (a potion of an unknown category)
// gives null, and the caller goes on with the next one.
class ItemRecords {
public:
    // The equipment record. isShop is not used.
    static std::shared_ptr<Item> readUpdateItem(myReader& dis, bool isShop);
    // A stack of category 4 (potion) or 8 (crew potion); one whose template is missing is a
    // placeholder completed when the template arrives.
    static std::shared_ptr<Potion> readUpdatePotion(myReader& dis, bool isShop, int8_t cat);
    static std::shared_ptr<Quest_Potion> readUpdateQuestPotion(myReader& dis);
    // A material stack; one whose template is missing is a placeholder completed when the
    // templates arrive.
    static std::shared_ptr<MainMaterial> readUpdateMaterial(myReader& dis, bool isShop);
    static std::shared_ptr<ItemBoat> readUpdateItemBoat(myReader& dis);
    static std::shared_ptr<ItemHair> readUpdateItemHair(myReader& dis, int8_t typeObj);
    static std::shared_ptr<ItemFashion> readUpdateItemFashion(myReader& dis);

    // Shows the changes of the own money before the bag update stores the new values: coin
    // and gems rise beside the money box of the tab screens or from the own character, a
    // loss of tickets from the own character.
    static void updateMoney(int64_t xu, int luong, int ticket);
    // "+N" or "-N", the size of the change between two amounts of any sign.
    static std::string moneyChange(int64_t now, int64_t before);

    // What the records need of the prize wheels (events/).
    struct Wheel {
        virtual ~Wheel() = default;
        // The shell prize wheel is the current screen.
        virtual bool isCurrent() = 0;
        // A money text rising on that wheel.
        virtual void addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                       std::shared_ptr<FrameImage> strip, int frame) = 0;
        // A stack of wheel tickets was read.
        virtual void ticketsRead() = 0;
    };
    static Hook<Wheel> wheel;
    // The potion ids that are wheel tickets.
    static constexpr int16_t ID_TICKET_WHEEL = 232;
    static constexpr int16_t ID_TICKET_WHEEL_2 = 441;

    ItemRecords() = delete;
};
