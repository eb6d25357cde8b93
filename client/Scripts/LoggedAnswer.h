// How a server answer appears in the log: without the session key or a password at any depth, and cut to a
// few hundred characters, so neither a secret nor a huge error body reaches the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

const std::vector<std::string>& SecretAnswerKeys();

std::string LoggedAnswer(std::string_view body);
