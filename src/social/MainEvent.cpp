#include "social/MainEvent.h"

std::shared_ptr<mImage> MainEvent::imgNew;
