#pragma once

#include <memory>

#include "base/mVector.h"
#include "social/MsgInfoMem.h"

class InfoMemList;
class iCommand;

// A group member's dialog: the member's head, role, level and points, with the actions the
// own role allows on that member.
class MsgInfoMemSudo : public MsgInfoMem {
public:
    static constexpr int CMD_END = 1;
    static constexpr int CMD_GIAOTIEP = 2;
    static constexpr int CMD_DO_KICK = 3;
    static constexpr int CMD_DO_LEAVE = 9;
    static constexpr int CMD_KICK = 10;
    static constexpr int CMD_LEAVE = 11;
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 140;
    static constexpr int BANNER_W = 120;

    std::shared_ptr<iCommand> cmdEnd, cmdGiaoTiep, cmdKick, cmdLeave;
    // The buttons of the two confirmation dialogs.
    std::shared_ptr<iCommand> cmdDoKick, cmdDoLeave;

    explicit MsgInfoMemSudo(std::shared_ptr<InfoMemList> row);
    ~MsgInfoMemSudo() override;

    void paint(mGraphics& g) override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;

protected:
    iCommand* closeButton() const override { return cmdEnd.get(); }
};
