// The "Lobby" screen: resets the round state, fetches the player details, shows the game buttons on offer
// and starts a game's loader when one is pressed. The table of buttons, the player-details outcome and
// the model picture are decided in LobbyGameTable, PlayerDetailsOutcome and LobbyModelPicture.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class bulletinBoard;
class TakeGameLoaderClass;
class SmartGameLoaderClass;

class lobby : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Text> playerNameTxt;
    platform::Ref<platform::Text> playerBalanceTxt;
    std::vector<platform::Ref<platform::Button>> totalGameButtonsArray;  // each carries a lobbyGameButton
    std::vector<std::string> availableGameList;
    platform::Ref<platform::Object> loadingWindow;
    platform::Ref<platform::Object> loadingAnim;
    platform::Ref<platform::Text> loaderMsgTxt;
    platform::Ref<platform::Text> responseMsgTxt;
    platform::Ref<platform::Object> bulletinboardPanel;
    platform::Ref<bulletinBoard> adminMessageBoard;
    platform::Ref<platform::Object> lobbyContent;
    platform::Ref<TakeGameLoaderClass> takegameloader;
    platform::Ref<SmartGameLoaderClass> smartgameloader;
    std::vector<platform::Ref<platform::Object>> Girls;
    platform::Ref<platform::Object> goldFlow;
    platform::Ref<platform::Object> ModelContainer;

    void OnGameButtonClicked(platform::Button& button);
    void EnableGameButtonsEvents();
    void DisableGameButtonsEvents();

protected:
    void Start() override;

private:
    void ShowSpecialEffects();
    void FetchPlayerDetails();
    void OnPlayerDetails(const std::string& body);
    void ShowLoadingWindow(bool shown);
    void ShowResponse(const std::string& message);
    void ShowButtonsOnOffer();

    std::vector<platform::Subscription> loaderSubscriptions_;
};
