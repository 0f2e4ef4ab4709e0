/*
 * Decodes the server's messages for three prize wheels and passes the contents to the wheel that
 * is open. An opening message puts a new screen in its static slot, empties the shared prize list
 * and asks the server for the contents, which come in a later message. Each handler reads the
 * fields of an operation before it checks for a wheel, so data that arrives with none open is
 * logged and changes no wheel. Operations not listed are ignored.
 */
#include "events/WheelMessages.h"

#include <string>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "events/EventRequests.h"
#include "events/LuckyScreen.h"
#include "events/MsgShowGift.h"
#include "events/QuayOcSenScreen.h"
#include "events/QuayWCScreen.h"
#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreenState.h"

namespace {

constexpr int8_t kOpOpen = 0;
constexpr int8_t kOpSpinOnce = 1;
constexpr int8_t kOpSpinMany = 2;
constexpr int8_t kOpPrizes = 3;
constexpr int8_t kOpTicket = 4;
// The shell wheel numbers its operations differently: 1 and 2 are spin results on the other
// wheels, but the cells and the chosen cell here.
constexpr int8_t kShellCells = 1;
constexpr int8_t kShellChosen = 2;
constexpr int8_t kAskCells = 1;

using Prizes = std::shared_ptr<mVector<std::shared_ptr<MainItem>>>;

Prizes newList() { return std::make_shared<mVector<std::shared_ptr<MainItem>>>(); }

void dropped(const std::string& what) { ClientDiagnostics::LogDropped(what + "; dropped"); }

// byte n; n × {byte category, short icon}: the prizes in message order, id = index.
void readPrizes(myReader& dis, LuckyScreen* wheel, const char* name) {
    // Each prize takes 3 bytes, one for the category and two for the icon; checkCount is given
    // that size along with the count.
    const int n = dis.checkCount(dis.readByte(), 3, "wheel prizes");
    auto list = newList();
    for (int i = 0; i < n; ++i) {
        const int8_t category = dis.readByte();
        const int16_t icon = dis.readShort();
        // The message carries no id, so the position stands in for it: the third prize gets id 2.
        auto item = std::make_shared<MainItem>(category, icon, static_cast<int16_t>(i), 0);
        item->numPotion = 0;
        list->addElement(item);
    }
    // The new list is stored only past this point, so a message without a wheel leaves the shared
    // list as it was.
    if (!wheel) return dropped(std::string(name) + ": prizes with no wheel open");
    LuckyScreen::mListItemLucky = list;
    wheel->setPosPotion();
}

// The prize list is static and shared by the wheels, so it is replaced before the new screen
// shows; otherwise the prizes of the wheel opened earlier would still be in it.
template <class Screen>
void open(std::shared_ptr<Screen>& slot, std::shared_ptr<Screen> wheel) {
    slot = wheel;
    wheel->mItemShow.clear();
    LuckyScreen::mListItemLucky = newList();
    wheel->Show(GameScreenState::gameScreen());
}

}  // namespace

void WheelMessages::Quay_So(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == kOpOpen) {
        open(LuckyScreen::instance, std::make_shared<LuckyScreen>());
        // Asked for only after the slot is filled, since a reply that found no wheel would be
        // dropped.
        EventRequests::Quayso(EventRequests::QUAY_REQUEST);
    } else if (op == kOpPrizes) {
        readPrizes(dis, LuckyScreen::instance.get(), "Lucky wheel");
    } else if (op == kOpSpinOnce || op == kOpSpinMany) {
        // Both spin operations carry the same reward list and end in the same call; the number of
        // spins makes no difference here.
        auto rewards = MsgShowGift::readRewards(dis);
        if (!LuckyScreen::instance) return dropped("Lucky wheel: a result with no wheel open");
        LuckyScreen::instance->takeResult(std::move(rewards));
    }
}

void WheelMessages::Quay_WC(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    // A reference to the static slot rather than a copy, so it adds no owner and follows any
    // change of the slot.
    const auto& wheel = QuayWCScreen::instance;
    if (op == kOpOpen) {
        open(QuayWCScreen::instance, std::make_shared<QuayWCScreen>());
        EventRequests::QuayWC(EventRequests::QUAY_REQUEST);
    } else if (op == kOpPrizes) {
        readPrizes(dis, wheel.get(), "Cup wheel");
    } else if (op == kOpTicket) {
        // All three values are read before any is stored, so the wheel never holds a half-updated
        // ticket state.
        const int16_t icon = dis.readShort();
        const int16_t tickets = dis.readShort();
        const int16_t spins = dis.readShort();
        if (!wheel) return dropped("Cup wheel: a ticket count with no wheel open");
        wheel->idIconVongQuay = icon;
        wheel->numVe = tickets;
        wheel->numLanDaQuay = spins;
    } else if (op == kOpSpinOnce || op == kOpSpinMany) {
        auto rewards = MsgShowGift::readRewards(dis);
        if (!wheel) return dropped("Cup wheel: a result with no wheel open");
        wheel->takeResult(std::move(rewards));
    }
}

void WheelMessages::Quay_oc_sen(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    const auto& wheel = QuayOcSenScreen::instance;
    if (op == kOpOpen) {
        const std::string title = dis.readUTF();
        auto screen = std::make_shared<QuayOcSenScreen>();
        screen->title = title;
        open(QuayOcSenScreen::instance, screen);
        EventRequests::Quay_oc_sen(kAskCells);
    } else if (op == kShellCells) {
        // A cell takes 9 bytes: 1 for the id, 1 for the category, 2 for the icon, 4 for the amount
        // and 1 for the taken mark.
        const int n = dis.checkCount(dis.readByte(), 9, "shell wheel cells");
        auto list = newList();
        std::vector<int8_t> marks;
        for (int i = 0; i < n; ++i) {
            const int8_t id = dis.readByte();
            const int8_t category = dis.readByte();
            const int16_t icon = dis.readShort();
            const int amount = dis.readInt();
            const int8_t taken = dis.readByte();
            // The id comes from the message here, not from the position. The marks are matched by
            // position instead: marks[i] belongs to the i-th item of the list, so both must grow
            // together.
            auto item = std::make_shared<MainItem>(category, icon, static_cast<int16_t>(id), 0);
            item->numInt = amount;
            item->numPotion = 0;
            list->addElement(item);
            marks.push_back(taken);
        }
        if (!wheel) return dropped("Shell wheel: cells with no wheel open");
        LuckyScreen::mListItemLucky = list;
        wheel->SetmNhan(std::move(marks));
        wheel->setPosPotion();
    } else if (op == kShellChosen) {
        const int8_t index = dis.readByte();
        if (!wheel) return dropped("Shell wheel: a chosen cell with no wheel open");
        wheel->SetIndexQuaySo(index);
    }
}

void WheelMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, QUAY_SO, WheelMessages, Quay_So);
    CORVESSA_ROUTE(d, QUAY_OC_SEN, WheelMessages, Quay_oc_sen);
    CORVESSA_ROUTE(d, QUAY_WC, WheelMessages, Quay_WC);
}
