// The request texts that outside values flow into: the URL-encoded form body and the one extra header.
// Percent-encoding every name and value means no value can add a field; a header with a line break in it
// could add headers of its own, so it is refused instead of sent.
#pragma once

#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace platform {

// "name=value&name=value" in the fields' order; everything but letters, digits and -._~ is percent-encoded.
std::string EncodeForm(const std::vector<FormField>& fields);

// A header name must be a non-empty token; a value may hold no CR, LF or NUL.
bool IsSafeHeader(const HttpHeader& header);

}  // namespace platform
