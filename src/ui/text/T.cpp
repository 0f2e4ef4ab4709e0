#include "ui/text/T.h"

std::string T::day;
std::string T::hour;
std::string T::minute;
std::string T::plus12;
