/*
 * Gives the split workshop's tests a bag of ten known items, a way to open the screen through a
 * delivered message, and readers for what was sent in answer. SetUp resets the screens' static
 * state before it fills the player's inventory, and TearDown resets it again, so one test does not
 * start from another's leftovers. A test calls open() first, because screen() and runToIdle()
 * dereference the instance it leaves behind. clearSent() moves a mark in the captured requests,
 * and sentOn() and sentCount() look from that mark on. The strings from rebuild() are what those
 * requests are compared with.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "support/MessageModules.h"
#include "ui/MainDialog.h"
#include "ui/MsgDialog.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "workshop/HanhTrinhScreen.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/SplitMessages.h"
#include "workshop/SplitScreen.h"
#include "world/Player.h"
#include "workshop/WorkshopTestSupport.h"

namespace splittest {

using requests::Bytes;
using requests::deliver;
using requests::hexOf;
using requests::Wire;
using SS = SplitScreen;
using SM = SplitMessages;

constexpr int16_t kSword = 501;   // equipment, three holes
constexpr int16_t kRing = 502;    // equipment, four holes
constexpr int16_t kCrown = 777;   // the 9x join's result
constexpr int16_t kStone = 45;    // a stack of twelve stones
constexpr int16_t kJade = 226;    // the perfecting stone
constexpr int16_t kHammer = 600;  // the compass hammer
constexpr int16_t kFeather = 90;  // a potion no workshop takes

// A bag of equipment, charms, stones and a hammer; requests captured; the real dispatcher.
class SplitFixture : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        CanvasDisplay::isTouch = true;
        ScreenUpgrade::resetStatics();
        SS::resetStatics();
        HanhTrinhScreen::resetStatics();
        ReadMessenge::resetStatics();
        // The capacity is static and outlives the fixture, so the old value is kept here and put
        // back in TearDown.
        savedCapacity_ = Player::maxInventory;
        Player::maxInventory = 20;
        // The last three numbers are holes, colour and level: this sword has three holes, colour 2
        // and level 4.
        sword = equipment(kSword, "Gullwing Sabre", 3, 2, 4);
        ring = equipment(kRing, "Tidewater Band", 4, 1, 0);
        crown = equipment(kCrown, "Reefking Circlet", 0, 4, 9);
        vip = potion(SS::ID_BUA_VIP, 1);
        plain = potion(SS::ID_BUA_THUONG, 1);
        compass = potion(SS::ID_BUA_COMPASS, 1);
        stone = potion(kStone, 12);
        jade = potion(kJade, 3);
        feather = potion(kFeather, 7);
        hammer = std::make_shared<MainItem>(static_cast<int8_t>(-8), kHammer, static_cast<int16_t>(66), "Compass Maul",
                                            static_cast<int8_t>(0));
        // The inventory gets the same shared pointers the members hold, so a change made through
        // sword or stone is seen in the bag too.
        Player::vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
        for (const auto& i : bag()) Player::vecInventory->addElement(i);
    }
    void TearDown() override {
        // The link to the previous screen is cut while the instance can still be reached, before
        // the statics are reset. The test for null covers a case that never opened the screen.
        if (SS::instance) SS::instance->lastScreen.reset();
        if (HanhTrinhScreen::instance) HanhTrinhScreen::instance->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        CanvasScreens::subDialog = nullptr;
        SS::resetStatics();
        HanhTrinhScreen::resetStatics();
        ScreenUpgrade::resetStatics();
        ReadMessenge::resetStatics();
        Player::vecInventory = nullptr;
        Player::maxInventory = savedCapacity_;
        TabFixture::TearDown();
    }

    // This order is the inventory's order, so a place here is also the bag index after SetUp:
    // sword 0, stone 6, hammer 9. Moving an entry moves the indexes tests rely on.
    std::vector<std::shared_ptr<MainItem>> bag() const {
        return {sword, ring, crown, vip, plain, compass, stone, jade, feather, hammer};
    }
    int bagIndexOf(const std::shared_ptr<MainItem>& item) const {
        const auto all = bag();
        for (size_t i = 0; i < all.size(); ++i) {
            // Pointers are compared, not ids, so a piece made by copyOf() is not found and gives
            // -1.
            if (all[i] == item) return static_cast<int>(i);
        }
        return -1;
    }

    static std::shared_ptr<Item> equipment(int16_t id, const std::string& name, int holes, int colour, int level) {
        // The third argument is derived from the id so that it differs between pieces: 501 gives
        // 101 and 777 gives 377.
        auto e = std::make_shared<Item>(3, id, static_cast<int16_t>(id - 400), name, 0);
        e->numLoKham = static_cast<int8_t>(holes);
        e->colorName = static_cast<int8_t>(colour);
        e->LvUpgrade = static_cast<int8_t>(level);
        return e;
    }
    static std::shared_ptr<Potion> potion(int16_t id, int count) {
        auto p = std::make_shared<Potion>(static_cast<int8_t>(4), id, static_cast<int16_t>(id + 1000),
                                          "p" + std::to_string(id), static_cast<int8_t>(0));
        p->numPotion = static_cast<int16_t>(count);
        return p;
    }
    // A slot copy as the messages make it.
    static std::shared_ptr<MainItem> copyOf(const std::shared_ptr<MainItem>& item, int count = 1) {
        // The count comes from the parameter and not from the source, so copyOf(stone) holds 1
        // although the stack has twelve. The holes are not carried over.
        return std::make_shared<MainItem>(item->typeObject, item->ID, item->idIcon, static_cast<int16_t>(count),
                                          item->colorName, item->LvUpgrade);
    }

    // A workshop of that kind as the rebuild message opens it.
    static SS& open(int8_t kind) {
        deliver(Cmd_Message::REBUILD_ITEM, Wire().b(SM::RE_ITEM_OPEN).b(kind));
        EXPECT_TRUE(SS::instance);
        return *SS::instance;
    }
    static SS& screen() { return *SS::instance; }

    std::vector<std::string> sentOn(int8_t command) const { return workshoptest::sentSince(requests, mark_, command); }
    // Counts requests of every command, where sentOn() picks out one.
    size_t sentCount() const { return requests.sent().size() - mark_; }
    void clearSent() { mark_ = requests.sent().size(); }

    static std::string dialogText() { return workshoptest::dialogText(); }
    static std::shared_ptr<MsgDialog> dialog() {
        // The cast gives null both when no dialog is open and when the open one is of another
        // kind.
        return std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    }

    // Ticks until the screen's step is back to 0; false when it never gets there.
    bool runToIdle(int limit = 2000) {
        // The step is tested before each tick, so a screen already idle uses none. The test after
        // the loop catches a screen that became idle on the last permitted tick.
        for (int i = 0; i < limit; ++i) {
            if (screen().Step == 0) return true;
            tick();
        }
        return screen().Step == 0;
    }

    std::shared_ptr<Item> sword, ring, crown;
    std::shared_ptr<Potion> vip, plain, compass, stone, jade, feather;
    std::shared_ptr<MainItem> hammer;

private:
    int savedCapacity_ = 0;
    // Starts at 0, so until the first clearSent() everything captured counts.
    size_t mark_ = 0;
};

// The rebuild request's body: kind, action, id, category, count, extra.
inline std::string rebuild(int kind, int action, int id, int category, int count, int extra = -1) {
    return hexOf(Wire().b(kind).b(action).s(id).b(category).s(count).s(extra));
}

}  // namespace splittest
