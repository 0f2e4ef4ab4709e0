/*
 * Plays sprite effects whose frames and picture arrive from the server by id. A constructor sets
 * the mode and calls load(), which either parses the cached package into this object or leaves an
 * empty entry in ALL_EFF_DATA and sends a request. readData() later fills that entry, and update()
 * and the paint methods keep calling load() until it succeeds. After that update() walks the
 * sequence to choose Frame, and paintList() draws that frame's parts from the shared picture. The
 * table, the request times and the disk store are shared by all instances; the parsed frames
 * belong to each one.
 */
#include "effects/DataSkillEff.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "account/AccountRequests.h"
#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/RecordQuota.h"
#include "base/mSystem.h"
#include "base/myReader.h"
#include "engine/EffectData.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"

ObjectData::EffectDataTable DataSkillEff::ALL_EFF_DATA;
std::unordered_map<int, int64_t> DataSkillEff::askedAt;
RecordQuota DataSkillEff::store{"DataSkillEff", DataSkillEff::MAX_STORED_BYTES};
int64_t (*DataSkillEff::clock)() = &DataSkillEff::wallClock;

namespace {

// In the flip byte this value is a marker, not a flip: the real flip byte and a rotation follow
// it. The mirrored reading does not look for it.
constexpr int8_t kExtendedPart = -128;

int64_t nowSeconds() { return MotherCanvas::timeNow / 1000; }

}  // namespace

int64_t DataSkillEff::wallClock() { return mSystem::currentTimeMillis(); }

DataSkillEff::DataSkillEff(int id, int time) : idEff(static_cast<int16_t>(id)) {
    setMode(time);
    load();
}

DataSkillEff::DataSkillEff(int id, int time, int typemove, int loop) : idEff(static_cast<int16_t>(id)) {
    setMode(time);
    typeMove = static_cast<int8_t>(typemove);
    waitLoop = loop;
    load();
}

DataSkillEff::DataSkillEff(int id, int px, int py) : DataSkillEff(id, px, py, false) {}

// The mirror flag has to be set before load(), which may parse a cached package at once and reads
// the flag to do so.
DataSkillEff::DataSkillEff(int id, int px, int py, bool mirrored) : idEff(static_cast<int16_t>(id)) {
    x = px;
    y = py;
    changeFlip = mirrored;
    typeupdate = REMOVE_BY_FRAME;
    load();
}

// A time of 3000 ends the effect once the clock is more than 3000 ms past this call. A negative
// time other than -1 gives an end already past, so the first update ends it.
void DataSkillEff::setMode(int time) {
    if (time == -1) {
        typeupdate = NO_REMOVE;
    } else if (time == 0) {
        typeupdate = REMOVE_BY_FRAME;
    } else {
        typeupdate = REMOVE_BY_TIME;
        timelive = clock() + time;
    }
}

// Handles three states of the id: unknown (enter it and ask), asked for but empty (ask again after
// a delay), and filled (parse it). Cheap enough to be called on each tick and each paint while
// waiting.
void DataSkillEff::load() {
    const std::string key = std::to_string(idEff);
    std::shared_ptr<EffectData> entry = ALL_EFF_DATA.get(key);
    if (!entry) {
        // The empty entry does two jobs: readData() only caches a package that finds one, and
        // other effects with the same id see it and do not send the request again.
        ALL_EFF_DATA.put(key, std::make_shared<EffectData>());
        askedAt[idEff] = MotherCanvas::timeNow;
        AccountRequests::getDataSkillEFf(0, idEff);
        return;
    }
    if (!entry->data) {
        // A request the server never answered is not waited on for ever.
        auto it = askedAt.find(idEff);
        // Asked at 10000, calls up to 24999 just return and the one at 25000 asks again. A pending
        // entry with no recorded time is asked for at once.
        if (it == askedAt.end() || MotherCanvas::timeNow - it->second >= PENDING_RETRY_MS) {
            askedAt[idEff] = MotherCanvas::timeNow;
            AccountRequests::getDataSkillEFf(0, idEff);
        }
        return;
    }
    entry->count = nowSeconds();
    // Each effect parses its own copy, so a plain and a mirrored one can share a single package.
    loadData(entry->data, changeFlip);
    // Set even if the data turned out cut short, which keeps a bad package from being parsed again
    // on every tick.
    isLoadData = true;
}

void DataSkillEff::loadData(const sbyteArray& data) { loadData(data, false); }

// Reads three blocks in a fixed order: the cuts, the frames with their parts, then the play
// sequence. The old content is cleared first, so null data leaves an effect with no frames.
void DataSkillEff::loadData(const sbyteArray& data, bool mirrored) {
    listFrame.clear();
    smallImage.clear();
    sequence.clear();
    min = 10000;
    if (!data) return;
    try {
        myReader r(data);
        const int cuts = r.readByte();
        if (cuts < 0) throw std::length_error("negative cut count");
        for (int i = 0; i < cuts; ++i) {
            const int b = r.readUnsignedByte();
            // A first byte of 255 marks a wide cut, with its id in the next byte and shorts for
            // place and size, for pictures where a coordinate passes 255. The mirrored reading
            // takes 255 as an ordinary id.
            if (!mirrored && b == 255) {
                const int id = r.readUnsignedByte();
                const int cx = r.readShort(), cy = r.readShort(), cw = r.readShort(), ch = r.readShort();
                // Checked before the cut is stored, so one whose fields ran past the end is not
                // kept.
                if (r.available() < 0) throw std::out_of_range("cut past the data");
                smallImage.emplace_back(id, cx, cy, cw, ch);
            } else {
                const int cx = r.readUnsignedByte(), cy = r.readUnsignedByte();
                const int cw = r.readUnsignedByte(), ch = r.readUnsignedByte();
                smallImage.emplace_back(b, cx, cy, cw, ch);
            }
        }
        const int frames = r.readShort();
        // Every frame takes at least its part-count byte.
        r.checkCount(frames, 1, "data-effect frames");
        if (frames > MAX_FRAMES) throw std::length_error("too many data-effect frames");
        for (int i = 0; i < frames; ++i) {
            FrameEff frame;
            // Seven bytes is the smallest part: two shorts for the offset, then one byte each for
            // cut, flip and layer. The rotated form takes three more.
            const int parts = r.checkCount(r.readByte(), 7, "data-effect parts");
            for (int j = 0; j < parts; ++j) {
                PartFrame part;
                part.dx = r.readShort();
                part.dy = r.readShort();
                part.idSmallImg = r.readByte();
                int8_t flip = r.readByte();
                if (!mirrored && flip == kExtendedPart) {
                    flip = r.readByte();
                    part.rotate = r.readShort();
                }
                part.onTop = r.readByte();
                if (r.available() < 0) throw std::out_of_range("part past the data");
                // Mirroring turns 0 into 1 and any other flip into 0; the offsets stay as they
                // were read.
                part.flip = mirrored ? static_cast<int8_t>(flip == 0 ? 1 : 0) : flip;
                min = std::min(min, std::abs(static_cast<int>(part.dy)));
                (part.onTop == 0 ? frame.listPartTop : frame.listPartBottom).push_back(part);
            }
            // Added only once all its parts are read, so a frame broken off in the middle is
            // dropped whole while the earlier ones stay.
            listFrame.push_back(std::move(frame));
        }
        const int length = r.readUnsignedByte();
        r.checkCount(length, 2, "data-effect sequence");
        // Only the low byte counts: 0x0103 plays frame 3. An index may still lie past the last
        // frame, which paintList() checks for.
        for (int i = 0; i < length; ++i) sequence.push_back(r.readShort() & 0xFF);
    } catch (const std::exception& e) {
        // What was read before stays: a package cut short plays what it has.
        ClientDiagnostics::LogDropped("Effect data " + std::to_string(idEff) + " cut short (" + e.what() + ")");
    }
}

std::shared_ptr<mImage> DataSkillEff::getImage() {
    const auto entry = ALL_EFF_DATA.get(std::to_string(idEff));
    if (!entry) return nullptr;
    // Each fetch for drawing counts as a use, so the stamp stays fresh while the effect is on
    // screen.
    entry->count = nowSeconds();
    return entry->img;
}

void DataSkillEff::update() {
    // A timed effect ends at its time even when its package never came: it would otherwise sit
    // on its carrier, unseen, asking for the package for ever.
    if (typeupdate == REMOVE_BY_TIME && clock() > timelive) wantDestroy = true;
    // The tick that loads the package does not advance the sequence; playing starts with the next
    // one.
    if (!isLoadData) {
        load();
        return;
    }
    if (listFrame.empty() && sequence.empty()) return;
    const int length = static_cast<int>(sequence.size());
    // Frames without a sequence have nothing to play: the effect is over.
    if (length == 0) {
        wantDestroy = true;
        Frame = -1;
        return;
    }
    switch (typeupdate) {
        case NORMAL:
        case REMOVE_BY_FRAME:
            // The position moves before it is read. With three steps and f at 0, two updates show
            // steps 1 and 2, and the third wraps to step 0 and asks for removal.
            if (++f >= length) {
                f = 0;
                wantDestroy = true;
            }
            Frame = sequence[static_cast<size_t>(f)];
            break;
        case REMOVE_BY_TIME:
            // Wraps without ending: a timed effect repeats its sequence until its time is up.
            if (++f >= length) f = 0;
            if (clock() > timelive) wantDestroy = true;
            Frame = sequence[static_cast<size_t>(f)];
            break;
        case NO_REMOVE: {
            ++f;
            // One tick past the last step draws nothing. With four steps, f from 1 to 3 plays, 4
            // is blank, and from 5 on the restart is considered.
            if (f <= length) {
                Frame = f < length ? sequence[static_cast<size_t>(f)] : -1;
                break;
            }
            const int64_t now = clock();
            // The wait runs from the last restart, not from the end of the run, so the playing
            // time is part of it. Below 1 there is no wait. As lasttime begins at 0, the first
            // repeat normally comes at once.
            if (waitLoop < 1 || now - lasttime > static_cast<int64_t>(waitLoop) * 1000) {
                lasttime = now;
                f = 0;
                Frame = sequence[0];
            } else {
                Frame = -1;
            }
            break;
        }
        default: break;
    }
}

// Draws one layer of the current frame, with lift added to each part's y. Until the package is
// parsed it only tries to load it.
void DataSkillEff::paintList(mGraphics& g, bool top, int px, int py, int lift) {
    if (!isLoadData) {
        load();
        return;
    }
    // Catches both the -1 of a pause and a sequence entry that names a frame the package does not
    // have.
    if (Frame < 0 || Frame >= static_cast<int>(listFrame.size())) return;
    const auto img = getImage();
    if (!img || !img->image) {
        // The package was let go while this effect still shows: ask for it again.
        if (!ALL_EFF_DATA.get(std::to_string(idEff))) {
            // Back to the waiting state: load() enters the id anew and asks, and the frames are
            // parsed again on arrival. An entry that is still there but has no picture is left
            // alone.
            isLoadData = false;
            load();
        }
        if (top) mSystem::outz(" loi tai e  " + std::to_string(idEff));
        return;
    }
    const int iw = mImage::getImageWidth(img->image);
    const int ih = mImage::getImageHeight(img->image);
    const FrameEff& frame = listFrame[static_cast<size_t>(Frame)];
    for (const PartFrame& part : top ? frame.listPartTop : frame.listPartBottom) {
        if (part.idSmallImg < 0 || part.idSmallImg >= static_cast<int>(smallImage.size())) continue;
        const SmallImage& cut = smallImage[static_cast<size_t>(part.idSmallImg)];
        int sx = cut.x, sy = cut.y, w = cut.w, h = cut.h;
        // A start outside the picture moves to 0, then the size is trimmed to what is left: in a
        // picture 100 wide, a cut at 90 with width 20 is drawn 10 wide. A cut left with no area is
        // skipped.
        if (sx > iw || sx < 0) sx = 0;
        if (sy > ih || sy < 0) sy = 0;
        if (sx + w > iw) w = iw - sx;
        if (sy + h > ih) h = ih - sy;
        if (w <= 0 || h <= 0) continue;
        const float dxp = static_cast<float>(px + part.dx);
        const float dyp = static_cast<float>(py + lift + part.dy);
        if (top && part.rotate > 0) {
            g.drawRegionRot(img, sx, sy, w, h, dxp, dyp, part.flip == 1, static_cast<float>(part.rotate), 0, 1.0f,
                            1.0f);
        } else {
            g.drawRegion(img, sx, sy, w, h, part.flip == 1 ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE, dxp, dyp,
                         0);
        }
    }
}

void DataSkillEff::paintBottomEff(mGraphics& g, int px, int py, int hOne) {
    // Raised by 8 pixels for a carrier of height 62, provided no part has a dy within 50 of the
    // anchor: at py 200 a part with dy -60 is drawn at 132. paintTopEff uses the same rule, so the
    // two layers stay aligned.
    paintList(g, false, px, py, hOne == 62 && min >= 50 ? -8 : 0);
}

void DataSkillEff::paintTopEff(mGraphics& g, int px, int py, int hOne) {
    paintList(g, true, px, py, hOne == 62 && min >= 50 ? -8 : 0);
}

void DataSkillEff::paintBottomEff(mGraphics& g) { paintList(g, false, x, y, 0); }

void DataSkillEff::paintTopEff(mGraphics& g) { paintList(g, true, x, y, 0); }

std::shared_ptr<EffectData> DataSkillEff::readData(const sbyteArray& package, bool isSave) {
    try {
        myReader r(package);
        const int16_t id = r.readShort();
        // The count is checked against the data before the array is allocated from it.
        const int n = r.checkCount(r.readShort(), 1, "frame data bytes");
        auto frames = newSbyteArray(static_cast<size_t>(n));
        r.read(frames);
        const sbyteArray png = r.readRest();
        auto picture = mImage::createImage(png, 0, 0);
        if (!picture || !picture->image) {
            // The effect still plays its frames; it has nothing to draw them with.
            ClientDiagnostics::LogDropped("Effect package " + std::to_string(id) + ": picture does not decode");
            picture = nullptr;
        }
        if (isSave) {
            // Has its own try, so a failed write costs only the stored copy and the package still
            // reaches the cache.
            try {
                // The store's bound keeps a server from filling it with ids.
                store.save("DataSkillEff" + std::to_string(id), package);
            } catch (const std::exception&) {
                // A package that cannot be written is asked for again next run.
            }
        }
        std::shared_ptr<EffectData> entry = ALL_EFF_DATA.get(std::to_string(id));
        // Only what the client asked for is cached.
        if (!entry) {
            ClientDiagnostics::LogDropped("Effect package " + std::to_string(id) + ": not asked for; not cached");
            return nullptr;
        }
        // From here on load() finds data in the entry, and the effects waiting on this id parse it
        // at their next update or paint.
        entry->setData(frames, picture);
        entry->count = nowSeconds();
        // Only pending ids keep a request time.
        askedAt.erase(id);
        return entry;
    } catch (const std::exception& e) {
        ClientDiagnostics::LogUnreadable("Effect package", e, "dropped");
        return nullptr;
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void DataSkillEff::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    ALL_EFF_DATA.clear();
    askedAt.clear();
    store.forget();
    // Puts the real clock back, so that one set by a test does not last into the next.
    clock = &DataSkillEff::wallClock;
}

CORVESSA_STATIC_RESET(DataSkillEff);
