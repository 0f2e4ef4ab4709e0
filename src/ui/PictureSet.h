#pragma once

#include <vector>

// The pictures that only one subsystem's screens draw. A set is loaded the first time one of
// those screens needs it, not at start-up, so a screen that is never opened costs no art; a
// new build of the interface art (the start of the game) forgets every set, and the next need
// loads the current zoom's and graphics level's pictures.
//
// Each feature folder with pictures of its own has one set (items/ItemPictures, ...), named by
// its descriptor.
class PictureSet {
public:
    explicit PictureSet(const char* folder);
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // The feature folder whose screens draw these pictures.
    const char* folder() const { return folder_; }
    bool loaded() const { return loaded_; }
    // Loads the set unless it is loaded already.
    void need();

    // Every set constructed so far.
    static std::vector<PictureSet*> all();
    // Marks every set as not loaded; their pictures are loaded again at the next need.
    static void forgetAll();
    static void resetStatics() { forgetAll(); }

protected:
    ~PictureSet() = default;
    // Sets the set's picture fields (a missing picture leaves its field null).
    virtual void load() = 0;

private:
    const char* folder_;
    bool loaded_ = false;
};
