#pragma once

#include <string>
#include <vector>

// Every class that owns mutable static fields gives one `static void resetStatics()` that
// puts them back to their start values, and registers it in the .cpp that defines those
// fields:
//
//     CORVESSA_STATIC_RESET(GameScreen);
//
// The tests call StaticState::resetAll() before each case, so a static that nobody listed
// in a fixture cannot leak from one test into the next. Registration happens during static
// initialisation of that translation unit, which the linker keeps whenever one of the
// fields is used, so a class whose statics are reachable is always registered.
class StaticState {
public:
    using Reset = void (*)();

    // Records one reset under its owner's name; returns true so it can initialise a flag.
    static bool add(const char* owner, Reset reset);
    // Runs every registered reset in registration order.
    static void resetAll();
    // The owners registered so far, in registration order.
    static std::vector<std::string> owners();
};

#define CORVESSA_STATIC_RESET_JOIN2(a, b) a##b
#define CORVESSA_STATIC_RESET_JOIN(a, b) CORVESSA_STATIC_RESET_JOIN2(a, b)
// clang-format off
#define CORVESSA_STATIC_RESET(Class)                                                        \
    [[maybe_unused]] static const bool CORVESSA_STATIC_RESET_JOIN(staticResetOf_, __LINE__) = \
        StaticState::add(#Class, &Class::resetStatics)
// clang-format on
