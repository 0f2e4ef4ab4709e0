/*
 * Decodes the passage message and moves the running passage to its next state. A start message
 * goes through readPrompts, which checks every image before anything is stored; only then are the
 * images, the time limit and the start clock published for the passages to use. Fail and finish
 * messages go through endRun, which clears the prompts, and then tell a passage class which
 * movement comes next. Rejected or cut messages are logged through dropped.
 */
#include "scene/PassageMessages.h"

#include <exception>
#include <string>

#include "base/ClientDiagnostics.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mImage.h"
#include "net/Cmd_Message.h"
#include "platform/EngineLog.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/MapGotoShrine.h"
#include "scene/MapGotoSky.h"
#include "scene/MapOff_Rampart.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

// Adds the body size and the read position to the reason, so the log shows where reading stopped;
// a missing buffer counts as 0 bytes.
void dropped(const std::string& why, const myReader& dis) {
    ClientDiagnostics::LogDropped("Rampart (-72) dropped: " + why + " (body " +
                                  std::to_string(dis.buffer ? dis.buffer->size() : 0) + " bytes, at " +
                                  std::to_string(dis.posRead) + ")");
}

// Joins four bytes, highest first: 0, 0, 1, 0 gives 256. Each passes through uint8_t because a
// negative int8_t would otherwise spread its sign over the higher bits. The caller must make sure
// that at + 3 is inside the vector.
uint32_t be32(const std::vector<int8_t>& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}

void endRun(const std::string& notice) {
    ReadMessenge::mImgCapRampart = nullptr;
    Interface_Game::addInfoPlayerNormal(notice, mFont::tahoma_7_white);
    Player::indexRhythm = -1;
}

}  // namespace

bool PassageMessages::pngSize(const std::vector<int8_t>& bytes, int& w, int& h) {
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Signature, then the header chunk's length and name, then width and height.
    if (bytes.size() < 24) return false;
    for (size_t i = 0; i < 8; ++i) {
        if (static_cast<uint8_t>(bytes[i]) != signature[i]) return false;
    }
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return false;
    // The 24-byte check above covers both reads, the last of which ends at byte 23.
    const uint32_t pw = be32(bytes, 16), ph = be32(bytes, 20);
    // Larger values would not fit the int results. Zero passes here and is refused by readPrompts.
    if (pw > 0x7fffffffu || ph > 0x7fffffffu) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// On false, images may hold the pictures accepted so far, so callers should pass a list they can
// throw away. A count of 0 is valid and gives an empty list.
bool PassageMessages::readPrompts(myReader& dis, std::vector<std::shared_ptr<mImage>>& images, int& time) {
    const int n = dis.readByte();
    if (n < 0) {
        dropped("negative image count " + std::to_string(n), dis);
        return false;
    }
    images.clear();
    for (int i = 0; i < n; ++i) {
        const int len = dis.readInt();
        // Checked before the buffer is allocated, so a wrong length can neither reserve a huge
        // block nor read past the message.
        if (len < 0 || len > kMaxImageBytes || len > dis.available()) {
            dropped("image " + std::to_string(i) + " length " + std::to_string(len), dis);
            return false;
        }
        auto bytes = std::make_shared<std::vector<int8_t>>(static_cast<size_t>(len));
        dis.read(bytes);
        int w = 0, h = 0;
        // The claimed size is checked before decoding, so a small file that announces a huge
        // picture never reaches the decoder.
        if (!pngSize(*bytes, w, h) || w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
            dropped("image " + std::to_string(i) + " is not a picture of allowed size", dis);
            return false;
        }
        auto image = mImage::createImage(bytes, w, h);
        if (!image || !image->image) {
            dropped("image " + std::to_string(i) + " does not decode", dis);
            return false;
        }
        images.push_back(image);
    }
    time = dis.readInt();
    return true;
}

void PassageMessages::Rampart(const std::shared_ptr<Message>& msg) {
    if (!msg->dis) return;
    auto& dis = *msg->dis;
    const auto player = std::dynamic_pointer_cast<Player>(GameScreenState::player);
    try {
        const int type = dis.readByte();
        switch (type) {
            case 0:
            case 3: {
                // Filled locally and moved to the shared list only on success, so a rejected
                // message leaves the running prompts as they are.
                std::vector<std::shared_ptr<mImage>> images;
                int time = 0;
                if (!readPrompts(dis, images, time)) return;
                if (player) {
                    if (type == 0)
                        player->typeMoveMapRampart = Player::RAMPART_FREE;
                    else
                        player->typeMoveGotoSky = Player::GOTO_CAPCHAR;
                }
                ReadMessenge::mImgCapRampart =
                    std::make_shared<std::vector<std::shared_ptr<mImage>>>(std::move(images));
                MapOff_Rampart::timeRampart = time;
                // The time limit counts from the arrival of this message, so both values have to
                // be set together.
                MapOff_Rampart::timebegin = MotherCanvas::timeNow;
                MapOff_Rampart::isPromptStarted = true;
                Player::indexRhythm = -1;
                MapOff_Rampart::tickSendDie = 0;
                break;
            }
            case 1:
                endRun(T::RampartFail);
                MapOff_Rampart::setTypeMoveRampart(1);
                break;
            case 2:
                endRun(T::RampartFinish);
                MapOff_Rampart::setTypeMoveRampart(2);
                break;
            case 4:
                endRun(T::gotoSkyFail);
                MapGotoSky::setTypeMoveRampart(2);
                break;
            case 5:
                endRun(T::gotoSkyFinish);
                // Type 5 serves two passages, so the current map decides which one moves on. On
                // any other map only endRun takes effect.
                if (LoadMap::specMap == LoadMap::MAP_GOTO_SKY)
                    MapGotoSky::setTypeMoveRampart(3);
                else if (LoadMap::specMap == LoadMap::MAP_GOTO_SHRINE)
                    MapGotoShrine::setTypeMoveRampart(3);
                break;
            default: break;
        }
    } catch (const std::exception&) {
        dropped("ends early", dis);
    }
}

void PassageMessages::registerRoutes(GlobalMessageHandler& d) { CORVESSA_ROUTE(d, RAMPART, PassageMessages, Rampart); }
