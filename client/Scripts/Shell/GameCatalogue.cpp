// The client's games and the look-ups the lobby, the loaders and the server make in them. To add a game:
// one row here (in lobby order), then its scene builder in the client's scene table.
#include "Shell/GameCatalogue.h"

#include "Roulette/RouletteTableBuilder.h"

namespace {

// Builds the table of games and answers look-ups in it by lobby button, or by game code for one of
// the two loaders. A row's family decides its loader, and the Take and Smart look-ups pass over
// rows that belong to the other one. Problems runs the same look-ups over the whole table, so it
// tests the path a real entry takes. The look-ups return pointers into the catalogue's own rows,
// which stay good as long as that catalogue does; the shared one from Games is built on first use
// and lasts until the program ends.
constexpr GameFamily kTake = GameFamily::Take;
constexpr GameFamily kSpin = GameFamily::Spin;
constexpr GameFamily kSocket = GameFamily::Socket;

// A lobby button with no game behind it yet.
GameRow NoGame(std::string button, std::string infoLog) {
    // The family stays None, so Loader gives None: both loader look-ups pass over the row and
    // Problems does not check it. Code, name, scene and label stay empty.
    return {.lobby = {.button = std::move(button), .infoLog = std::move(infoLog)}};
}

// Row order is more than lobby order: it also settles which row a look-up finds when two match.
// Fields a row leaves out take the defaults of GameRow and its parts, so G-14, which gives no
// server entry, has 10 outcomes and 10 bet positions.
std::vector<GameRow> ClientGames() {
    return {
        {.code = "G-19",
         .name = "ZeduruzedarAm",
         .scene = "AmericanFunRlt",
         .family = kTake,
         .built = true,
         .lobby = {"Btn_zeduruzedar2", "Zeduruzedar\nAmerican", "FUNR2", "Load Zeduruzedar American game",
                   "Loading Zeduruzedar American"},
         .betting = TakeGameSettings::American,
         .server = {.table = RouletteTableBuilder::American, .bonuses = {2, 3, 5}}},
        {.code = "G-20",
         .name = "ZeduruzedarEu",
         .scene = "ZedUruzedarEuropean",
         .family = kTake,
         .built = true,
         .lobby = {"Btn_zeduruzedar1", "Zeduruzedar\nEuropean", "FUNR1", "Load Zeduruzedar European game",
                   "Loading Zeduruzedar European"},
         .betting = TakeGameSettings::European,
         .server = {.table = RouletteTableBuilder::European, .bonuses = {2, 3, 5}}},
        {.code = "G-22",
         .name = "RoruzoZad",
         .scene = "RoruzoZad",
         .family = kTake,
         .built = true,
         .lobby = {"Btn_roruzoZad", "Roruzo\nZad", "TPLFN", "Load Roruzo Zad game", "Loading RoruzoZad"},
         .betting = TakeGameSettings::RoruzoZad,
         .server = {.outcomes = 1000,
                    .boardReturns = {9, 90, 900},
                    .bonuses = {2, 3, 5},
                    .couponKeys = {"single", "double", "triple"}}},
        {.code = "G-10",
         .name = "DizirAviro",
         .scene = "DizirAviro",
         .family = kTake,
         .built = true,
         .lobby = {"Btn_diziraviro", "Dizir\nAviro", "TIZRA", "Load Dizir Aviro game", "Loading Dizir Aviro"},
         .betting = TakeGameSettings::DizirAviro,
         .server = {.outcomes = 10, .boardReturns = {9}, .bonuses = {2, 3, 4, 5}}},
        {.code = "G-9",
         .name = "Zereduza",
         .scene = "Zereduza",
         .family = kTake,
         .built = true,
         .lobby = {"Btn_zereduza", "Zereduza", "ZRDZ", "Load zereduza game", "Loading Zereduza"},
         .betting = TakeGameSettings::Zereduza,
         .server = {.outcomes = 12, .boardReturns = {11}, .bonuses = {2, 3, 4, 5}}},
        {.code = "G-21",
         .name = "VeradiverGreen",
         .scene = "GreenVeradiver",
         .family = kTake,
         .built = true,
         .lobby = {"Btn_veradiverGreen", "Ver Adiver\nGreen", "FUNG", "Load veradiver Green game",
                   "Loading Veradiver Green Timer"},
         .betting = TakeGameSettings::VerAdiverGreen,
         .server = {.outcomes = 10, .boardReturns = {9}, .bonuses = {2, 4}}},
        {.code = "G-18",
         .name = "VeradiverYellow",
         .scene = "YellowVeradiver",
         .family = kTake,
         .built = true,
         .lobby = {"Btn_veradiverYellow", "Ver Adiver\nYellow", "FUNY", "Load veradiver Yellow game",
                   "Loading Veradiver"},
         .betting = TakeGameSettings::VerAdiverYellow,
         .server = {.outcomes = 10, .boardReturns = {9}, .bonuses = {2, 4, 5, 10}}},
        {.code = "G-25",
         .name = "BrownRoulette",
         .scene = "BrownRoulette",
         .family = kSpin,
         .built = true,
         .lobby = {"Btn_rouletteSpin", "Roulette\nSpin", "RLTSPIN", "Load Roulette Spin game",
                   "Loading Roulette Spin"},
         .server = {.outcomes = 37, .betPositions = 156, .entryHistories = true}},
        {.code = "G-13",
         .name = "Zadu2VadUdo",
         .scene = "Zadu2VadUdo",
         .family = kSpin,
         .built = true,
         .lobby = {"Btn_zadu2vadUdo", "Zadu-2-\nVad Udo", "D2UZIR", "Load Zadu2vadUdo game",
                   "Loading Zadu2vadUdo"},
         .server = {.outcomes = 10, .betPositions = 10, .entryHistories = true}},
        {.code = "G-14",
         .name = "AndarBaharTimer",
         .scene = "AndarBahar",
         .family = kSocket,
         .built = true,
         .lobby = {"Btn_andarBahar", "Andar\nBahar", "ABT", "Load AndarBahar Timer game",
                   "Loading AndarBahar Timer"}},
        {.code = "G-15",
         .name = "GreenRoulette",
         .scene = "GreenRoulette",
         .family = kSocket,
         .built = true,
         .lobby = {"Btn_greenRoulette", "Green\nRoulette", "RLTG", "Load Green Roulette game",
                   "Loading Green Roulette"},
         .server = {.outcomes = 37, .betPositions = 156}},
        {.code = "G-16",
         .name = "BlueRoulette",
         .scene = "BlueRoulette",
         .family = kSocket,
         .built = true,
         .lobby = {"Btn_blueRoulette", "Blue\nRoulette", "RLTB", "Load Blue Roulette game",
                   "Loading Blue Roulette"},
         .server = {.outcomes = 37, .betPositions = 156}},
        {.code = "G-23",
         .name = "ZarizeRuzuveTimer",
         .scene = "ZarizeRuzuve",
         .family = kSocket,
         .built = false,
         .lobby = {"Btn_zarizeRuzuve", "Zarize\nRuzuve", "DCT", "Load Zarize Ruzuve Timer game",
                   "Loading Zarize Ruzuve Timer"}},
        // Four timer games share one code; the lobby name picks the scene.
        {.code = "G-24",
         .name = "Razu2ZuzTimer",
         .scene = "Razu2ZuzTimer",
         .family = kSocket,
         .built = false,
         .lobby = {"Btn_razu2zuzTimer", "Razu-2-Zuz\nTimer", "S2WT", "Load Razu2ZuzTimer game",
                   "Loading Razu2Zuz Timer"}},
        {.code = "G-24",
         .name = "RidezIredoTimer",
         .scene = "RidezIredoTimer",
         .family = kSocket,
         .built = false,
         .lobby = {"Btn_ridezIredoTimer", "Ridez\nIredo", "RIDEZ", "Load RidezIredo Timer game",
                   "Loading RidezIredo Timer"}},
        {.code = "G-24",
         .name = "RadizOvozeTimer",
         .scene = "RadizOvozeTimer",
         .family = kSocket,
         .built = false,
         .lobby = {"Btn_radizOvozeTimer", "Radiz\nOvoze", "RADIZ", "Load RadizOvoze Timer game",
                   "Loading RadizOvoze Timer"}},
        {.code = "G-24",
         .name = "VovevEzar1",
         .scene = "VovevEzar1",
         .family = kSocket,
         .built = false,
         .lobby = {"Btn_vovevEzar1", "Vovev\nEzar", "VOVEV", "Load VovevEzar1 Timer game",
                   "Loading VovevEzar1 Timer"}},
        NoGame("Btn_12cards", "Load 12 Cards game"),
        NoGame("Btn_16cards", "Load 16 Cards game"),
        NoGame("Btn_20cards", "Load 20 Cards game"),
        NoGame("Btn_24cards", "Load 24 Cards game"),
        NoGame("Btn_52cards", "Load 52 Cards game"),
        NoGame("Btn_tirazovo", "Load Tirazovo game"),
    };
}

// Names a row by its button as well as its code, since a code alone can stand for several rows, as
// G-24 does.
std::string Describe(const GameRow& row) {
    return "lobby button \"" + row.lobby.button + "\" (" + row.code + " " + row.name + ")";
}

}  // namespace

// The family alone decides the loader, whether or not the row is built. None leaves the switch by
// its break and reaches the last return.
GameLoader GameRow::Loader() const {
    switch (family) {
        case GameFamily::Take:
            return GameLoader::Take;
        case GameFamily::Spin:
        case GameFamily::Socket:
            return GameLoader::Smart;
        case GameFamily::None:
            break;
    }
    return GameLoader::None;
}

GameCatalogue::GameCatalogue(std::vector<GameRow> rows) : rows_(std::move(rows)) {}

const GameCatalogue& GameCatalogue::Games() {
    // Built by the first call and shared by later ones, so row pointers taken from it can be kept
    // and compared.
    static const GameCatalogue games(ClientGames());
    return games;
}

// Gives the first row with exactly this button name, or null. The row may be one from NoGame, so a
// caller that wants to start a game has to look at its Loader too.
const GameRow* GameCatalogue::ForButton(std::string_view button) const {
    for (const GameRow& row : rows_)
        if (row.lobby.button == button) return &row;
    return nullptr;
}

// The first take row of the code wins. A spin or socket row with the same code is passed over, and
// an unknown code gives null.
const GameRow* GameCatalogue::Take(std::string_view code) const {
    for (const GameRow& row : rows_)
        if (row.Loader() == GameLoader::Take && row.code == code) return &row;
    return nullptr;
}

// The name matters when the code is shared. G-25 has one smart row, so it is found whatever the
// name. For G-24 with "RidezIredoTimer", `found` starts at the Razu2ZuzTimer row, moves to the
// second row on the name match and stays there, with `sharing` ending at 4.
const GameRow* GameCatalogue::Smart(std::string_view code, std::string_view name) const {
    const GameRow* found = nullptr;
    int sharing = 0;
    for (const GameRow& row : rows_) {
        if (row.Loader() != GameLoader::Smart || row.code != code) continue;
        ++sharing;
        // The first row of the code is kept as a fallback until a name match replaces it. If two
        // rows had both the same code and the same name, the later one would win.
        if (!found || row.name == name) found = &row;
    }
    // With several rows on the code, the fallback must not pass for an answer: G-24 with an
    // unknown name still holds the first row here, and null is returned instead of entering the
    // wrong game.
    if (sharing > 1 && found && found->name != name) return nullptr;
    return found;
}

// Goes through the rows in table order and can report a row twice, once for its preset and once
// for its scene. `sceneRegistered` must hold a function, since calling an empty std::function
// throws.
std::vector<std::string> GameCatalogue::Problems(
    const std::function<bool(const std::string&)>& sceneRegistered) const {
    std::vector<std::string> problems;
    for (const GameRow& row : rows_) {
        if (row.Loader() == GameLoader::None) continue;
        // Looks the row up with its own code and name, just as its loader would.
        const GameRow* entered =
            row.Loader() == GameLoader::Take ? Take(row.code) : Smart(row.code, row.name);
        // Compares addresses, not contents, so a row hidden behind another with the same code is
        // caught. If two take rows shared a code, the second would be reported as entering the
        // scene of the first.
        if (entered != &row) {
            problems.push_back(Describe(row) + " enters " +
                               (entered ? "the scene of " + Describe(*entered) : "no scene"));
            // The remaining checks are skipped, as the loader does not reach this row anyway.
            continue;
        }
        // The preset carries a game code of its own, so one copied from another row shows up as a
        // mismatch. A row of another family may go without a preset, but one that has it is
        // checked as well.
        if (row.Loader() == GameLoader::Take && !row.betting)
            problems.push_back(Describe(row) + " is a take game without a betting preset");
        else if (row.betting && row.betting().gameCode != row.code)
            problems.push_back(Describe(row) + " has the betting preset of " + row.betting().gameCode);
        // The `built` flag and the registration must agree both ways: a built row needs its scene,
        // and a scene registered for a row still marked not built is reported too.
        const bool registered = sceneRegistered(row.scene);
        if (row.built && !registered)
            problems.push_back(Describe(row) + " is marked built but its scene \"" + row.scene +
                               "\" is not registered");
        if (!row.built && registered)
            problems.push_back(Describe(row) + " is marked not built but its scene \"" + row.scene +
                               "\" is registered");
    }
    return problems;
}
