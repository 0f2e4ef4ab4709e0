#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class mImage;

// Message -72, which drives the three scripted sea passages, and the prompt images it sets.
class PassageMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // Bounds of one prompt image: its bytes, and the pixel size its header may claim.
    static constexpr int kMaxImageBytes = 256 * 1024;
    static constexpr int kMaxImageSide = 512;

    // -72: prompts start, fail and finish of the rampart (0, 1, 2) and of the sky and shrine
    // passages (3, 4, 5).
    static void Rampart(const std::shared_ptr<Message>& msg);

    // The prompt records of types 0 and 3: the images and the time, all read before anything
    // changes; false (with a log line) when the count, a length or a picture is out of bounds.
    static bool readPrompts(myReader& dis, std::vector<std::shared_ptr<mImage>>& images, int& time);
    // Width and height from a PNG header; false when the bytes do not start like one.
    static bool pngSize(const std::vector<int8_t>& bytes, int& w, int& h);
};
