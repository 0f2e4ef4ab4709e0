/*
 * Collects registrar functions under their names while statics are initialised, then runs them
 * against a registry in name order, so the result does not depend on the order of enrolment.
 */
#include "skills/SkillEffectRows.h"

#include <algorithm>

namespace {

struct Enrolled {
    std::string name;
    SkillEffectRegistrar registrar;
};

// Filled while the files' statics are made, before main.
std::vector<Enrolled>& enrolled() {
    // Built on first use, so an enrolment from another file's static initialiser finds a ready
    // list.
    static std::vector<Enrolled> all;
    return all;
}

std::vector<Enrolled> byName() {
    auto all = enrolled();
    std::sort(all.begin(), all.end(), [](const Enrolled& a, const Enrolled& b) { return a.name < b.name; });
    return all;
}

}  // namespace

bool enrolSkillEffectRows(const char* name, SkillEffectRegistrar registrar) {
    enrolled().push_back({name, registrar});
    return true;
}

std::vector<std::string> skillEffectRowNames() {
    std::vector<std::string> names;
    for (const Enrolled& e : byName()) names.push_back(e.name);
    return names;
}

void registerSkillEffectRows(EffectRegistry& registry) {
    for (const Enrolled& e : byName()) e.registrar(registry);
}
