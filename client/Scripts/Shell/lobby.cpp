// The lobby's start steps, its player-details request and its game buttons.
#include "Shell/lobby.h"

#include "Shell/AudioManager.h"
#include "Shell/GameEntry.h"
#include "Shell/LobbyGameTable.h"
#include "Shell/LobbyModelPicture.h"
#include "Shell/PlayerDetailsOutcome.h"
#include "Shell/RetryingRequest.h"
#include "Shell/SmartGameLoaderClass.h"
#include "Shell/TakeGameLoaderClass.h"
#include "Shell/bulletinBoard.h"
#include "Shell/gameData.h"
#include "Shell/lobbyGameButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Money.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Object.h"

namespace {

// An unset reference is skipped, so callers can pass optional scene objects without a check.
void ShowIf(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Sets the screen to its waiting state and ends by requesting the player details; the content and
// game buttons stay hidden until OnPlayerDetails shows them. The listeners and loader
// subscriptions are in place before that request starts. responseMsgTxt has to be assigned in the
// scene, since it is used directly.
void lobby::Start() {
    gameData::LobbyReset();
    if (playerNameTxt) playerNameTxt->SetText(Str(gameData::playerName));
    if (playerBalanceTxt)
        playerBalanceTxt->SetText(
            platform::NumberFormat::Shortest(platform::Money::ToCent(gameData::playerCredit)));
    responseMsgTxt->SetText("");
    responseMsgTxt->GetObject().SetActive(false);
    ShowSpecialEffects();
    for (auto& button : totalGameButtonsArray)
        if (button) button->AddClickListener(*this, [this](platform::Button& b) { OnGameButtonClicked(b); });
    ShowIf(lobbyContent, false);
    for (auto& button : totalGameButtonsArray)
        if (button) button->GetObject().SetActive(false);
    ShowIf(loadingWindow, false);
    // OnGameButtonClicked disables every button before a loader runs; this event is how the loader
    // hands them back.
    if (takegameloader)
        loaderSubscriptions_.push_back(
            takegameloader->OnButtonsBack.Subscribe([this] { EnableGameButtonsEvents(); }));
    if (smartgameloader)
        loaderSubscriptions_.push_back(
            smartgameloader->OnButtonsBack.Subscribe([this] { EnableGameButtonsEvents(); }));
    FetchPlayerDetails();
}

void lobby::ShowSpecialEffects() {
    ShowIf(goldFlow, gameData::lobbyGoldFlow != 0);
    LobbyModelPicture choice =
        LobbyModelPicture::Choose(gameData::lobbyModelShow, gameData::lobbyModelStatic,
                                  gameData::lobbyModelId, GetEngine().Clock().LocalWeekday(), Girls.size());
    ShowIf(ModelContainer, choice.showContainer);
    if (!choice.showContainer) return;
    // The picture is an optional index into Girls, whose size was passed to Choose. Without one,
    // the pictures stay as they are.
    if (choice.picture) ShowIf(Girls[*choice.picture], true);
    if (!choice.weekdayName.empty()) platform::Log::Info(choice.weekdayName);
}

void lobby::FetchPlayerDetails() {
    ShowLoadingWindow(true);
    if (loaderMsgTxt) loaderMsgTxt->SetText("Loading Lobby...");
    responseMsgTxt->SetText("");
    responseMsgTxt->GetObject().SetActive(false);
    RequestCall call{};
    call.kind = RequestKind::PlayerDetails;
    call.url = Str(gameData::playerDetailsURL);
    call.onSuccess = [this](const std::string& body) { OnPlayerDetails(body); };
    // Shows the error and leaves for the login scene; there is no way back to the game list from
    // here.
    call.onError = [this](const std::string& error) {
        PlayerDetailsOutcome outcome = PlayerDetailsOutcome::AfterFailedTries(error);
        ShowLoadingWindow(false);
        ShowResponse(outcome.responseMessage);
        GetEngine().Scenes().LoadScene("Login");
    };
    StartRoutine(RetryingRequest(std::move(call)));
}

// Acts on one of three results: Login leaves the screen, ShowGames fills and opens the lobby, and
// anything else stops here with the loading window closed and any message showing.
void lobby::OnPlayerDetails(const std::string& body) {
    ShowLoadingWindow(false);
    PlayerDetailsOutcome outcome = PlayerDetailsOutcome::FromAnswer(body);
    if (!outcome.responseMessage.empty()) ShowResponse(outcome.responseMessage);
    if (outcome.next == PlayerDetailsOutcome::Next::Login) {
        GetEngine().Scenes().LoadScene("Login");
        return;
    }
    if (outcome.next != PlayerDetailsOutcome::Next::ShowGames) return;
    // Written again because the label was last filled in Start, before the answer came.
    if (playerBalanceTxt)
        playerBalanceTxt->SetText(
            platform::NumberFormat::Shortest(platform::Money::ToCent(gameData::playerCredit)));
    const std::string& bulletin = Str(gameData::adminMessage);
    // The panel is activated before the text is set, because bulletinBoard::Restart returns early
    // while its object is inactive in the hierarchy. An absent message reads as empty and hides
    // the panel.
    ShowIf(bulletinboardPanel, !bulletin.empty());
    if (!bulletin.empty() && adminMessageBoard) adminMessageBoard->SetText(bulletin);
    // Replaces whatever the list held before, including entries set in the scene.
    availableGameList.assign(LobbyGameTable::kAvailableGameList.begin(),
                             LobbyGameTable::kAvailableGameList.end());
    ShowButtonsOnOffer();
    EnableGameButtonsEvents();
}

void lobby::ShowLoadingWindow(bool shown) {
    ShowIf(loadingWindow, shown);
    ShowIf(loadingAnim, shown);
    if (!shown && loaderMsgTxt) loaderMsgTxt->SetText("");
}

void lobby::ShowResponse(const std::string& message) {
    responseMsgTxt->SetText(message);
    responseMsgTxt->GetObject().SetActive(true);
}

void lobby::ShowButtonsOnOffer() {
    std::vector<std::string> codes;
    for (auto& button : totalGameButtonsArray) {
        auto* tag = button ? button->GetObject().GetComponent<lobbyGameButton>() : nullptr;
        // Adds an entry even for an unset or untagged button, so that positions in codes match
        // those in totalGameButtonsArray and the returned indices can be used on it directly.
        codes.push_back(tag ? tag->gameCode : std::string());
    }
    // These views point into availableGameList, which must not change while they are in use.
    std::vector<std::string_view> offered(availableGameList.begin(), availableGameList.end());
    for (size_t index : LobbyGameTable::ButtonsOnOffer(codes, offered))
        totalGameButtonsArray[index]->GetObject().SetActive(true);
    ShowIf(lobbyContent, true);
}

void lobby::EnableGameButtonsEvents() {
    for (auto& button : totalGameButtonsArray)
        if (button) button->SetInteractable(true);
}

void lobby::DisableGameButtonsEvents() {
    for (auto& button : totalGameButtonsArray)
        if (button) button->SetInteractable(false);
}

// The buttons are disabled first, so a second press can't start another game while one is loading.
// They come back through the loader's OnButtonsBack or, when no loader was started, at the end of
// this method. The game is looked up by the name of the button's object, so renaming that object
// changes the lookup.
void lobby::OnGameButtonClicked(platform::Button& button) {
    if (auto* audio = AudioManager::Instance()) audio->Play_GameSelectionSound();
    DisableGameButtonsEvents();
    LobbyGameRow row = LobbyGameTable::ForButton(button.GetObject().Name());
    platform::Log::Info(row.infoLog);
    bool started = false;
    if (row.loader != GameLoader::None) {
        // The name and code are stored before the loader's routine starts, so they are in place
        // when it runs.
        gameData::gameName = row.gameName;
        responseMsgTxt->SetText(row.responseText);
        gameData::gameCode = row.gameCode;
        // The loader must also be set in the scene. A Take row without takegameloader fails both
        // branches, leaves started false, and has its response text replaced by kFailed below.
        if (row.loader == GameLoader::Take && takegameloader) {
            StartRoutine(takegameloader->LoadTakeGame());
            started = true;
        } else if (row.loader == GameLoader::Smart && smartgameloader) {
            StartRoutine(smartgameloader->LoadSmartGame());
            started = true;
        }
    }
    if (!started) {
        // A button that starts no game must not leave every game button dead.
        responseMsgTxt->SetText(GameEntry::kFailed);
        EnableGameButtonsEvents();
    }
    responseMsgTxt->GetObject().SetActive(true);
}
