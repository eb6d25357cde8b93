// The take games the server plays, by game code: the seven of the lobby, replaced or joined by the
// rules a test brings (a small table of its own, say). A code it does not know plays as a ten-number
// game, so any code can be entered and bet on. Made once with the server; read-only afterwards.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/TakeGameRules.h"

namespace devserver {

class TakeGameCatalog {
public:
    explicit TakeGameCatalog(const std::vector<TakeGameRules>& overrides = {});

    const TakeGameRules& Find(std::string_view gameCode) const;

private:
    std::map<std::string, TakeGameRules, std::less<>> games_;
    TakeGameRules unknown_;
};

}  // namespace devserver
