// Where the bulletin's text starts and ends and how long one pass takes: from just off the panel's right
// edge to just off its left edge at a constant speed. Local x of the text's centre in the panel; no screen
// types.
#pragma once

struct MarqueePath {
    // Beyond the edges, so the text comes in and goes out wholly unseen.
    static constexpr float kMargin = 100;

    float startX = 0;
    float endX = 0;
    double duration = 0;

    static MarqueePath For(float textWidth, float panelWidth, float pixelsPerSecond);
};
