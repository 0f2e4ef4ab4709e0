#include "social/ChatDetail.h"

#include "net/GlobalService.h"
#include "ui/TField.h"

ChatDetail::ChatDetail(const std::string& name, int8_t type) : name(name), typeChat(type) {}

void ChatDetail::addStartChat(const std::string& nametext) {
    (void)nametext;
    if (!tfchat) return;
    if (!tfchat->text.empty()) GlobalService::chatTab(name, tfchat->text);
    tfchat->setText("");
}

void ChatDetail::sendChat() {
    if (typeChat != TYPE_CLAN_CHAT || !tfchat || tfchat->text.empty()) return;
    GlobalService::Clan_CMD(0, tfchat->text, 0, 0);
    tfchat->setText("");
}
