#include "events/EventRequests.h"

#include "base/mSystem.h"
#include "net/Request.h"

void EventRequests::Archi_Daily(int index, int type) {
    Request("Archi_Daily", ARCHI_DAILY).code(type).byte("achievement index", index).send();
}

void EventRequests::cmd_Event(int action) {
    if (Request("cmd_Event", CMD_EVENT).code(action).send()) mSystem::outz("Send event=" + std::to_string(action));
}

void EventRequests::cmd_TrangTri(int type, int action) {
    Request("cmd_TrangTri", TRANG_TRI).code(type).code(action).send();
}

void EventRequests::Quayso(int action) { Request("Quayso", QUAY_SO).code(action).send(); }

void EventRequests::QuayWC(int action) {
    if (Request("QuayWC", QUAY_WC).code(action).send()) {
        mSystem::outz("vao nao>>>>>>>>>>> goilen=" + std::to_string(action));
    }
}

void EventRequests::Quay_oc_sen(int action) { Request("Quay_oc_sen", QUAY_OC_SEN).code(action).send(); }

void EventRequests::Huy_hieu(int action, int type, int id) {
    if (Request("Huy_hieu", HUY_HIEU_CLAN_VIP).code(action).code(type).shortv("id", id).send()) {
        mSystem::outz("QUAY_HUY_HIEU>>>>>>>>>>> goilen=" + std::to_string(action) + " type = " + std::to_string(type) +
                      " id = " + std::to_string(id));
    }
}

void EventRequests::TaiXiu(int type, int action, int tienDatCuoc, int cuaDatCuoc, int isTatTay) {
    Request r("TaiXiu", EVENT);
    r.code(type).code(action).integer(tienDatCuoc).code(cuaDatCuoc).code(isTatTay);
    if (r.send()) {
        mSystem::outz("Tai Xiu >>>>>>>>>>> goilen=" + std::to_string(action) +
                      " tienDatCuoc = " + std::to_string(tienDatCuoc) + " cua = " + std::to_string(cuaDatCuoc));
    }
}

void EventRequests::TaiXiu(int type, int action) {
    if (Request("TaiXiu", EVENT).code(type).code(action).send()) {
        mSystem::outz("Tai Xiu >>>>>>>>>>> goilen=" + std::to_string(action));
    }
}

void EventRequests::VotBanhChung(int type, int action, int status) {
    if (Request("VotBanhChung", EVENT).code(type).code(action).code(status).send()) {
        mSystem::outz("Vot banh >>>>>>>>>>> action=" + std::to_string(action) + " status=" + std::to_string(status));
    }
}

void EventRequests::Buy_Gem(const Text& serial, const Text& code) {
    Request("Buy_Gem", BUY_GEM).text("card serial", serial).text("card code", code).send();
}

void EventRequests::Send_Nhan_NapTheScr(int type, int id) {
    Request("Send_Nhan_NapTheScr", TICH_LUY_NAP_THE).code(type).byte("tier id", id).send();
}

void EventRequests::Send_Nhan_TichTieuScr(int type, int id) {
    Request("Send_Nhan_TichTieuScr", TICH_TIEU).code(type).byte("tier id", id).send();
}

void EventRequests::Send_Nhan_TichLuyCongDon(int type, int cost) {
    Request("Send_Nhan_TichLuyCongDon", TICH_LUY_CONG_DON).code(type).shortv("tier cost", cost).send();
}
