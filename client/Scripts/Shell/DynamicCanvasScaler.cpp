// The match table and its log lines.
#include "Shell/DynamicCanvasScaler.h"

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasScaler.h"

// Picks a canvas match from the screen's width divided by its height and applies it once, in
// Awake. The wider threshold is tested first: 1920x1080 reaches `phoneAspect`, 1024x768 only
// `tabletAspect`, and anything narrower, such as a portrait screen, gets 1. The height must not be
// zero.
float DynamicCanvasScaler::MatchFor(int width, int height) const {
    float a = static_cast<float>(width) / static_cast<float>(height);
    if (a >= phoneAspect) return phoneMatch;
    if (a >= tabletAspect) return tabletMatch;
    return 1;
}

void DynamicCanvasScaler::Awake() {
    auto screen = platform::Device::Of(GetEngine()).GetScreenSize();
    float a = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    float match = MatchFor(screen.width, screen.height);
    // Without a scaler on this object nothing is applied, but the log lines below are still
    // written.
    if (auto* scaler = GetObject().GetComponent<platform::CanvasScaler>()) {
        scaler->SetMode(platform::CanvasScaler::Mode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(referenceResolution);
        scaler->SetMatchWidthOrHeight(match);
    }
    using platform::NumberFormat::Format;
    platform::Log::Info("Resolution: " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
    platform::Log::Info("Aspect: " + Format(a, "F3"));
    platform::Log::Info("Match: " + Format(match, "F2"));
}
