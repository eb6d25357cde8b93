// Form bodies are split on "&" first and decoded afterwards, so an encoded "&" or "=" stays inside its value.
#include "devserver/FormCodec.h"

namespace devserver {
namespace {

// Turns a form body into ordered name and value pairs and back. Decode cuts the body into pieces
// and each piece into two halves, which PercentDecode then resolves; one broken escape rejects the
// whole form. Encode escapes everything but the unreserved characters, so its output decodes to
// the same fields.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else {
            // Two digits must follow: "%4" has size 2 and fails at i = 0, while "%41" has size 3
            // and passes.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

void PercentEncode(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Unsigned, so that bytes above 127 give valid table indexes: 0xE9 yields 14 and 9, written
    // "%E9".
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

}  // namespace

std::optional<FormFields> FormCodec::Decode(std::string_view body) {
    FormFields fields;
    while (!body.empty()) {
        size_t amp = body.find('&');
        std::string_view piece = body.substr(0, amp);
        // The last piece needs its own case: npos + 1 wraps to 0, which would keep the whole body
        // and loop forever.
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
        // Stray separators are skipped, so "a=1&&b=2" gives two fields.
        if (piece.empty()) continue;
        size_t eq = piece.find('=');
        auto name = PercentDecode(piece.substr(0, eq));
        // Only the first "=" splits, so "a=b=c" has the value "b=c"; a piece without one gets an
        // empty value.
        auto value = PercentDecode(eq == std::string_view::npos ? std::string_view{} : piece.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

std::string FormCodec::Encode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        PercentEncode(name, out);
        out += '=';
        PercentEncode(value, out);
    }
    return out;
}

const std::string* FormCodec::Find(const FormFields& fields, std::string_view name) {
    for (const auto& field : fields) {
        // Points into the caller's list, so it is valid only while that list lives unchanged.
        if (field.first == name) return &field.second;
    }
    return nullptr;
}

}  // namespace devserver
