#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/PaintListScreen.h"
#include "ui/Scroll.h"

class iCommand;
class InfoMemList;
class mGraphics;

// The top-up ladder: one row per tier with its threshold, reward strip and a tier button that
// views, claims, or shows the tier claimed. The spending ladder is the same screen with other
// words and another request.
class NapTheScreen : public PaintListScreen {
public:
    static constexpr int8_t TYPE_LIST = 0;
    static constexpr int8_t TYPE_NHAN = 1;
    static constexpr int8_t TYPE_DA_NHAN = 2;
    // Tier-button command indexes.
    static constexpr int CMD_VIEW = 7;
    static constexpr int CMD_NHAN = 8;
    static constexpr int CMD_DA_NHAN = 9;

    static std::shared_ptr<NapTheScreen> instance;

    // The player's total, shown in the header.
    int rubyDaNap = 0;
    // One tier button per row, in row order.
    mVector<std::shared_ptr<iCommand>> vecCmd;
    int wCmdNhan = 0;
    Scroll scroll;
    int wPaintQua = 93;

    NapTheScreen(std::shared_ptr<Rows> vec, int ruby);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatePointer() override;
    void setCamera() override;
    void paintBg(mGraphics& g) override;
    void paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int w) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    // The server confirmed the claim of the tier at that position: its button shows it claimed.
    void setCmdDaNhanIndex(int8_t id);

    // The row at a position, or null.
    std::shared_ptr<InfoMemList> rowAt(int i) const;
    // Top of row i, before the list's scroll.
    int rowTop(int i) const { return ySub + hBegin + i * hItem; }

    static void resetStatics();

protected:
    // What the ladders differ in.
    struct Kind {
        std::string title;
        // Unit word of the header and of the row titles.
        std::string unit;
        // The words before a row's cost.
        std::string rowLead;
        int hBegin = 55;
        // hSub less this is the list's height.
        int hContentLess = 65;
        // From a row's top to its button's centre.
        int buttonDy = 28;
        int selectH = 49;
        // The strip band's drop below the top-up ladder's.
        int stripDy = 0;
        // Every tier is claimable, whatever its state: green claim buttons only.
        bool claimAll = false;
    };
    NapTheScreen(std::shared_ptr<Rows> vec, int ruby, Kind kind);

    // The tier button of a row from its claim state.
    std::shared_ptr<iCommand> makeTierButton(const InfoMemList& row, int position);
    virtual void sendClaim(const InfoMemList& row);
    virtual void openDetail(const std::shared_ptr<InfoMemList>& row);
    // The header under the title.
    virtual void paintTotal(mGraphics& g);
    // The strip of row i at list y, running only while it is selected and fully in view.
    void paintStrip(mGraphics& g, InfoMemList& row, int x, int y, int i, int w);

    const Kind kind;

private:
    void build();
};

// The rewards of one tier, listed in a scrolling box with the tier's threshold above them.
class NapTheInfo : public SubScreen {
public:
    static std::shared_ptr<NapTheInfo> instance;

    ListNew list;
    std::shared_ptr<InfoMemList> mem;
    std::shared_ptr<iCommand> cmdClose;
    mVector<std::shared_ptr<iCommand>> vecMenu;
    int idCommand = 0;
    int idSelect = 0;
    int hContent = 0;
    int miniItem = 5;
    Scroll scroll;

    NapTheInfo(int8_t type, std::shared_ptr<InfoMemList> mem);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;

    static void resetStatics();

protected:
    struct Words {
        std::string title;
        // The threshold line: lead, cost, then tail.
        std::string lead;
        std::string tail;
    };
    NapTheInfo(int8_t type, std::shared_ptr<InfoMemList> mem, const PaintListScreen* from, Words words);
    // The ladder the detail returns to.
    virtual std::shared_ptr<PaintListScreen> ladder() const;

    const Words words;

private:
    void build(const PaintListScreen* from);
};
