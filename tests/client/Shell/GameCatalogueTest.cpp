// The game catalogue against the scenes the client registers: every lobby button loads its game's scene or
// is answered as not built, and a catalogue with a gap is caught.
#include "Shell/GameCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "Shell/GameEntry.h"
#include "Shell/gameData.h"
#include "client/Scenes/ClientScenes.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/data/Json.h"
#include "platform/testing/TestHarness.h"

namespace {

using platform::Json;

// Tests the catalogue from two sides: the real rows against the scenes the client registers, and
// small invented catalogues against the exact problem texts they should give. EntryAnswer makes a
// successful server answer to suit a row's loader, and the first test feeds it to GameEntry::Take
// or GameEntry::Smart to see where the row leads. Both tests pass a predicate that says which
// scenes exist, so the second needs no engine.
std::string EntryAnswer(const GameRow& row) {
    Json answer{{"success", true}, {"game_code", row.code}, {"balance", 100}, {"play_count", 1}};
    if (row.Loader() == GameLoader::Take) {
        // Only take games carry a round clock. The figures agree with each other: 90 less 40
        // leaves 50, the same as the gap between the two time stamps.
        answer["game_total_counter"] = 90;
        answer["game_counter"] = 40;
        answer["currentServerTimeStamp"] = 1'700'000'030;
        answer["nextDrawTimeStamp"] = 1'700'000'080;
    }
    return answer.dump();
}

TEST(GameCatalogue, EveryLobbyButtonLoadsItsSceneOrIsAnsweredNotBuilt) {
    platform::testing::TestHarness h;
    {
        // Captured in a block of its own, so that this capture ends before the next one starts.
        platform::LogCapture log;
        scenes::RegisterClientScenes(h.Scenes(), {});
        EXPECT_FALSE(log.Contains("Scenes:")) << "a built game without a builder, or a builder without one";
    }
    auto registered = [&h](const std::string& scene) { return h.Scenes().IsRegistered(scene); };
    EXPECT_EQ(GameCatalogue::Games().Problems(registered), std::vector<std::string>{});

    platform::LogCapture log;
    for (const GameRow& row : GameCatalogue::Games().Rows()) {
        // Rows without a loader can't be entered, so there is no outcome to check.
        if (row.Loader() == GameLoader::None) continue;
        // Clears what the row before left behind. The name has to be set after this, or the reset
        // would wipe it.
        gameData::ResetToDefaults();
        gameData::gameName = row.name;
        GameEntryOutcome outcome = row.Loader() == GameLoader::Take
                                       ? GameEntry::Take(EntryAnswer(row), registered)
                                       : GameEntry::Smart(EntryAnswer(row), registered);
        // A built row must lead to its own scene, while one that is not built must give the
        // failure text, even though the server's answer was a success.
        if (row.built)
            EXPECT_EQ(outcome.scene, row.scene) << row.lobby.button;
        else
            EXPECT_EQ(outcome.responseText, GameEntry::kFailed) << row.lobby.button;
    }
    // gameData is shared by the whole process, so the last row's values must not reach later
    // tests.
    gameData::ResetToDefaults();
}

TEST(GameCatalogue, RowsThatDoNotReachTheirOwnSceneAreProblems) {
    // The preset is fixed while the code varies. It belongs to G-19, so a row made with G-20 has a
    // mismatch by design.
    auto take = [](std::string code, std::string scene, bool built) {
        return GameRow{.code = code,
                       .name = scene,
                       .scene = scene,
                       .family = GameFamily::Take,
                       .built = built,
                       .lobby = {.button = "Btn_" + scene},
                       .betting = TakeGameSettings::American};
    };
    // These rows all share the code G-24 and differ only by name. They carry no preset, which is a
    // problem for take games alone.
    auto timer = [](std::string name, bool built) {
        return GameRow{.code = "G-24",
                       .name = name,
                       .scene = name,
                       .family = GameFamily::Socket,
                       .built = built,
                       .lobby = {.button = "Btn_" + name}};
    };
    GameRow noPreset = take("G-19", "Plain", true);
    noPreset.betting = nullptr;
    // Stands in for the scene manager. "Missing" and "Later" are left out on purpose.
    const std::set<std::string> registered{"Built", "Other", "Plain"};
    struct Case {
        const char* name;
        std::vector<GameRow> rows;
        std::vector<std::string> problems;
    };
    // The lists are compared whole, so an extra problem fails a case as well as a missing one. In
    // the shared take code case only the second row is reported: a search for G-19 stops at
    // "Built", so "Other" can never be entered.
    const Case cases[] = {
        {"built and registered, or neither", {take("G-19", "Built", true), timer("Later", false)}, {}},
        {"games sharing a code, told apart by name", {timer("Other", true), timer("Later", false)}, {}},
        {"marked built without a scene",
         {take("G-19", "Missing", true)},
         {"lobby button \"Btn_Missing\" (G-19 Missing) is marked built but its scene \"Missing\" is not "
          "registered"}},
        {"marked not built with a scene",
         {take("G-19", "Built", false)},
         {"lobby button \"Btn_Built\" (G-19 Built) is marked not built but its scene \"Built\" is "
          "registered"}},
        {"a take code the loader finds in an earlier row",
         {take("G-19", "Built", true), take("G-19", "Other", true)},
         {"lobby button \"Btn_Other\" (G-19 Other) enters the scene of lobby button \"Btn_Built\" (G-19 "
          "Built)"}},
        {"another game's preset",
         {take("G-20", "Built", true)},
         {"lobby button \"Btn_Built\" (G-20 Built) has the betting preset of G-19"}},
        {"a take game without a preset",
         {noPreset},
         {"lobby button \"Btn_Plain\" (G-19 Plain) is a take game without a betting preset"}},
    };
    for (const Case& c : cases) {
        GameCatalogue catalogue(c.rows);
        EXPECT_EQ(catalogue.Problems([&](const std::string& s) { return registered.contains(s); }),
                  c.problems)
            << c.name;
    }
}

}  // namespace
