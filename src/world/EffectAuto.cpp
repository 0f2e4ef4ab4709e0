/*
 * Turns a semicolon-separated text description into an animated map decoration, then steps and
 * paints it. The frames and sprite sheet come from a template cached by image id, so decorations
 * with the same id share one template while keeping their own frame index and replay timers. A
 * cache miss goes to the stored record first, then to a server request with an empty placeholder
 * standing in. When readData later replaces that placeholder in the cache, update picks up the new
 * template on a periodic lookup. Until then paint draws nothing.
 */
#include "world/EffectAuto.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/AccountRequests.h"
#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/RecordQuota.h"
#include "base/myReader.h"
#include "effects/MainEffectAuto.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/LoadMap.h"
#include "ui/GameMidlet.h"

// Fewer than eight fields give nullopt, while text after an eighth semicolon is ignored. For
// example, "3; 12;10;4;-5;0;1;40" yields 3, 12, 10, 4, -5, 0, 1, 40.
std::optional<std::array<int, 8>> EffectAuto::parseDescription(const std::string& value) {
    std::array<int, 8> out{};
    size_t start = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t end = value.find(';', start);
        if (end == std::string::npos && i + 1 < out.size()) return std::nullopt;
        std::string field = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Spaces around a number are tolerated; anything else is not a number.
        const size_t a = field.find_first_not_of(' ');
        const size_t b = field.find_last_not_of(' ');
        if (a == std::string::npos) return std::nullopt;
        field = field.substr(a, b - a + 1);
        const char* first = field.data();
        const char* last = field.data() + field.size();
        // from_chars does not accept a leading plus, so it is stepped over. The blank check above
        // guarantees a character to look at here.
        if (*first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, out[i]);
        // The ptr test rejects trailing text such as "12a". The 16-bit range lets the constructor
        // narrow the ids without loss.
        if (ec != std::errc() || ptr != last || out[i] < INT16_MIN || out[i] > INT16_MAX) return std::nullopt;
        start = end == std::string::npos ? value.size() : end + 1;
    }
    return out;
}

EffectAuto::EffectAuto(const std::string& /*key*/, const std::string& value) {
    TypeItem = EFF_MAP;
    const auto fields = parseDescription(value);
    if (!fields) {
        isBad = true;
        isPaint = false;
        logOnce("Decoration description unreadable: \"" + value.substr(0, 64) + "\"");
        return;
    }
    const auto& v = *fields;
    isPaint = true;
    IDItem = static_cast<int16_t>(v[0]);
    IDImage = static_cast<int16_t>(v[1]);
    // Fields 2 and 3 count tiles, while dx and dy are added unscaled when painting. With a wTile
    // of 24, column 10 gives x = 240.
    x = v[2] * LoadMap::wTile;
    y = v[3] * LoadMap::wTile;
    dx = v[4];
    dy = v[5];
    typeEffect = v[6];
    valueEffect = v[7];
    wOne = hOne = 70;
    // The sort key leaves out dy, so shifting the picture does not change its depth order.
    ySort = y;
    setDataEff();
}

void EffectAuto::setDataEff() {
    eff = loadTemEff(IDImage);
    isPaint = true;
    timeBegin = MotherCanvas::timeNow;
}

RecordQuota EffectAuto::store{"SUB_dataeffauto", EffectAuto::MAX_STORED_BYTES};

// Loading and saving must build the same name, or a stored template is never found again. Id 12
// gives "SUB_dataeffauto12".
std::string EffectAuto::recordName(int id) { return "SUB_dataeffauto" + std::to_string(id); }

// Caching the placeholder matters twice: later lookups of the id hit it instead of sending another
// request, and readData accepts a server reply only while an entry for that id exists.
std::shared_ptr<MainEffectAuto> EffectAuto::loadTemEff(int id) {
    const std::string key = std::to_string(id);
    if (auto hit = MainEffectAuto::hashTemEffAuto.get(key)) return hit;
    auto loaded = checkLoadRMS(id);
    // readData has already stored a template it built; a placeholder is stored here.
    if (!MainEffectAuto::hashTemEffAuto.get(key)) MainEffectAuto::hashTemEffAuto.put(key, loaded);
    return MainEffectAuto::hashTemEffAuto.get(key);
}

std::shared_ptr<MainEffectAuto> EffectAuto::checkLoadRMS(int id) {
    auto placeholder = std::make_shared<MainEffectAuto>();
    if (GameMidlet::DEVICE != GameMidlet::JAVA) {
        if (const sbyteArray bytes = CRes::loadRMS(recordName(id)); bytes && !bytes->empty()) {
            // Passing false skips the asked-for check, as no placeholder is cached yet, and avoids
            // writing the record back.
            if (auto stored = readData(bytes, false)) return stored;
        }
    }
    AccountRequests::getDataEffAuto(id);
    return placeholder;
}

// Checks the dimensions declared in the PNG header before anything is decoded. Width and height
// are big-endian at bytes 16 and 20, hence the 24-byte minimum; bytes 0, 0, 1, 44 mean 300.
bool EffectAuto::sheetWithinLimits(const sbyteArray& png) {
    if (!png || png->size() > MAX_SHEET_BYTES || png->size() < 24) return false;
    const auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>((*png)[i])); };
    const uint32_t w = at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19);
    const uint32_t h = at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23);
    return mImage::isPng(png) && w >= 1 && h >= 1 && w <= MAX_SHEET_SIDE && h <= MAX_SHEET_SIDE;
}

// The blob holds a short id, a short length n, n template bytes, then the PNG up to the end.
// Failures return null.
std::shared_ptr<MainEffectAuto> EffectAuto::readData(const sbyteArray& blob, bool isSave) {
    try {
        myReader r(blob);
        const int16_t id = r.readShort();
        // From the server only what the client asked for (a placeholder waits) is kept.
        if (isSave && !MainEffectAuto::hashTemEffAuto.get(std::to_string(id))) {
            ClientDiagnostics::LogDropped("Decoration template " + std::to_string(id) + ": not asked for; dropped");
            return nullptr;
        }
        const int n = r.checkCount(r.readShort(), 1, "template bytes");
        auto data = std::make_shared<std::vector<int8_t>>(blob->begin() + r.posRead, blob->begin() + r.posRead + n);
        // The copy above bypasses the reader, so its position is moved by hand; otherwise readRest
        // would take the template bytes as part of the picture.
        r.posRead += n;
        const sbyteArray png = r.readRest();
        if (!sheetWithinLimits(png)) {
            ClientDiagnostics::LogDropped("Decoration template " + std::to_string(id) +
                                          ": picture missing or over the sheet limits; dropped");
            return nullptr;
        }
        auto eff = std::make_shared<MainEffectAuto>(png);
        if (!eff->img->image) {
            ClientDiagnostics::LogDropped("Decoration template " + std::to_string(id) +
                                          ": picture does not decode; dropped");
            return nullptr;
        }
        eff->readTemplate(data);
        // Stored only after readTemplate succeeds, so an exception there leaves the cached entry
        // as it was.
        MainEffectAuto::hashTemEffAuto.put(std::to_string(id), eff);
        if (isSave && GameMidlet::DEVICE != GameMidlet::JAVA) saveDataEffAuto(blob, id);
        return eff;
    } catch (const std::exception& e) {
        ClientDiagnostics::LogUnreadable("Decoration template", e, "dropped");
        return nullptr;
    }
}

void EffectAuto::saveDataEffAuto(const sbyteArray& blob, int16_t id) {
    try {
        store.save(recordName(id), blob);
    } catch (const std::exception&) {
        // A record that cannot be written is asked for again next run.
    }
}

void EffectAuto::update() {
    if (isBad) return;
    if (!eff || !eff->img || !eff->img->image) {
        if (++tickupdate > TICKS_LOOKUP_AGAIN) {
            tickupdate = 0;
            eff = loadTemEff(IDImage);
        }
        return;
    }
    const int last = static_cast<int>(eff->mRunFrame.size()) - 1;
    if (last < 0) return;
    // A template swapped in by the lookup above may have fewer frames than the old index allows.
    if (f < 0 || f > last) f = 0;
    if (f < last) {
        ++f;
        return;
    }
    // Reached once f rests on the last frame. An unlisted type simply stays there.
    switch (typeEffect) {
        case REPLAY_AFTER_TICKS:
            // With valueEffect 3, two updates hide the decoration and the third shows it again
            // from frame 0.
            if (++nCountReplay >= valueEffect) {
                nCountReplay = 0;
                isPaint = true;
                f = 0;
            } else {
                isPaint = false;
            }
            break;
        case REPLAY_LOOP: f = 0; break;
        case REPLAY_AFTER_SECONDS:
            isPaint = false;
            // The wait runs from the previous start, so playing time counts towards it. Whole
            // seconds must exceed valueEffect: with 5, 5999 ms is still too short and 6000 ms
            // passes, at the next tick divisible by 5.
            if (MotherCanvas::gameTick % 5 == 0 && (MotherCanvas::timeNow - timeBegin) / 1000 > valueEffect) {
                timeBegin = MotherCanvas::timeNow;
                isPaint = true;
                f = 0;
            }
            break;
        case REPLAY_RANDOM:
            // The last frame stays visible until the draw gives 0. Values of 1 or less restart at
            // once and never reach random.
            if (valueEffect <= 1 || CRes::random(valueEffect) == 0) f = 0;
            break;
        default: break;
    }
}

void EffectAuto::paint(mGraphics& g) {
    if (isBad || !isPaint || !eff || !eff->img || !eff->img->image) return;
    const MainFrameEff* frame = eff->frameAt(f);
    if (!frame) return;
    const int sheetW = mImage::getImageWidth(eff->img->image);
    const int sheetH = mImage::getImageHeight(eff->img->image);
    for (const Part& part : frame->mpart) {
        const auto rect = eff->hashImage.get(std::to_string(part.idPartImage));
        if (!rect) continue;
        // A rectangle outside the sheet is skipped, not clipped into a wrong picture.
        if (rect->x < 0 || rect->y < 0 || rect->w <= 0 || rect->h <= 0 || rect->x + rect->w > sheetW ||
            rect->y + rect->h > sheetH) {
            continue;
        }
        // Position adds the decoration, its offset and the part: x 240, dx -5 and part.x 3 draw at
        // 238.
        g.drawRegion(eff->img, rect->x, rect->y, rect->w, rect->h, 0, static_cast<float>(x + dx + part.x),
                     static_cast<float>(y + dy + part.y), 0);
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// Covers the record store; the template cache belongs to MainEffectAuto and is not touched here.
void EffectAuto::resetStatics() { store.forget(); }

CORVESSA_STATIC_RESET(EffectAuto);
