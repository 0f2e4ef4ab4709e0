#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/ArrayCast.h"
#include "base/Hook.h"
#include "base/RecordQuota.h"
#include "base/mVector.h"
#include "net/idSaveImage.h"

// The queues of downloaded pictures waiting to be stored as records.
class SaveImageRMS {
public:
    // Pictures of play, stored as "SUB_image" + id.
    static mVector<std::shared_ptr<idSaveImage>> vecSaveImage;
    // Pictures of the image pack, stored as "Main_Image_" + name.
    static mVector<std::shared_ptr<idSaveImage>> vecSaveImageAndroid;

    // Pack pictures written, and refused or not written, since resetAndroidCounts.
    static int storedAndroid;
    static int failedAndroid;

    // A pack name becomes part of a record name: at most this long, and plain (isPackName).
    static constexpr size_t MAX_PACK_NAME = 120;
    // Larger picture bytes are refused before decoding: the most one download frame carries.
    static constexpr size_t MAX_PICTURE_BYTES = 4 * 1024 * 1024;

    // The download screen's progress (account/), filled at start-up.
    struct PackProgress {
        virtual ~PackProgress() = default;
        // The number of pack pictures still queued, told before each one is written.
        virtual void queued(int count) = 0;
    };
    static Hook<PackProgress> packProgress;

    // The stored pictures ("SUB_image" + id) of one zoom level take at most this much of the
    // disk; the oldest go first.
    static constexpr int64_t MAX_STORED_PICTURE_BYTES = int64_t{64} * 1024 * 1024;
    static RecordQuota pictureStore;
    // Picture bytes queued and not yet written may be at most this much together; a picture
    // past it is dropped with a log line (it is asked for again when next needed).
    static constexpr int64_t MAX_WAITING_BYTES = int64_t{16} * 1024 * 1024;
    // Queues a picture of play for its record; past MAX_WAITING_BYTES it is dropped.
    static void queueImage(int16_t id, const sbyteArray& bytes);
    // Writes the queued pictures of play now. The shell calls it every step, so pictures are
    // stored as they come instead of being held until the next map.
    static void saveImages();
    // Bytes of the queued pictures of play.
    static int64_t waitingBytes();

    // Writes both queues now, on the calling thread; returns when both are empty. Before each
    // pack picture packProgress hears how many are still queued.
    // A picture that cannot be stored is dropped from its queue with a log line.
    void start();
    // Writes the queued pack pictures now and leaves the download progress alone: the pack is
    // stored as it arrives instead of being held until its end.
    void saveAndroid();

    static void resetAndroidCounts();
    static void resetStatics();
    // Letters, digits, '_', '-' and '.', no "..", 1 to MAX_PACK_NAME bytes.
    static bool isPackName(const std::string& name);
    // The bytes are no larger than MAX_PICTURE_BYTES and decode as a PNG picture.
    static bool isPicture(const sbyteArray& bytes);

private:
    // One pack picture checked and written; false (with a log line) when it was not stored.
    static bool writeAndroid(const idSaveImage& entry);
    // Takes the first pack picture off its queue and writes it.
    static void writeFirstAndroid();
    static void writeImage(const idSaveImage& entry);
};
