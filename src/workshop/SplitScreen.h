#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "workshop/ScreenUpgrade.h"

class MainItem;

// The one- and two-slot item workshops: split, socket, drill, stones, transfer, the fruit
// chest, perfecting, forging, the 9x join, the hammers and the journey-badge inlay. The kind is
// fixed when the screen is built; the server's messages create and fill the only instance.
class SplitScreen : public ScreenUpgrade {
public:
    static constexpr int8_t RE_SPLIT = 0;
    static constexpr int8_t RE_KHAM = 1;
    static constexpr int8_t RE_DUT = 2;
    static constexpr int8_t RE_LAY = 3;
    static constexpr int8_t RE_NANGCAPDA = 4;
    static constexpr int8_t RE_NANGCAPITEM = 5;
    static constexpr int8_t RE_TRADE = 6;
    static constexpr int8_t RE_CHUYEN_HOA = 7;
    static constexpr int8_t RE_FRUIT_CHEST = 8;
    static constexpr int8_t RE_FRUIT_SKILL = 9;
    static constexpr int8_t RE_HOAN_MY = 10;
    static constexpr int8_t RE_KICH_AN = 11;
    static constexpr int8_t RE_CONG_CHE_TAC = 12;
    static constexpr int8_t RE_DA_SIEU_CAP = 13;
    static constexpr int8_t RE_DO_9X = 14;
    static constexpr int8_t RE_SIEU_NANGCAPITEM = 15;
    static constexpr int8_t RE_CUONG_HOA_COMPASS = 18;
    static constexpr int8_t RE_DUC_LO_COMPASS = 19;
    static constexpr int8_t RE_GHEP_NHIEU_NGLIEU_THANH_1 = 20;
    static constexpr int8_t RE_HANH_TRINH = 21;
    static constexpr int8_t RE_CUONG_HOA_SKIN = 22;

    // Command indexes of this screen (the close and put-in commands are the base's -1 and 0).
    static constexpr int CMD_TACH = 1;
    static constexpr int CMD_KHAM_DA = 2;
    static constexpr int CMD_DUC_LO = 3;
    static constexpr int CMD_LAY_DA = 4;
    static constexpr int CMD_GHEP_DA = 5;
    static constexpr int CMD_NHAP_SO = 6;
    static constexpr int CMD_CHUYEN = 7;
    static constexpr int CMD_BOVAO_ALL = 8;
    static constexpr int CMD_SO_LUONG = 9;
    static constexpr int CMD_MENU_RE = 10;
    static constexpr int CMD_MENU_ENTRY = 11;
    static constexpr int CMD_FRUIT_UP = 12;
    static constexpr int CMD_HOAN_MY = 13;
    static constexpr int CMD_KICH_AN = 14;
    static constexpr int CMD_CHE_TAC = 15;
    static constexpr int CMD_SIEU_CAP_BOVAO = 17;
    static constexpr int CMD_SIEU_CAP = 18;
    static constexpr int CMD_GHEP_DO = 19;
    static constexpr int CMD_DUC_LO_BUA = 20;
    static constexpr int CMD_HT_KHAM = 22;
    static constexpr int CMD_HT_LAY = 23;

    // The charms and the hammer stone the drilling kinds take.
    static constexpr int16_t ID_BUA_THUONG = 339;
    static constexpr int16_t ID_BUA_VIP = 323;
    static constexpr int16_t ID_BUA_COMPASS = 457;

    // The only split workshop; dropped at every map change.
    static std::shared_ptr<SplitScreen> instance;

    int16_t idItem9x = -1;
    std::shared_ptr<MainItem> potionBua;
    bool isPaintrectPlus = false;
    int PriceChuyenHoa = 0;
    // Success rate in percent shown by the fruit chest and the super stone.
    int8_t tile = 0;
    mVector<std::shared_ptr<MainItem>> vecDaKhamHanhTrinh;
    int16_t idMinimap = -1;
    std::string nameMinimap;

    SplitScreen(int8_t kind, int size);

    void setStart(int8_t typeRebuild, int size) override;
    void commandPointer(int index, int subIndex) override;
    std::shared_ptr<CommandList> getMenuActionItem() override;
    bool isGetItemUpgrade(int Id, int cat) override;
    void updateNewUpgrade() override;
    std::shared_ptr<iCommand> getCmdShopMore() override;
    void paintBackGr(mGraphics& g) override;
    void paintIconUpgrade(mGraphics& g, int x, int y, const std::shared_ptr<MainItem>& item) override;
    void paintRectPlus(mGraphics& g) override;
    void paintTiLe(mGraphics& g) override;
    void setStep() override;

    // After the server placed an item: shows or hides the charm cell of the drilling kinds.
    void setSetItem();
    // The journey inlay's action button: take out while a stone sits in the slot, else inlay.
    void ChangeCmd();
    // Removes the first entry with that id from the screen's item list.
    void XoaDa(int16_t id);
    // Kind 4: puts in the current stone, at most t of it.
    void sendUpgradeDa(int t);
    // The workshop menu: the other rebuild workshops the server can open.
    std::shared_ptr<CommandList> getMenu();

    // The result sequences.
    void updateSplit();
    void updateLAY();
    void updateCONG_CHE_TAC();

    // The count a count dialog's text stands for: a number, clamped to 0..32767; a negative
    // number or text that is not a number counts as 1.
    static int countOfSplitText(const std::string& text);

    static void resetStatics();

private:
    // A failure result of a sequence that has no failure of its own: the failure mark, the
    // closing pause, then the server's text.
    void startFailure(int slotIndex);
};
