// The two rows.
#include "TakeGame/ChaseLight/ChaseLightRow.h"

namespace {

// Builds each game's row of settings once and hands out a constant reference to it. The chase's
// slot count is copied from the betting preset after the row exists, because Positions() reads
// that preset; the other chase timings keep their defaults.
ChaseLightRow MakeDizirAviro() {
    ChaseLightRow row{.scene = "DizirAviro",
                      .title = "Dizir Aviro",
                      .betting = TakeGameSettings::DizirAviro(),
                      .round = TakeRoundSettings::DizirAviro()};
    row.chase.slots = row.Positions();
    row.chase.delayGrowth = 0.015f;
    return row;
}

ChaseLightRow MakeZereduza() {
    ChaseLightRow row{.scene = "Zereduza",
                      .title = "Zereduza",
                      .betting = TakeGameSettings::Zereduza(),
                      .round = TakeRoundSettings::Zereduza(),
                      .labelledBonusFrom = 1,
                      .historyPosition = true,
                      .playerName = true,
                      .confettiOnWin = true,
                      .bonusEffect = true};
    row.chase.slots = row.Positions();
    // Slower growth than the other row's 0.015 means more steps within the same duration.
    row.chase.delayGrowth = 0.01f;
    return row;
}

}  // namespace

const ChaseLightRow& ChaseLightRow::DizirAviro() {
    // A local static is built on the first call and lives until the program ends, so callers may
    // keep the reference.
    static const ChaseLightRow row = MakeDizirAviro();
    return row;
}

const ChaseLightRow& ChaseLightRow::Zereduza() {
    static const ChaseLightRow row = MakeZereduza();
    return row;
}
