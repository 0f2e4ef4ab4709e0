#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/Message.h"

// The server-message reader: one handler per incoming command. Its handler families live
// with the subsystems whose state they set; each is a function of the reader and the message
// that the dispatcher routes to by the handler's name (GlobalMessageHandler::setHandler).
// A handler reads its body through msg->dis in the order the server wrote it and need not
// guard its reads: a failure drops the rest of that message and is logged by the dispatcher
// without any body bytes.
class ReadMessenge {
public:
    using Handler = void (*)(ReadMessenge& reader, const std::shared_ptr<Message>& msg);

    // The one reader.
    static ReadMessenge& gI();

    // Kinds of the server dialog.
    static constexpr int8_t DIALOG_CLOSE = 0;
    static constexpr int8_t DIALOG_DOWNLOAD = 1;
    static constexpr int8_t DIALOG_NORMAL = 2;
    static constexpr int8_t DIALOG_TIME = 3;
    static constexpr int8_t DIALOG_RUBY = 4;

    // A map-change message kept for later, and its map id.
    std::shared_ptr<Message> msgLuu;
    int16_t idMapLuu = 0;
    // Vertical offset of the floating HP and MP numbers (0, 10, 20).
    int lechYNum = 0;

    static int8_t actionChangeMap;
    static bool isNondata;
    static int16_t indexHotKeySkill;
    // Id of the last server dialog; its choices are sent with it.
    static int16_t IdDialog;
    static int16_t idItemUpgrade;
    static int16_t IDDialogPhoBang;
    static int16_t idLvthap;
    static int16_t idLvCao;
    static int timeLoadItemMap;
    static int yBoatMap;
    static int8_t numCuonghoa;
    // Talk option the server offers for other players (-1 none) and its caption.
    static int8_t ID_GiaoTiep_Server;
    static std::string Str_GiaoTiep_Server;

    // -84: the server's reason for ending the connection, kept for the next connection
    // dialog, then acknowledged.
    static void disconnect_Why(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
    // 61: the location request, answered with empty texts (no location on the desktop).
    static void gps(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
    // -100: a test message; its body is skipped.
    static void CMD_test(ReadMessenge& reader, const std::shared_ptr<Message>& msg);

private:
    ReadMessenge() = default;
};
