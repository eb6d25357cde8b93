// Decoding (and, for test clients, encoding) of URL-encoded form bodies.
// Fields keep the order they were sent in; a name may repeat. Nothing here knows a route.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

using FormField = std::pair<std::string, std::string>;
using FormFields = std::vector<FormField>;

class FormCodec {
public:
    // nullopt when an escape is broken ("%G1", a "%" at the end): the whole form is then malformed.
    static std::optional<FormFields> Decode(std::string_view body);
    static std::string Encode(const FormFields& fields);
    // The first field of that name, or null.
    static const std::string* Find(const FormFields& fields, std::string_view name);
};

}  // namespace devserver
