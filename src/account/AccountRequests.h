#pragma once

#include <cstdint>
#include <string>

#include "net/GlobalService.h"

// The account, login, character and data-sync requests: one method per request, built through the
// Request builder with the rules GlobalService states. The family extends the builder, so its
// connection and generic requests and its constants are reached by this name as well.
class AccountRequests : public GlobalService {
public:
    // Text of the login request.
    static constexpr const char* CLIENT_VERSION = "1.2.9";
    // The client identification that ends the login request when no setting names another.
    static constexpr const char* CLIENT_IDENTIFICATION = "Corvessa PC";
    // The configured identification (setting client_identification), else the default.
    static std::string clientIdentification();

    // LOGIN -2: type, user, password, zoom, client version, device kind, the preselected
    // character (ListChar_Screen::IndexCharSelected), login extension, client identification.
    // A failure to build it is reported under "Build login request" and nothing is sent.
    static void Login(const Text& user, const Text& pass, int typeLogin);
    // CHECK_DATA_VERSION -6, empty.
    static void CheckVersion();
    // REGISTER -26: user, password.
    static void Register(const Text& user, const Text& pass);
    // REGISTER_NEW -103: the form's texts in order, no count.
    static void RegisterNew(const TextList& values);
    // SELECT_CHAR -9: id, type, second id. Nothing is sent while GameCanvas::tickSelectChar
    // is above 0; a sent selection sets it to 100.
    static void Select_Char(int idChar, int type, int idChar2);
    // CREATE_CHAR -8: name, class, head, hair.
    static void Create_Char(const Text& name, int classChar, int head, int hair);
    // DEL_CHAR -37: type, character id.
    static void Del_Char(int type, int idChar);
    // BEGIN_GAME -65, empty.
    static void BeginGame();
    // DATA_LIST_SERVER -107: list kind.
    static void Send_Data_List_Server(int kind);
    // CMD_GET_TEMPLATE 48: template kind, id.
    static void GetTemplate(int kind, int id);
    // GET_DATA_PART -82: part id.
    static void getDataPart(int idPart);
    // GET_DATA_INFO_POTION -105: description-text index.
    static void getDataInfoPotion(int index);
    // EFF_AUTO -44: effect id.
    static void getDataEffAuto(int id);
    // GET_BYTE_DATA_EFF 74: kind (0), effect id.
    static void getDataSkillEFf(int kind, int id);
    // REQUEST_IMAGE_ANDROID -38: the zoom of the image pack.
    static void Request_Image_Android();
    // SAVE_RMS -33: type, setting id, and with data (also empty) its length and bytes.
    static void Save_RMS_Server(int type, int id, const sbyteArray& data);
    // GPS_GIFTCODE 61: GameMidlet::LONG and GameMidlet::LAT.
    static void send_GPS();
    using GlobalService::send_GPS;

    AccountRequests() = delete;
};
