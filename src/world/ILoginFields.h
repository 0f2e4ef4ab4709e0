#pragma once

#include <memory>
#include <string>

// The login screen's account name and password fields, as the account records and the
// reconnect loop use them. The login screen registers itself with set once it is made.
class ILoginFields {
public:
    virtual ~ILoginFields() = default;
    virtual std::string getUserText() = 0;
    virtual std::string getPassText() = 0;
    virtual void setUserText(const std::string& text) = 0;
    virtual void setPassText(const std::string& text) = 0;

    // The registered login screen; none before it is made or after it is gone.
    static std::shared_ptr<ILoginFields> get();
    static void set(const std::shared_ptr<ILoginFields>& fields);

private:
    // Not owning: the canvas owns the login screen.
    static std::weak_ptr<ILoginFields> current;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
