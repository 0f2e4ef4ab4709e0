#pragma once

#include <cstdint>
#include <string>

// One painted line of a chat tab.
class MainTextChat {
public:
    std::string text;
    // Right-aligned text, relative time label and speaker of the crew tabs' lines.
    std::string textRight;
    std::string textTime;
    std::string nameText;
    // Colour id of the text font.
    int8_t color = 0;
    // Bubble pointer side: 1 left, 2 right, other none.
    int8_t typeLeftRight = -1;
    int8_t typeBg = 0;
    int8_t typeEvent = 0;
    // On the first line of a message of several lines: their number; 0 on plain lines.
    int8_t lenghtText = 0;
    // Time of the message, milliseconds of the client clock.
    int64_t timeBegin = -1;
    int16_t IDMem = -1;
    int16_t IdText = 0;

    MainTextChat(const std::string& text, int8_t color) : text(text), color(color) {}

    // textTime from the age of the message.
    void setTimePaint();
};
