/*
 * Keeps character parts in a table by id, asking the server for one at its first lookup, and reads
 * the picture table out of a data stream. getPart hands out a shared placeholder at once, so
 * callers test its pi before using it. LoadDataCharPart checks the length and passes the bytes to
 * loadImage, which keeps them and hands them to SmallImage.
 */
#include "world/CharPartInfo.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "account/AccountRequests.h"
#include "base/DataInputStream.h"
#include "base/StaticState.h"
#include "engine/MotherCanvas.h"
#include "engine/SmallImage.h"
#include "net/GlobalService.h"
#include "world/SaveRms.h"
#include "world/mPart.h"

sbyteArray CharPartInfo::dataCharPart;
MyHashTable<std::shared_ptr<mPart>> CharPartInfo::hashMyPart;

std::shared_ptr<mPart> CharPartInfo::getPart(int index) {
    const std::string key = std::to_string(index);
    std::shared_ptr<mPart> part = hashMyPart.get(key);
    if (!part) {
        // The placeholder goes into the table before the request, so the next lookup finds it and
        // does not ask again.
        part = std::make_shared<mPart>();
        hashMyPart.put(key, part);
        AccountRequests::getDataPart(index);
        part->count = MotherCanvas::timeNow / 1000;
        // The request just sent starts the count of lookups in vain.
        return part;
    }
    part->count = MotherCanvas::timeNow / 1000;
    if (part->pi) return part;
    // After a repeated request the count restarts at 0, so the next one goes out on the 200th
    // lookup after it.
    if (++part->timeNull >= RE_REQUEST_LOOKUPS) {
        AccountRequests::getDataPart(index);
        part->timeNull = 0;
    }
    return part;
}

void CharPartInfo::checkDelHashCharPart(MyHashTable<std::shared_ptr<mPart>>& table, int time) {
    const int64_t now = MotherCanvas::timeNow / 1000;
    // Keys are collected first, so the table is not changed while it is being walked.
    std::vector<std::string> old;
    for (const auto& [key, part] : table.GetEnumerator()) {
        if (part && part->count != -1 && now - part->count > time) old.push_back(key);
    }
    for (const std::string& key : old) table.remove(key);
}

void CharPartInfo::LoadDataCharPart(DataInputStream* dis, int isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_PART_IMAGE_NEW);
        return;
    }
    const int16_t version = isSave < 0 ? int16_t{0} : dis->readShort();
    const int32_t size = dis->readInt();
    if (size < 0 || size > dis->available()) {
        throw std::runtime_error("picture table of " + std::to_string(size) + " bytes with " +
                                 std::to_string(dis->available()) + " left");
    }
    loadImage(*dis, size);
    dis->close();
    // The version is kept only after the table was read, so a length that throws leaves the old
    // one.
    if (isSave == 1) {
        GlobalService::VerCharPar = version;
        SaveRms::saveVer(version, "VerdataCharPart");
    }
}

void CharPartInfo::loadImage(DataInputStream& dis, int sizeImage) {
    sbyteArray data;
    if (sizeImage > 0 && sizeImage <= dis.available()) {
        data = std::make_shared<std::vector<int8_t>>(static_cast<size_t>(sizeImage));
        dis.read(data);
    }
    dataCharPart = data;
    SmallImage::readImage(data);
}

CORVESSA_STATIC_RESET(CharPartInfo);

void CharPartInfo::resetStatics() {
    dataCharPart = nullptr;
    hashMyPart.clear();
}
