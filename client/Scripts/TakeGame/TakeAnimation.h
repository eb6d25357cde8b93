// The take animation's figures: over 0.5 s the win counts down to 0 and the balance up to balance + win,
// each shown as the nearest whole number (halves to the even one: 13.5 shows 14). It only draws two
// labels; the claim answer, whenever it comes, ends it and the figures are redrawn from the server's.
#pragma once

#include <optional>

struct TakeFigures {
    double win = 0;      // whole
    double balance = 0;  // whole
};

class TakeAnimation {
public:
    static constexpr double kDuration = 0.5;

    TakeAnimation(double win, double balance) : win_(win), balance_(balance) {}

    // One frame of `dt` seconds; nothing once the animation has run its time.
    std::optional<TakeFigures> Step(double dt);
    bool Done() const { return timer_ >= kDuration; }

private:
    double win_;
    double balance_;
    double timer_ = 0;
};
