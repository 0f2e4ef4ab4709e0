#include "ui/PictureSet.h"

#include "base/StaticState.h"

namespace {

std::vector<PictureSet*>& registry() {
    static std::vector<PictureSet*> sets;
    return sets;
}

}  // namespace

CORVESSA_STATIC_RESET(PictureSet);

PictureSet::PictureSet(const char* folder) : folder_(folder) { registry().push_back(this); }

void PictureSet::need() {
    if (loaded_) return;
    // Marked first: a load that throws is not tried again every frame.
    loaded_ = true;
    load();
}

std::vector<PictureSet*> PictureSet::all() { return registry(); }

void PictureSet::forgetAll() {
    for (PictureSet* set : registry()) set->loaded_ = false;
}
