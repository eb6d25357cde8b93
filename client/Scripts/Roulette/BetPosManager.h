// What a betting spot reports its clicks to: the controller of its game, of whichever family. A spot
// holds a handle to it that reads as empty once the controller is gone, so the controller gives the
// life token of the component it is.
#pragma once

#include <memory>

class SpinBetPos;

class BetPosManager {
public:
    virtual ~BetPosManager() = default;
    virtual void PlaceBet(int index, SpinBetPos& betposbutton) = 0;
    virtual void RemoveBet(int index, SpinBetPos& betposbutton) = 0;
    virtual std::weak_ptr<char> LifeToken() const = 0;
};
