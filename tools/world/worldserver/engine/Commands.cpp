/*
 * Turns command numbers into their listed names through a switch expanded from the command list,
 * where two equal numbers would not compile, and singles out four large-payload commands.
 */
#include "worldserver/engine/Commands.h"

namespace worldserver {

const char* commandName(int8_t command) {
    switch (command) {
// clang-format off
#define WORLD_COMMAND_NAME(name, number) \
    case cmd::name: return #name;
        // clang-format on
        WORLD_COMMANDS(WORLD_COMMAND_NAME)
#undef WORLD_COMMAND_NAME
        default: return "?";
    }
}

bool isLargePayload(int8_t command) {
    return command == cmd::LOAD_IMAGE_BIG || command == cmd::LOAD_IMAGE_BIG_NEW || command == cmd::SAVE_IMAGE_ANDROID ||
           command == cmd::GET_BYTE_DATA_EFF_BIG;
}

}  // namespace worldserver
