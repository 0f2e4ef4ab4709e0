#pragma once

#include <string>

#include "world/ILoginFields.h"

namespace testsupport {

// The login screen's two fields, as plain texts.
class FakeLoginFields : public ILoginFields {
public:
    std::string user;
    std::string pass;
    std::string getUserText() override { return user; }
    std::string getPassText() override { return pass; }
    void setUserText(const std::string& text) override { user = text; }
    void setPassText(const std::string& text) override { pass = text; }
};

}  // namespace testsupport
