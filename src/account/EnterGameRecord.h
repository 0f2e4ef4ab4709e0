#pragma once

#include <string>

// What entering the game keeps of the login: the account record from the login screen's
// fields, and the character's name as the last character. The account record is written only
// after the server accepted a login in this attempt, only with both fields filled and always
// in its protected form, so a stored account is never replaced by empty texts; the
// character's name goes to its own record and never into the account name.
class EnterGameRecord {
public:
    // The server accepted the current login; cleared when a new attempt starts or is refused.
    static bool loginAccepted;

    // The own character's data made a new own player: store the records.
    static void onCharacterEntered(const std::string& characterName);

    static void resetStatics();
};
