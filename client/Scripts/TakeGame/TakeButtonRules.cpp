// The three button looks of a take game: everything off (betting closed, a send or a result under way),
// the staking look while betting is open, and the take look while a win waits.
#include "TakeGame/TakeButtonRules.h"

namespace {

ControlState Off(bool shown) {
    return {false, shown, false};
}
ControlState On(bool highlighted = true) {
    return {true, true, highlighted};
}
ControlState When(bool enabled, bool highlighted) {
    return enabled ? On(highlighted) : Off(true);
}

// The frame of every look: the controls the layout has are shown, none enabled.
TakeButtonStates Frame(const TakeGameSettings& s) {
    TakeButtonStates b;
    const bool withDouble = s.buttons == TakeButtonLayout::ClearAndDouble;
    b.bet = Off(true);
    b.prev = Off(s.buttons == TakeButtonLayout::SideBySide);
    b.clear = Off(true);
    b.cancelLast = Off(s.hasCancelLast);
    b.doubleBet = Off(withDouble);
    b.take = Off(!withDouble);
    return b;
}

// Where Bet and Prev share a place, Prev takes it when `prevInPlace`.
void SharePlace(TakeButtonStates& b, const TakeGameSettings& s, bool prevInPlace) {
    if (s.buttons == TakeButtonLayout::SideBySide) return;
    b.bet.shown = !prevInPlace;
    b.prev.shown = prevInPlace;
}

TakeButtonStates AllOff(const TakeRoundState& r, const TakeGameSettings& s) {
    TakeButtonStates b = Frame(s);
    SharePlace(b, s, r.previousBetAmount > 0 && r.totalBet == 0);
    return b;
}

TakeButtonStates Staking(const TakeRoundState& r, const TakeGameSettings& s) {
    TakeButtonStates b = Frame(s);
    b.positions = true;
    b.zoom = true;
    if (r.totalBet > 0) {
        b.bet = On();
        b.clear = On(s.cancelHighlights);
        if (s.hasCancelLast) b.cancelLast = When(r.cancelArmed, s.cancelHighlights);
        if (s.buttons == TakeButtonLayout::ClearAndDouble) b.doubleBet = When(r.balance >= r.totalBet, false);
        SharePlace(b, s, false);
        return b;
    }
    const bool rebet = TakeButtonRules::RebetOffered(r);
    if (rebet) b.prev = On();
    SharePlace(b, s, rebet);
    return b;
}

TakeButtonStates TakeOffered(const TakeGameSettings& s, bool takeEnabled) {
    TakeButtonStates b = Frame(s);
    SharePlace(b, s, false);
    if (s.buttons == TakeButtonLayout::ClearAndDouble) b.bet.shown = false;
    b.take = takeEnabled ? On() : Off(true);
    return b;
}

}  // namespace

TakeButtonStates TakeButtonRules::For(const TakeRoundState& state, const TakeGameSettings& settings) {
    if (state.leaving) return AllOff(state, settings);
    switch (state.phase) {
        case TakePhase::Open:
            return Staking(state, settings);
        case TakePhase::WinWaiting:
            return TakeOffered(settings, true);
        case TakePhase::Claiming:
            return TakeOffered(settings, false);
        default:
            return AllOff(state, settings);
    }
}
