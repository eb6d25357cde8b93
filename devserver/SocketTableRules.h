// What one socket game's server table differs in: its stakes' limits and win values, its draw, how long
// the client's show of a result takes, what the result frame carries and how it pays. The round timing,
// the seats, the checks every bet frame gets and the frames themselves are SocketGameTable's.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace devserver {

class SocketTableRules {
public:
    virtual ~SocketTableRules() = default;

    virtual std::string Name() const = 0;  // for the log
    // One maximum per position of "bet_values"; a stake above 0 is at least `MinimumStake`.
    virtual const std::vector<int>& Maxima() const = 0;
    virtual int MinimumStake() const { return 1; }
    // What the client must send as "win_values" for these stakes.
    virtual std::vector<double> WinValues(const std::vector<int>& stakes) const = 0;

    // A new round's result.
    virtual void Draw(std::mt19937& random) = 0;
    // From the draw to the end of the client's show of this round's result.
    virtual int64_t ShowMillis() const = 0;
    // What these stakes win on this round's result (to the cent).
    virtual double Payout(const std::vector<int>& stakes) const = 0;
    // This round's result into the "win_generated" frame ("numb" and what else the game sends); the
    // amount won goes in as `won`, in the game's own number type.
    virtual void WriteResult(platform::Json& frame, double won) const = 0;

    // The result goes into the history, most recent first.
    virtual void Record() = 0;
    virtual void WriteHistory(platform::Json& frame) const = 0;
    // The last result in the history, for "win_no" and "last_win_no".
    virtual int LastResult() const = 0;
};

}  // namespace devserver
