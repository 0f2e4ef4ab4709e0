#include "social/MainEvent.h"

std::shared_ptr<mImage> MainEvent::imgNew;

MainEvent::MainEvent(int type, const mVector<std::shared_ptr<MainEvent>>& entries) : type(type) { (void)entries; }
