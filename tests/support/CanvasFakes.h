#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/mGraphics.h"
#include "ui/ChatTextField.h"
#include "ui/MainDialog.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"

namespace canvasfake {

// What the receivers were asked to do, in order, as "name.operation" lines.
class CallLog {
public:
    void add(const std::string& line) { lines.push_back(line); }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    bool has(const std::string& line) const { return count(line) > 0; }
    void clear() { lines.clear(); }
    std::vector<std::string> lines;
};

// Fills a rectangle when painted, so that the painting order shows in the frame.
struct PaintBox {
    int x = 0, y = 0, w = 0, h = 0;
    int color = -1;
    void paint(mGraphics& g) const {
        if (color < 0) return;
        g.setColor(color);
        g.fillRect(x, y, w, h);
    }
};

class Screen : public MainScreen {
public:
    Screen(CallLog& log, std::string name) : log(log), name(std::move(name)) {}
    void update() override { log.add(name + ".update"); }
    void updatekey() override {
        log.add(name + ".updatekey");
        MainScreen::updatekey();
    }
    void updatePointer() override {
        log.add(name + ".updatePointer");
        MainScreen::updatePointer();
    }
    void paint(mGraphics& g) override {
        log.add(name + ".paint");
        box.paint(g);
    }
    void keyPress(int keyCode) override { log.add(name + ".keyPress " + std::to_string(keyCode)); }
    void commandTab(int index, int subIndex) override {
        log.add(name + ".commandTab " + std::to_string(index) + " " + std::to_string(subIndex));
    }
    void commandPointer(int index, int subIndex) override {
        log.add(name + ".commandPointer " + std::to_string(index) + " " + std::to_string(subIndex));
    }
    CallLog& log;
    std::string name;
    PaintBox box;
};

// A screen whose update fails.
class FailingScreen : public Screen {
public:
    using Screen::Screen;
    void update() override {
        Screen::update();
        throw std::runtime_error("screen update failed");
    }
    void paint(mGraphics& g) override {
        Screen::paint(g);
        if (failPaint) throw std::runtime_error("screen paint failed");
    }
    bool failPaint = false;
};

class Dialog : public MainDialog {
public:
    Dialog(CallLog& log, std::string name) : log(log), name(std::move(name)) {}
    void update() override { log.add(name + ".update"); }
    void keypress(int keyCode) override { log.add(name + ".keypress " + std::to_string(keyCode)); }
    void paint(mGraphics& g) override {
        log.add(name + ".paint");
        box.paint(g);
    }
    void commandTab(int index, int subIndex) override {
        log.add(name + ".commandTab " + std::to_string(index) + " " + std::to_string(subIndex));
    }
    CallLog& log;
    std::string name;
    PaintBox box;
};

class ShownMenu : public Menu {
public:
    ShownMenu(CallLog& log, std::string name) : log(log), name(std::move(name)) { isShowMenu = true; }
    void updateMenu() override { log.add(name + ".updateMenu"); }
    void updateMenuKey() override { log.add(name + ".updateMenuKey"); }
    void paintMenu(mGraphics& g) override {
        log.add(name + ".paintMenu");
        box.paint(g);
    }
    CallLog& log;
    std::string name;
    PaintBox box;
};

class Chat : public ChatTextField {
public:
    Chat(CallLog& log, std::string name) : log(log), name(std::move(name)) {}
    void updatekey() override { log.add(name + ".updatekey"); }
    void updatePointer() override { log.add(name + ".updatePointer"); }
    void keyPressed(int keyCode) override { log.add(name + ".keyPressed " + std::to_string(keyCode)); }
    void paint(mGraphics& g) override {
        log.add(name + ".paint");
        box.paint(g);
    }
    void commandTab(int index, int subIndex) override {
        log.add(name + ".commandTab " + std::to_string(index) + " " + std::to_string(subIndex));
    }
    CallLog& log;
    std::string name;
    PaintBox box;
};

// Puts every class's statics back to their start values (no screen, dialog, menu or chat line,
// no key or pointer marks, tick 0, zoom level 1), then sets the few values these tests use in
// their place, among them a 240 × 160 logical screen.
void resetCanvas();
// The logical screen size and the halves and quarters derived from it.
void setScreen(int w, int h);

}  // namespace canvasfake
