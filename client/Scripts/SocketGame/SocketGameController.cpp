// Carrying out the socket round's steps on the scene, the clock, the sounds, the socket and HTTP.
#include "SocketGame/SocketGameController.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include "Shell/BonusPopupAnimator.h"
#include "Shell/GameLoadForm.h"
#include "Shell/RetryingRequest.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/net/NetworkSystem.h"

namespace {

using Kind = SocketAction::Kind;

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    RoundScreen::SetText(text, std::move(value));
}

// An unset button is skipped, so a scene without RemoveButton, for example, needs no special case.
void SetInteractable(const platform::Ref<platform::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// Compares the text exactly and resolves no names; the answer only decides whether Connect logs
// its encryption warning.
bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

}  // namespace

// The round clock as the cycle sees it: TimeManager, with this scene's subscription.
class SocketGameController::RoundClock : public SocketClock {
public:
    // Keeps a reference to the controller, which owns this object through clock_ and so outlives
    // it.
    explicit RoundClock(SocketGameController& owner) : owner_(owner) {}
    void Sync(int64_t serverTime, int64_t nextDraw) override {
        if (TimeManager* clock = TimeManager::Instance()) clock->SyncClock(serverTime, nextDraw, 0);
    }
    // Without a TimeManager the time left reads as 0, and Sync and Subscribe do nothing.
    float Remaining() const override {
        TimeManager* clock = TimeManager::Instance();
        return clock ? clock->RemainingTime() : 0;
    }
    // Each announced second goes to the cycle's OnSecond, and the steps it returns go straight to
    // Apply. The subscription sits in a single member, so a repeated call replaces it instead of
    // adding a second listener.
    void Subscribe() override {
        if (TimeManager* clock = TimeManager::Instance())
            subscription_ =
                clock->OnSecondChanged.Subscribe([this](int s) { owner_.Apply(owner_.cycle_->OnSecond(s)); });
    }
    void Unsubscribe() override { subscription_ = {}; }

private:
    SocketGameController& owner_;
    platform::Subscription subscription_;
};

// ---- Life of the scene ----

SocketGameController::SocketGameController() = default;
// Defined here and not in the header because clock_ is a unique_ptr to RoundClock, which is only a
// complete type in this source.
SocketGameController::~SocketGameController() = default;

// The order matters: the cycle is constructed with *clock_, so the clock comes first, and Connect
// comes last so that socket events find a cycle that has already carried out its starting steps.
void SocketGameController::Start() {
    clock_ = std::make_unique<RoundClock>(*this);
    cycle_.emplace(RoundSettings(), *clock_,
                   [this](std::span<const int> stakes) { return WinValuesFor(stakes); });
    Screen().ShowOpeningBalance(gameData::playerCredit);
    SetText(timerTxt, "");
    if (networkErrorMsg) networkErrorMsg->SetActive(false);
    // PlaceAt and RemoveAt hand this value to the cycle as the chip, so it needs a value before
    // the first click.
    gameData::coinValue = cycle_->Settings().startChip;
    gameData::betSend = gameData::betAccepted = gameData::winReceived = false;
    Apply(cycle_->Start({.playerCredit = gameData::playerCredit,
                         .gameCount = gameData::gameCount,
                         .gameType = gameData::gameType,
                         .gameKey = Str(gameData::gameKey),
                         .playerId = Str(gameData::playerId),
                         .agentId = Str(gameData::gameAgent),
                         .stockId = Str(gameData::gameStockey)}));
    Connect();
}

// Cuts off the sources that could still call into the cycle: the clock's seconds, delayed calls,
// routines and socket handlers. destroyed_ is set first, so a message arriving during the teardown
// is ignored.
void SocketGameController::OnDestroy() {
    destroyed_ = true;
    if (clock_) clock_->Unsubscribe();
    CancelInvoke();
    StopAllRoutines();
    // The network phase lets the socket go once this component is gone; the close code is the game's own.
    socket_.Subscribe({});
    if (socket_.State() == platform::WebSocketState::Open) socket_.Close(1000);
}

// An empty scheme, or a port of 0 or less, falls back to the game's round settings, so a scene can
// override either one alone. The host has no such fallback.
std::string SocketGameController::SocketUrl() const {
    const SocketRoundSettings& s = cycle_->Settings();
    const std::string useScheme = scheme.empty() ? s.scheme : scheme;
    return useScheme + "://" + serverIP + ":" + std::to_string(serverPort > 0 ? serverPort : s.port);
}

void SocketGameController::Connect() {
    const std::string url = SocketUrl();
    platform::Log::Info("Connecting to: " + url);
    if (url.starts_with("ws://") && !IsLoopback(serverIP))
        platform::Log::Warning("The game socket to " + serverIP + " is not encrypted");
    socket_ = platform::NetworkSystem::Current().OpenWebSocket(
        *this, url,
        {
            .onOpened = [this] { Apply(cycle_->OnOpened()); },
            .onMessage =
                [this](const std::vector<std::uint8_t>& bytes) {
                    if (destroyed_) return;
                    // The view wraps the received bytes without copying them, so it is valid only
                    // while this handler runs.
                    Apply(cycle_->OnText(
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
                },
            .onError = [this](const std::string& error) { Apply(cycle_->OnSocketError(error)); },
            .onClosed = [this](int code) { Apply(cycle_->OnSocketClosed(code)); },
        });
}

// ---- Controls and widgets ----

void SocketGameController::PlaceAt(size_t position) {
    // The chip is read from the session at the moment of the click; the cycle decides whether the
    // stake is taken and which steps follow.
    Apply(cycle_->Place(position, gameData::coinValue));
}

void SocketGameController::RemoveAt(size_t position) {
    Apply(cycle_->Remove(position, gameData::coinValue));
}

void SocketGameController::clearAllBetPos_Clicked() {
    Apply(cycle_->Clear());
}

void SocketGameController::DoubleButtonClick() {
    Apply(cycle_->Double());
}

void SocketGameController::PrevButtonClick() {
    Apply(cycle_->Repeat());
}

void SocketGameController::exitButton_clicked() {
    Apply(cycle_->ExitButton());
}

void SocketGameController::closeThisGame() {
    Apply(cycle_->CloseThisGame());
}

void SocketGameController::sessionExpired() {
    Apply(cycle_->SessionExpired());
}

void SocketGameController::cardDistributionCompleted(const std::string& side) {
    Apply(cycle_->OnShowCompleted(side));
}

// ---- Carrying out the steps ----

void SocketGameController::Apply(const SocketActions& actions) {
    // Carrying out a step can call Apply again, as SendFrame does when it reports a bet. Those
    // inner steps run to the end, with their own mirroring, before the rest of this list, so the
    // order of steps in a list matters.
    for (const SocketAction& action : actions) Carry(action);
    MirrorSession();
}

// Maps each kind to one call on the scene, the clock's text, the sounds, the socket or HTTP. It
// makes no decision about the round; missing popups, panels and audio are passed over so that the
// rest of the list still runs.
void SocketGameController::Carry(const SocketAction& a) {
    switch (a.kind) {
        case Kind::LoadingCover:
            return ShowLoadingCover(a.flag);
        case Kind::Popup:
            return ShowPopup(a.text);
        case Kind::HidePopup:
            return HidePopup();
        case Kind::Dialogue:
            return ShowDialogue(a.text);
        case Kind::Message:
            return ShowMessage(a.text);
        case Kind::Sound:
            return Play(SoundOf(a.sound));
        case Kind::Controls:
            return ApplyControls();
        case Kind::Figures:
            return UpdateScoreBoard();
        case Kind::Stakes:
            return ShowStakes(cycle_->Book().Stakes());
        case Kind::History:
            return ShowHistory();
        case Kind::ClockText:
            return ShowClock(a.number, a.text);
        case Kind::ClockShown:
            return ShowClockShown(a.flag);
        case Kind::LastResult:
            return ShowLastResult(a.number);
        case Kind::Reveal:
            return ShowReveal();
        case Kind::Schedule:
            // Keeps at most one pending call per name: a call set for 5 seconds and scheduled
            // again after 2 with a delay of 4 runs once, 6 seconds after the first request.
            CancelInvoke(a.text);
            Invoke(a.text, a.delay, [this, name = a.text] {
                // Has to come before OnDelayed, whose steps may schedule the same name again;
                // cancelling afterwards would remove that new call. The name is captured by value
                // because the action is gone by the time the delay ends.
                CancelInvoke(name);
                Apply(cycle_->OnDelayed(name));
            });
            return;
        case Kind::Cancel:
            return CancelInvoke(a.text);
        case Kind::SendFrame:
            return SendFrame(a);
        case Kind::StartShow:
            return StartResultShow();
        case Kind::ResetShow:
            return ResetResultShow();
        case Kind::HideWin:
            return HideWin();
        case Kind::ShowWin:
            return ShowWin(a.amount);
        case Kind::HideBonus:
            if (bonusPopup) bonusPopup->HideBonus();
            return;
        case Kind::ShowBonus:
            if (bonusPopup) bonusPopup->ShowBonus(a.number);
            return;
        case Kind::Highlight:
            return HighlightSide(a.text);
        case Kind::Vibrate:
            if (AudioManager* audio = AudioManager::Instance()) audio->VibratePhone();
            return;
        case Kind::StopSounds:
            if (AudioManager* audio = AudioManager::Instance()) audio->StopSFX();
            return;
        case Kind::CloseInfoPage:
            return CloseInfoPage();
        case Kind::NetworkError:
            if (networkErrorMsg) networkErrorMsg->SetActive(true);
            return;
        case Kind::CloseSocket:
            return CloseSocket();
        case Kind::StartRefresh:
            return StartRefresh();
        case Kind::Leave:
            // Runs as a routine because waiting for the socket to close can take several frames.
            // The routine gets its own copy of the scene name, since the action does not last that
            // long.
            StartRoutine(LeaveGame(a.text));
            return;
    }
}

void SocketGameController::SendFrame(const SocketAction& a) {
    // A bet is recognised by this exact log text alone, so the wording has to match what the cycle
    // puts in the action. With any other text the frame is still sent, but OnBetSent is not
    // called.
    const bool bet = a.log == "Sending values:";
    if (!bet) platform::Log::Info(a.log);
    if (socket_.State() != platform::WebSocketState::Open) {
        // A bet that cannot go out is reported as unsent, so the cycle is not left waiting for a
        // result; other frames are dropped without a report.
        if (bet) Apply(cycle_->OnBetSent(false));
        return;
    }
    // Only a bet has its frame text logged. Other frames show just the log line supplied with
    // them, which lets a caller keep a key out of the log.
    if (bet) {
        platform::Log::Info(a.log);
        platform::Log::Info(a.text);
    }
    const platform::WebSocketSendResult sent = socket_.SendText(a.text);
    if (!sent) platform::Log::Info((bet ? "SendValues error: " : "Send error: ") + sent.error);
    if (bet) Apply(cycle_->OnBetSent(sent.sent));
}

// Reads the cycle's control state once and applies it to the table and buttons. The game's own
// controls come last, so an override can build on or change what was set here.
void SocketGameController::ApplyControls() {
    const SocketControls c = cycle_->Controls();
    // Only a change of the table's state reaches it: opening flashes the positions' highlights once.
    if (!tableEnabled_ || *tableEnabled_ != c.positions) SetTableEnabled(c.positions);
    // Empty until the first refresh, so that one reaches SetTableEnabled even when the table
    // starts disabled.
    tableEnabled_ = c.positions;
    SetInteractable(DoubleButton, c.doubleBet);
    SetInteractable(RepeatButton, c.repeat);
    SetInteractable(ClearButton, c.clear);
    SetInteractable(RemoveButton, c.remove);
    SetInteractable(InfoButton, c.info);
    SetInteractable(CloseButton, c.close);
    ApplyGameControls(c);
}

void SocketGameController::ShowMessage(const std::string& text) {
    Screen().ShowMessage(text);
}

// The base version shows only the text; the seconds are passed for games that override this and
// display more.
void SocketGameController::ShowClock(int, const std::string& text) {
    SetText(timerTxt, text);
}

void SocketGameController::UpdateScoreBoard() {
    const SocketRoundRecord r = cycle_->Record();
    Screen().ShowScores(r.playerCredit, r.totalBet, r.winAmount);
}

// Finds the round screen on first use, hands it the score texts, report line and look, then keeps
// the reference. Texts assigned to this controller later do not reach a screen already cached.
RoundScreen& SocketGameController::Screen() {
    if (screen_) return *screen_;
    RoundScreen& screen = RoundScreen::Of(GetObject());
    screen.balanceTxt = balanceTxt;
    screen.totalBetTxt = totalBetTxt;
    screen.totalWinTxt = totalWinTxt;
    screen.msgTxt = messageTxt;
    screen.look = ScoreBoardLook();
    screen_ = &screen;
    return screen;
}

// Copies one way, from the cycle to the session, replacing whole lists. A value written directly
// to one of these session fields lasts only until the next Apply; coinValue is not among them, so
// the chosen chip survives.
void SocketGameController::MirrorSession() const {
    const SocketRoundRecord r = cycle_->Record();
    gameData::playerCredit = r.playerCredit;
    gameData::totalBet = r.totalBet;
    gameData::previousBetAmount = r.previousBetAmount;
    gameData::winAmount = r.winAmount;
    gameData::winNumber = r.winNumber;
    gameData::bonus = r.bonus;
    gameData::gameCount = r.gameCount;
    gameData::betSend = r.betSend;
    gameData::betAccepted = r.betAccepted;
    gameData::winReceived = r.winReceived;
    gameData::betArray.assign(r.betArray.begin(), r.betArray.end());
    gameData::historyWinNo.assign(r.historyWinNo.begin(), r.historyWinNo.end());
    gameData::historySide.assign(r.historySide.begin(), r.historySide.end());
}

void SocketGameController::Play(Sound sound) const {
    AudioManager* audio = AudioManager::Instance();
    // A null sound plays nothing, so an override of SoundOf can return nullptr to keep a role
    // silent.
    if (audio && sound) (audio->*sound)();
}

SocketGameController::Sound SocketGameController::SoundOf(SocketSound sound) const {
    switch (sound) {
        case SocketSound::PlaceYourBet:
            return &AudioManager::Play_RoulettePlaceYourBetSound;
        case SocketSound::LastChance:
            return &AudioManager::Play_RouletteLastChanceSound;
        case SocketSound::NoMoreBet:
            return &AudioManager::Play_RouletteNoMoreBetSound;
        case SocketSound::Win:
            return &AudioManager::D2UZir_PlayWinSound;
        case SocketSound::ButtonClick:
            return &AudioManager::D2UZir_PlayButtonClickSound;
        case SocketSound::ChipPlace:
            return &AudioManager::D2UZir_PlayChipPlacingSound;
        case SocketSound::ChipRemove:
            return &AudioManager::D2UZir_PlayChipRemovalSound;
    }
    return nullptr;
}

// ---- The exchanges ----

void SocketGameController::StartRefresh() {
    // A new refresh replaces one still running. The flag is needed because refresh_ keeps its old
    // handle after the request has ended.
    if (refreshRunning_) StopRoutine(refresh_);
    refreshRunning_ = true;
    RequestCall call{.kind = RequestKind::BalanceRefresh,
                     .url = Str(gameData::smartGameStartURL),
                     .form = GameLoadForm{Str(gameData::gameCode)}.Fields(),
                     .formForTry = {},
                     .onSuccess =
                         [this](const std::string& body) {
                             // Cleared before Apply because the answer's steps may start another
                             // refresh; with the flag still set, StartRefresh would stop the very
                             // routine this callback is running in.
                             refreshRunning_ = false;
                             Apply(cycle_->OnRefreshAnswer(body));
                         },
                     .onError =
                         [this](const std::string& error) {
                             refreshRunning_ = false;
                             Apply(cycle_->OnRefreshFailed(error));
                         },
                     .beforeTry = {}};
    refresh_ = StartRoutine(RetryingRequest(std::move(call)));
}

void SocketGameController::CloseSocket() {
    // Handlers go first, so closing on purpose does not come back to the cycle as a lost
    // connection. Unlike LeaveGame, this neither waits for the peer nor releases the handle.
    socket_.Subscribe({});
    if (socket_.State() == platform::WebSocketState::Open) socket_.Close(1000);
}

// Bounded: a peer that never answers the close, or a connection still being made, is given up after the
// wait (the network phase drops it when the scene goes), and the scene is loaded whatever happened.
platform::Routine SocketGameController::LeaveGame(std::string scene) {
    // Drops every delayed call, and then any running refresh, so neither can feed the cycle new
    // steps while the scene is on its way out.
    CancelInvoke();
    if (refreshRunning_) StopRoutine(refresh_);
    refreshRunning_ = false;
    // With no socket to wait for, the scene loads without a pause.
    if (socket_.Valid()) {
        socket_.Subscribe({});
        const platform::WebSocketState state = socket_.State();
        if (state == platform::WebSocketState::Open || state == platform::WebSocketState::Connecting)
            socket_.Close(1000);
        auto& clock = GetEngine().Clock();
        // The wait is measured in real time: with a closeWait of 2 and a clock reading of 10, the
        // loop gives up at 12. It ends sooner once the socket reports Closed.
        const double deadline = clock.RealtimeSinceStartup() + cycle_->Settings().closeWait;
        while (socket_.State() != platform::WebSocketState::Closed && clock.RealtimeSinceStartup() < deadline)
            co_await platform::NextFrame();
        if (socket_.State() != platform::WebSocketState::Closed)
            platform::Log::Warning("Socket close error: no answer to the close");
        // Releases the handle before the scene changes, so OnDestroy does not close the same
        // socket a second time.
        socket_ = {};
    }
    GetEngine().Scenes().LoadScene(scene);
}
