#pragma once

#include <memory>

#include "events/NapTheScreen.h"

// The spending ladder: the top-up ladder's screen over the rubies spent, claimed on its own
// command and kept apart from the top-up ladder.
class TichTieuScreen : public NapTheScreen {
public:
    static std::shared_ptr<TichTieuScreen> instance;

    TichTieuScreen(std::shared_ptr<Rows> vec, int ruby);

    static void resetStatics();

protected:
    void sendClaim(const InfoMemList& row) override;
    void openDetail(const std::shared_ptr<InfoMemList>& row) override;
};

class TichTieuInfo : public NapTheInfo {
public:
    static std::shared_ptr<TichTieuInfo> instance;

    TichTieuInfo(int8_t type, std::shared_ptr<InfoMemList> mem);

    static void resetStatics();

protected:
    std::shared_ptr<PaintListScreen> ladder() const override;
};

// The cumulative ladder: every tier claimable by its cost, each with an amount the server
// reports and updates; no total and no detail.
class TichLuyCongDonScr : public NapTheScreen {
public:
    static std::shared_ptr<TichLuyCongDonScr> instance;

    explicit TichLuyCongDonScr(std::shared_ptr<Rows> vec);

    void commandPointer(int index, int subIndex) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int w) override;
    // The first tier of that cost shows the new amount.
    void setUpdateCostRuby(int cost, int ruby);

    static void resetStatics();

protected:
    void sendClaim(const InfoMemList& row) override;
    void paintTotal(mGraphics&) override {}
};
