/*
 * Feeds chat from the network into the chat window and the speech bubbles. The handlers read their
 * fields in wire order, then pass the text to CanvasScreens::chatTabScr or set strChatPopup on the
 * speaking object. While there is no chat window, tab lines are dropped, though a bubble is still
 * set. registerRoutes ties the handlers to their commands.
 */
#include "social/ChatMessages.h"

#include <string>

#include "base/TextUtil.h"
#include "base/myReader.h"
#include "social/ChatChannels.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "ui/CanvasScreens.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

// isFocus is false, so the copied line leaves the selected tab as it is.
void toServerTab(const std::string& line) {
    if (auto chat = CanvasScreens::chatTabScr) chat->addNewChat(T::tabServer, "", line, ChatDetail::TYPE_SERVER, false);
}

}  // namespace

void ChatMessages::ChatPopup(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const auto obj = MainObject::get_Object(id, kind);
    if (!obj) return;
    const std::string text = dis.readUTF();
    obj->strChatPopup = text;
    if (kind == MainObject::CAT_PLAYER) toServerTab(obj->name + ": " + text);
}

void ChatMessages::ChatTab(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const std::string tab = dis.readUTF();
    const std::string text = dis.readUTF();
    // The trimmed copy serves just this test; a text that passes goes on with its own spaces.
    if (TextUtil::trim(text).empty()) return;
    const auto chat = CanvasScreens::chatTabScr;
    if (!chat) return;
    switch (ChatChannel::of(tab).lines) {
        case ChatChannel::Lines::NOTICE_PREFIXED:
            chat->addNewChat(tab, T::thongbao + ": ", text, ChatDetail::TYPE_SERVER, false);
            break;
        case ChatChannel::Lines::NOTICE: chat->addNewChat(tab, "", text, ChatDetail::TYPE_SERVER, false); break;
        case ChatChannel::Lines::CHAT: chat->addNewChat(tab, "", text, ChatDetail::TYPE_CHAT, false); break;
        case ChatChannel::Lines::PRIVATE:
            // The name is both the tab key and the prefix: tab "Ann" with text "hi" shows "Ann:
            // hi". A line with an empty name is dropped.
            if (!tab.empty()) chat->addNewChatCheckSpam(tab, tab + ": ", text, ChatDetail::TYPE_CHAT, false);
            break;
    }
}

void ChatMessages::OpenMessenger(const std::shared_ptr<Message>&) {
    const auto chat = CanvasScreens::chatTabScr;
    if (!chat) return;
    // Selects before showing, because Show opens the tab that idSelect names.
    chat->getCurTab(1);
    chat->Show(CanvasScreens::currentScreen);
}

void ChatMessages::QuickChat(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int8_t index = dis.readByte();
    const auto obj = MainObject::get_Object(id, kind);
    // The index is a signed byte, so both ends are checked before the cast to size_t, which would
    // turn -1 into a huge position.
    if (!obj || index < 0 || index >= static_cast<int>(T::mChatInGame.size())) return;
    const std::string& phrase = T::mChatInGame[static_cast<size_t>(index)];
    obj->strChatPopup = phrase;
    if (kind == MainObject::CAT_PLAYER) toServerTab(obj->name + ": " + phrase);
}

void ChatMessages::GiaoTiep_FormServer(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t code = dis.readByte();
    const std::string caption = dis.readUTF();
    ReadMessenge::ID_GiaoTiep_Server = code;
    ReadMessenge::Str_GiaoTiep_Server = caption;
}

void ChatMessages::registerRoutes(GlobalMessageHandler& d) {
    using M = ChatMessages;
    CORVESSA_ROUTE(d, CHAT_POPUP, M, ChatPopup);
    CORVESSA_ROUTE(d, CHAT_TAB, M, ChatTab);
    CORVESSA_ROUTE(d, OPEN_MESSENGER, M, OpenMessenger);
    CORVESSA_ROUTE(d, QUICK_CHAT, M, QuickChat);
    CORVESSA_ROUTE(d, GIAOTIEP_FORMSERVER, M, GiaoTiep_FormServer);
}
