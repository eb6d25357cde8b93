// Which model picture the lobby shows: none (the container hidden), the fixed one, or the one of the local
// weekday, Monday first. A fixed index outside the pictures falls back to the weekday's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct LobbyModelPicture {
    bool showContainer = false;
    std::optional<size_t> picture;
    std::string weekdayName;  // logged when the weekday chose the picture

    // localWeekday: 0 = Sunday ... 6 = Saturday, as the clock gives it.
    static LobbyModelPicture Choose(int modelShow, int modelStatic, int modelId, int localWeekday,
                                    size_t pictureCount);
};
