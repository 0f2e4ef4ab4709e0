#include "social/Clan_Chat.h"

void Clan_Chat::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    xBe = xBe_;
    yBe = yBe_;
    wCon = wCon_;
    hCon = hCon_;
    miniItem = miniItem_;
    hChat = hchat;
}
