#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/ArrayCast.h"
#include "base/RecordQuota.h"
#include "world/MainItemMap.h"

class MainEffectAuto;

// An animated map decoration: plays the run sequence of its template and replays it by its
// mode.
class EffectAuto : public MainItemMap {
public:
    // Replay modes at the last step of the run.
    static constexpr int REPLAY_AFTER_TICKS = 0;
    static constexpr int REPLAY_LOOP = 1;
    static constexpr int REPLAY_AFTER_SECONDS = 2;
    static constexpr int REPLAY_HOLD = 3;
    static constexpr int REPLAY_RANDOM = 4;
    // Ticks a decoration waits before it looks its template up again.
    static constexpr int TICKS_LOOKUP_AGAIN = 50;
    // Largest side and byte size of a decoration's sprite sheet.
    static constexpr int MAX_SHEET_SIDE = 1024;
    static constexpr size_t MAX_SHEET_BYTES = 1 << 20;

    // The decoration of a description "item;template;tile x;tile y;dx;dy;mode;parameter"; the
    // key is not used. A description that does not give eight whole numbers makes a
    // decoration that never shows and asks for nothing.
    EffectAuto(const std::string& key, const std::string& value);

    std::shared_ptr<MainEffectAuto> eff;
    int typeEffect = 0;
    int valueEffect = 0;
    int nCountReplay = 0;
    bool isPaint = false;
    int64_t timeBegin = 0;
    int tickupdate = 0;
    // The description was unreadable.
    bool isBad = false;

    // The eight numbers of a description, or none when it does not hold eight whole numbers.
    static std::optional<std::array<int, 8>> parseDescription(const std::string& value);

    void setDataEff();
    void update() override;
    void paint(mGraphics& g) override;
    void setPlaySound() {}
    void setBeginSound() {}

    // The cached template of that id, or from the record or the server on a miss.
    static std::shared_ptr<MainEffectAuto> loadTemEff(int id);
    static std::shared_ptr<MainEffectAuto> checkLoadRMS(int id);
    // "SUB_dataeffauto" and the id as a whole number.
    static std::string recordName(int id);

    // A template package {short id, short n, n bytes template, the rest PNG}: the template
    // goes into MainEffectAuto::hashTemEffAuto under the id, replacing a placeholder, and with
    // isSave on a device that keeps records the package becomes record "SUB_dataeffauto" + id.
    // A package that does not split, whose picture is over the sheet limits or does not decode
    // is logged and neither kept nor stored. The template, or null when the package was refused.
    static std::shared_ptr<MainEffectAuto> readData(const sbyteArray& blob, bool isSave);
    // Write failures are ignored; the stored templates of one zoom level take at most
    // MAX_STORED_BYTES of the disk.
    static void saveDataEffAuto(const sbyteArray& blob, int16_t id);
    static constexpr int64_t MAX_STORED_BYTES = int64_t{32} * 1024 * 1024;
    static RecordQuota store;
    // The PNG bytes declare a picture within the sheet limits.
    static bool sheetWithinLimits(const sbyteArray& png);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
