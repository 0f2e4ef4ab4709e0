#include "net/SaveImageRMS.h"

mVector<std::shared_ptr<idSaveImage>> SaveImageRMS::vecSaveImage;
mVector<std::shared_ptr<idSaveImage>> SaveImageRMS::vecSaveImageAndroid;

void SaveImageRMS::start() {}
