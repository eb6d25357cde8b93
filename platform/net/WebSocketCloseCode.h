// The close codes a connection can end with, by name, for log lines that show why a socket closed.
#pragma once

#include <string>

namespace platform {

enum class WebSocketCloseCode : int {
    Normal = 1000,
    Away = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    NoStatus = 1005,
    Abnormal = 1006,
    InvalidData = 1007,
    PolicyViolation = 1008,
    TooBig = 1009,
    MandatoryExtension = 1010,
    ServerError = 1011,
    TlsHandshakeFailure = 1015,
};

// The code's name ("Normal", "Abnormal" ...), or its number as text for one without a name.
std::string CloseCodeName(int code);

}  // namespace platform
