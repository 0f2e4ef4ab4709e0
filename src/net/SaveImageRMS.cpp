/*
 * Moves downloaded pictures from two queues into stored records. Pictures of play enter through
 * queueImage, which bounds their total bytes, and are written through pictureStore; pack pictures
 * are checked by writeAndroid and counted as stored or failed. Each drain takes an entry off its
 * queue before writing it, so one that fails is not met again and the loops come to an end. Queues
 * and counters are static and have no lock here.
 */
#include "net/SaveImageRMS.h"

#include <exception>

#include "base/Rms.h"
#include "base/StaticState.h"
#include "engine/mImage.h"
#include "base/ClientDiagnostics.h"

Hook<SaveImageRMS::PackProgress> SaveImageRMS::packProgress{"SaveImageRMS::packProgress"};
mVector<std::shared_ptr<idSaveImage>> SaveImageRMS::vecSaveImage;
mVector<std::shared_ptr<idSaveImage>> SaveImageRMS::vecSaveImageAndroid;
int SaveImageRMS::storedAndroid = 0;
int SaveImageRMS::failedAndroid = 0;
RecordQuota SaveImageRMS::pictureStore{"SUB_image", SaveImageRMS::MAX_STORED_PICTURE_BYTES};

CORVESSA_STATIC_RESET(SaveImageRMS);

void SaveImageRMS::resetStatics() {
    vecSaveImage.removeAllElements();
    vecSaveImageAndroid.removeAllElements();
    storedAndroid = 0;
    failedAndroid = 0;
    pictureStore.forget();
    // packProgress is start-up wiring and stays.
}

namespace {

// A bad pack may fail picture after picture; the first ones say enough.
constexpr int kFailureLines = 20;

// Names come from the server: no control bytes and no endless lines in the log.
std::string printable(const std::string& name) {
    std::string out;
    for (char c : name.substr(0, 60)) {
        // Where char is signed, a byte such as 0xC3 would be negative and count as below 0x20; as
        // unsigned it passes unchanged.
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    if (name.size() > 60) out += "...";
    return out;
}

bool plainByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

}  // namespace

void SaveImageRMS::resetAndroidCounts() {
    storedAndroid = 0;
    failedAndroid = 0;
}

bool SaveImageRMS::isPackName(const std::string& name) {
    if (name.empty() || name.size() > MAX_PACK_NAME) return false;
    for (char c : name) {
        if (!plainByte(c)) return false;
    }
    // A single dot is a plain byte, so "a.b" passes and "a..b" needs this test of its own.
    return name.find("..") == std::string::npos;
}

bool SaveImageRMS::isPicture(const sbyteArray& bytes) {
    // Null and oversized bytes are ruled out first, and the decoder runs only on what isPng
    // accepts.
    if (!bytes || bytes->size() > MAX_PICTURE_BYTES || !mImage::isPng(bytes)) return false;
    return mImage::createImage(bytes, 0, 0)->image != nullptr;
}

bool SaveImageRMS::writeAndroid(const idSaveImage& entry) {
    std::string why;
    // The first test that fails gives the log its reason. The size is tested here as well as in
    // isPicture so that the log can tell a size problem from bad content.
    if (!isPackName(entry.name)) {
        why = "not a plain name";
    } else if (!entry.mbytImage || entry.mbytImage->size() > MAX_PICTURE_BYTES) {
        why = "missing or over " + std::to_string(MAX_PICTURE_BYTES) + " bytes";
    } else if (!isPicture(entry.mbytImage)) {
        why = "not a PNG picture";
    } else {
        // An exception from the store becomes one failed picture and does not leave the drain
        // loop, so the pictures behind it still get their turn.
        try {
            Rms::saveRMS("Main_Image_" + entry.name, entry.mbytImage);
            ++storedAndroid;
            return true;
        } catch (const std::exception& e) {
            why = std::string("write failed: ") + e.what();
        }
    }
    ++failedAndroid;
    // Failures past the 20th are still counted, only no longer logged, until the count is set back
    // to 0.
    if (failedAndroid <= kFailureLines) {
        const size_t size = entry.mbytImage ? entry.mbytImage->size() : 0;
        ClientDiagnostics::Log("Image pack picture '" + printable(entry.name) + "' (" + std::to_string(size) +
                               " bytes) not stored: " + why);
    }
    return false;
}

int64_t SaveImageRMS::waitingBytes() {
    int64_t total = 0;
    for (const auto& e : vecSaveImage) {
        // Summed afresh on each call, so there is no running total to keep in step with removals.
        if (e && e->mbytImage) total += static_cast<int64_t>(e->mbytImage->size());
    }
    return total;
}

void SaveImageRMS::queueImage(int16_t id, const sbyteArray& bytes) {
    const int64_t size = bytes ? static_cast<int64_t>(bytes->size()) : 0;
    // Reaching the bound exactly is allowed: with 15 MiB waiting, a picture of 1 MiB is queued and
    // one a byte larger is dropped.
    if (waitingBytes() + size > MAX_WAITING_BYTES) {
        ClientDiagnostics::LogDropped("Picture " + std::to_string(id) + " (" + std::to_string(size) +
                                      " bytes) not stored: the pictures waiting to be written are at their bound");
        return;
    }
    vecSaveImage.addElement(std::make_shared<idSaveImage>(id, bytes));
}

void SaveImageRMS::saveImages() {
    while (vecSaveImage.size() > 0) {
        const auto entry = vecSaveImage.elementAt(0);
        vecSaveImage.removeElementAt(0);
        if (entry) writeImage(*entry);
    }
}

void SaveImageRMS::writeImage(const idSaveImage& entry) {
    try {
        pictureStore.save("SUB_image" + std::to_string(entry.id), entry.mbytImage);
    } catch (const std::exception& e) {
        ClientDiagnostics::Log("Picture " + std::to_string(entry.id) + " not stored: " + e.what());
    }
}

void SaveImageRMS::start() {
    while (vecSaveImage.size() > 0 || vecSaveImageAndroid.size() > 0) {
        if (vecSaveImage.size() > 0) {
            const auto entry = vecSaveImage.elementAt(0);
            vecSaveImage.removeElementAt(0);
            if (entry) writeImage(*entry);
        }
        // One entry of each queue per round, so neither waits for the other to empty. The size is
        // told before the removal: three queued pictures report 3, 2, 1.
        if (vecSaveImageAndroid.size() > 0) {
            if (auto* progress = packProgress.get()) progress->queued(vecSaveImageAndroid.size());
            writeFirstAndroid();
        }
    }
}

void SaveImageRMS::saveAndroid() {
    while (vecSaveImageAndroid.size() > 0) writeFirstAndroid();
}

void SaveImageRMS::writeFirstAndroid() {
    const auto entry = vecSaveImageAndroid.elementAt(0);
    vecSaveImageAndroid.removeElementAt(0);
    if (entry) {
        writeAndroid(*entry);
    } else {
        // Counting a null entry as failed keeps stored plus failed equal to the number taken off
        // the queue.
        ++failedAndroid;
    }
}
