#include "events/EventMessages.h"

#include <string>

#include "base/myReader.h"
#include "engine/MotherCanvas.h"
#include "events/MsgGiftLogin.h"
#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "platform/EngineLog.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

void EventMessages::daily_Bonus(ReadMessenge&, const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->reader();
    const std::string title = dis.readUTF();
    const std::string caption = dis.readUTF();
    const auto cells = MsgGiftLogin::readCells(dis);
    auto dialog = std::make_shared<MsgGiftLogin>();
    dialog->setinfoShow_GiftLogin(MsgGiftLogin::TYPE_DAILY_GIFT, title, "", cells, 0, caption, nullptr);
    GameCanvas::currentDialog = dialog;
}

void EventMessages::Potion_Choice(ReadMessenge&, const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->reader();
    const std::string title = dis.readUTF();
    const std::string caption = dis.readUTF();
    const auto cells = MsgGiftLogin::readCells(dis);
    const int16_t boxId = dis.readShort();
    const int8_t boxCategory = dis.readByte();
    auto box = std::make_shared<MainItem>(boxCategory, static_cast<int16_t>(-1), boxId);
    box->name = title;
    auto dialog = std::make_shared<MsgGiftLogin>();
    dialog->setinfoShow_GiftLogin(MsgGiftLogin::TYPE_BOX_CHOICE, title, "", cells, 0, caption, box);
    GameCanvas::subDialog = dialog;
}

void EventMessages::ReadTrongCay(ReadMessenge&, const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->reader();
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int16_t seconds = dis.readShort();
    const int8_t state = dis.readByte();
    const auto tree = MainObject::get_Object(id, kind);
    if (!tree) {
        platform::EngineLog::warning("Tree timer: no object " + std::to_string(id) + " of kind " +
                                     std::to_string(kind) + "; dropped");
        return;
    }
    tree->timeLeft = seconds;
    tree->state = state;
    // The countdown steps on the frame clock, so it starts from it.
    tree->timeBegin = MotherCanvas::timeNow;
}

void EventMessages::registerRoutes(GlobalMessageHandler& d) {
    using C = Cmd_Message;
    d.route(C::DAILY_LOGIN, "daily_Bonus", &EventMessages::daily_Bonus);
    d.route(C::USE_ITEM_SELECT_ONE_ON_MORE, "Potion_Choice", &EventMessages::Potion_Choice);
    d.route(C::TRONG_CAY, "ReadTrongCay", &EventMessages::ReadTrongCay);
}
