#include "base/Main_Attribute.h"

#include <utility>

Main_Attribute::Main_Attribute(int type, int value, int valueP, std::string name,
                               std::vector<std::shared_ptr<MainInfoItem>> minfo)
    : type(static_cast<int8_t>(type)),
      value(static_cast<int16_t>(value)),
      valuePlus(static_cast<int16_t>(valueP)),
      name(std::move(name)),
      minfo(std::move(minfo)) {}
