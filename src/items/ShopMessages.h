#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "net/GlobalMessageHandler.h"

class MainItem;
class Message;
class ReadMessenge;
class myReader;

// The server opens NPC shops and the storage chest, and answers purchases and cargo choices.
// Each message is read whole before anything on screen changes: a message cut short builds
// nothing.
class ShopMessages {
public:
    using Items = mVector<std::shared_ptr<MainItem>>;

    // Kinds with a screen of their own.
    static constexpr int8_t KIND_CHEST = 99;
    static constexpr int8_t KIND_CREW = 110;
    static constexpr int8_t CATEGORY_CREW_FLAG = 107;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -19: an NPC shop or the storage chest.
    static void Shop_NPC(const std::shared_ptr<Message>& msg);
    // -95: the crew-badge shop (view only), the badge store and its selection, and the
    // journey-badge wheel's opening and results.
    static void Shop_IconClanVip(const std::shared_ptr<Message>& msg);
    // -60: an item of the open shop is now owned.
    static void Buy_Item_Shop(const std::shared_ptr<Message>& msg);
    // -64: a floating text after a stack purchase.
    static void Buy_Potion_Ok(const std::shared_ptr<Message>& msg);
    // -53: cargo chosen, transport started or refused.
    static void Ship(const std::shared_ptr<Message>& msg);

    // The goods of one shop message after its kind and title; throws on a body cut short.
    static Items readGoods(myReader& dis, int8_t kind, int8_t category);

    ShopMessages() = delete;
};
