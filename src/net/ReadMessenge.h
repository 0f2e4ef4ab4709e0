#pragma once

#include "ui/AvMain.h"

// The server-message reader; as a screen base it takes the commands of the dialogs the
// server opens.
class ReadMessenge : public AvMain {};
