/*
 * Keeps one process-wide frame that setFrame() overwrites and frame() returns by reference.
 */
#include "platform/Input.h"

namespace platform {

namespace {
Input::Frame current;
}  // namespace

const Input::Frame& Input::frame() { return current; }

void Input::setFrame(const Frame& frame) { current = frame; }

}  // namespace platform
