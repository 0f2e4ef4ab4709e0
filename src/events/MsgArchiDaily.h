#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/MsgDialog.h"

class InfoArchi;

// The daily achievements: one row per task with its progress, and a claim command for a
// finished task. Shown as the sub-dialog; the rows are kept in a static list so that a state
// change from the server reaches them whether the dialog is open or not.
class MsgArchiDaily : public MsgDialog {
public:
    static constexpr int ROW = 46;

    using Rows = mVector<std::shared_ptr<InfoArchi>>;
    static Rows vecArchi;
    std::shared_ptr<iCommand> cmdReward;

    // Takes the rows and lays the dialog out for the current screen.
    void setinfo(const std::string& name, const Rows& vec);
    // The command list for the chosen row: the claim command only on a claimable row.
    void getCmd();
    // A row chosen by the pointer; a claimable one is claimed at once.
    void setFocus(int value);

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;

    // Top of row k, unscrolled.
    int rowY(int k) const { return yDia + 38 + ROW * k; }

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    bool claimable(int row) const;
    void paintRow(mGraphics& g, int k, const InfoArchi& row);
};
