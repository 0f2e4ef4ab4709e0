#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A hook is a small interface through which a class calls up into a folder above its own. The
// calling class owns the slot, and the folder that implements the interface fills it once at
// start-up:
//
//     // ui/TabScreen.h
//     class TabScreen {
//     public:
//         // What the tab screen needs of the item pages.
//         struct ItemPages {
//             virtual ~ItemPages() = default;
//             virtual bool hasNews(int8_t iconTab) = 0;
//         };
//         static Hook<ItemPages> itemPages;
//     };
//     // ui/TabScreen.cpp
//     Hook<TabScreen::ItemPages> TabScreen::itemPages{"TabScreen::itemPages"};
//     // items/: TabScreen::itemPages.fill(std::make_shared<TabPagesOfItems>());
//
// Every slot enrols itself by name when it is constructed, so a test can list the slots that
// start-up left empty. Slots are wiring, not game state: StaticState's resets leave them.
class HookSlot {
public:
    explicit HookSlot(const char* name);
    HookSlot(const HookSlot&) = delete;
    HookSlot& operator=(const HookSlot&) = delete;

    const char* name() const { return name_; }
    virtual bool filled() const = 0;
    virtual void clear() = 0;

    // Every slot constructed so far, in construction order.
    static std::vector<HookSlot*> all();
    // The names of the slots that hold nothing.
    static std::vector<std::string> unfilled();
    // Empties every slot (the lower layers alone, as before start-up).
    static void clearAll();

protected:
    ~HookSlot() = default;
    [[noreturn]] void throwUnfilled() const;

private:
    const char* name_;
};

template <class Interface>
class Hook final : public HookSlot {
public:
    using HookSlot::HookSlot;

    void fill(std::shared_ptr<Interface> impl) { impl_ = std::move(impl); }
    bool filled() const override { return impl_ != nullptr; }
    void clear() override { impl_.reset(); }

    // The filler, null while the slot is empty: for callers that do nothing without it.
    Interface* get() const { return impl_.get(); }
    // The filler; an empty slot throws std::logic_error naming it, which the frame's or the
    // handler's catch point logs.
    Interface* operator->() const {
        if (!impl_) throwUnfilled();
        return impl_.get();
    }
    Interface& operator*() const { return *operator->(); }

private:
    std::shared_ptr<Interface> impl_;
};
