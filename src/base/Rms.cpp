#include "base/Rms.h"

#include <stdexcept>

std::atomic<int> Rms::status{0};

void Rms::saveRMS(const std::string&, const sbyteArray&) { throw std::runtime_error("record store not ready"); }
sbyteArray Rms::loadRMS(const std::string&) { return nullptr; }
void Rms::saveRMS2(const std::string&, const sbyteArray&) { throw std::runtime_error("record store not ready"); }
sbyteArray Rms::loadRMS2(const std::string&) { return nullptr; }
void Rms::saveRMSInt2(const std::string&, int) {}
int Rms::loadRMSInt2(const std::string&) { return -1; }
void Rms::DeleteStorage(const std::string&) {}
void Rms::clearAll() {}
void Rms::deleteRecord(const std::string&) {}
void Rms::clearRMS() {}
void Rms::update() {}
std::string Rms::GetiPhoneDocumentsPath() { return ""; }
