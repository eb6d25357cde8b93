// The configuration screen's loader: downloads the remote document, copies the item meant for this client
// into the session record and hands over to the progress bar; after five failed downloads it shows the
// error panel, whose Retry button starts again.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"
#include "playfakeLoader.h"

class xmlLoader : public platform::Component {
public:
    // Scene settings.
    std::string xmlUrl;
    platform::Ref<platform::Object> errorPanel;
    platform::Ref<platform::Object> loadingAnim;
    platform::Ref<platform::Text> loadingTxt;
    platform::Ref<playfakeLoader> fakeLoading;
    platform::Ref<platform::Text> errorMessage;  // the panel's explanation

    float loadingAnTimer = 0;

    // The start steps again (the error panel's Retry button).
    void Retry();

protected:
    void Start() override;
    void Update() override;

private:
    void BeginDownload();
    void OnDownloaded(const std::string& body);
    void ShowError(const std::string& message);
    static void WarnIfUnencrypted(const std::string& what, const std::string& url);
};
