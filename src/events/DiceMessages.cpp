/*
 * Turns event messages into changes of the over/under screen, or into the start of cake cooking.
 * Event reads the kind and op bytes and hands the same reader to dice, which takes the remaining
 * fields in wire order. Op 0 builds a screen and keeps it in TaiXiuScreen::instance; ops 1 to 3
 * act on that screen and change nothing while it is null.
 */
#include "events/DiceMessages.h"

#include <string>

#include "base/mSystem.h"
#include "base/myReader.h"
#include "events/TaiXiuScreen.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

constexpr int8_t kDice = 0;
constexpr int8_t kCake = 1;
// The history lines' command: choosing one does nothing.
constexpr int kHistoryLine = 100;

struct Throw {
    int8_t result, d1, d2, d3;
};

// One read per statement keeps the bytes in wire order; as arguments of a single call they could
// be read in any order.
Throw readThrow(myReader& dis) {
    Throw t{};
    t.result = dis.readByte();
    t.d1 = dis.readByte();
    t.d2 = dis.readByte();
    t.d3 = dis.readByte();
    return t;
}

// Gate in front of SetXucXac: a throw that validThrow refuses is logged with its op and goes no
// further.
bool checked(const Throw& t, int op) {
    if (TaiXiuScreen::validThrow(t.result, t.d1, t.d2, t.d3)) return true;
    mSystem::outz("Event: dice op " + std::to_string(op) + " with side " + std::to_string(t.result) + " and faces " +
                  std::to_string(t.d1) + "," + std::to_string(t.d2) + "," + std::to_string(t.d3) + ", throw dropped");
    return false;
}

void dice(myReader& dis, int8_t op) {
    const auto game = TaiXiuScreen::instance;
    switch (op) {
        case 0: {
            const std::string title = dis.readUTF();
            const int16_t seconds = dis.readShort();
            // The wire sends under before over, but the screen's constructor and setters take over
            // first, so the two swap places in the calls here and in ops 1 and 3.
            const int under = dis.readInt();
            const int over = dis.readInt();
            const int stake = dis.readInt();
            const int8_t side = dis.readByte();
            const Throw last = readThrow(dis);
            auto screen = std::make_shared<TaiXiuScreen>(title, over, under, stake, side, seconds);
            // The last turn's throw is only shown; one the game cannot show is left out.
            if (checked(last, op)) screen->SetXucXac(last.result, last.d1, last.d2, last.d3, false);
            // Replaces the screen of an earlier turn, so later stakes, throws and totals reach
            // this one.
            TaiXiuScreen::instance = screen;
            screen->Show(CanvasScreens::gameScr);
            break;
        }
        case 1: {
            const int under = dis.readInt();
            const int over = dis.readInt();
            const int stake = dis.readInt();
            const int8_t side = dis.readByte();
            if (game) game->SetDatCuoc(over, under, stake, side);
            break;
        }
        case 2: {
            const Throw t = readThrow(dis);
            // The last argument is true for a live throw, where op 0 passes false for the previous
            // turn's result.
            if (game && checked(t, op)) game->SetXucXac(t.result, t.d1, t.d2, t.d3, true);
            break;
        }
        case 3: {
            const int under = dis.readInt();
            const int over = dis.readInt();
            if (game) game->SetUpdateTaiXiu(over, under);
            break;
        }
        case 4: {
            // Read unsigned, so a count byte of 200 means 200 lines and not -56.
            const int raw = dis.readUnsignedByte();
            // Each line is at least its two length bytes.
            const int n = dis.checkCount(raw, 2, "bet history lines");
            auto lines = std::make_shared<Menu::CommandList>();
            for (int i = 0; i < n; ++i) {
                lines->addElement(std::make_shared<iCommand>(dis.readUTF(), kHistoryLine));
            }
            if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(lines, 2, T::lichSu);
            break;
        }
        default: break;
    }
}

}  // namespace

// The message must carry a reader, which is used without a null check. Other kinds, and cake ops
// other than 0, change nothing.
void DiceMessages::Event(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const int8_t op = dis.readByte();
    if (kind == kDice) {
        dice(dis, op);
    } else if (kind == kCake && op == 0) {
        GameScreen::setNauBanh(true);
    }
}
