#include "base/ByteArrayOutputStream.h"

ByteArrayOutputStream::ByteArrayOutputStream() = default;
