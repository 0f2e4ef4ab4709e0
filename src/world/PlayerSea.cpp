/*
 * Releases the parked messages, then sets tickJoinSea back to zero.
 */
#include "net/ReadMessenge.h"
#include "scene/SceneMessages.h"
#include "world/Player.h"

void Player::setNextSea() {
    SceneMessages::releaseParked(ReadMessenge::gI());
    tickJoinSea = 0;
}
