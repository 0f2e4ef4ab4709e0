/*
 * Builds each account, login, character and data-sync message by chaining typed writes on a
 * Request and handing it over for sending. The order of the chained calls is the order of the
 * fields in the message, so moving a call changes the layout. Login also takes zoom, device and
 * preselected character from static fields at the moment of the call, and Select_Char shares a
 * wait counter with GameCanvas.
 */
#include "account/AccountRequests.h"

#include <stdexcept>

#include "account/ListChar_Screen.h"
#include "base/TextUtil.h"
#include "base/mSystem.h"
#include "engine/mGraphics.h"
#include "net/Request.h"
#include "base/ClientConfig.h"
#include "base/ClientDiagnostics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"

namespace {

// Low-graphic mode is tested first, so it reports 0 even on iOS. After that iOS gives its constant
// and other devices the current zoom level.
int8_t loginZoom() {
    if (CanvasDisplay::isSuperLowGraphic) return 0;
    if (CanvasDisplay::isIos()) return GameMidlet::ZOOM_IOS;
    return static_cast<int8_t>(mGraphics::zoomLevel);
}

// Has no low-graphic case, unlike loginZoom: in that mode the login says 0 while this request
// still names the device's own zoom.
int8_t imagePackZoom() {
    return CanvasDisplay::isIos() ? GameMidlet::ZOOM_IOS : static_cast<int8_t>(mGraphics::zoomLevel);
}

}  // namespace

void AccountRequests::Login(const Text& user, const Text& pass, int typeLogin) {
    // Just the type and the length of the user name are logged, not the name or the password; a
    // null user counts as 0.
    mSystem::outz("login request type=" + std::to_string(typeLogin) +
                  " userLength=" + std::to_string(user ? TextUtil::utf8Count(*user) : 0));
    Request r("Login", LOGIN);
    r.code(typeLogin)
        .text("user", user)
        .text("password", pass)
        .code(loginZoom())
        .text("client version", CLIENT_VERSION)
        .code(GameMidlet::DEVICE)
        .code(ListChar_Screen::IndexCharSelected)
        .text("login extension", GameMidlet::loginPlus())
        .text("client identification", clientIdentification());
    // One check after the whole chain covers the fields above. The exception object only carries
    // the text to Report and is not thrown, so the caller sees a plain return.
    if (!r.valid()) {
        ClientDiagnostics::Report(std::invalid_argument(r.error()), "Build login request");
        return;
    }
    r.queue();
}

void AccountRequests::CheckVersion() { Request::sendEmpty("CheckVersion", CHECK_DATA_VERSION); }

void AccountRequests::Register(const Text& user, const Text& pass) {
    mSystem::outz("đang ky day");
    Request("Register", REGISTER).text("user", user).text("password", pass).send();
}

void AccountRequests::RegisterNew(const TextList& values) {
    Request r("RegisterNew", REGISTER_NEW);
    // A null list is recorded as a failure of "values"; an empty list is no failure and simply
    // adds no text.
    if (!values) r.fail("values", "are absent");
    if (values) {
        for (const auto& v : *values) r.text("value", v);
    }
    r.send();
}

void AccountRequests::Select_Char(int idChar, int type, int idChar2) {
    if (GameCanvas::tickSelectChar > 0) return;
    Request r("Select_Char", SELECT_CHAR);
    r.shortv("character id", idChar).code(type).shortv("second character id", idChar2);
    // The counter starts only when send() returns true, so a selection that could not be sent may
    // be tried again at once.
    if (r.send()) GameCanvas::tickSelectChar = 100;
}

void AccountRequests::Create_Char(const Text& name, int classChar, int head, int hair) {
    Request("Create_Char", CREATE_CHAR)
        .text("name", name)
        .byte("class", classChar)
        .shortv("head", head)
        .shortv("hair", hair)
        .send();
}

void AccountRequests::Del_Char(int type, int idChar) {
    Request("Del_Char", DEL_CHAR).code(type).shortv("character id", idChar).send();
}

void AccountRequests::BeginGame() { Request::sendEmpty("BeginGame", BEGIN_GAME); }

void AccountRequests::Send_Data_List_Server(int kind) {
    Request("Send_Data_List_Server", DATA_LIST_SERVER).code(kind).send();
}

void AccountRequests::GetTemplate(int kind, int id) {
    Request("GetTemplate", CMD_GET_TEMPLATE).code(kind).shortv("id", id).send();
}

void AccountRequests::getDataPart(int idPart) {
    Request("getDataPart", GET_DATA_PART).shortv("part id", idPart).send();
}

void AccountRequests::getDataInfoPotion(int index) {
    Request("getDataInfoPotion", GET_DATA_INFO_POTION).shortv("text index", index).send();
}

void AccountRequests::getDataEffAuto(int id) { Request("getDataEffAuto", EFF_AUTO).shortv("effect id", id).send(); }

void AccountRequests::getDataSkillEFf(int kind, int id) {
    Request("getDataSkillEFf", GET_BYTE_DATA_EFF).code(kind).shortv("effect id", id).send();
}

void AccountRequests::Request_Image_Android() {
    Request("Request_Image_Android", REQUEST_IMAGE_ANDROID).code(imagePackZoom()).send();
}

void AccountRequests::Save_RMS_Server(int type, int id, const sbyteArray& data) {
    Request r("Save_RMS_Server", SAVE_RMS);
    r.code(type).byte("setting id", id);
    // Null data ends the message after the setting id, while an empty array still writes a length
    // of 0. Three bytes give the length 3 and then the three raw bytes.
    if (data) {
        r.shortv("data length", static_cast<long long>(data->size()));
        for (int8_t b : *data) r.raw(b);
    }
    r.send();
}

void AccountRequests::send_GPS() { GlobalService::send_GPS(GameMidlet::LONG, GameMidlet::LAT); }

std::string AccountRequests::clientIdentification() {
    return ClientConfig::get(ClientConfig::CLIENT_IDENTIFICATION, CLIENT_IDENTIFICATION);
}
