#include "social/ChatDetail.h"

#include "social/SocialRequests.h"
#include "ui/TField.h"

ChatDetail::ChatDetail(const std::string& name, int8_t type) : name(name), typeChat(type) {}

void ChatDetail::addStartChat(const std::string& nametext) {
    (void)nametext;
    if (!tfchat) return;
    if (!tfchat->text.empty()) SocialRequests::chatTab(name, tfchat->text);
    tfchat->setText("");
}

void ChatDetail::sendChat() {
    if (typeChat != TYPE_CLAN_CHAT || !tfchat || tfchat->text.empty()) return;
    SocialRequests::Clan_CMD(0, tfchat->text, 0, 0);
    tfchat->setText("");
}
