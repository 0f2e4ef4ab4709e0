// Decodes, un-transforms and dispatches a recorded keyed stream of typical server messages
// the way the session does (64 KiB reads, hand-over through a locked queue, one handler per
// message), and copies the same bytes with memcpy in the same run for scale.
//
// Usage: corvessa_net_bench [--check MIN_MESSAGES_PER_SECOND]

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/FrameDecoder.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "platform/EngineLog.h"
#include "shell/ShellHooks.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr size_t kMessages = 200000;
constexpr size_t kReadBlock = 65536;
constexpr int kRounds = 7;

volatile int64_t sink = 0;
// Messages whose handler read all its fields.
size_t handled = 0;

// Handlers that read their fields as the world messages do.
void objectMove(const std::shared_ptr<Message>& m) {
    sink = sink + m->dis->readShort() + m->dis->readShort() + m->dis->readShort();
    ++handled;
}
void updateHpMp(const std::shared_ptr<Message>& m) {
    sink = sink + m->dis->readShort() + m->dis->readInt() + m->dis->readInt();
    ++handled;
}
void chatPopup(const std::shared_ptr<Message>& m) {
    sink = sink + m->dis->readShort() + static_cast<int64_t>(m->dis->readUTF().size());
    ++handled;
}
void monsterInfo(const std::shared_ptr<Message>& m) {
    for (int i = 0; i < 4; ++i) sink = sink + m->dis->readShort();
    sink = sink + m->dis->readShort() + m->dis->readInt() + m->dis->readInt();
    ++handled;
}

void putShort(Bytes& b, int v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
void putInt(Bytes& b, int v) {
    putShort(b, v >> 16);
    putShort(b, v);
}

// The key message, then kMessages keyed frames: mostly moves, some HP updates, chat lines
// and monster records.
Bytes recordStream() {
    const Bytes rawKey{0x5a, 0x13, 0xc7, 0x21, 0x08, 0x99, 0x42};
    Bytes stream{static_cast<uint8_t>(-27), 0, static_cast<uint8_t>(rawKey.size() + 1),
                 static_cast<uint8_t>(rawKey.size())};
    stream.insert(stream.end(), rawKey.begin(), rawKey.end());
    Bytes key = rawKey;
    for (size_t i = 1; i < key.size(); ++i) key[i] ^= key[i - 1];
    Bytes plain;
    const std::string line = "hẹn gặp ở Bến Sỏi";
    for (size_t i = 0; i < kMessages; ++i) {
        Bytes body;
        int8_t command;
        switch (i % 10) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
                command = 1;
                putShort(body, static_cast<int>(i));
                putShort(body, 300 + static_cast<int>(i % 500));
                putShort(body, 200);
                break;
            case 6:
            case 7:
                command = -83;
                putShort(body, static_cast<int>(i));
                putInt(body, 12000);
                putInt(body, 800);
                break;
            case 8:
                command = 17;
                putShort(body, static_cast<int>(i));
                putShort(body, static_cast<int>(line.size()));
                body.insert(body.end(), line.begin(), line.end());
                break;
            default:
                command = 4;
                for (int k = 0; k < 5; ++k) putShort(body, k * 10);
                putInt(body, 5000);
                putInt(body, 5000);
                break;
        }
        plain.push_back(static_cast<uint8_t>(command));
        putShort(plain, static_cast<int>(body.size()));
        plain.insert(plain.end(), body.begin(), body.end());
    }
    for (size_t i = 0; i < plain.size(); ++i) plain[i] ^= key[i % key.size()];
    stream.insert(stream.end(), plain.begin(), plain.end());
    return stream;
}

// The collector's side and the pump's side in one thread.
class Pipeline : public FrameDecoder::Listener {
public:
    void onFrame(int8_t command, sbyteArray body) override {
        std::lock_guard<std::mutex> g(lock_);
        queue_.push_back(std::make_shared<Message>(command, std::move(body)));
    }
    void onKey(const SessionKey::Bytes&) override {}
    size_t pump() {
        size_t n = 0;
        for (;;) {
            std::shared_ptr<Message> m;
            {
                std::lock_guard<std::mutex> g(lock_);
                if (queue_.empty()) break;
                m = std::move(queue_.front());
                queue_.pop_front();
            }
            GlobalMessageHandler::gI().onMessage(m);
            ++n;
        }
        return n;
    }

private:
    std::mutex lock_;
    std::deque<std::shared_ptr<Message>> queue_;
};

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double decodeRound(const Bytes& stream, size_t& delivered) {
    Pipeline p;
    FrameDecoder d(p);
    delivered = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (size_t i = 0; i < stream.size(); i += kReadBlock) {
        d.feed(stream.data() + i, std::min(kReadBlock, stream.size() - i));
        delivered += p.pump();
    }
    return secondsSince(t0);
}

double copyRound(const Bytes& stream, Bytes& out) {
    const auto t0 = std::chrono::steady_clock::now();
    for (size_t i = 0; i < stream.size(); i += kReadBlock) {
        std::memcpy(out.data() + i, stream.data() + i, std::min(kReadBlock, stream.size() - i));
    }
    sink = sink + out[out.size() / 2];
    return secondsSince(t0);
}

}  // namespace

int main(int argc, char** argv) {
    double minRate = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--check") minRate = std::atof(argv[i + 1]);
    }
    platform::EngineLog::setEchoLevel(platform::EngineLog::Level::Exception);
    ShellHooks::install();
    auto& d = GlobalMessageHandler::gI();
    try {
        d.route(Cmd_Message::OBJ_MOVE, "ObjectMove", &objectMove);
        d.route(Cmd_Message::UPDATE_MP_HP_NEW, "update_MP_HP", &updateHpMp);
        d.route(Cmd_Message::CHAT_POPUP, "ChatPopup", &chatPopup);
        d.route(Cmd_Message::MONSTER_INFO, "monsterInfo", &monsterInfo);
    } catch (const std::exception& e) {
        std::printf("FAIL: %s\n", e.what());
        return 1;
    }

    const Bytes stream = recordStream();
    Bytes copy(stream.size());
    double bestDecode = 1e9, bestCopy = 1e9;
    size_t delivered = 0;
    for (int round = 0; round < kRounds; ++round) {
        bestDecode = std::min(bestDecode, decodeRound(stream, delivered));
        bestCopy = std::min(bestCopy, copyRound(stream, copy));
    }
    if (delivered != kMessages || handled != kMessages * kRounds) {
        std::printf("FAIL: %zu of %zu messages delivered, %zu handled\n", delivered, kMessages, handled);
        return 1;
    }
    const double mb = static_cast<double>(stream.size()) / 1e6;
    const double rate = static_cast<double>(kMessages) / bestDecode;
    std::printf("stream: %zu messages, %.2f MB\n", kMessages, mb);
    std::printf("decode + un-transform + dispatch: %.0f messages/s (%.1f MB/s)\n", rate, mb / bestDecode);
    std::printf("memcpy of the same bytes:         %.0f messages/s (%.1f MB/s)\n",
                static_cast<double>(kMessages) / bestCopy, mb / bestCopy);
    if (minRate > 0 && rate < minRate) {
        std::printf("FAIL: below %.0f messages/s\n", minRate);
        return 1;
    }
    return 0;
}
