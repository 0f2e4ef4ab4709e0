#include "net/ReadMessenge.h"

#include "net/GlobalService.h"
#include "shell/GameCanvas.h"

int8_t ReadMessenge::actionChangeMap = 0;
bool ReadMessenge::isNondata = false;
int16_t ReadMessenge::indexHotKeySkill = 0;
int16_t ReadMessenge::IdDialog = -1;
int16_t ReadMessenge::idItemUpgrade = 0;
int16_t ReadMessenge::IDDialogPhoBang = -1;
int16_t ReadMessenge::idLvthap = -1;
int16_t ReadMessenge::idLvCao = -1;
int ReadMessenge::timeLoadItemMap = -1;
int ReadMessenge::yBoatMap = 0;
int8_t ReadMessenge::numCuonghoa = 0;
int8_t ReadMessenge::ID_GiaoTiep_Server = -1;
std::string ReadMessenge::Str_GiaoTiep_Server;

ReadMessenge& ReadMessenge::gI() {
    static ReadMessenge reader;
    return reader;
}

void ReadMessenge::disconnect_Why(ReadMessenge&, const std::shared_ptr<Message>& msg) {
    // A reason that cannot be read leaves the notice alone and is not acknowledged.
    std::string reason = msg->dis->readUTF();
    GameCanvas::infoDisConnect = reason;
    GlobalService::reDisconectWhy();
}

void ReadMessenge::gps(ReadMessenge&, const std::shared_ptr<Message>&) { GlobalService::send_GPS(); }

void ReadMessenge::CMD_test(ReadMessenge&, const std::shared_ptr<Message>& msg) {
    msg->dis->posRead = msg->bodyLength();
}
