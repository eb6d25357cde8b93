// Form encoding through libcurl's escaping, and the header check.
#include "platform/net/HttpEncoding.h"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    // Curl takes a length of 0 to mean "measure it with strlen", so empty text is settled here.
    if (text.empty()) return;
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (escaped) out += escaped;
    curl_free(escaped);
}

bool IsTokenChar(char c) {
    static constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kSymbols.find(c) != std::string_view::npos;
}

}  // namespace

// Fields a = "1 2" and b = "" give "a=1%202&b=".
std::string EncodeForm(const std::vector<FormField>& fields) {
    std::string body;
    for (const FormField& field : fields) {
        // Even a nameless field leaves its '=' in body, so every field after the first gets a
        // separator.
        if (!body.empty()) body += '&';
        AppendEscaped(body, field.name);
        body += '=';
        AppendEscaped(body, field.value);
    }
    return body;
}

bool IsSafeHeader(const HttpHeader& header) {
    if (header.name.empty() || !std::all_of(header.name.begin(), header.name.end(), IsTokenChar))
        return false;
    // A line break in the value could start another header. The length 3 keeps the NUL in the set,
    // where a plain literal would end before it.
    return header.value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace platform
