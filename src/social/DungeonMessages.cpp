/*
 * Keeps the dungeon lobby in step with the server: one op builds the member list and its screen,
 * two mark a member's answer, and one ends the lobby with a text. All of them work on the shared
 * ListDungeon::vecDungeon, so answers make sense after the list that holds their member.
 */
#include "social/DungeonMessages.h"

#include <string>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "scene/GameScreenState.h"
#include "social/InfoMemList.h"
#include "social/ListDungeon.h"
#include "ui/CanvasScreens.h"
#include "world/MainObject.h"

namespace {

// An id that is not in the list changes nothing, which also covers answers that come after the
// list was emptied.
void mark(int id, int8_t state) {
    if (auto row = InfoMemList::getMem(id, *ListDungeon::vecDungeon)) row->typeOnline = state;
}

}  // namespace

void DungeonMessages::List_Player_Check(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    // Stored for every op, before the count check, so a refused list still changes the dialog id.
    ReadMessenge::IDDialogPhoBang = dis.readShort();
    switch (op) {
        case CHECK_LIST_PHO_BANG: {
            const std::string title = dis.readUTF();
            const int n = dis.readByte();
            if (n < 0 || n > MAX_MEMBERS) {
                ClientDiagnostics::LogDropped("Dungeon lobby: a member count of " + std::to_string(n) + " was refused");
                return;
            }
            // The old members stay until the count has passed. The vector is refilled in place,
            // and the screen made below is given this same vector.
            auto& members = *ListDungeon::vecDungeon;
            members.removeAllElements();
            ListDungeon::isKey = false;
            for (int i = 0; i < n; ++i) {
                auto row = std::make_shared<InfoMemList>(dis.readShort());
                row->name = dis.readUTF();
                row->idmap = dis.readShort();
                // The first row starts in state 1, the one CHECK_MEM_READY gives, and isKey
                // becomes true if that row is the own player.
                if (i == 0) {
                    row->typeOnline = 1;
                    ListDungeon::isKey = GameScreenState::player && row->id == GameScreenState::player->ID;
                }
                members.addElement(row);
            }
            ListDungeon::instance =
                std::make_shared<ListDungeon>(PaintListScreen::DUNGONE_LIST, ListDungeon::vecDungeon, title);
            ListDungeon::instance->Show(GameScreenState::gameScreen());
            break;
        }
        case CHECK_MEM_READY: mark(dis.readShort(), 1); break;
        case CHECK_ONE_MEM_CANCLE: mark(dis.readShort(), 2); break;
        case CHECK_MEM_CANCLE: {
            const std::string text = dis.readUTF();
            ListDungeon::vecDungeon->removeAllElements();
            const auto game = GameScreenState::gameScreen();
            // The game screen is brought up before the dialog opens, and Show is skipped when it
            // is already the current one.
            if (game && CanvasScreens::currentScreen != game) game->Show();
            CanvasScreens::Start_Normal_DiaLog(text, CanvasScreens::CommandList(), true);
            break;
        }
        default: break;
    }
}

void DungeonMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, CHECK_LIST_PHO_BANG, DungeonMessages, List_Player_Check);
}
