#include "base/InstanceConfig.h"

#include <exception>

#include "base/Rms.h"
#include "base/TextUtil.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"

std::string InstanceConfig::storageSubfolder;
bool InstanceConfig::_initialized = false;

namespace {
const std::string kSwitch = "-inst=";

}  // namespace

void InstanceConfig::InitFromCommandLineOnce() {
    if (_initialized) return;
    _initialized = true;
    try {
        auto args = platform::CommandLine::args();
        // The first entry is the program itself.
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i].compare(0, kSwitch.size(), kSwitch) != 0) continue;
            std::string name = TextUtil::trim(args[i].substr(kSwitch.size()));
            if (name.empty()) return;
            // The name becomes a folder name; it must not lead out of the data folder.
            if (!Rms::isSafeName("inst_" + name)) {
                platform::EngineLog::warning("InstanceConfig: ignoring unusable instance name");
                return;
            }
            storageSubfolder = "inst_" + name;
            return;
        }
    } catch (const std::exception& e) {
        platform::EngineLog::warning(std::string("InstanceConfig init failed: ") + e.what());
    }
}

bool InstanceConfig::checkFolder(std::string& error) {
    InitFromCommandLineOnce();
    error.clear();
    if (storageSubfolder.empty()) return true;
    return platform::DataFolder::checkSubfolder(storageSubfolder, error);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void InstanceConfig::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    storageSubfolder = {};
    _initialized = {};
}

CORVESSA_STATIC_RESET(InstanceConfig);
