#pragma once

#include <cstdint>
#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"

class SplitScreen;

// The messages of the split and rebuild workshop: rebuild (-67), split (-50, its join half in
// JoinMessages), transfer (-77) and the journey badge (79). Each names its op in its first
// byte; the opening ops build a new workshop, the others fill the one there.
class SplitMessages {
public:
    // -67 ops.
    static constexpr int8_t RE_ITEM_OPEN = 0;
    static constexpr int8_t RE_ITEM_SET = 1;
    static constexpr int8_t RE_ITEM_REMOVE = 2;
    static constexpr int8_t RE_ITEM_ERROR = 3;
    static constexpr int8_t RE_ITEM_OK_KHAM = 4;
    static constexpr int8_t RE_ITEM_OK_UPGRADE_DA = 5;
    static constexpr int8_t RE_ITEM_OK_TACH_DA = 6;
    static constexpr int8_t RE_ITEM_OK_DUC_LO = 7;
    static constexpr int8_t RE_ITEM_OK_HOAN_MY = 20;
    static constexpr int8_t RE_ITEM_FAIL_HOAN_MY = 21;
    static constexpr int8_t RE_ITEM_OK_KICH_AN = 22;
    static constexpr int8_t RE_ITEM_FAIL_KICH_AN = 23;
    static constexpr int8_t RE_CHE_TAC_CONG_DAP = 24;
    static constexpr int8_t RE_CHE_TAC_CONG_OK = 25;
    static constexpr int8_t RE_DA_SIEU_CAP_DAP = 26;
    static constexpr int8_t RE_DA_SIEU_CAP_OK = 27;
    static constexpr int8_t RE_DA_SIEU_SET_DA_SC = 28;
    static constexpr int8_t RE_DA_SIEU_SET_DA_NL = 29;
    static constexpr int8_t RE_DA_SIEU_CAP_FAIL = 30;
    static constexpr int8_t RE_GHEP_DO_OK = 31;
    static constexpr int8_t RE_GHEP_DO_FAIL = 32;
    static constexpr int8_t RE_ITEM_OK_DUC_BANG_BUA_THUONG = 33;
    static constexpr int8_t RE_ITEM_OK_DUC_BANG_BUA_VIP = 34;

    // -50 types and the split reader's ops.
    static constexpr int8_t SPLIT_TYPE_SPLIT = 0;
    static constexpr int8_t SPLIT_TYPE_JOIN = 1;
    static constexpr int8_t SPLIT_ACTION_BO_VAO = 0;
    static constexpr int8_t SPLIT_ACTION_XONG = 1;
    static constexpr int8_t SPLIT_ACTION_LOI = 2;
    static constexpr int8_t SPLIT_ACTION_OPEN_SPLIT = 3;
    static constexpr int8_t SPLIT_ACTION_OPEN_MENU_SPLIT = 4;

    // -77 ops.
    static constexpr int8_t CHUYENHOA_OPEN = 0;
    static constexpr int8_t CHUYENHOA_IMPORT_ITEM = 1;
    static constexpr int8_t CHUYENHOA_UPDATE_PRICE = 2;
    static constexpr int8_t CHUYENHOA_END = 3;

    // 79 ops.
    static constexpr int8_t ACTION_OPEN = 0;
    static constexpr int8_t ACTION_SEND_INFO_EQUI = 1;
    static constexpr int8_t ACTION_KHAM_DA = 2;
    static constexpr int8_t ACTION_TACH_DA = 3;
    static constexpr int8_t ACTION_HANH_TRINH = 4;

    static void RebuildItem(const std::shared_ptr<Message>& msg);
    static void Split_Join_Item(const std::shared_ptr<Message>& msg);
    static void Split_Item(const std::shared_ptr<Message>& msg);
    static void ChuyenHoa(const std::shared_ptr<Message>& msg);
    static void Hanh_Trinh(const std::shared_ptr<Message>& msg);

    static void registerRoutes(GlobalMessageHandler& dispatcher);

private:
    // A new workshop of that kind replaces the old one and shows over the game screen.
    static SplitScreen& open(int8_t kind);
    // The workshop there, else a hidden one of that kind.
    static SplitScreen& workshop(int8_t kind);
};
