// The server's balances: kept to the cent after every charge and credit.
#include "devserver/PlayerStore.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerStore, BalancesStayToTheCent) {
    devserver::PlayerStore players;
    players.Add({.name = "ann", .password = "pw", .balance = 221.07});
    EXPECT_EQ(players.ChargeForPlay("ann", 220), 1.07);
    EXPECT_EQ(players.Credit("ann", 0.1), 1.17);
    EXPECT_EQ(players.Balance("ann"), 1.17);
}

}  // namespace
