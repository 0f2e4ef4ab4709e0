#include "base/Cout.h"

void Cout::println(const std::string&) {}
void Cout::Log(const std::string&) {}
void Cout::LogError(const std::string&) {}
void Cout::LogError2(const std::string&) {}
void Cout::LogWarning(const std::string&) {}
