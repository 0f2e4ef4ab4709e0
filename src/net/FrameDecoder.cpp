/*
 * Runs a three-stage state machine over incoming bytes: command, length, body, and back to
 * command. feed moves the stages and keeps its place in the members, so a frame may be spread over
 * many calls. beginBody checks the finished length and allocates the body; finishFrame hands it to
 * the listener or, for the key message, installs the key. Whether a key is set decides both how a
 * byte is read and how wide the length is. The listener runs inside feed, so its exceptions end
 * the stream too.
 */
#include "net/FrameDecoder.h"

#include <algorithm>
#include <stdexcept>

#include "net/Cmd_Message.h"

namespace {
// A large body is collected as it arrives instead of being reserved whole up front.
constexpr size_t kBodyReserveLimit = 65536;
}  // namespace

bool FrameDecoder::isLargePayloadCommand(int8_t command) {
    return command == Cmd_Message::LOAD_IMAGE_BIG || command == Cmd_Message::LOAD_IMAGE_BIG_NEW ||
           command == Cmd_Message::SAVE_IMAGE_ANDROID || command == Cmd_Message::GET_BYTE_DATA_EFF_BIG;
}

// Call it between frames: the length width is chosen when the command byte is read, so a key set
// inside a frame would not change it.
void FrameDecoder::setKey(const SessionKey::Bytes& key) { key_ = SessionKey(key); }

// With a length of 10 and 4 body bytes stored this gives 6.
size_t FrameDecoder::missingBodyBytes() const {
    if (stage_ != Stage::Body || !body_) return 0;
    return length_ - body_->size();
}

std::string FrameDecoder::cutShortText() const {
    switch (stage_) {
        case Stage::Command: return "";
        case Stage::Length: return "Socket closed inside the length of command " + std::to_string(command_);
        case Stage::Body: break;
    }
    return "Socket closed with " + std::to_string(missingBodyBytes()) + " packet bytes remaining";
}

void FrameDecoder::feed(const uint8_t* data, size_t size) {
    if (broken_) throw std::runtime_error("Frame stream already failed");
    try {
        size_t i = 0;
        while (i < size) {
            switch (stage_) {
                case Stage::Command: {
                    int8_t b = static_cast<int8_t>(data[i++]);
                    // Each byte passes through the key once and in arrival order, here, in the
                    // length stage or in the body stage.
                    command_ = key_.isSet() ? key_.transform(b) : b;
                    const bool large = isLargePayloadCommand(command_);
                    // Before the key only -39 has the long length, and then little-endian.
                    littleEndian_ = !key_.isSet() && command_ == Cmd_Message::SAVE_IMAGE_ANDROID;
                    lengthWidth_ = (key_.isSet() && large) || littleEndian_ ? 4 : 2;
                    lengthGot_ = 0;
                    length_ = 0;
                    stage_ = Stage::Length;
                    break;
                }
                case Stage::Length: {
                    int8_t s = static_cast<int8_t>(data[i++]);
                    uint8_t b = static_cast<uint8_t>(key_.isSet() ? key_.transform(s) : s);
                    if (littleEndian_) {
                        // Little-endian: the bytes 10 27 00 00 (hex) add up to 0x2710, which is
                        // 10000.
                        length_ |= static_cast<uint32_t>(b) << (8 * lengthGot_);
                    } else {
                        // Big-endian: the bytes 01 02 (hex) give 0x0102, which is 258.
                        length_ = (length_ << 8) | b;
                    }
                    if (++lengthGot_ == lengthWidth_) beginBody();
                    break;
                }
                case Stage::Body: {
                    const size_t have = body_->size();
                    // Never reads past this frame: with length 10, 4 bytes stored and 8 on hand it
                    // takes 6, and the other 2 start the next frame.
                    const size_t take = std::min<size_t>(size - i, length_ - have);
                    body_->resize(have + take);
                    auto* out = reinterpret_cast<uint8_t*>(body_->data()) + have;
                    if (key_.isSet()) {
                        key_.transform(data + i, out, take);
                    } else {
                        std::copy_n(data + i, take, out);
                    }
                    i += take;
                    if (body_->size() == length_) finishFrame();
                    break;
                }
            }
        }
    } catch (...) {
        // After a failure the start of the next frame is unknown, so the decoder refuses further
        // bytes.
        broken_ = true;
        throw;
    }
}

void FrameDecoder::beginBody() {
    const uint32_t limit = isLargePayloadCommand(command_) ? MAX_LARGE_PACKET_SIZE : MAX_PACKET_SIZE;
    // Taken as unsigned, so a negative 4-byte length is refused too.
    if (length_ > limit) {
        // Four bytes of FF are shown as -1, not as 4294967295.
        const long long shown =
            lengthWidth_ == 4 ? static_cast<long long>(static_cast<int32_t>(length_)) : static_cast<long long>(length_);
        throw std::runtime_error("Invalid packet length " + std::to_string(shown) + " for command " +
                                 std::to_string(command_));
    }
    body_ = newSbyteArray();
    body_->reserve(std::min<size_t>(length_, kBodyReserveLimit));
    stage_ = Stage::Body;
    // An empty body has no byte to wait for; without this call the frame would be held back until
    // the next frame's first byte arrived.
    if (length_ == 0) finishFrame();
}

void FrameDecoder::finishFrame() {
    // The state is reset and the body moved out before the listener is called, so during the
    // callback the decoder already stands at a frame start.
    stage_ = Stage::Command;
    sbyteArray body = std::move(body_);
    body_.reset();
    if (!key_.isSet() && command_ == Cmd_Message::GET_SESSION_ID) {
        // The key is built before it is assigned, so a failing key message leaves key_ as it was;
        // onKey runs only once the new key is in place.
        key_ = SessionKey(SessionKey::fromKeyMessage(*body));
        listener_.onKey(key_.bytes());
        return;
    }
    listener_.onFrame(command_, std::move(body));
}
