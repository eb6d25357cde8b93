// The next picture.
#include "Shell/modelsChange.h"

#include "Shell/gameData.h"
#include "platform/core/Object.h"

// Turns off every active picture, then turns on the one after the last it found, wrapping at the
// end: of three, 2 leads to 0. With none active it continues from id, so the initial -1 gives 0.
void modelsChange::changeModels() {
    if (gameData::lobbyModelStatic != 0 || Models.empty()) return;
    for (size_t i = 0; i < Models.size(); ++i) {
        if (Models[i] && Models[i]->ActiveSelf()) {
            Models[i]->SetActive(false);
            id = static_cast<int>(i);
        }
    }
    id = id + 1 >= static_cast<int>(Models.size()) ? 0 : id + 1;
    if (Models[static_cast<size_t>(id)]) Models[static_cast<size_t>(id)]->SetActive(true);
}
