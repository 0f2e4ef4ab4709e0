#pragma once

#include <exception>
#include <string>
#include <typeinfo>

// Exception output to the engine's error log (which the diagnostics log also receives).
class Out {
public:
    static void printError(const std::exception& e);
    static void printError(std::exception_ptr e);

    // The exception's full text: its type and message ("null" when there is none). Never
    // put secrets in exception messages: this text goes to the diagnostics file.
    static std::string exceptionText(std::exception_ptr e);
    static std::string exceptionText(const std::exception& e);
    // The readable (demangled) name of a type, for reports.
    static std::string typeName(const std::type_info& t);
};
