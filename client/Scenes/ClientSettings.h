// Settings the program gives the scene builders (from its command line).
#pragma once

#include <string>

namespace scenes {

struct ClientSettings {
    // The local game server's configuration document unless the command line names another.
    std::string configUrl = "http://127.0.0.1:8765/config.xml";
    // A PEM file of certificates trusted besides the system's, for a server with a private authority
    // (empty: the system's only). Every https and wss connection still verifies its peer.
    std::string trustedCertificates;
    // The socket games' host, and Andar Bahar's port (0: the game's own).
    std::string socketHost = "127.0.0.1";
    int andarBaharPort = 0;
    int blueRoulettePort = 0;  // 0: the game's own
    int greenRoulettePort = 0;
    // The lobby's game row pages by steps with its buttons growing towards the middle, instead of by
    // whole viewports.
    bool lobbyCentreZoom = false;
};

}  // namespace scenes
