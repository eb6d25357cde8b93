// Download, parse, error panel and the connecting dots.
#include "xmlLoader.h"

#include "ConfigItem.h"
#include "RetryingRequest.h"
#include "gameData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/net/UrlHost.h"

// Fetches the configuration and moves the screen between three states: connecting, failed and
// handed over. Start and Retry share BeginDownload, whose request ends in OnDownloaded or
// ShowError. The loading label's enabled flag doubles as the state Update reads: the dots move
// only while it is on.
void xmlLoader::Start() {
    WarnIfUnencrypted("configuration", xmlUrl);
    BeginDownload();
}

void xmlLoader::WarnIfUnencrypted(const std::string& what, const std::string& url) {
    if (platform::IsPlainHttpToRemoteHost(url))
        platform::Log::Warning("The " + what + " address " + url +
                               " is plain http to another machine: answers and logins travel unencrypted");
}

void xmlLoader::Retry() {
    BeginDownload();
}

void xmlLoader::BeginDownload() {
    // Puts the screen back to connecting, which matters on a retry, when ShowError has hidden the
    // animation and label and opened the panel.
    if (errorPanel) errorPanel->SetActive(false);
    if (loadingAnim) loadingAnim->SetActive(true);
    if (loadingTxt) {
        loadingTxt->SetEnabled(true);
        loadingTxt->SetText("Connecting....");
    }
    // The random query only defeats caches.
    std::string url =
        xmlUrl + "?" + platform::NumberFormat::Shortest(platform::Random::Main().Value() * 1000.0f);
    // The query is appended with a bare "?", so xmlUrl must not carry one of its own. A random
    // value of 0.25 gives "?250".
    platform::Log::Info(url);
    RequestCall call;
    call.kind = RequestKind::ConfigurationDownload;
    call.url = url;
    call.method = platform::HttpMethod::Get;
    call.onSuccess = [this](const std::string& body) { OnDownloaded(body); };
    call.onError = [this](const std::string&) {
        ShowError("The game server could not be reached. Check the connection and try again.");
    };
    StartRoutine(RetryingRequest(std::move(call)));
}

void xmlLoader::OnDownloaded(const std::string& body) {
    ConfigResult result = ConfigItem::Apply(body);
    // A body that arrived but can't be used ends in the same panel as a failed download, so Retry
    // works for both.
    if (!result.ok) {
        // Going on would leave the client with empty addresses.
        platform::Log::Error("Configuration unusable: " + result.error);
        ShowError("The game configuration could not be read. Try again later.");
        return;
    }
    // The login address is checked only now because it comes from the configuration just applied.
    if (gameData::loginURL) WarnIfUnencrypted("login", *gameData::loginURL);
    if (loadingAnim) loadingAnim->SetActive(false);
    if (loadingTxt) loadingTxt->SetEnabled(false);
    if (fakeLoading) fakeLoading->StartProgress();
}

void xmlLoader::ShowError(const std::string& message) {
    if (loadingAnim) loadingAnim->SetActive(false);
    if (loadingTxt) loadingTxt->SetEnabled(false);
    if (errorMessage) errorMessage->SetText(message);
    if (errorPanel) errorPanel->SetActive(true);
}

void xmlLoader::Update() {
    // Counts on even while the label is off and is not reset by a retry, so the dots may resume in
    // mid-cycle.
    loadingAnTimer += static_cast<float>(GetEngine().Clock().DeltaTime());
    if (!loadingTxt || !loadingTxt->Enabled()) return;
    // One step each half second, back to none after three: 1.7 s gives 3.4, cut to 3 dots; 2.0 s
    // gives 4 % 4 = 0.
    int dots = static_cast<int>(2 * loadingAnTimer) % 4;
    loadingTxt->SetText("Connecting" + std::string(dots, '.'));
}
