/*
 * Checks at compile time that the numbers in KeyCodes equal SDL's, so a mismatch stops the build
 * instead of leaving a key unrecognised at run time. Nothing here runs.
 */
#include "platform/KeyCodes.h"

#include <SDL.h>

// The key identities are SDL's key codes; keep them in step with the headers.
static_assert(platform::KeyCodes::Return == SDLK_RETURN);
static_assert(platform::KeyCodes::Escape == SDLK_ESCAPE);
static_assert(platform::KeyCodes::Backspace == SDLK_BACKSPACE);
static_assert(platform::KeyCodes::Tab == SDLK_TAB);
static_assert(platform::KeyCodes::Space == SDLK_SPACE);
static_assert(platform::KeyCodes::Minus == SDLK_MINUS);
static_assert(platform::KeyCodes::Period == SDLK_PERIOD);
static_assert(platform::KeyCodes::Equals == SDLK_EQUALS);
static_assert(platform::KeyCodes::At == SDLK_AT);
// Keys without a character carry SDL's scancode with bit 30 set: F1 is scancode 0x3A, which gives
// 0x4000003A.
static_assert(platform::KeyCodes::F1 == SDLK_F1);
static_assert(platform::KeyCodes::F2 == SDLK_F2);
static_assert(platform::KeyCodes::F3 == SDLK_F3);
static_assert(platform::KeyCodes::F4 == SDLK_F4);
static_assert(platform::KeyCodes::F12 == SDLK_F12);
static_assert(platform::KeyCodes::Right == SDLK_RIGHT);
static_assert(platform::KeyCodes::Left == SDLK_LEFT);
static_assert(platform::KeyCodes::Down == SDLK_DOWN);
static_assert(platform::KeyCodes::Up == SDLK_UP);
static_assert(platform::KeyCodes::KeypadEnter == SDLK_KP_ENTER);
static_assert(platform::KeyCodes::Keypad1 == SDLK_KP_1);
static_assert(platform::KeyCodes::LeftShift == SDLK_LSHIFT);
static_assert(platform::KeyCodes::RightShift == SDLK_RSHIFT);
// One letter and one digit stand for their ranges, since SDL uses the ASCII values: 97 for 'a', 48
// for 0.
static_assert(platform::KeyCodes::letter('a') == SDLK_a);
static_assert(platform::KeyCodes::digit(0) == SDLK_0);
