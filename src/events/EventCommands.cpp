#include "events/EventCommands.h"

#include "events/EventRequests.h"
#include "scene/GameScreen.h"
#include "ui/CanvasScreens.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

// The store packages cannot be bought here: every device gets the card dialog.
void topUp(int) { GameScreen::Open_Dialog_Nap(); }

void sendCard(int) {
    const auto& input = GameScreen::input;
    // Without the card dialog's two fields nothing goes out, and the notice says so rather
    // than that the card is being sent.
    if (!input || input->mtfInput.size() < 2 || !input->mtfInput[0] || !input->mtfInput[1]) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::napTheThieu);
        return;
    }
    EventRequests::Buy_Gem(input->mtfInput[0]->text, input->mtfInput[1]->text);
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::dangnapthe);
}

void takeCake(int) {
    EventRequests::VotBanhChung(1, 1, GameScreen::cakeStatus(Player::own() ? Player::own()->tickNauBanh : 0));
    GameScreen::setNauBanh(false);
}

}  // namespace

void EventCommands::registerCommands(GameCommands& c) {
    c.route(36, "topUp", &topUp);
    c.route(37, "sendCard", &sendCard);
    c.route(62, "takeCake", &takeCake);
}
