// How the betting of a spin or socket game differs by variant, as data. The roulette variant (the spin
// roulette, the Blue and Green roulette) checks each position's minimum, reports a short balance as a
// text, doubles stakes up to half a position's maximum and has an eraser chip that falls back to the
// default chip; the popup variant (the Razu-2-Zuz games, Andar Bahar and the other socket games) has no
// minimum, reports through its popup, doubles up to a fixed 2500 and has no eraser.
#pragma once

#include <optional>
#include <string>

struct SpinBetVariant {
    bool checksMinimum = false;
    // Double adds again every stake above 0 up to: half the position's maximum, or this fixed limit.
    bool doublesToHalfMaximum = false;
    int doubleLimit = 2500;
    // The short-balance report: a text for the message line, or a key of the game's popup.
    std::string shortBalance = "topup";
    bool shortBalanceIsPopup = true;
    std::string belowMinimumPopup = "minimum10";
    // The eraser chip's index among the chips, when the game has one; it takes input only while chips
    // lie on the table, and an empty table drops it for `defaultChip`.
    std::optional<size_t> eraserChip;
    int defaultChip = 2;
    // The roulette variant's Remove button; the popup variant's Odd, Even, Plus and Minus, which work on
    // an empty table too.
    bool removeButton = false;
    bool quickButtons = true;
    // The place-your-bet voice and hand number when betting opens, the rules and close buttons.
    bool opensWithVoice = false;

    static SpinBetVariant Roulette();
    static SpinBetVariant Popup() { return {}; }
};
