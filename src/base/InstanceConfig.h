#pragma once

#include <string>

// The instance switch: "-inst=NAME" on the command line keeps this copy's records in the
// data folder's subfolder "inst_NAME", so several copies on one machine do not share them.
class InstanceConfig {
public:
    // "" (records in the data folder itself) or "inst_" + name. Never changes after start.
    static std::string storageSubfolder;
    static bool _initialized;

    // Reads the switch once; later calls return at once. Must run before any record call.
    static void InitFromCommandLineOnce();
    // Reads the switch, then makes the instance's subfolder and proves it takes a new file;
    // false with the reason in error when it cannot be used. True without a switch.
    static bool checkFolder(std::string& error);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
