#include <memory>

#include "base/mVector.h"
#include "items/ItemRequests.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

using CommandList = mVector<std::shared_ptr<iCommand>>;

// Command indexes of the game screen's other-player entries.
constexpr int kCmdGiaotiepServer = 52;
constexpr int kCmdInfoPlayer = 28;
constexpr int kCmdTangRuby = 58;
constexpr int kCmdInviteParty = 11;
constexpr int kCmdChatPlayer = 15;
constexpr int kCmdAddFriend = 20;
constexpr int kCmdFight = 26;
constexpr int kCmdInviteTrade = 35;
constexpr int kCmdMoiVaoClan = 41;
constexpr int kCmdXinVaoClan = 42;
constexpr int kCmdBaisu = 64;

// The talk box's entries report here rather than to the NPC itself: the map may drop the NPC
// while its box is still open, and an entry chosen then must find nothing instead of a freed
// object.
class TalkListener : public AvMain {
public:
    static TalkListener& gI() {
        static TalkListener listener;
        return listener;
    }
    std::weak_ptr<MainObject> target;
    void commandPointer(int index, int subIndex) override {
        if (auto obj = target.lock()) obj->commandPointer(index, subIndex);
    }
};

std::shared_ptr<Menu> spareMenu() {
    if (!GameCanvas::menu) GameCanvas::menu = std::make_shared<Menu>();
    return GameCanvas::menu;
}

}  // namespace

void MainObject::GiaotiepNPC() {
    auto& listener = TalkListener::gI();
    listener.target = std::static_pointer_cast<MainObject>(shared_from_this());
    auto cmds = std::make_shared<CommandList>();
    cmds->addElement(std::make_shared<iCommand>(nameGiaotiep, 2, &listener));
    spareMenu()->startAt_NPC(cmds, chatNPC, ID, typeObject, false, 0, false);
}

void MainObject::GiaotiepOtherPlayer() {
    AvMain* screen = GameCanvas::gameScr.get();
    auto cmds = std::make_shared<CommandList>();
    const auto add = [&](const std::string& caption, int index) {
        cmds->addElement(std::make_shared<iCommand>(caption, index, screen));
    };
    if (ReadMessenge::ID_GiaoTiep_Server >= 0) add(ReadMessenge::Str_GiaoTiep_Server, kCmdGiaotiepServer);
    add(T::info, kCmdInfoPlayer);
    if (GameCanvas::language == 0) add(T::tangRuby, kCmdTangRuby);
    add(T::cmdloimoiParty, kCmdInviteParty);
    add(T::TroChuyen, kCmdChatPlayer);
    add(T::addFriend, kCmdAddFriend);
    add(T::fight, kCmdFight);
    add(T::trade, kCmdInviteTrade);
    const bool ownCrew = GameScreen::player && GameScreen::player->clan;
    if (!clan && ownCrew) add(T::moivaoclan, kCmdMoiVaoClan);
    if (clan && !ownCrew) add(T::xinvaoclan, kCmdXinVaoClan);
    add(T::baisu, kCmdBaisu);
    spareMenu()->startAt(cmds, 2, T::Giaotiep);
}

void MainObject::commandPointer(int index, int /*subIndex*/) {
    switch (index) {
        case 2:
        case 3:
            ItemRequests::shop_NPC(ID);
            if (GameCanvas::menuCur) GameCanvas::menuCur->isShowMenu = false;
            break;
        case 4:
        case 5: ItemRequests::EventMoon(ID, 2); break;
        default: break;
    }
}
