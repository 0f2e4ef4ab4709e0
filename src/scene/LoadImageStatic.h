#pragma once

#include <memory>
#include <string>
#include <vector>

class FrameImage;
class mImage;

// Loaders of the shared interface pictures. Every path is logical: the stored image pack is
// looked at before the packed art of the zoom level. A missing picture leaves its field null
// (a numbered family keeps its size with a null element), and a strip is never cut from a
// missing picture, so no loader fails on missing art.
class LoadImageStatic {
public:
    // The interface art, at every build of the game proper; fields are overwritten.
    static void LoadAllImage();
    // The language logo; sets LoginScreen::hLogo from its height when it is there.
    static void loadImageLanguage();
    // The art that low graphics goes without; nothing while low graphics is on.
    static void LoadLowGraphic();
    // Pieces of the wanted poster and of the reward and decoration dialogs.
    static void LoadWantedPaperSrcImg();
    // Art of the match table and of the arena screen.
    static void LoadImgMatch();
    static void LoadImgPvP();
    // The boat's sea effects for the kind of map loaded (LoadMapScreen::isMapSky); nothing in
    // low graphics. A sky map keeps the second and third foam and the fourth wake of before.
    static void loadImageEffBoat();
    // The nine tiles of the 36-pixel frame (AvMain::mimgBgB) and of the 46-pixel frame
    // (AvMain::mimgBgC); nothing in low graphics.
    static void loadImageBgB();
    static void loadImageBgC();

    // The picture "/interface" + name, "/w_interface" + name in low graphics; null when missing.
    static std::shared_ptr<mImage> LoadNewInterface(const std::string& name);
    // The picture at path cut into a vertical strip of w × h frames; null when it is missing.
    static std::shared_ptr<FrameImage> loadFraImage(const std::string& path, int w, int h);
    // prefix + first .. prefix + last (".png"), element 0 holding number first.
    static std::vector<std::shared_ptr<mImage>> loadFamily(const std::string& prefix, int first, int last);
};
