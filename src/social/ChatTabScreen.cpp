#include "social/ChatTabScreen.h"

void ChatTabScreen::addNewChat(const std::string& name, const std::string& FristContent, const std::string& content,
                               int8_t type, bool isFocus) {
    (void)name;
    (void)FristContent;
    (void)content;
    (void)type;
    (void)isFocus;
}
