// Measuring the message and running it across.
#include "Shell/bulletinBoard.h"

#include "Shell/MarqueePath.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

// Puts a message on the text and runs it across the panel in an endless linear tween. Restart
// measures the text, so it has to follow the change of text. OnEnable calls it too, which starts a
// message that was set while the board was inactive.
void bulletinBoard::SetText(const std::string& message) {
    if (bulletinText) bulletinText->SetText(message);
    Restart();
}

void bulletinBoard::OnDestroy() {
    // Makes any later Restart return at once, so no new tween can start.
    isDestroyed = true;
    tween_.Kill();
}

void bulletinBoard::Restart() {
    if (isDestroyed || !GetObject().ActiveInHierarchy() || !bulletinText) return;
    tween_.Kill();
    platform::RectTransform& text = bulletinText->Rect();
    platform::RectTransform* panel = text.ParentRect();
    float width = bulletinText->PreferredWidth();
    text.SetSize({width, text.Size().y});
    MarqueePath path = MarqueePath::For(width, panel ? panel->Size().x : 0, pixelsPerSecond);
    text.SetLocalPosition({path.startX, text.LocalPosition().y});
    tween_ = platform::Tweens::MoveLocalX(text, path.endX, path.duration)
                 .SetEase(platform::Ease::Linear)
                 .SetLoops(-1, platform::LoopType::Restart);
}
