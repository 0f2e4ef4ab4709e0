#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/PaintListScreen.h"
#include "ui/SubScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The paged list of bounty warrants: every open warrant (kind 0) or those the player issued
// (kind 3), with a side column that switches between the lists.
class WantedList : public PaintListScreen {
public:
    static constexpr int8_t TYPE_SEND_REFESH = 0;
    static constexpr int8_t TYPE_VIEW_INFO = 1;
    static constexpr int8_t TYPE_NHAN = 2;
    static constexpr int8_t TYPE_VIEW_LIST_PHAT_LENH = 3;
    static constexpr int8_t TYPE_VIEW_LIST_DA_NHAN = 4;
    static constexpr int8_t TYPE_VIEW_INFO_PHAT_LENH = 5;
    static constexpr int8_t ACTION_VIEW = 0;
    static constexpr int8_t ACTION_CANCEL = 1;
    static constexpr int8_t ACTION_NHAN_THUONG = 2;
    static constexpr int8_t ACTION_REMOVE = 3;
    static constexpr int ROWS_PER_PAGE = 10;

    // The last list built.
    static std::shared_ptr<WantedList> instance;

    std::shared_ptr<iCommand> cmdNext, cmdPre, cmdDs, cmdPhat, cmdNhan;
    // The side column, in that order.
    mVector<std::shared_ptr<iCommand>> vecCmd;
    int8_t page = 0;
    int countPage = 1;
    // Rows on the current page.
    int listSize = 0;
    int wDsCmd = 100;
    // The side button of the list shown.
    int idDsCmdSelected = 0;
    // Every warrant; vecPlayer holds the current page's.
    std::shared_ptr<Rows> allRows;

    WantedList(int8_t kind, std::shared_ptr<Rows> rows);

    void SetListSize();
    void setPosDsCmd(int x, int y);
    void setDsCmdSelected();

    void paint(mGraphics& g) override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    void paintBg(mGraphics& g) override;
    void paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;

    static void resetStatics();

private:
    void movePage(int by);
};

// One warrant as a wanted poster, with the actions its kind and state allow.
class WantedPoster : public SubScreen {
public:
    static std::shared_ptr<WantedPoster> instance;

    std::shared_ptr<InfoMemList> mem;
    std::shared_ptr<iCommand> cmdClose, cmdNhan, cmdHuy, cmdNhanThuong, cmdXoa;
    // The buttons shown.
    mVector<std::shared_ptr<iCommand>> vecMenu;
    int idCommand = 0;
    // Baseline of the figure.
    int hCharShow = 0;

    WantedPoster(int8_t kind, std::shared_ptr<InfoMemList> row);

    void setCharHpaint();

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;

    static void resetStatics();
};
