#include "shell/Main.h"

std::string Main::mainThreadName = "Main";
