#include "workshop/JoinMessages.h"

#include "platform/EngineLog.h"

void JoinMessages::Join_Item(ReadMessenge& reader, const std::shared_ptr<Message>& msg) {
    (void)reader;
    (void)msg;
    platform::EngineLog::info("join list: not shown yet");
}
