#include "base/Out.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/EngineLog.h"

std::string Out::typeName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}

std::string Out::exceptionText(const std::exception& e) { return typeName(typeid(e)) + ": " + e.what(); }

std::string Out::exceptionText(std::exception_ptr e) {
    if (!e) return "null";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return exceptionText(ex);
    } catch (...) {
        const std::type_info* t = abi::__cxa_current_exception_type();
        return t ? typeName(*t) : std::string("unknown exception");
    }
}

void Out::printError(const std::exception& e) { platform::EngineLog::error(exceptionText(e)); }

void Out::printError(std::exception_ptr e) { platform::EngineLog::error(exceptionText(e)); }
