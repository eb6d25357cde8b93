// Reading the remote configuration document into the session record: the first item meant for this client,
// each of its elements in a fixed order into its field. Plain logic; the loading screen calls it.
#pragma once

#include <string>
#include <string_view>

struct ConfigResult {
    bool ok = false;
    std::string error;  // why the document cannot be used
};

class ConfigItem {
public:
    static constexpr const char* kProduct = "production_mobile_non_print";

    // Stores every value as it is read (so a failure half-way leaves the earlier fields set). Fails when the
    // document does not parse, holds no item for this client, has an integer element that is not a number,
    // or lacks what the shell cannot work without (the login and player-details addresses, the auth header's
    // name).
    static ConfigResult Apply(std::string_view xml);
};
