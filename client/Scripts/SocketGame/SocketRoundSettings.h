// The constants of one socket game's round, as one table: the second marks, the join bounds, the waits,
// the history length, the connection, the chips and stakes, the frame's shape and what a frame may hold.
// The steps that use them are written once (SocketRoundCycle); each socket game is a preset here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Betting/SpinBetVariant.h"
#include "SocketGame/BetValuesRequest.h"
#include "SocketGame/TimerRoundMessage.h"

struct SocketRoundSettings {
    std::string gameCode = "G-14";
    std::string closingLog = "Closing Andar Bahar Game...";

    // Second marks of the round clock.
    int lastCallSecond = 10;
    int closingSecond = 5;
    int drawSecond = 0;
    // Join bounds, on the clock's exact remaining time when the join frame arrives.
    float lateJoinBound = 2;   // less: wait for the next round
    float openBound = 7;       // at least: betting opens
    float placeBetBound = 11;  // more: the place-your-bets voice
    // Waits, in seconds.
    double resultGrace = 2;         // after the draw second, for a result not yet in
    double settleDelay = 1;         // from the end of the show to the win or loss step and the refresh
    double betAcceptedDelay = 1.5;  // from "bet_placed" to the "betok" dialogue
    double joinTimeout = 10;        // from the socket opening to "initial_start"
    double closeWait = 2;           // the most leaving waits for the close handshake
    int historyLength = 5;
    int historyEmpty = 0;  // what a history slot the server never filled holds
    // A reveal step after the show (the roulette's colour voice and bonus) `revealDelay` after its end;
    // the win step and the refresh are then timed from the reveal, and a loss has no step of its own.
    // 0: no reveal (the bonus shows at the settle, the win or loss step and the refresh follow it).
    double revealDelay = 0;
    double revealWinDelay = 1.5;
    double revealRefreshDelay = 2;

    // Connection: the host is the scene's.
    std::string scheme = "ws";
    int port = 3005;
    size_t maxFrameBytes = 64 * 1024;  // larger received frames are dropped
    size_t logChars = 400;             // the "RECEIVED: " line keeps at most this much of a frame

    // Table.
    int startChip = 5;
    int positions = 24;
    int maxBet = 5000;          // every position's maximum, unless `maxima` gives one each
    std::vector<int> maxima{};  // one per position in wire order
    std::vector<int> minima{};  // one per position; only a variant that checks minima reads them
    // The family's betting rules by variant: the popup variant (no minimum, Double up to 2500, "topup"
    // on a short balance) or the roulette variant.
    SpinBetVariant betting = SpinBetVariant::Popup();

    // Frames.
    WinValuesPlace winValuesPlace = WinValuesPlace::Last;
    bool wholeWinValues = false;
    bool wholeWinAmount = false;
    FrameChecks checks{.resultMin = 1, .resultMax = 52, .sideCount = 2, .maxDealt = 51};
    bool readsLastWinNo = true;       // "start_timer" carries the last result
    bool appendsRoundSummary = true;  // a round with a bet goes into the session's round log
    int clockDigits = 1;              // the clock text's least digits

    // Each position's maximum.
    std::vector<int> Maxima() const;

    static SocketRoundSettings AndarBahar() { return {}; }
};
