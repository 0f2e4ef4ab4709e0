#pragma once

#include <string>

// One row of the server's hair table: a hair id with its animated strip or its caption.
class DataHairServer {
public:
    int id = 0;
    int idIcon = 0;
    std::string info;

    DataHairServer() = default;
    DataHairServer(int id, int idIcon) : id(id), idIcon(idIcon) {}
    DataHairServer(int id, std::string info) : id(id), info(std::move(info)) {}
};
