// The model picture by configuration and weekday.
#include "Shell/LobbyModelPicture.h"

#include <array>

#include "platform/core/Log.h"

// Decides in order: a show setting of 0 hides the container, a nonzero static setting takes the
// fixed index, and otherwise, or when that index has no picture, the weekday chooses.
LobbyModelPicture LobbyModelPicture::Choose(int modelShow, int modelStatic, int modelId, int localWeekday,
                                            size_t pictureCount) {
    static constexpr std::array<const char*, 7> kNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
    LobbyModelPicture choice;
    if (modelShow == 0) return choice;
    choice.showContainer = true;
    if (modelStatic != 0) {
        if (modelId >= 0 && static_cast<size_t>(modelId) < pictureCount) {
            choice.picture = static_cast<size_t>(modelId);
            return choice;
        }
        platform::Log::Warning("Lobby: lobbyModelId " + std::to_string(modelId) +
                               " has no picture; showing the weekday's");
    }
    // Shifts Sunday-first to Monday-first: Sunday 0 becomes 6, Wednesday 3 becomes 2.
    size_t mondayFirst = static_cast<size_t>((localWeekday % 7 + 6) % 7);
    choice.weekdayName = kNames[mondayFirst];
    // With fewer pictures than days, a late day leaves the picture empty while the container still
    // shows.
    if (mondayFirst < pictureCount) choice.picture = mondayFirst;
    return choice;
}
