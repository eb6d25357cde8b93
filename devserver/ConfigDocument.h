// The remote configuration document: the item for the mobile client with every element the client
// reads, all addresses pointing at this server, between decoy items the client must skip.
#pragma once

#include <string>

#include "devserver/ServerSettings.h"

namespace devserver {

class ConfigDocument {
public:
    static constexpr const char* kProduct = "production_mobile_non_print";
    // baseUrl: "http://127.0.0.1:PORT", without a trailing slash.
    static std::string Build(const std::string& baseUrl, const ServerSettings& settings);
};

}  // namespace devserver
