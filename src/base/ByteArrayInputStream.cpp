#include "base/ByteArrayInputStream.h"

#include <utility>

ByteArrayInputStream::ByteArrayInputStream(sbyteArray d) : data(std::move(d)) {}
