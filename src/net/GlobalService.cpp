#include "net/GlobalService.h"

// The session has no connection to write to yet.
void GlobalService::send_GPS() {}
