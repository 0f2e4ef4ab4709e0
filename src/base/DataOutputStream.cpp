#include "base/DataOutputStream.h"

#include <stdexcept>
#include <utility>

DataOutputStream::DataOutputStream(std::shared_ptr<ByteArrayOutputStream> out) : bos(std::move(out)) {
    if (!bos) throw std::invalid_argument("DataOutputStream: no output stream");
}

void DataOutputStream::writeByte(int8_t v) {
    w.writeByte(v);
    bos->arr = w.getData();
}

void DataOutputStream::writeShort(int16_t v) {
    w.writeShort(v);
    bos->arr = w.getData();
}

void DataOutputStream::writeUTF(const std::string& s) {
    w.writeUTF(s);
    bos->arr = w.getData();
}

void DataOutputStream::writeUTF(const char* s) {
    w.writeUTF(s);
    bos->arr = w.getData();
}

void DataOutputStream::close() { w.close(); }
