#include "base/Platform.h"

#include "platform/EngineInfo.h"

const bool Platform::APK = platform::EngineInfo::platformName() == "Android";
const bool Platform::IOS = platform::EngineInfo::platformName() == "iOS";
