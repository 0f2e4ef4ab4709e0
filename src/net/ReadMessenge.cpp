#include "net/ReadMessenge.h"
