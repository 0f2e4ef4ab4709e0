#include "events/LadderMessages.h"

#include <string>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "events/NapTheScreen.h"
#include "events/QuaNapThe.h"
#include "events/TichTieuScreen.h"
#include "items/ItemQuaNT.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreenState.h"
#include "social/InfoMemList.h"

namespace {

using Rows = PaintListScreen::Rows;

// The smallest reward: an empty name, a byte, two shorts and a byte.
constexpr int kRewardBytes = 2 + 1 + 2 + 2 + 1;
// The smallest tier of -90 and -96, and of -97, without rewards.
constexpr int kTierBytes = 1 + 4 + 1 + 2;
constexpr int kCumulativeTierBytes = 2 + 4 + 1;

// A count the server sent; 0 or less means none.
int countOf(myReader& dis, int n, int size, const std::string& what) {
    return n <= 0 ? 0 : dis.checkCount(n, size, what);
}

void readRewards(myReader& dis, QuaNapThe& tier, int k) {
    const int n = countOf(dis, k, kRewardBytes, "ladder rewards");
    for (int j = 0; j < n; ++j) {
        const std::string name = dis.readUTF();
        const int8_t category = dis.readByte();
        const int16_t icon = dis.readShort();
        const int16_t count = dis.readShort();
        const int8_t colour = dis.readByte();
        tier.vecQua.push_back(std::make_shared<ItemQuaNT>(name, category, icon, count, colour));
    }
}

// The tiers of -90 and -96, all read before anything is shown.
std::shared_ptr<Rows> readTiers(myReader& dis) {
    auto rows = std::make_shared<Rows>();
    const int n = countOf(dis, dis.readByte(), kTierBytes, "ladder tiers");
    for (int i = 0; i < n; ++i) {
        const int8_t id = dis.readByte();
        const int cost = dis.readInt();
        const int8_t status = dis.readByte();
        const int16_t k = dis.readShort();
        auto row = std::make_shared<InfoMemList>(id);
        row->quaNapThe = std::make_shared<QuaNapThe>(cost, status, k);
        readRewards(dis, *row->quaNapThe, k);
        rows->addElement(row);
    }
    return rows;
}

template <class Screen>
void claimed(myReader& dis, const char* what) {
    const int8_t position = dis.readByte();
    const auto& ladder = Screen::instance;
    if (!ladder || position < 0 || position >= ladder->vecCmd.size()) {
        ClientDiagnostics::LogDropped(std::string(what) + ": no tier button at " + std::to_string(position) +
                                      "; dropped");
        return;
    }
    ladder->setCmdDaNhanIndex(position);
}

}  // namespace

void LadderMessages::ListTichNapThe(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == NapTheScreen::TYPE_LIST) {
        const int total = dis.readInt();
        const auto rows = readTiers(dis);
        NapTheScreen::instance = std::make_shared<NapTheScreen>(rows, total);
        NapTheScreen::instance->Show(GameScreenState::gameScreen());
    } else if (op == NapTheScreen::TYPE_DA_NHAN) {
        claimed<NapTheScreen>(dis, "Top-up ladder");
    }
}

void LadderMessages::ListTichTieu(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == TichTieuScreen::TYPE_LIST) {
        const int total = dis.readInt();
        const auto rows = readTiers(dis);
        TichTieuScreen::instance = std::make_shared<TichTieuScreen>(rows, total);
        TichTieuScreen::instance->Show(GameScreenState::gameScreen());
    } else if (op == TichTieuScreen::TYPE_DA_NHAN) {
        claimed<TichTieuScreen>(dis, "Spending ladder");
    }
}

void LadderMessages::ListTichCongDon(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == TichLuyCongDonScr::TYPE_LIST) {
        auto rows = std::make_shared<Rows>();
        const int n = countOf(dis, dis.readByte(), kCumulativeTierBytes, "ladder tiers");
        for (int i = 0; i < n; ++i) {
            const int16_t cost = dis.readShort();
            const int amount = dis.readInt();
            auto row = std::make_shared<InfoMemList>(i);
            const int8_t k = dis.readByte();
            row->quaNapThe = std::make_shared<QuaNapThe>(cost, 1, k);
            row->quaNapThe->rubyDaNap = amount;
            readRewards(dis, *row->quaNapThe, k);
            rows->addElement(row);
        }
        TichLuyCongDonScr::instance = std::make_shared<TichLuyCongDonScr>(rows);
        TichLuyCongDonScr::instance->Show(GameScreenState::gameScreen());
    } else if (op == TichLuyCongDonScr::TYPE_DA_NHAN) {
        const int16_t cost = dis.readShort();
        const int amount = dis.readInt();
        if (!TichLuyCongDonScr::instance) {
            ClientDiagnostics::LogDropped("Cumulative ladder: an amount before any ladder; dropped");
            return;
        }
        TichLuyCongDonScr::instance->setUpdateCostRuby(cost, amount);
    }
}

void LadderMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, TICH_LUY_NAP_THE, LadderMessages, ListTichNapThe);
    CORVESSA_ROUTE(d, TICH_TIEU, LadderMessages, ListTichTieu);
    CORVESSA_ROUTE(d, TICH_LUY_CONG_DON, LadderMessages, ListTichCongDon);
}
