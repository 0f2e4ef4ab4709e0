#include <cstring>
#include <string>

#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/ThreadName.h"
#include "shell/ClientDiagnostics.h"
#include "shell/InstanceConfig.h"

int main(int argc, char** argv) {
    platform::CommandLine::set(argc, argv);
    platform::ThreadName::setCurrent("Main");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--data-dir") == 0) platform::DataFolder::setOverride(argv[i + 1]);
    }
    // The log opens first, then the instance switch is read before any record is touched.
    ClientDiagnostics::Initialize();
    InstanceConfig::InitFromCommandLineOnce();
    return 0;
}
