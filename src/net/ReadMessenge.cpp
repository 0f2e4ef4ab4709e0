/*
 * Keeps the state that several message families share and turns a player's menu or dialog choice
 * into a request. commandPointer sends the ids held in the static fields at the moment of the
 * choice, so they must be set before the command can be chosen. The layers above are reached
 * through hooks; while a hook is empty its step is skipped, and a request in the same branch still
 * goes out.
 */
#include "net/ReadMessenge.h"

#include "base/StaticState.h"
#include "engine/mImage.h"
#include "net/GlobalService.h"

int8_t ReadMessenge::actionChangeMap = 0;
bool ReadMessenge::isNondata = false;
int16_t ReadMessenge::indexHotKeySkill = 0;
int16_t ReadMessenge::IdDialog = -1;
int16_t ReadMessenge::idItemUpgrade = 0;
int16_t ReadMessenge::IDDialogPhoBang = -1;
int16_t ReadMessenge::idLvthap = -1;
int16_t ReadMessenge::idLvCao = -1;
int ReadMessenge::timeLoadItemMap = -1;
int ReadMessenge::yBoatMap = 0;
int8_t ReadMessenge::numCuonghoa = 0;
int8_t ReadMessenge::ID_GiaoTiep_Server = -1;
std::string ReadMessenge::Str_GiaoTiep_Server;

ReadMessenge& ReadMessenge::gI() {
    static ReadMessenge reader;
    return reader;
}

Hook<ReadMessenge::Dialogs> ReadMessenge::dialogs{"ReadMessenge::dialogs"};
Hook<ReadMessenge::Market> ReadMessenge::market{"ReadMessenge::market"};
Hook<ReadMessenge::Upgrade> ReadMessenge::upgrade{"ReadMessenge::upgrade"};
Hook<ReadMessenge::HelpPages> ReadMessenge::helpPages{"ReadMessenge::helpPages"};
Hook<ReadMessenge::LoginFlow> ReadMessenge::loginFlow{"ReadMessenge::loginFlow"};

std::shared_ptr<std::vector<std::shared_ptr<mImage>>> ReadMessenge::mImgCapRampart;

CORVESSA_STATIC_RESET(ReadMessenge);

// Repeats the start values of the definitions above; change both together, or a reset leaves a
// different state from a fresh start. The hooks are not touched here.
void ReadMessenge::resetStatics() {
    mImgCapRampart = nullptr;
    actionChangeMap = 0;
    isNondata = false;
    indexHotKeySkill = 0;
    IdDialog = -1;
    idItemUpgrade = 0;
    IDDialogPhoBang = -1;
    idLvthap = -1;
    idLvCao = -1;
    timeLoadItemMap = -1;
    yBoatMap = 0;
    numCuonghoa = 0;
    ID_GiaoTiep_Server = -1;
    Str_GiaoTiep_Server.clear();
}

namespace {

void closeDialog() {
    if (auto* open = ReadMessenge::dialogs.get()) open->closeAll();
}

void paid(bool superItem, int subIndex) {
    if (auto* workshop = ReadMessenge::upgrade.get()) workshop->paymentChosen(superItem, static_cast<int8_t>(subIndex));
}

}  // namespace

void ReadMessenge::commandPointer(int index, int subIndex) {
    using G = GlobalService;
    switch (index) {
        case CMD_DIALOG_SERVER:
            // The choice is narrowed to a signed byte, so an entry above 127 would turn negative:
            // 200 becomes -56.
            G::Choice_Dialog_server(IdDialog, static_cast<int8_t>(subIndex));
            closeDialog();
            break;
        case CMD_UPGRADE_PAY:
            // Entry 0 pays nothing and only closes the dialog. With item 57 and entry 1, the
            // workshop is told of payment 1 first and then Upgrade_Item(2, 57, 1) is sent, so the
            // payment is already stored when the reply arrives.
            if (subIndex != 0) {
                paid(false, subIndex);
                G::Upgrade_Item(2, idItemUpgrade, subIndex);
            }
            closeDialog();
            break;
        case CMD_HELP_NEXT:
            if (auto* pages = helpPages.get()) pages->next(subIndex);
            break;
        case CMD_CHUYEN_HOA:
            G::ChuyenHoa(3, idLvthap, idLvCao);
            closeDialog();
            break;
        // Here subIndex travels as the id field. An empty hook gives the same -1 as a market tab
        // that is not current.
        case CMD_MARKET: G::Market(1, market.get() ? market->selection() : -1, subIndex, 0, 1); break;
        case CMD_CLAN_FIGHT: G::Clan_Fight(5, subIndex, 0); break;
        case CMD_UPGRADE_SUPER_PAY:
            if (subIndex != 0) {
                paid(true, subIndex);
                G::Upgrade_Super_Item(2, idItemUpgrade, subIndex, 0);
            }
            closeDialog();
            break;
        // No currency is chosen on this path: subIndex is ignored, currency 0 is sent and the
        // workshop is not told of a payment.
        case CMD_UPGRADE_SUPER:
            G::Upgrade_Super_Item(2, idItemUpgrade, 0, 0);
            closeDialog();
            break;
        case CMD_UPGRADE_COMPASS:
            G::Upgrade_Compass(2, idItemUpgrade, 0, 0);
            closeDialog();
            break;
        default: break;
    }
}
