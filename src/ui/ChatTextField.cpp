#include "ui/ChatTextField.h"

bool ChatTextField::isShow = false;
std::shared_ptr<ChatTextField> ChatTextField::instance;

std::shared_ptr<ChatTextField> ChatTextField::gI() {
    if (!instance) instance = std::make_shared<ChatTextField>();
    return instance;
}
