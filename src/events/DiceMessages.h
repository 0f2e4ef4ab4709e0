#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The event command: the over/under dice game (kind 0) and the start of cake cooking (kind 1).
class DiceMessages {
public:
    // 80: byte kind, byte op. Kind 0: op 0 opens a turn (title, short seconds, int under,
    // int over, int stake, byte side, byte result, three dice); op 1 the stakes (int under,
    // int over, int stake, byte side); op 2 the throw (byte result, three dice); op 3 the
    // totals (int under, int over); op 4 the bet history (byte n, n lines). Kind 1 op 0 starts
    // cake cooking.
    static void Event(const std::shared_ptr<Message>& msg);
};
