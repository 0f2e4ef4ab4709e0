#include "shell/Main.h"

std::string Main::mainThreadName = "Main";
std::string Main::res = "res";
