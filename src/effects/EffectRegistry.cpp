/*
 * Turns scattered effect ids into dense slots and refuses a bad table at start-up, before a frame
 * looks up a row. The constructor lays a family's ranges end to end and marks the slots whose id
 * is known; slotOf() is the translation that the lookups share. install() fills a fresh registry
 * through the registrars and then moves it over the old one.
 */
#include "effects/EffectRegistry.h"

#include <stdexcept>
#include <utility>

#include "base/ClientDiagnostics.h"

EffectFamilyBase::EffectFamilyBase(std::string name, std::vector<EffectIdRange> ranges,
                                   std::span<const EffectName> names, bool paintsAtPoint)
    : name_(std::move(name)), ranges_(std::move(ranges)), paintsAtPoint_(paintsAtPoint) {
    for (const EffectIdRange& r : ranges_) {
        if (r.last < r.first) throw std::logic_error("Effect family " + name_ + ": a range ends before it starts");
        // Each range begins at the slot after the previous one. Of the skill ranges, -1..513 takes
        // slots 0 to 514, so id 810 gets slot 515, 1998 gets 517 and 10001 gets 521.
        offsets_.push_back(slots_);
        slots_ += r.last - r.first + 1;
    }
    known_.assign(static_cast<size_t>(slots_), false);
    constants_.assign(static_cast<size_t>(slots_), nullptr);
    for (const EffectName& n : names) {
        const int slot = slotOf(n.id);
        if (slot < 0) continue;
        known_[static_cast<size_t>(slot)] = true;
        constants_[static_cast<size_t>(slot)] = n.constant;
    }
}

int EffectFamilyBase::slotOf(int id) const {
    for (size_t i = 0; i < ranges_.size(); ++i) {
        if (id >= ranges_[i].first && id <= ranges_[i].last) return offsets_[i] + (id - ranges_[i].first);
    }
    return -1;
}

void EffectFamilyBase::check(int id, const char* label, bool steps, bool paints, bool paintsAt, bool taken) const {
    const std::string where = "Effect row " + name_ + " " + std::to_string(id) + " (" + (label ? label : "") + "): ";
    if (!label || !*label) throw std::logic_error(where + "no label");
    if (!inRange(id)) throw std::logic_error(where + "outside the " + name_ + " ids");
    if (!knows(id)) throw std::logic_error(where + "no " + name_ + " effect has this id");
    // An id without a constant passes with any label that is not empty.
    if (const char* constant = constantOf(id); constant && std::string(label) != constant) {
        throw std::logic_error(where + "the id is " + constant);
    }
    if (taken) throw std::logic_error(where + "taken twice");
    if (!steps && !paints) throw std::logic_error(where + "neither a step nor a drawing");
    if (paintsAt && !paintsAtPoint_) throw std::logic_error(where + name_ + " effects are never drawn at a point");
}

void EffectFamilyBase::reportMissing(int id) const {
    // Effects ask for their row on each tick, so without this set one missing id would fill the
    // log.
    if (!reported_.insert(id).second) return;
    const char* constant = constantOf(id);
    ClientDiagnostics::LogDropped("Effect " + name_ + " " + std::to_string(id) +
                                  (constant ? std::string(" (") + constant + ")" : std::string()) +
                                  " has no row: drawn as nothing, ended");
}

EffectRegistry::EffectRegistry()
    : impacts("impact", {{0, 185}}, impactEffectNames(), true),
      skills("skill", {{-1, 513}, {810, 811}, {1998, 2000}, {2107, 2107}, {10001, 10030}}, skillEffectNames(), false) {}

EffectRegistry& EffectRegistry::gI() {
    static EffectRegistry registry;
    return registry;
}

// The move also replaces the set of reported ids, and it drops the old rows, so a Row pointer must
// not be kept across this call.
void EffectRegistry::install(const std::vector<Registrar>& registrars) {
    EffectRegistry fresh;
    for (Registrar r : registrars) {
        if (r) r(fresh);
    }
    *this = std::move(fresh);
}
