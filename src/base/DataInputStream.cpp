#include "base/DataInputStream.h"

DataInputStream::DataInputStream(const ByteArrayInputStream& in) : r(in.data) {}
