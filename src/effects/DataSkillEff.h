#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/ArrayCast.h"
#include "effects/MainEffect.h"
#include "base/RecordQuota.h"
#include "engine/ObjectData.h"
#include "engine/SmallImage.h"

class EffectData;
class myReader;

// One positioned cut of a data-effect frame.
struct PartFrame {
    // Index into the effect's cuts.
    int16_t idSmallImg = 0;
    // Offset of the cut's top-left corner from the effect's anchor point.
    int16_t dx = 0, dy = 0;
    // Degrees; 0 or less is none. Only the top list turns.
    int16_t rotate = 0;
    // 1 draws the cut mirrored.
    int8_t flip = 0;
    // 0 puts the part in front of the carrier, anything else behind it.
    int8_t onTop = 0;

    PartFrame() = default;
    PartFrame(int dx_, int dy_, int cut)
        : idSmallImg(static_cast<int16_t>(cut)), dx(static_cast<int16_t>(dx_)), dy(static_cast<int16_t>(dy_)) {}
};

// One frame: the parts drawn in front of the carrier and those drawn behind it.
struct FrameEff {
    std::vector<PartFrame> listPartTop;
    std::vector<PartFrame> listPartBottom;
};

// A sprite effect whose frames and picture come from the server in one package per effect id.
// It sits on a carrier (the object's vecDataEff) or stands on the map (the game screen's
// vecHighDataEff).
class DataSkillEff : public MainEffect {
public:
    // How the effect ends.
    static constexpr int8_t NORMAL = 0;
    static constexpr int8_t REMOVE_BY_FRAME = 1;
    static constexpr int8_t REMOVE_BY_TIME = 2;
    static constexpr int8_t NO_REMOVE = 3;
    // What the effect does to the object carrying it.
    static constexpr int8_t CHOANG = 1;
    static constexpr int8_t BIENHINH = 2;
    // A package asked for and not arrived after this long (canvas ms) is asked for again.
    static constexpr int64_t PENDING_RETRY_MS = 15000;
    // Most cuts, frames and parts per frame a package may declare.
    static constexpr int MAX_FRAMES = 1024;

    // The packages by the decimal effect id; an entry without data is one asked for.
    static ObjectData::EffectDataTable ALL_EFF_DATA;
    // Canvas ms at which each pending package was last asked for.
    static std::unordered_map<int, int64_t> askedAt;
    // The stored packages of one zoom level take at most this much of the disk.
    static constexpr int64_t MAX_STORED_BYTES = int64_t{32} * 1024 * 1024;
    static RecordQuota store;
    // The wall clock of the timed modes (tests put their own in).
    static int64_t (*clock)();

    int16_t idEff = 0;
    // The current frame (-1 draws nothing); the base's f is the position in the sequence.
    // Ints, so that a sequence or a frame index past 127 neither wraps nor reads outside.
    int Frame = 0;
    std::vector<FrameEff> listFrame;
    std::vector<SmallImage> smallImage;
    // Frame indexes in play order (the low byte of each entry).
    std::vector<int> sequence;
    // Smallest |dy| over every part; 10000 without frames.
    int min = 10000;
    bool isLoadData = false;
    int8_t typeupdate = REMOVE_BY_FRAME;
    // Wall-clock millisecond at which a timed effect ends.
    int64_t timelive = 0;
    int8_t typeMove = 0;
    // Seconds between two runs of an endless effect, and the ms of the last restart.
    int waitLoop = 0;
    int64_t lasttime = 0;
    // The carrier (or the map list) is to drop the effect.
    bool wantDestroy = false;
    // Read with the mirrored reading: every part's flip inverted (map effects posted mirrored).
    bool changeFlip = false;

    // time -1 runs until removed, 0 runs the frames once, else that many milliseconds.
    DataSkillEff(int id, int time);
    DataSkillEff(int id, int time, int typemove, int loop);
    // Standing on the map at (x, y), its frames once.
    DataSkillEff(int id, int x, int y);
    DataSkillEff(int id, int x, int y, bool changeFlip);

    void update() override;
    // The current frame's parts behind and in front of a carrier drawn at (x, y) with its
    // height hOne.
    virtual void paintBottomEff(mGraphics& g, int x, int y, int hOne);
    virtual void paintTopEff(mGraphics& g, int x, int y, int hOne);
    // The same at the effect's own place on the map.
    virtual void paintBottomEff(mGraphics& g);
    virtual void paintTopEff(mGraphics& g);

    // Parses the package when it is here; asks for it when nothing is known of it, or again
    // when the request has gone unanswered for PENDING_RETRY_MS.
    void load();
    // Reads frame data: the plain reading, or the mirrored one (plain cuts and parts, flips
    // inverted). What was read before a field that does not fit stays; a count past the
    // data ends the reading.
    void loadData(const sbyteArray& data);
    void loadData(const sbyteArray& data, bool mirrored);
    // The package's picture, stamping its last use; null when it is not here.
    std::shared_ptr<mImage> getImage();

    // A package {short id, short n, n bytes frame data, the rest PNG}: with isSave, keeps the
    // package as record "DataSkillEff" + id within the store's bound, and fills the entry that
    // waits for it (with no picture when the PNG does not decode). A package that does not
    // split is logged and neither kept nor stored; one that no entry waits for (never asked)
    // is stored but not cached. The entry, or null when none waits.
    static std::shared_ptr<EffectData> readData(const sbyteArray& package, bool isSave);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    void setMode(int time);
    void paintList(mGraphics& g, bool top, int x, int y, int lift);
    static int64_t wallClock();
};
