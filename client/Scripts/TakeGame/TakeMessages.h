// The message-line texts of a take game's round and betting, as data, so each game can give its own
// wording (one game writes them all in capitals). Defaults are the American roulette's.
#pragma once

#include <string>

struct TakeMessages {
    std::string amusement = "For Amusement Only";
    std::string realGame = "Real Game";  // at the draw with stakes down
    std::string bettingOpen = "Please Bet to Start Game . Minimum Bet = 1";
    // Betting refused to open: nothing to stake with.
    std::string topUp = "Please TOPUP to Place Bet!";
    std::string noMoreBet = "No More Bet";
    std::string betAccepted = "Bet Accepted";
    // Betting refused while a win waits to be taken.
    std::string takeToBet = "Take The Winning Points To Make Next Bets";
    std::string youWin = "Congratulation!!! You Win.";
    std::string gameOver = "Game Over! Press Prev Bet Button Or Make New Bet.";
    std::string claimSuccessful = "Claim Successful";
};
