// Names of the close codes.
#include "platform/net/WebSocketCloseCode.h"

namespace platform {

// Turns a numeric close code into text for log lines by matching it against the enum's values, and
// falls back to the digits so that no code is lost.
std::string CloseCodeName(int code) {
    // The enum's underlying type is fixed as int, so casting any int is well defined, even one
    // that equals no enumerator.
    switch (static_cast<WebSocketCloseCode>(code)) {
        case WebSocketCloseCode::Normal:
            return "Normal";
        case WebSocketCloseCode::Away:
            return "Away";
        case WebSocketCloseCode::ProtocolError:
            return "ProtocolError";
        case WebSocketCloseCode::UnsupportedData:
            return "UnsupportedData";
        case WebSocketCloseCode::NoStatus:
            return "NoStatus";
        case WebSocketCloseCode::Abnormal:
            return "Abnormal";
        case WebSocketCloseCode::InvalidData:
            return "InvalidData";
        case WebSocketCloseCode::PolicyViolation:
            return "PolicyViolation";
        case WebSocketCloseCode::TooBig:
            return "TooBig";
        case WebSocketCloseCode::MandatoryExtension:
            return "MandatoryExtension";
        case WebSocketCloseCode::ServerError:
            return "ServerError";
        case WebSocketCloseCode::TlsHandshakeFailure:
            return "TlsHandshakeFailure";
    }
    // Reached by codes that match no case: 4000 gives "4000". With no default label above,
    // compilers that check enum switches can point out an enumerator added without a name here.
    return std::to_string(code);
}

}  // namespace platform
