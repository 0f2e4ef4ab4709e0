#include "net/GlobalService.h"

#include <cstdint>
#include <limits>
#include <string>

#include "net/Cmd_Message.h"
#include "net/Session_ME.h"
#include "platform/EngineLog.h"

void GlobalService::load_image(int id, int cat) {
    int global = cat + id;
    if (cat == 10000) global = id < 10000 ? id + 10000 : 26000 + (id - 10000);
    // The id travels as a 16-bit number; a cut one would ask for somebody else's picture.
    if (global < std::numeric_limits<int16_t>::min() || global > std::numeric_limits<int16_t>::max()) {
        platform::EngineLog::warning("load_image: image id " + std::to_string(global) + " out of range, not requested");
        return;
    }
    // No connection to queue on yet: the request is only recorded in the log.
    platform::EngineLog::info("REQUEST LOAD_IMAGE " + std::to_string(global));
}

// Each request is built in its own message, so callers on other threads never share one.
void GlobalService::reDisconectWhy() {
    Session_ME::gI().sendMessage(std::make_shared<Message>(Cmd_Message::DISCONNECT_WHY));
}

void GlobalService::send_GPS() {
    auto m = std::make_shared<Message>(Cmd_Message::GPS_GIFTCODE);
    m->dos->writeUTF(std::string());
    m->dos->writeUTF(std::string());
    Session_ME::gI().sendMessage(m);
}
