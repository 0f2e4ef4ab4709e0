#pragma once

#include <memory>
#include <string>

class mImage;

// Loaders of the shared interface pictures.
class LoadImageStatic {
public:
    // The interface pictures, once at start. A picture that is missing stays null and is
    // simply not drawn.
    static void LoadAllImage();
    // The packed picture "/interface" + name, "/w_interface" + name in low graphics.
    static std::shared_ptr<mImage> LoadNewInterface(const std::string& name);
    // The nine tiles of the 36-pixel frame (AvMain::mimgBgB) and of the 46-pixel frame
    // (AvMain::mimgBgC); nothing in low graphics.
    static void loadImageBgB();
    static void loadImageBgC();
};
