#pragma once

#include <cstdint>
#include <string>

#include "net/GlobalService.h"

// The event, reward and mini-game requests: one method per request, built through the Request
// builder with the rules GlobalService states. The family extends the builder, so its connection
// and generic requests and its constants are reached by this name as well.
class EventRequests : public GlobalService {
public:
    // Prize-wheel actions.
    static constexpr int8_t QUAY_1_LAN = 1;
    static constexpr int8_t QUAY_3_LAN = 2;
    static constexpr int8_t QUAY_REQUEST = 3;
    static constexpr int8_t QUAY_BUY = 4;

    // Decoration actions.
    static constexpr int8_t ACTION_GET_MENU_TRANG_TRI = 0;
    static constexpr int8_t ACTION_DOI_QUA = 1;
    static constexpr int8_t ACTION_UPDATE_TRANG_TRI = 2;
    static constexpr int8_t ACTION_OPEN = 3;
    static constexpr int8_t ACTION_QUA_THA_TROI = 4;

    // ARCHI_DAILY 37: type, then the achievement index (taken in the other order).
    static void Archi_Daily(int index, int type);
    // CMD_EVENT 47: action.
    static void cmd_Event(int action);
    // TRANG_TRI 75: decoration type, action.
    static void cmd_TrangTri(int type, int action);
    // QUAY_SO 54, QUAY_WC 82, QUAY_OC_SEN 77: wheel action.
    static void Quayso(int action);
    static void QuayWC(int action);
    static void Quay_oc_sen(int action);
    // HUY_HIEU_CLAN_VIP -95: action, type, id.
    static void Huy_hieu(int action, int type, int id);
    // EVENT 80: event kind, action, and for a bet the int stake, the side and the all-in flag.
    static void TaiXiu(int type, int action, int tienDatCuoc, int cuaDatCuoc, int isTatTay);
    static void TaiXiu(int type, int action);
    // EVENT 80: event kind (1), action (1), status.
    static void VotBanhChung(int type, int action, int status);
    // BUY_GEM -68: card serial, card code.
    static void Buy_Gem(const Text& serial, const Text& code);
    // TICH_LUY_NAP_THE -90 and TICH_TIEU -96: type, tier id. TICH_LUY_CONG_DON -97: type,
    // short tier cost.
    static void Send_Nhan_NapTheScr(int type, int id);
    static void Send_Nhan_TichTieuScr(int type, int id);
    static void Send_Nhan_TichLuyCongDon(int type, int cost);

    EventRequests() = delete;
};
