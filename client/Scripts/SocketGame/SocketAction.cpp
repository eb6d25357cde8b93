// Readable actions in test failures.
#include "SocketGame/SocketAction.h"

// Prints kind as its enum position and omits empty text, zero numbers and an unset flag:
// Clock("5", 5) gives {kind 10 '5' #5}. log is not printed.
std::ostream& operator<<(std::ostream& out, const SocketAction& a) {
    out << "{kind " << static_cast<int>(a.kind);
    if (!a.text.empty()) out << " '" << a.text << "'";
    if (a.kind == SocketAction::Kind::Sound) out << " sound " << static_cast<int>(a.sound);
    if (a.number != 0) out << " #" << a.number;
    if (a.delay != 0) out << " after " << a.delay;
    if (a.amount != 0) out << " amount " << a.amount;
    if (a.flag) out << " on";
    return out << "}";
}
