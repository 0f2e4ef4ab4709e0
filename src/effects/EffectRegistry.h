#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "effects/ImpactIds.h"
#include "effects/SkillEffectIds.h"

class Effect_End;
class Effect_Skill;
class mGraphics;

// What an effect id does is one row of its family's table: the id, its constant's name, and
// the set-up, step and drawing functions it has. A family file writes its table and adds it
// in its registrar, which the subsystem's registrar (registerEffectRows in effects/,
// registerSkillEffectRows in skills/) calls at start-up:
//
//     void registerSpriteImpactRows(EffectRegistry& r) {
//         static constexpr EffectRegistry::Impacts::Row rows[] = {
//             {END_LINE_IN, "END_LINE_IN", &createLineIn, &stepLineIn, &paintLineIn},
//             {END_BIG_BOSS, "END_BIG_BOSS", &createBigBoss, nullptr, nullptr, &paintBigBossAt},
//         };
//         static_assert(labelled(rows));
//         r.impacts.add(rows);
//     }

// What a row's set-up or step leaves to the frame of its family.
enum class EffectThen : int8_t {
    // The family's shared rule follows: an impact's end by life after its step, a skill
    // effect's shared set-up tail after its set-up.
    Frame,
    // The row has settled it itself.
    Done,
};

// A closed range of effect ids that one family owns.
struct EffectIdRange {
    int first;
    int last;
};

// An effect id the client knows and the name of its constant (null for the few without one).
struct EffectName {
    int id;
    const char* constant;
};
// The impact and event kinds, and the skill effect ids, in id order (effects/EffectNames.cpp).
std::span<const EffectName> impactEffectNames();
std::span<const EffectName> skillEffectNames();

// The non-template half of a family: its ranges, the ids it knows and its once-per-id report.
class EffectFamilyBase {
public:
    // Of the named ids, those inside the ranges are the family's; a row's label must be the
    // name of its id's constant, where the id has one.
    EffectFamilyBase(std::string name, std::vector<EffectIdRange> ranges, std::span<const EffectName> names,
                     bool paintsAtPoint);

    const std::string& name() const { return name_; }
    bool inRange(int id) const { return slotOf(id) >= 0; }
    // The id is one of the family's.
    bool knows(int id) const {
        const int slot = slotOf(id);
        return slot >= 0 && known_[static_cast<size_t>(slot)];
    }
    // The name of the id's constant; null when it has none or is not the family's.
    const char* constantOf(int id) const {
        const int slot = slotOf(id);
        return slot >= 0 ? constants_[static_cast<size_t>(slot)] : nullptr;
    }
    // The family's effects can be drawn at a point their list's owner gives.
    bool paintsAtPoint() const { return paintsAtPoint_; }
    // Forgets which ids were already reported, so tests see the first line again.
    void resetReportsForTests() { reported_.clear(); }

protected:
    // The dense slot of an id, -1 outside every range.
    int slotOf(int id) const;
    int slotCount() const { return slots_; }
    // Throws std::logic_error for a row the family must refuse; taken tells whether its id
    // has a row already.
    void check(int id, const char* label, bool steps, bool paints, bool paintsAt, bool taken) const;
    // The one warning of an id without a row, once per id and run.
    void reportMissing(int id) const;

private:
    std::string name_;
    std::vector<EffectIdRange> ranges_;
    std::vector<int> offsets_;
    int slots_ = 0;
    std::vector<bool> known_;
    std::vector<const char*> constants_;
    bool paintsAtPoint_ = false;
    mutable std::unordered_set<int> reported_;
};

// The rows of one family of effects (impacts, skill effects): effect id -> set-up, step and
// drawing, looked up by the family's frame each time it runs an effect. Each family file
// hands its table to add() at start-up; a table the family must refuse changes nothing.
template <class E, class SetUpResult, class StepResult>
class EffectFamily : public EffectFamilyBase {
public:
    using SetUp = SetUpResult (*)(E&);
    using Step = StepResult (*)(E&);
    // Drawing in the effect's own paint layer.
    using Paint = void (*)(E&, mGraphics&);
    // Drawing at a point the list's owner gives (dialogs and bosses that carry effects).
    using PaintAt = void (*)(E&, mGraphics&, int px, int py);

    // A missing function means the id has none of that kind; a row names at least a step
    // or a drawing.
    struct Row {
        int id = 0;
        const char* label = nullptr;
        SetUp setUp = nullptr;
        Step step = nullptr;
        Paint paint = nullptr;
        PaintAt paintAt = nullptr;
    };

    using EffectFamilyBase::EffectFamilyBase;

    // Adds one row. Throws std::logic_error, and nothing changes, when the label is empty,
    // the id is not one of the family's, the label is not the name of the id's constant,
    // the id has a row already, the row has neither a step nor a drawing, or it draws at a
    // point in a family that never does.
    void add(const Row& row) { add(std::span<const Row>(&row, 1)); }
    // Adds a whole table, all rows or none.
    void add(std::span<const Row> table) {
        std::unordered_set<int> seen;
        for (const Row& r : table) {
            const bool taken = rowOf(r.id) != nullptr || !seen.insert(r.id).second;
            check(r.id, r.label, r.step != nullptr, r.paint != nullptr || r.paintAt != nullptr, r.paintAt != nullptr,
                  taken);
        }
        if (dense_.empty()) dense_.resize(static_cast<size_t>(slotCount()));
        for (const Row& r : table) dense_[static_cast<size_t>(slotOf(r.id))] = r;
    }
    // Takes a row away again (tests put their own rows in).
    void remove(int id) {
        const int slot = slotOf(id);
        if (slot >= 0 && !dense_.empty()) dense_[static_cast<size_t>(slot)] = Row{};
    }
    void clear() { dense_.clear(); }

    // The row of an id; null when it has none.
    const Row* rowOf(int id) const {
        const int slot = slotOf(id);
        if (slot < 0 || dense_.empty()) return nullptr;
        const Row& r = dense_[static_cast<size_t>(slot)];
        return r.label ? &r : nullptr;
    }
    // The row the frame runs for an id. Without one the frame takes its default path (draws
    // nothing, ends the effect); the id is reported once.
    const Row* dispatch(int id) const {
        const Row* r = rowOf(id);
        if (!r) reportMissing(id);
        return r;
    }
    // Every row, in id order within each range.
    std::vector<Row> rows() const {
        std::vector<Row> out;
        for (const Row& r : dense_) {
            if (r.label) out.push_back(r);
        }
        return out;
    }

private:
    std::vector<Row> dense_;
};

// The client's effect rows, by family. The families' files fill them at start-up through
// their registrars; the frames of Effect_End and Effect_Skill read them.
class EffectRegistry {
public:
    // Impact and event effects, kinds 0..185: a set-up, and a step whose result says whether
    // the end by life follows.
    using Impacts = EffectFamily<Effect_End, void, EffectThen>;
    // Skill effects by effect id: a set-up whose result says whether the shared set-up tail
    // follows, and a step that ends the effect itself.
    using Skills = EffectFamily<Effect_Skill, EffectThen, void>;
    // A family file's registration: it adds its table with add().
    using Registrar = void (*)(EffectRegistry& registry);

    EffectRegistry();
    static EffectRegistry& gI();

    // Replaces every row by those the registrars add. A registrar that fails leaves the
    // exception to the caller and the rows as they were: a client whose effects would be
    // refused does not start.
    void install(const std::vector<Registrar>& registrars);

    Impacts impacts;
    Skills skills;
};

// A table's labels are the names of its ids' constants. Each registrar asserts it of its table,
// so a row typed against the wrong id does not compile; add() checks the rest at start-up.
constexpr bool labelOf(const char* constant, const char* label) {
    return !constant || (label && std::string_view(constant) == label);
}
template <size_t N>
constexpr bool labelled(const EffectRegistry::Impacts::Row (&rows)[N]) {
    for (const auto& r : rows) {
        if (!labelOf(effectids::impactConstant(r.id), r.label)) return false;
    }
    return true;
}
template <size_t N>
constexpr bool labelled(const EffectRegistry::Skills::Row (&rows)[N]) {
    for (const auto& r : rows) {
        if (!labelOf(effectids::skillEffectConstant(r.id), r.label)) return false;
    }
    return true;
}
