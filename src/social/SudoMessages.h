#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class myReader;

// The master-and-disciple message: the group's member list and own relation, group records
// of player objects, disciple requests; the rest of its ops act on the crew.
class SudoMessages {
public:
    // Ops read and applied exactly as the crew message's op of the same number.
    static constexpr std::array<int8_t, 14> CREW_OPS{0, 1, 4, 8, 9, 11, 12, 14, 15, 16, 17, 19, 20, 21};

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -108: byte op, then the op's fields.
    static void Read_Sudo(const std::shared_ptr<Message>& msg);
    static void applyOp(int8_t op, myReader& dis);
    static bool isCrewOp(int8_t op);
};
