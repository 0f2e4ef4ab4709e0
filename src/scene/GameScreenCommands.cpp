// The game screen's command ids: what each soft key, menu entry and dialog button does, and
// the menus and small dialogs they open.
#include <memory>
#include <string>

#include "engine/mFont.h"
#include "events/EventRequests.h"
#include "items/ItemRequests.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/Net.h"
#include "net/IKAction.h"
#include "net/ReadMessenge.h"
#include "platform/EngineLog.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "social/SocialRequests.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "ui/AvMain.h"
#include "ui/InfoShowNotify.h"
#include "social/MainClan.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TabScreen.h"
#include "world/Camera.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopRequests.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/Uniform.h"
#include "account/MainHelp.h"
#include "account/SaveRms.h"
#include "base/ArrayCast.h"
#include "base/CRes.h"
#include "social/ChatTabScreen.h"
#include "world/WorldRequests.h"

int8_t GameScreen::typeMod = 0;
std::shared_ptr<InputDialog> GameScreen::input;
int GameScreen::serverCheckGeneration = 0;
int8_t Player::isGetDataClan = -1;
int8_t Player::ChucInCLan = 10;
std::function<void()> GameScreen::showClan;
std::shared_ptr<iCommand> GameScreen::cmdVotBanh;
std::function<void(int, int)> GameScreen::otherCommand;
std::function<void(int)> GameScreen::openAutoDialog;

namespace {

using CommandList = mVector<std::shared_ptr<iCommand>>;

AvMain* listener() { return GameCanvas::gameScr.get(); }

std::shared_ptr<iCommand> cmd(const std::string& caption, int id, int sub = -1) {
    return std::make_shared<iCommand>(caption, id, sub, listener());
}

// The game screen's own command when it has made one, else one made now.
std::shared_ptr<iCommand> orMake(const std::shared_ptr<iCommand>& made, const std::string& caption, int id,
                                 int sub = -1) {
    return made ? made : cmd(caption, id, sub);
}

GameScreen* screen() { return GameCanvas::gameScr.get(); }

void openMenu(const std::shared_ptr<CommandList>& items, const std::string& title) {
    if (!GameCanvas::menu) GameCanvas::menu = std::make_shared<Menu>();
    GameCanvas::menu->startAt(items, 2, title);
}

void askWith(const std::string& text, const std::shared_ptr<iCommand>& button) {
    GameCanvas::Start_Normal_DiaLog(text, button, true);
}

bool ownHpGone() { return GameScreen::player && GameScreen::player->Hp < 1; }

// The notice text is the server's words, never markup: control characters (but line breaks)
// become blanks.
std::string plainText(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\n') c = ' ';
        if (u == 0x7F) c = ' ';
    }
    return out;
}

// Answer of the server-check fetch: shown only while its own waiting dialog is still up, so
// a late answer never covers a later dialog.
class ServerCheckAnswer : public IKAction {
public:
    ServerCheckAnswer(int generation, std::shared_ptr<MainDialog> waiting)
        : generation_(generation), waiting_(std::move(waiting)) {}
    void perform(const std::string& text) override {
        if (generation_ != GameScreen::serverCheckGeneration) return;
        if (GameCanvas::currentDialog != waiting_.lock()) return;
        GameScreen::showServerCheck(text);
    }

private:
    int generation_;
    std::weak_ptr<MainDialog> waiting_;
};

}  // namespace


void GameScreen::showServerCheck(const std::string& text) {
    // A missing or too short text means no notice came back.
    if (text.size() < 11) {
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::connectfail);
        return;
    }
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog(plainText(text));
}

void GameScreen::startServerCheck() {
    const std::string url = GameMidlet::getThongBao();
    ++serverCheckGeneration;
    if (url.empty()) {
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::connectfail);
        return;
    }
    // The fetch runs on the tick's HTTP poll with its own time-out; the frame never waits.
    GameCanvas::Start_Waiting_DiaLog(T::pleaseWaiting, true);
    Net::connectHTTP(url, std::make_shared<ServerCheckAnswer>(serverCheckGeneration, GameCanvas::currentDialog));
}

GameScreen::GameScreen() {
    size = MotherCanvas::h / 6;
    const auto make = [this](const std::string& caption, int id, int sub = -1) {
        return std::make_shared<iCommand>(caption, id, sub, this);
    };
    cmdNextFocus = make(T::next, 0);
    cmdHoiSinh = make(T::revice, 1);
    cmdVeLang = make(T::gohome, 2, 0);
    cmdGetXpMapTrain = make(T::getXp, 3, 1);
    cmdThoatFormMapTrain = make(T::exit, 27, 2);
    cmdInfoPlayer = make(T::info, 28);
    cmdInfoMe = make(T::menu, 6, 0);
    cmdInviteParty = make(T::cmdloimoiParty, 11, 0);
    cmdExit = make(T::exit, 13, 0);
    cmdTrochuyen = make(T::TroChuyen, 14, 0);
    cmdChatPlayer = make(T::TroChuyen, 15, 0);
    cmdChatPopup = make(T::chat, 17, 0);
    cmdAddFriend = make(T::addFriend, 20);
    cmdEvent = make(T::cmdEvent, 23);
    cmdEvent->hardcodeEvent = true;
    cmdFight = make(T::fight, 26);
    cmdSettingView = make(T::setting, 29);
    if (GameCanvas::isTouch) AvMain::setPosCMD(cmdSettingView, AvMain::POS_LEFT);
    cmdExitView = make(T::exit, 30);
    cmdInviteTrade = make(T::trade, 35);
    cmdSendSerial_Mathe = make(T::napthe, 37);
    cmdHoiExit = make(T::exit, 38);
    cmdMenuPk = make(T::chonco, 39);
    cmdClan = make(T::Clan, 40);
    cmdMoiVaoClan = make(T::moivaoclan, 41);
    cmdXinVaoClan = make(T::xinvaoclan, 42);
    cmdShowName = make(T::showname, 43);
    cmdInfoDoithu = make(T::info, CMD_INFO_DOITHU);
    cmdGiaotiepServer = make(T::Giaotiep, 52);
    cmdLockChat = make("LockChat", 53);
    cmdShowSkillBuff = make(T::showSkillBuff, 55);
    cmdSpam = make(T::spamSetup, 57);
    cmdTangRuby = make(T::tangRuby, 58);
    cmdShowSkillPlayer = make(T::showSkillPlayer, 60);
    cmdShowNhanVat = make(T::showNhanVat, 61);
    cmdBaisu = make(T::baisu, 64);
    cmdSetPk = make(T::Pk, 7, 0);
    cmdSetDosat = make(T::Dosat, 8, 0);
    cmdParty = make(T::party, 10, 0);
    cmdLogOut = make(T::logout, 13, 0);
    cmdFriendList = make(T::friendList, 21);
    cmdBlackList = make(T::blackList, 22);
    cmdChangeTouch = make(T::keypad, 24);
    cmdShowWC = make(T::WorldChanel, 33);
    cmdBuyGem = make(T::cmdBuy + " " + T::ruby, 36);
    cmdUniform = make(T::changeEquip, 48);
    cmdQuickChat = make(T::quickChat, 49);
    cmdDauGia = make(T::dauGia, 59);
    cmdSudo = make(T::suPhu, 63);
    cmdPet = make(T::pet, 65);
    // The class-wide ones report to the newest screen; the objects and the reconnect dialog
    // reach them without a screen at hand.
    cmdGiaoTiep = make(T::Giaotiep, 9, 0);
    cmdReConnect = make(T::again, CMD_RECONNECT, 0);
    cmdVotBanh = make(T::votBanh, 62);
    if (!GameCanvas::isTouch) {
        left = cmdInfoMe;
        right = cmdNextFocus;
    }
}

GameScreen::~GameScreen() {
    // A class-wide command never reports to a screen that is gone: it passes to the game
    // screen in use, or goes with this one. Only the raw pointer is read: the canvas's handle
    // may be the one letting this screen go.
    GameScreen* const inUse = GameCanvas::gameScr.get();
    AvMain* const heir = inUse != this ? inUse : nullptr;
    for (auto* field : {&cmdGiaoTiep, &cmdReConnect, &cmdVotBanh}) {
        if (!*field || (*field)->Pointer != this) continue;
        if (heir) {
            (*field)->Pointer = heir;
        } else {
            field->reset();
        }
    }
}

bool GameScreen::keyBack() {
    if (!MainScreen::keyBack() && cmdHoiExit) cmdHoiExit->perform();
    return false;
}

void GameScreen::setTypeViewPlayer(int8_t type) {
    typeViewPlayer = type;
    isMoveCamera = false;
    xMoveCam = yMoveCam = 0;
    if (type == VIEW_NORMAL) return;
    objView = nullptr;
    isSetObjdDefault = true;
    center = nullptr;
    left = cmdSettingView;
    right = cmdExitView;
    const auto cam = MainScreen::cameraMain;
    if (!cam) return;
    if (player) cam->moveCamera(player->x - MotherCanvas::w / 2, player->y - (MotherCanvas::h / 3) * 2);
    xCur = cam->xTo;
    yCur = cam->yTo;
}

bool GameScreen::isLockChatName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::shared_ptr<iCommand> GameScreen::getCmdLockChat() {
    if (typeMod != 1) return nullptr;
    return orMake(screen() ? screen()->cmdLockChat : nullptr, "LockChat", 53);
}

int GameScreen::cakeStatus(int t) {
    if (t >= 63 && t <= 65) return 1;
    if (t >= 66 && t <= 87) return 2;
    return 0;
}

void GameScreen::setRevice() {
    CommandList buttons;
    buttons.addElement(cmd(T::revice, 2, 1));
    buttons.addElement(orMake(screen() ? screen()->cmdVeLang : nullptr, T::gohome, 2, 0));
    GameCanvas::Start_Normal_DiaLog(T::hoiRevice, buttons, true);
}

void GameScreen::Open_Dialog_Nap() {
    if (GameCanvas::language == 1) {
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::danglam);
        return;
    }
    input = GameCanvas::Start_Input_Dialog_Server(
        T::mbuygem, T::napthe, orMake(screen() ? screen()->cmdSendSerial_Mathe : nullptr, T::napthe, 37));
    GameCanvas::currentDialog = input;
}

void GameScreen::runCommand(int index, int subIndex) {
    const auto& partner = objGiaotiep;
    switch (index) {
        case 0:
            if (objFocus && !objFocus->returnAction()) {
                if (const auto me = Player::own()) me->nextFocus();
            }
            break;
        case 1:
            setRevice();
            break;
        case 2:
            if (subIndex == 1 || subIndex == 2) {
                WorldRequests::Player_Revice(subIndex == 1 ? 1 : 0);
                GameCanvas::end_Dialog();
            } else if (subIndex == 0) {
                askWith(T::hoiGoHome, cmd(T::gohome, 2, 2));
            }
            break;
        case 3:
            WorldRequests::Get_Xp_Map_Train(subIndex);
            break;
        case 4: {
            auto items = std::make_shared<CommandList>(getMenu());
            openMenu(items, T::menu);
            break;
        }
        case 5:
            WorldRequests::Set_PK(subIndex, 0);
            GameCanvas::end_Dialog();
            break;
        case 6:
            WorldRequests::Update_Pk_Point();
            if (const auto sheet = GameCanvas::tabAllScr) sheet->Show(GameCanvas::gameScr);
            if (player) player->resetAction();
            GameCanvas::clearAll();
            if (indexHelp == 10 || indexHelp == 14 || indexHelp == 15 || indexHelp == 16) MainHelp::setNextHelp(1);
            break;
        case 7: {
            if (ownHpGone()) {
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::trongthuong);
                break;
            }
            auto items = std::make_shared<CommandList>();
            items->addElement(cmd(T::thaoco, 5, -1));
            for (int i = 3; i <= 8 && i < static_cast<int>(T::mTypePk.size()); ++i) {
                auto flag = cmd(T::mTypePk[static_cast<size_t>(i)], 5, i);
                if (AvMain::fraPk) flag->setFraCaption(AvMain::fraPk, 3, 3 * i, 0);
                items->addElement(flag);
            }
            openMenu(items, T::Pk);
            break;
        }
        case 8:
            if (ownHpGone()) {
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::trongthuong);
                break;
            }
            if (player && player->typePK == 0) {
                WorldRequests::Set_PK(-1, 0);
                Interface_Game::addInfoPlayerNormal(T::tatdosat, mFont::tahoma_7_yellow);
            } else {
                WorldRequests::Set_PK(0, 0);
                Interface_Game::addInfoPlayerNormal(T::batdosat, mFont::tahoma_7_yellow);
            }
            break;
        case 9:
            if (objFocus) objFocus->Giaotiep();
            break;
        case 11:
            if (partner) SocialRequests::Party(0, partner->ID);
            break;
        case 12:
            doReConnect();
            break;
        case 13:
            ListChar_Screen::IndexCharSelected = -1;
            if (GameCanvas::loginScr) GameCanvas::loginScr->Show();
            break;
        case 14:
            if (GameCanvas::chatTabScr) GameCanvas::chatTabScr->Show(GameCanvas::gameScr);
            break;
        case 15:
            if (partner) ShowChatTab(partner->name);
            break;
        case 19:
            if (openAutoDialog) openAutoDialog(index);
            break;
        case 18:
        case 25: {
            // Turning a switch off is done here; turning it on goes through its settings dialog.
            bool& on = index == 18 ? Player::isMPHP : Player::isGetItem;
            if (on) {
                on = false;
                if (auto rms = GameCanvas::saveRms) index == 18 ? rms->SaveAutoMp_Hp() : rms->SaveAutoGetItem();
                setCaptionCmdAutoGetItem();
            } else if (openAutoDialog) {
                openAutoDialog(index);
            }
            break;
        }
        case 24: {
            Interface_Game::typeTouch = Interface_Game::typeTouch == 1 ? 0 : 1;
            const bool touch = Interface_Game::typeTouch == 1;
            if (const auto game = screen(); game && game->cmdChangeTouch)
                game->cmdChangeTouch->caption = touch ? T::keypad : T::touch;
            Interface_Game::addInfoPlayerNormal(touch ? T::chuyentouch : T::chuyenkeypad, mFont::tahoma_7_yellow);
            auto record = newSbyteArray(1);
            (*record)[0] = Interface_Game::typeTouch;
            try {
                CRes::saveRMS("SUB_TYPETOUCH", record);
            } catch (const std::exception& e) {
                // The mode still changes; only the next start forgets it.
                platform::EngineLog::warning(std::string("SUB_TYPETOUCH not saved: ") + e.what());
            }
            if (interfaceGame) {
                interfaceGame->setPosSkill();
                interfaceGame->setPosTouch();
            }
            break;
        }
        case 29:
            if (typeViewPlayer != 0) doMenuSettingView();
            break;
        case 48:
            Uniform::changeUniform();
            break;
        case 55:
            isShowSkillBuff = !isShowSkillBuff;
            if (auto rms = GameCanvas::saveRms) rms->SaveShowSkillBuff();
            break;
        case 17:
            if (GameCanvas::currentScreen == GameCanvas::gameScr && !GameCanvas::isDialogOrMenuShow() &&
                !Player::isGhost)
                ChatTextField::gI()->setChat();
            break;
        case 20:
            if (partner) GlobalService::Friend(0, partner->ID);
            break;
        case 21:
            // The friend list is fetched with the friend request's list code.
            GlobalService::Friend(2, 0);
            break;
        case 22:
            SocialRequests::ListFromServer(2, 2, 0);
            break;
        case 26: {
            auto items = std::make_shared<CommandList>();
            items->addElement(cmd(T::giaohuu, 54, 0));
            items->addElement(cmd(T::thachdau, 54, 1));
            openMenu(items, T::fight);
            break;
        }
        case 27:
            askWith(T::hoiThoatMapTrain, orMake(screen() ? screen()->cmdLogOut : nullptr, T::logout, 13, 0));
            break;
        case 28:
            if (partner) ShowInfoOtherPlayer(partner->name);
            break;
        case 30:
            if (typeViewPlayer != 0) WorldRequests::Exit_View();
            break;
        case 31:
            objView = MainObject::get_Object(subIndex, 0);
            break;
        case 32:
            objView = nullptr;
            break;
        case 33:
            if (input && input->tfInput) {
                input->tfInput->setText("");
            } else {
                input = GameCanvas::Start_Input_Dialog(T::nhapNoiDung, cmd(T::chat, 34), false, T::WorldChanel);
            }
            GameCanvas::currentDialog = input;
            break;
        case 34:
            if (input && input->tfInput) SocialRequests::World_Chanel(0, input->tfInput->text);
            break;
        case 35:
            if (partner) WorkshopRequests::Trade(6, partner->ID, partner->typeObject, 0, std::string());
            break;
        case 36:
            // The store packages cannot be bought here: every device gets the card dialog.
            Open_Dialog_Nap();
            break;
        case 37:
            // The card goes out only with both fields; anything else is the player's slip.
            if (input && input->mtfInput.size() >= 2 && !input->mtfInput[0]->text.empty() &&
                !input->mtfInput[1]->text.empty()) {
                EventRequests::Buy_Gem(input->mtfInput[0]->text, input->mtfInput[1]->text);
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::dangnapthe);
            } else {
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::napTheThieu);
            }
            break;
        case 38:
            askWith(T::doitaikhoan, orMake(screen() ? screen()->cmdExit : nullptr, T::exit, 13, 0));
            break;
        case 39: {
            auto items = std::make_shared<CommandList>();
            const auto game = screen();
            items->addElement(orMake(game ? game->cmdSetPk : nullptr, T::Pk, 7, 0));
            items->addElement(orMake(game ? game->cmdSetDosat : nullptr, T::Dosat, 8, 0));
            openMenu(items, T::chonco);
            break;
        }
        case 40:
            if (Player::isGetDataClan == 1) {
                if (showClan) showClan();
            } else {
                SocialRequests::Clan_CMD(9, std::string(), 0, 0);
                GameCanvas::Start_Waiting_DiaLog(T::pleaseWaiting, true);
                Player::isGetDataClan = 0;
            }
            break;
        case 41:
            if (partner) SocialRequests::Clan_CMD(10, std::string(), partner->ID, 0);
            break;
        case 42:
            if (partner && partner->clan) SocialRequests::Clan_CMD(11, std::string(), partner->clan->ID, 0);
            break;
        case 43:
            isShowNameSetting = !isShowNameSetting;
            break;
        case 44:
            WorldRequests::Paint_Client(0, subIndex);
            break;
        case 45:
            WorldRequests::Paint_Client(1, subIndex);
            break;
        case 46:
            startServerCheck();
            break;
        case 47:
            for (const auto& obj : vecPlayers) {
                if (obj && obj != player) {
                    ShowInfoOtherPlayer(obj->name);
                    break;
                }
            }
            break;
        case 49: {
            const bool tower = LoadMap::specMap == LoadMap::MAP_TOWER;
            const auto& lines = tower ? T::mChatInTower : T::mChatInGame;
            auto items = std::make_shared<CommandList>();
            for (size_t i = 0; i < lines.size(); ++i) items->addElement(cmd(lines[i], tower ? 50 : 51, static_cast<int>(i)));
            openMenu(items, T::quickChat);
            break;
        }
        case 50: {
            if (subIndex < 0 || subIndex >= static_cast<int>(T::mChatInTower.size()) || !player) break;
            const int kind = Player::ChucInCLan == 0 ? 4 : 3;
            SocialRequests::Quick_Chat_Tower(2, subIndex, kind, player->name);
            auto line = std::make_shared<InfoShowNotify>(
                player->name + ": " + T::mChatInTower[static_cast<size_t>(subIndex)], kind);
            Interface_Game::addQuickChatTower(line);
            break;
        }
        case 51:
            if (subIndex < 0 || subIndex >= static_cast<int>(T::mChatInGame.size()) || !player) break;
            player->strChatPopup = T::mChatInGame[static_cast<size_t>(subIndex)];
            GlobalService::chatPopup(player->strChatPopup, player->hair);
            break;
        case 52:
            if (partner) SocialRequests::Giaotiep_FormServer(ReadMessenge::ID_GiaoTiep_Server, partner->ID, partner->typeObject);
            break;
        case 53:
            // Moderation is the moderator's alone, and the name must be one word the command
            // cannot be stretched by.
            if (typeMod != 1 || !partner) break;
            if (!isLockChatName(partner->name)) {
                platform::EngineLog::warning("LockChat: partner name refused");
                break;
            }
            GlobalService::chatPopup("ops lockchat " + partner->name, player ? player->hair : -1);
            break;
        case 54:
            if (partner) SocialRequests::Fight(0, partner->ID, subIndex);
            break;
        case 56:
            GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::danglam);
            break;
        case 58:
            if (partner) SocialRequests::Giaotiep_FormServer(2, partner->ID, partner->typeObject);
            break;
        case 59:
            GlobalService::Send_Type(Cmd_Message::DAU_GIA, 0);
            break;
        case 60:
            isShowSkillPlayer = !isShowSkillPlayer;
            break;
        case 61:
            isShowNhanVat = !isShowNhanVat;
            break;
        case 62:
            EventRequests::VotBanhChung(1, 1, cakeStatus(Player::own() ? Player::own()->tickNauBanh : 0));
            setNauBanh(false);
            break;
        case 64:
            if (partner) SocialRequests::Sudo_CMD(19, std::string(), partner->ID, 0);
            break;
        case 65:
            ItemRequests::Send_Pet(3);
            break;
        default:
            if (otherCommand) otherCommand(index, subIndex);
            break;
    }
}

void GameScreen::ShowChatTab(const std::string& name) {
    auto chat = GameCanvas::chatTabScr;
    if (!chat) return;
    chat->addNewChat(name, "", "", 0, true);
    chat->Show(GameCanvas::gameScr);
}

void GameScreen::doMenuSettingView() {
    auto items = std::make_shared<CommandList>();
    items->addElement(cmd(T::free, 32));
    for (const auto& obj : vecPlayers) {
        if (obj && obj->indexTeam != 0) items->addElement(cmd(T::theo + obj->name, 31, obj->ID));
    }
    openMenu(items, T::camera);
}

namespace {

// A switch's caption names the action it takes: "Bật " while off, "Tắt " while on.
std::string toggleCaption(bool on, const std::string& text) { return (on ? T::off : T::on) + text; }

// The screen's switch command with its caption for the switch's state.
std::shared_ptr<iCommand> toggle(std::shared_ptr<iCommand> GameScreen::*field, bool on, const std::string& text,
                                 int id) {
    const auto game = GameCanvas::gameScr;
    auto c = orMake(game ? (*game).*field : nullptr, text, id);
    c->caption = toggleCaption(on, text);
    return c;
}

}  // namespace

GameScreen::CommandList GameScreen::getMenuGameNew() {
    CommandList items;
    items.addElement(cmd(T::autoFire, 19));
    auto mphp = cmd(toggleCaption(Player::isMPHP, T::autoMPHP), 18);
    mphp->isDonotCloseMenu = Player::isMPHP;
    items.addElement(mphp);
    auto pick = cmd(toggleCaption(Player::isGetItem, T::autoGetItem), 25);
    pick->isDonotCloseMenu = Player::isGetItem;
    items.addElement(pick);
    const auto game = screen();
    items.addElement(orMake(game ? game->cmdSpam : nullptr, T::spamSetup, 57));
    items.addElement(toggle(&GameScreen::cmdShowName, isShowNameSetting, T::showname, 43));
    const bool hatOff = player && player->isDonotShowHat;
    const bool weaponOff = player && player->isDonotShowWeaponF;
    if (Player::idFashion >= 0)
        items.addElement(cmd((weaponOff ? T::on : T::off) + T::showWeaponF, 45, weaponOff ? 0 : 1));
    items.addElement(cmd((hatOff ? T::on : T::off) + T::showHat, 44, hatOff ? 0 : 1));
    items.addElement(toggle(&GameScreen::cmdShowSkillBuff, isShowSkillBuff, T::showSkillBuff, 55));
    items.addElement(toggle(&GameScreen::cmdShowSkillPlayer, isShowSkillPlayer, T::showSkillPlayer, 60));
    items.addElement(toggle(&GameScreen::cmdShowNhanVat, isShowNhanVat, T::showNhanVat, 61));
    if (GameMidlet::DEVICE != 0 && LoginScreen::cmdSound) items.addElement(LoginScreen::cmdSound);
    return items;
}

void GameScreen::setCaptionCmdAutoGetItem() {
    const auto& menu = GameCanvas::menuCur;
    if (menu && menu->menuItems) *menu->menuItems = getMenuGameNew();
}

void GameScreen::setNauBanh(bool cooking) {
    if (const auto me = Player::own()) {
        me->isNauBanh = cooking;
        me->tickNauBanh = 0;
    }
    if (auto game = GameCanvas::gameScr) game->center = cooking ? orMake(cmdVotBanh, T::votBanh, 62) : nullptr;
}

GameScreen::CommandList GameScreen::getMenu() {
    CommandList items;
    if (player) player->resetAction();
    const auto game = screen();
    items.addElement(orMake(game ? game->cmdFriendList : nullptr, T::friendList, 21));
    items.addElement(orMake(game ? game->cmdBlackList : nullptr, T::blackList, 22));
    items.addElement(orMake(game ? game->cmdUniform : nullptr, T::changeEquip, 48));
    items.addElement(orMake(game ? game->cmdQuickChat : nullptr, T::quickChat, 49));
    items.addElement(orMake(game ? game->cmdSudo : nullptr, T::suPhu, 63));
    items.addElement(orMake(game ? game->cmdPet : nullptr, T::pet, 65));
    items.addElement(orMake(game ? game->cmdDauGia : nullptr, T::dauGia, 59));
    items.addElement(orMake(game ? game->cmdEvent : nullptr, T::cmdEvent, 23));
    items.addElement(orMake(game ? game->cmdMenuPk : nullptr, T::chonco, 39));
    if (Player::vecParty.size() > 0) items.addElement(orMake(game ? game->cmdParty : nullptr, T::party, 10, 0));
    if (player && player->clan) items.addElement(orMake(game ? game->cmdClan : nullptr, T::Clan, 40));
    items.addElement(orMake(game ? game->cmdTrochuyen : nullptr, T::TroChuyen, 14, 0));
    items.addElement(orMake(game ? game->cmdShowWC : nullptr, T::WorldChanel, 33));
    items.addElement(orMake(game ? game->cmdLogOut : nullptr, T::logout, 13, 0));
    return items;
}
