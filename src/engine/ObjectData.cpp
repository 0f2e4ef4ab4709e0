/*
 * Keeps server-supplied pictures in one table per category, finds missing ones and limits the
 * memory they take together. getImageAll returns a shared record that may still lack its picture;
 * on a miss getFromRms tries packed files or stored records, then sends a request through
 * imageRequests. A picture entering by putPicture, or found on a miss, gets an arrival number,
 * after which keepWithinBound may drop others. Each lookup stamps the record with the canvas
 * second, and both the bound and the timed sweep judge age by that stamp.
 */
#include "engine/ObjectData.h"

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "engine/Image.h"
#include "base/DeviceKind.h"
#include "base/MainBase.h"
#include "base/Rms.h"
#include "engine/EffectData.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"

Hook<ObjectData::ImageRequests> ObjectData::imageRequests{"ObjectData::imageRequests"};
// INT64_MIN means no line has been logged yet; 0 would not do, since the canvas clock itself
// starts at 0.
int64_t ObjectData::boundLoggedAtMs = INT64_MIN;
uint64_t ObjectData::arrivals = 0;
int ObjectData::droppedUnlogged = 0;

ObjectData::ImageTable ObjectData::HashImageItemMap("/server/item_map/");
ObjectData::ImageTable ObjectData::HashImageMonster("/server/monster/");
ObjectData::ImageTable ObjectData::hashImagePotion("/server/potion/");
ObjectData::ImageTable ObjectData::hashImageItem("/server/items/");
ObjectData::ImageTable ObjectData::hashImageSkill("/server/skill/");
ObjectData::ImageTable ObjectData::hashImageSkillSmall("/server/skill_small/");
ObjectData::ImageTable ObjectData::hashImageNPC("/server/npc/");
ObjectData::ImageTable ObjectData::hashImageQuestPotion("/server/questitem/");
ObjectData::ImageTable ObjectData::hashImageMaterialPotion("/server/material/");
ObjectData::ImageTable ObjectData::hashImageIconClan("/server/Clan/");
ObjectData::ImageTable ObjectData::hashImageBoat("");
ObjectData::ImageTable ObjectData::hashImageItemOther("/server/dialog/");
ObjectData::ImageTable ObjectData::HashImageCharPart("/server/char_part/Small");
ObjectData::ImageTable ObjectData::HashImageFashion("/server/itemFashion/");
ObjectData::ImageTable ObjectData::hashImageIconClanBig("/server/ClanBig/");
ObjectData::ImageTable ObjectData::HashImageOtherNew("/server/hinhtonghop/");
ObjectData::ImageTable ObjectData::HashImageEffClient("/eff/");
ObjectData::ImageTable ObjectData::HashImageEffClientLow("/efflow/");

namespace {

constexpr int REQUEST_EVERY = 200;

bool onMainThread() { return MainBase::onMainThread(); }

void requestFromServer(int id, int typeImage) {
    if (auto* server = ObjectData::imageRequests.get()) server->request(id, typeImage);
}

// Whole seconds, so 12,999 ms gives 12 and pictures looked up within the same second tie. Before
// the clock's first refresh this is 0.
int64_t clockSecond() { return MotherCanvas::timeNow / 1000; }

bool hasPicture(const std::shared_ptr<mImage>& img) { return img && img->image; }

// Counts 4 bytes a pixel, widened to 64 bits before multiplying: 512 by 256 gives 524,288. A
// placeholder without a picture counts 0.
int64_t pictureBytes(const MainImage& mi) {
    if (!mi.img || !mi.img->image) return 0;
    return int64_t{mi.img->image->w} * mi.img->image->h * 4;
}

// Every cache of server pictures.
std::array<ObjectData::ImageTable*, 18> pictureTables() {
    using OD = ObjectData;
    // A new table must be added here and the array size raised with it: a table left out escapes
    // the bound, and a size larger than the list leaves null pointers that the loops would
    // dereference.
    return {&OD::HashImageItemMap,  &OD::HashImageMonster,     &OD::hashImagePotion,
            &OD::hashImageItem,     &OD::hashImageSkill,       &OD::hashImageSkillSmall,
            &OD::hashImageNPC,      &OD::hashImageQuestPotion, &OD::hashImageMaterialPotion,
            &OD::hashImageIconClan, &OD::hashImageBoat,        &OD::hashImageItemOther,
            &OD::HashImageCharPart, &OD::HashImageFashion,     &OD::hashImageIconClanBig,
            &OD::HashImageOtherNew, &OD::HashImageEffClient,   &OD::HashImageEffClientLow};
}

// Drops every entry whose last use is more than time seconds ago; isTrue drops them all.
template <class Table>
void evict(Table& hash, int time, bool isTrue) {
    // On WP the timed sweep does nothing; only a full clear empties a table.
    if (DeviceKind::DEVICE == DeviceKind::WP && !isTrue) return;
    if (isTrue) {
        hash.clear();
        return;
    }
    const int64_t now = clockSecond();
    // Keys are gathered first and removed afterwards, so the table does not change while it is
    // being walked.
    std::vector<std::string> old;
    for (const auto& [key, value] : hash.GetEnumerator()) {
        if (!value) {
            old.push_back(key);
            continue;
        }
        // A count of -1 exempts a record from the timed sweep. With time 60, a record last used at
        // second 100 stays at 160 and goes at 161.
        if (value->count != -1 && now - value->count > time) old.push_back(key);
    }
    for (const auto& key : old) hash.remove(key);
}

}  // namespace

void ObjectData::putPicture(ImageTable& hash, const std::string& key, std::shared_ptr<MainImage> image) {
    // The address is taken before the move empties image. It serves only to recognise the new
    // record, so that the picture just stored is not the one dropped to make room.
    const MainImage* kept = image.get();
    if (image) image->arrival = ++arrivals;
    hash.put(key, std::move(image));
    keepWithinBound(kept);
}

// Summed afresh by walking the tables instead of kept as a running total, so code that removes or
// clears entries has no counter to update.
int64_t ObjectData::cachedPictureBytes() {
    int64_t total = 0;
    for (ImageTable* table : pictureTables()) {
        for (const auto& [key, value] : table->GetEnumerator()) {
            if (value) total += pictureBytes(*value);
        }
    }
    return total;
}

void ObjectData::keepWithinBound(const MainImage* keep) {
    int64_t total = cachedPictureBytes();
    if (total <= MAX_CACHED_PICTURE_BYTES) return;
    struct Held {
        int64_t lastUse;
        uint64_t arrival;
        int64_t bytes;
        ImageTable* table;
        std::string key;
    };
    std::vector<Held> held;
    for (ImageTable* table : pictureTables()) {
        for (const auto& [key, value] : table->GetEnumerator()) {
            // Placeholders are passed over below because their size is 0: dropping them would free
            // nothing and would lose their request counter.
            if (!value || value.get() == keep) continue;
            if (const int64_t bytes = pictureBytes(*value); bytes > 0)
                held.push_back({value->count, value->arrival, bytes, table, key});
        }
    }
    // Never drawn (-1) and not drawn since it arrived (0) go first, then the oldest use.
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) {
        return a.lastUse != b.lastUse ? a.lastUse < b.lastUse : a.arrival < b.arrival;
    });
    const int64_t before = total;
    int dropped = 0;
    // Stops as soon as the total fits. With 33 pictures of 1024 by 1024, 4 MiB each, the total is
    // 132 MiB; one drop brings it to exactly 128 MiB, which is within the bound. If the kept
    // picture alone exceeds the bound, the total stays above it.
    for (const Held& h : held) {
        if (total <= MAX_CACHED_PICTURE_BYTES) break;
        h.table->remove(h.key);
        total -= h.bytes;
        ++dropped;
    }
    // Added before the early return, so drops made while the log is silent are counted in the next
    // line.
    droppedUnlogged += dropped;
    const int64_t now = MotherCanvas::timeNow;
    // The sentinel test comes first because subtracting INT64_MIN could overflow. After a line at
    // 20,000 ms, a pass at 25,000 is silent and one at 30,000 logs. A clock that has gone
    // backwards logs at once.
    if (boundLoggedAtMs != INT64_MIN && now - boundLoggedAtMs < 10000 && now >= boundLoggedAtMs) return;
    boundLoggedAtMs = now;
    const auto mib = [](int64_t bytes) {
        // Integer tenths, rounded down: 135,000,000 bytes gives 1287 and prints as 128.7 MiB.
        const int64_t tenths = bytes * 10 / (1024 * 1024);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB";
    };
    ClientDiagnostics::Log("Picture caches held " + mib(before) + ", over their " + mib(MAX_CACHED_PICTURE_BYTES) +
                           " bound: dropped " + std::to_string(droppedUnlogged) +
                           " least recently drawn pictures since the last such line");
    droppedUnlogged = 0;
}

std::shared_ptr<MainImage> ObjectData::getImageAll(int16_t id, ImageTable& hash, int16_t typeImage) {
    if (id == -1) return nullptr;
    if (!onMainThread()) return std::make_shared<MainImage>();
    const std::string key = std::to_string(id);
    std::shared_ptr<MainImage> mi = hash.get(key);
    if (!mi) {
        mi = std::make_shared<MainImage>();
        // The table and the caller share this one record, so filling it below fills the cached
        // entry too. Later lookups find it and do not read the stored records again.
        hash.put(key, mi);
        mi->img = getFromRms(id, typeImage, hash);
        if (hasPicture(mi->img)) mi->set_W_H();
        mi->count = clockSecond();
        if (hasPicture(mi->img)) {
            mi->arrival = ++arrivals;
            keepWithinBound(mi.get());
        }
    }
    // Refreshed on every lookup, even while the picture is missing, so a placeholder still in use
    // survives the timed sweep.
    mi->count = clockSecond();
    if (hasPicture(mi->img)) return mi;
    if (++mi->timeImageNull >= REQUEST_EVERY) {
        requestFromServer(id, typeImage);
        mi->timeImageNull = 0;
    }
    return mi;
}

std::shared_ptr<MainImage> ObjectData::getImageOther(int16_t id, int16_t type) {
    // The sum is both the table key and the id: id 3 with OTHER_TILE gives key "23", stored under
    // global id 23023.
    return getImageAll(static_cast<int16_t>(id + type), HashImageOtherNew, IMAGE_OTHER_NEW);
}

std::shared_ptr<mImage> ObjectData::getFromRms(int16_t id, int typeImage, ImageTable& hash) {
    if (DeviceKind::DEVICE == DeviceKind::WP ||
        (typeImage == IMAGE_EFF_CLIENT && DeviceKind::DEVICE != DeviceKind::JAVA)) {
        auto packed = getImageServerIOS(nullptr, id, typeImage, hash);
        if (hasPicture(packed)) return packed;
    }
    int part = id;
    // Ids from 10000 up are version-2 parts with their own base. Part 10005 becomes 5 under 26000,
    // record "SUB_image26005"; without the shift it would be 20005, the record of fashion picture
    // 5.
    if (typeImage == CHAR_PART && part >= 10000) {
        part -= 10000;
        typeImage = CHAR_PART_VER2;
    }
    if (part < 0) return nullptr;
    if (setIdOK(id)) {
        const std::string record = "SUB_image" + std::to_string(typeImage + part);
        if (sbyteArray bytes = Rms::loadRMS(record)) {
            auto stored = mImage::createImage(bytes, 0, 0);
            if (stored->image) return stored;
            // Asking again would only bring the same damaged copy back from the record.
            ClientDiagnostics::LogDropped("Stored image " + record + " does not decode; record dropped");
            // This call takes the name with the zoom prefix, such as "x2SUB_image26005" at zoom 2,
            // while the load above takes it bare. Control then falls through to the server
            // request, which asks for a replacement.
            Rms::DeleteStorage("x" + std::to_string(mGraphics::zoomLevel) + record);
        }
    }
    requestFromServer(part, typeImage);
    return nullptr;
}

std::shared_ptr<mImage> ObjectData::getImageServerIOS(const std::shared_ptr<mImage>& img, int16_t id, int typeImage,
                                                      ImageTable& hash) {
    (void)img;
    std::string path;
    switch (typeImage) {
        case SKILL:
            // Ids from 500 up are small skill pictures, matching SKILL_SMALL being SKILL + 500: id
            // 512 reads "/server/skill_small/12".
            path = id < 500 ? "/server/skill/" + std::to_string(id) : "/server/skill_small/" + std::to_string(id - 500);
            break;
        case BOAT:
            path = id < 500 ? "/server/boat_part/" + std::to_string(id) : "/server/boat/" + std::to_string(id - 500);
            break;
        case IMAGE_EFF_CLIENT: path = "/eff/g" + std::to_string(id); break;
        default: path = hash.linkImage + std::to_string(id); break;
    }
    try {
        return mImage::createImage(path + ".png");
    } catch (const std::exception&) {
        // Null lets getFromRms go on to its next source.
        return nullptr;
    }
}

bool ObjectData::setIdOK(int16_t id) {
    (void)id;
    return DeviceKind::DEVICE != DeviceKind::JAVA && DeviceKind::DEVICE != DeviceKind::WP;
}

// The id must already include the category base, or getFromRms will not find the record: potion 12
// is saved as 2012.
void ObjectData::setToRms(const sbyteArray& bytes, int16_t id) {
    try {
        Rms::saveRMS("SUB_image" + std::to_string(id), bytes);
    } catch (const std::exception&) {}
}

void ObjectData::saveImageToRmsAndroid(const sbyteArray& bytes, const std::string& name) {
    try {
        Rms::saveRMS("Main_Image_" + name, bytes);
    } catch (const std::exception&) {}
}

void ObjectData::checkDelHash(ImageTable& hash, int time, bool isTrue) { evict(hash, time, isTrue); }

void ObjectData::checkDelHash_Data(EffectDataTable& hash, int time, bool isTrue) { evict(hash, time, isTrue); }

// Static state: every field back to its start value.
#include "base/StaticState.h"

// The arrival counter and the tables must be reset together: records kept from before would carry
// higher numbers than new ones and upset the order among equal last uses.
void ObjectData::resetStatics() {
    boundLoggedAtMs = INT64_MIN;
    arrivals = 0;
    droppedUnlogged = 0;
    // Fields defined without a value start empty: zero, false, null, no elements.
    HashImageItemMap.clear();
    HashImageMonster.clear();
    hashImagePotion.clear();
    hashImageItem.clear();
    hashImageSkill.clear();
    hashImageSkillSmall.clear();
    hashImageNPC.clear();
    hashImageQuestPotion.clear();
    hashImageMaterialPotion.clear();
    hashImageIconClan.clear();
    hashImageBoat.clear();
    hashImageItemOther.clear();
    HashImageCharPart.clear();
    HashImageFashion.clear();
    hashImageIconClanBig.clear();
    HashImageOtherNew.clear();
    HashImageEffClient.clear();
    HashImageEffClientLow.clear();
}

CORVESSA_STATIC_RESET(ObjectData);
