#pragma once

#include "ui/AvMain.h"

// The listener of the commands that server dialogs and menus carry: the player's choice goes
// to the reader (ReadMessenge::commandPointer), which turns it into a request. The reader sits
// below the screen base, so this is its face as a listener.
class ReaderListener : public AvMain {
public:
    static ReaderListener& gI();

    void commandPointer(int index, int subIndex) override;

    ReaderListener(const ReaderListener&) = delete;
    ReaderListener& operator=(const ReaderListener&) = delete;

private:
    ReaderListener() = default;
};
