// Layout at 1366 x 768. Card faces are white cards with the rank and suit written on them; the side marks
// are coloured discs (Andar blue, Bahar orange), named in the legend beside the last results.
#include "client/Scenes/AndarBaharScene.h"

#include <array>
#include <string>

#include "Shell/BonusPopupAnimator.h"
#include "SocketGame/AndarBahar/ABCards.h"
#include "SocketGame/AndarBahar/ABHistoryItem.h"
#include "SocketGame/AndarBahar/AndarBahar.h"
#include "client/Art/ChipArt.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/SocketSceneParts.h"
#include "client/Scenes/Style.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// Builds the picture of the Andar Bahar table and hands its widgets to the AndarBahar component.
// BuildAndarBaharScene makes the canvas and the game, then calls the builders one after another;
// they share state through the game's fields, which one builder fills and a later one reads. The
// order of the calls therefore matters twice: for those fields (InfoButton, cardShowManager) and
// for which part lies over which. Places in the lists carry meaning too: bet positions, card faces
// and message texts are laid out by index, so entries must keep their order.
constexpr Vec2 kCardSize{86, 120};
// Centre of the show's felt. At 360 x 500 the felt covers x -600 to -240 and y -280 to 220, which
// keeps it below the history cards, whose lower edge is at 240.
constexpr Vec2 kShowAt{-420, -30};
constexpr Color kAndarColour = Color::FromBytes(52, 112, 196);
constexpr Color kBaharColour = Color::FromBytes(214, 120, 38);
constexpr Color kCardWhite = Color::FromBytes(250, 250, 246);
constexpr float kBottomRow = -330;

SpritePtr CardFace(Vec2 size) {
    // The sprite is made at the size it is shown at. The casts would drop a fraction, but the
    // sizes used here, 86 x 120 and 44 x 60, are whole.
    return SpriteShapes::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 8, kCardWhite, 2,
                                     Color::FromBytes(120, 120, 130));
}

// One card object: the face and its label; `sprites` by card id.
ABCard* BuildCard(Object* parent, const std::string& name, Vec2 at, const std::vector<SpritePtr>& sprites) {
    // The card opens with sprites[1], so the list must hold at least two entries; index 0 is the
    // back.
    Image* face = ui::CreateImage(parent, name, kCardSize, at, sprites[1]);
    auto* card = face->GetObject().AddComponent<ABCard>();
    card->Card = face;
    card->cards = sprites;
    // The label covers the whole card and starts empty. It has to carry rank and suit, since the
    // face sprites do not tell one card from another.
    card->label = ui::CreateText(&face->GetObject(), "Label", "", 34, kCardSize, {}, style::kBlack);
    card->label->SetBold(true);
    card->label->SetRaycastTarget(false);
    return card;
}

// Fills the game's figures, clock and top buttons. It must run before BuildInfoPage, which adds
// the listener to game.InfoButton; Exit needs just the game, so it is wired here.
void BuildTopBar(Object* canvas, AndarBahar& game) {
    ui::CreateText(canvas, "Title", "Andar Bahar", style::kHeadingSize, {300, 40}, {-520, 352},
                   style::kAccent)
        ->SetBold(true);
    game.balanceTxt = roulette::BuildFigure(canvas, "Balance", {-180, 345}, 180);
    game.totalBetTxt = roulette::BuildFigure(canvas, "Total Bet", {20, 345}, 160);
    game.totalWinTxt = roulette::BuildFigure(canvas, "Win", {200, 345}, 160);
    Image* clock =
        ui::CreateImage(canvas, "TimerBase", {70, 70}, {360, 345}, SpriteShapes::Circle(70, style::kPanel));
    game.timerTxt =
        ui::CreateText(&clock->GetObject(), "Timer", "", style::kHeadingSize, {70, 40}, {}, style::kAccent);
    game.timerTxt->SetBold(true);
    game.InfoButton =
        roulette::BuildControl(canvas, "InfoButton", "Info", {500, 345}, style::kPanelBorder, {100, 50});
    game.CloseButton =
        roulette::BuildControl(canvas, "ExitButton", "Exit", {620, 345}, style::kDanger, {100, 50});
    // The lambda holds the game by reference, as those of the bet buttons do, so the component
    // must live as long as the button can be clicked.
    game.CloseButton->AddClickListener(game, [&game](Button&) { game.exitButton_clicked(); });
}

// Three resting cards and one to be moved, all handed to ABWinShow. Places count from the felt's
// centre: the Andar card at y 164 stands at -30 + 164 = 134 on the canvas. Must run before
// BuildMessages, which reads game.cardShowManager.
void BuildShow(Object* canvas, AndarBahar& game) {
    Image* felt = ui::CreateImage(canvas, "ShowFelt", {360, 500}, kShowAt,
                                  SpriteShapes::RoundedRect(360, 500, 24, style::kFelt, 3, style::kFeltLine));
    Object* area = &felt->GetObject();
    // CardFace runs once and its sprite is shared by ids 1 to 52; the next line then puts a blue
    // back at id 0.
    std::vector<SpritePtr> faces(53, CardFace(kCardSize));
    faces[0] = SpriteShapes::RoundedRect(86, 120, 8, Color::FromBytes(40, 60, 140), 2, style::kFeltLine);
    ui::CreateText(area, "AndarLabel", "ANDAR", style::kBodySize, {120, 30}, {-120, 164}, kAndarColour)
        ->SetBold(true);
    ui::CreateText(area, "BaharLabel", "BAHAR", style::kBodySize, {120, 30}, {-120, -132}, kBaharColour)
        ->SetBold(true);
    ui::CreateText(area, "HouseLabel", "HOUSE", style::kBodySize, {120, 30}, {-120, 11}, style::kAccent)
        ->SetBold(true);
    auto* show = area->AddComponent<ABWinShow>();
    show->HouseCard = BuildCard(area, "HouseCard", {0, 11.4f}, faces);
    show->AndarCard = BuildCard(area, "AndarCard", {0, 164}, faces);
    show->BaharCard = BuildCard(area, "BaharCard", {0, -132}, faces);
    // The moving card starts just above the felt: its lower edge is at 314 - 60 = 254, the felt's
    // upper edge at 250. On the canvas that is level with the history row, whose last card it
    // partly overlaps.
    ABCard* moving = BuildCard(area, "DistrCard", {0, 314}, faces);
    show->DistrCard = moving;
    show->DistributionCardTransform = &RectOf(moving->GetObject());
    // The group gives face and label one common opacity, so the card can be faded as a whole.
    show->DistrGroup = moving->GetObject().AddComponent<CanvasGroup>();
    game.cardShowManager = show;
}

// The position's object is "Pos_" + `name` (the label where none is given).
ABBetPos* BuildPosition(Object* parent, AndarBahar& game, const std::string& label, Vec2 at, Vec2 size,
                        Color colour, const std::vector<SpritePtr>& chips, const std::string& name = {}) {
    // A position is a button with an ABBetPos on the same object and, on top of it, a glow, a chip
    // and the stake written on the chip.
    Button* button =
        roulette::BuildControl(parent, "Pos_" + (name.empty() ? label : name), label, at, colour, size);
    Object* object = &button->GetObject();
    auto* pos = object->AddComponent<ABBetPos>();
    pos->buttonImages = {Ref<Image>(object->GetComponent<Image>())};
    // The frame is 8 larger than the button both ways, 4 on each side, and its fill is clear, so
    // colour and label show through. A rank of 56 x 90 gets a frame of 64 x 98.
    Image* glow =
        ui::CreateImage(object, "Highlight", size + Vec2{8, 8}, {},
                        SpriteShapes::RoundedRect(static_cast<int>(size.x + 8), static_cast<int>(size.y + 8),
                                                  14, Color{0, 0, 0, 0}, 3, style::kAccent));
    // The glow covers the button and a little more, so it must stay out of the hit tests.
    glow->SetRaycastTarget(false);
    pos->HighlightObject = &glow->GetObject();
    // The chip sits in the upper right corner, 1 in from both edges. For a rank the centre is {28
    // - 18, 45 - 18} = {10, 27}; with the chip's half of 17 it ends at 27 and 44, inside 28 and
    // 45.
    Image* chip = ui::CreateImage(object, "Chip", {34, 34}, {size.x / 2 - 18, size.y / 2 - 18}, chips[0]);
    chip->SetRaycastTarget(false);
    pos->ChipImage = chip;
    pos->ChipSprites = chips;
    // The stake is a child of the chip, so switching off the chip's object takes the amount with
    // it.
    Text* stake = ui::CreateText(&chip->GetObject(), "Stake", "", 13, {34, 20}, {}, style::kText);
    stake->SetBold(true);
    pos->valTxt = stake;
    // Appending is what numbers a position: its number is its index in this list. A call added or
    // moved in BuildTable shifts the numbers of those after it.
    game.BetPosButtons.push_back(pos);
    return pos;
}

// Lays out 13 ranks, 3 groups, 4 suits, 2 colours and 2 sides, 24 positions in the order of their
// numbers. That is not the order on the felt: Andar and Bahar stand highest, at y 200, yet are
// built last, because the number follows the calls and not the place.
void BuildTable(Object* canvas, AndarBahar& game) {
    std::vector<SpritePtr> chips;
    // The chip pictures run from the lowest value to the highest, at 34, the size of a position's
    // chip; the 24 positions are given the same list.
    for (int value : {5, 10, 50, 100, 500}) chips.push_back(art::ChipSprite(34, art::ChipColour(value)));
    Object* table = ui::CreateElement(canvas, "Table", {820, 560}, {250, -10});
    ui::CreateImage(table, "Felt", {820, 560}, {},
                    SpriteShapes::RoundedRect(820, 560, 24, style::kFelt, 3, style::kFeltLine));
    // 0..12: the ranks.
    for (int r = 1; r <= 13; ++r) {
        // Columns are 61 apart and cells 56 wide, which leaves 5 between them. The row is centred:
        // r = 1 gives -366, r = 7 gives 0 and r = 13 gives 366.
        const float x = -366 + 61 * static_cast<float>(r - 1);
        BuildPosition(table, game, std::string(ABCards::RankText(r)), {x, 70}, {56, 90}, style::kPanel,
                      chips);
    }
    // 13..15: low, seven, high.
    const std::array<const char*, 3> groups{"A-6", "7", "8-K"};
    // The centres fall at -260, 0 and 260; cells of 240 leave 20 between them.
    for (size_t i = 0; i < groups.size(); ++i)
        BuildPosition(table, game, groups[i], {-260 + 260 * static_cast<float>(i), -45}, {240, 60},
                      style::kPanel, chips);
    // 16..19: the suits; 20, 21: the colours.
    const std::array<const char*, 4> suits{"\u2665", "\u2666", "\u2660", "\u2663"};
    for (size_t i = 0; i < suits.size(); ++i) {
        // Hearts and diamonds come first in the list, so i < 2 picks red. Reordering the suits
        // would upset both the colours and the position numbers.
        const Color colour = i < 2 ? style::kRed : style::kBlack;
        BuildPosition(table, game, suits[i], {-294 + 196 * static_cast<float>(i), -130}, {180, 60}, colour,
                      chips);
    }
    // Cells of 380 centred 195 to either side cover x -385 to -5 and 5 to 385. The two sides use
    // the same columns.
    BuildPosition(table, game, "RED", {-195, -212}, {380, 56}, style::kRed, chips);
    BuildPosition(table, game, "BLACK", {195, -212}, {380, 56}, style::kBlack, chips);
    // 22, 23: the sides.
    BuildPosition(table, game, "ANDAR", {-195, 200}, {380, 90}, kAndarColour, chips);
    BuildPosition(table, game, "BAHAR", {195, 200}, {380, 90}, kBaharColour, chips);
}

// Builds the chips to bet with and the three bet buttons. A coin goes into game.Coins and
// manager->coins in the same turn, so an index means the same coin in both lists.
void BuildChipsAndButtons(Object* canvas, AndarBahar& game) {
    auto* manager = canvas->AddComponent<ABCoinSelectionManager>();
    const std::array<int, 6> values{5, 10, 50, 100, 500, 1000};
    for (size_t i = 0; i < values.size(); ++i) {
        // The step of 74 equals the ring's diameter, so neighbouring rings just touch; the centres
        // run from -560 to -190.
        const Vec2 at{-560 + 74 * static_cast<float>(i), kBottomRow};
        // The ring is made before its button so that it lies beneath the chip. At 74 against the
        // chip's 62 it shows 6 on each side.
        Image* glow = ui::CreateImage(canvas, "ChipGlow" + std::to_string(values[i]), {74, 74}, at,
                                      SpriteShapes::Ring(74, 5, style::kAccent));
        glow->SetRaycastTarget(false);
        ui::ButtonDef def(std::to_string(values[i]));
        def.fontSize = 18;
        def.bold = true;
        def.sprite = art::ChipSprite(62, art::ChipColour(values[i]));
        Button* button = ui::CreateButton(canvas, "Chip" + std::to_string(values[i]), {62, 62}, at, def);
        auto* coin = button->GetObject().AddComponent<ABCoin>();
        coin->coinValue = values[i];
        coin->coinButton = button;
        coin->glowImage = &glow->GetObject();
        game.Coins.push_back(coin);
        manager->coins.push_back(coin);
    }
    game.coinSelectionManagerClass = manager;
    const Vec2 size{150, 56};
    game.DoubleButton =
        roulette::BuildControl(canvas, "DoubleButton", "Double", {150, kBottomRow}, style::kButton, size);
    game.RepeatButton =
        roulette::BuildControl(canvas, "RepeatButton", "Repeat", {320, kBottomRow}, style::kButton, size);
    game.ClearButton =
        roulette::BuildControl(canvas, "ClearButton", "Clear", {490, kBottomRow}, style::kDanger, size);
    game.DoubleButton->AddClickListener(game, [&game](Button&) { game.DoubleButtonClick(); });
    // Repeat is served by PrevButtonClick, whose name differs from the button's.
    game.RepeatButton->AddClickListener(game, [&game](Button&) { game.PrevButtonClick(); });
    game.ClearButton->AddClickListener(game, [&game](Button&) { game.clearAllBetPos_Clicked(); });
}

// Makes five result boxes from left to right and the sprites to fill them with. HistorySprites
// goes by card id, as the show's list does; in HistorySideSprites 0 is Andar and 1 is Bahar.
void BuildHistory(Object* canvas, AndarBahar& game) {
    ui::CreateText(canvas, "HistoryCaption", "Last results", style::kSmallSize, {200, 20}, {-520, 316},
                   style::kMutedText);
    const SpritePtr face = CardFace({44, 60});
    game.HistorySprites.assign(53, face);
    // Slots the server never filled hold 0: a card's back.
    game.HistorySprites[0] =
        SpriteShapes::RoundedRect(44, 60, 6, Color::FromBytes(40, 60, 140), 1, style::kFeltLine);
    game.HistorySideSprites = {SpriteShapes::Circle(16, kAndarColour),
                               SpriteShapes::Circle(16, kBaharColour)};
    for (int i = 0; i < 5; ++i) {
        // A box takes 52: the card's 44 and a gap of 8. The centres run from -636 to -428.
        const Vec2 at{-636 + 52 * static_cast<float>(i), 270};
        Image* card = ui::CreateImage(canvas, "History" + std::to_string(i), {44, 60}, at);
        // The disc fits flush into the lower right corner: 14 + 8 = 22 is half the card's width,
        // and -22 - 8 = -30 half its height. The label is raised by 6 to stay clear of it.
        Image* side = ui::CreateImage(&card->GetObject(), "Side", {16, 16}, {14, -22});
        Text* label = ui::CreateText(&card->GetObject(), "Label", "", 17, {44, 30}, {0, 6}, style::kBlack);
        label->SetBold(true);
        auto* box = card->GetObject().AddComponent<ABHistoryBox>();
        box->historyImage = card;
        box->sideImage = side;
        box->label = label;
        game.HistoryBox.push_back(box);
    }
    // The legend takes its colours from the constants the side marks use, so a change of colour
    // reaches both.
    ui::CreateImage(canvas, "LegendAndar", {14, 14}, {-360, 284}, SpriteShapes::Circle(14, kAndarColour));
    ui::CreateText(canvas, "LegendAndarText", "Andar", style::kSmallSize, {70, 20}, {-314, 284},
                   style::kText);
    ui::CreateImage(canvas, "LegendBahar", {14, 14}, {-360, 260}, SpriteShapes::Circle(14, kBaharColour));
    ui::CreateText(canvas, "LegendBaharText", "Bahar", style::kSmallSize, {70, 20}, {-314, 260},
                   style::kText);
}

// A picture with its words, for the dialogue and the popup.
Image* BuildMessage(Object* canvas, const std::string& name, Vec2 at, Vec2 size, Color fill, Text** label) {
    // The picture is returned and its text is written through `label`, which must therefore not be
    // null.
    Image* image =
        ui::CreateImage(canvas, name, size, at,
                        SpriteShapes::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 18,
                                                  fill, 3, style::kAccent));
    // Messages appear over the show and the table, so neither picture nor text may catch a touch.
    image->SetRaycastTarget(false);
    *label = ui::CreateText(&image->GetObject(), "Label", "", style::kHeadingSize, size, {}, style::kText);
    (*label)->SetBold(true);
    (*label)->SetRaycastTarget(false);
    return image;
}

void BuildMessages(Object* canvas, AndarBahar& game) {
    Text* dialogueText = nullptr;
    Image* dialogueImage =
        BuildMessage(canvas, "Dialogue", {-420, 200}, {330, 60}, style::kPanel, &dialogueText);
    auto* dialogue = canvas->AddComponent<ABDialogues>();
    dialogue->message = dialogueImage;
    dialogue->label = dialogueText;
    // Images and texts share one index, six of both. The words are on the label, so one sprite
    // fills the six places; a new message needs an entry in both lists.
    dialogue->images.assign(6, dialogueImage->GetSprite());
    dialogue->texts = {"The house card!", "Bahar or Andar?", "No more bets",
                       "Place your bets", "Bet accepted",    "Top up your account"};
    game.Dialogue = dialogue;

    Text* popupText = nullptr;
    Image* popupImage =
        BuildMessage(canvas, "Popup", {250, 100}, {520, 110}, Color::FromBytes(60, 20, 70), &popupText);
    auto* popup = canvas->AddComponent<ABPopupMessage>();
    popup->message = popupImage;
    popup->label = popupText;
    // Five images for five texts, paired by index as above.
    popup->images.assign(5, popupImage->GetSprite());
    popup->texts = {"Last call!", "Let's play Andar Bahar", "No more bets", "Wait for the next round",
                    "Top up your account"};
    game.Popupmsg = popup;
    // The show uses both messages as well, and gets them here because it is built earlier. If
    // BuildMessages ran before BuildShow, the Ref would be empty, this block would be skipped
    // silently and the show would have neither.
    if (Ref<ABWinShow> show = game.cardShowManager) {
        show->Dialogues = dialogue;
        show->PopupMsg = popup;
    }
}

void BuildWinPopup(Object* canvas, AndarBahar& game) {
    Image* panel = ui::CreateImage(
        canvas, "WinPopup", {420, 200}, {250, 40},
        SpriteShapes::RoundedRect(420, 200, 24, Color::FromBytes(30, 90, 40), 4, style::kAccent));
    ui::CreateText(&panel->GetObject(), "Caption", "YOU WIN", style::kTitleSize, {400, 60}, {0, 45},
                   style::kAccent)
        ->SetBold(true);
    Text* amount = ui::CreateText(&panel->GetObject(), "Amount", "", 52, {400, 70}, {0, -30}, style::kText);
    amount->SetBold(true);
    // It only tells: touches go through to the table.
    panel->SetRaycastTarget(false);
    // The loop reaches the texts that exist by now, Caption and Amount. A text added to the panel
    // further down would not be covered by it.
    for (Object* child : panel->GetObject().Children())
        if (auto* text = child->GetComponent<Text>()) text->SetRaycastTarget(false);
    auto* popup = panel->GetObject().AddComponent<ABWinPopup>();
    popup->popup = &panel->Rect();
    popup->winTxt = amount;
    game.WinPopupClass = popup;
}

void BuildInfoPage(Object* canvas, AndarBahar& game) {
    Image* page =
        ui::CreateImage(canvas, "InfoPage", {760, 560}, {0, -10},
                        SpriteShapes::RoundedRect(760, 560, 20, style::kPanel, 3, style::kPanelBorder));
    Object* root = &page->GetObject();
    auto* info = canvas->AddComponent<ABInfopage>();
    info->Infpage = root;
    info->RulesButton =
        roulette::BuildControl(root, "RulesTab", "Rules", {-250, 235}, style::kButton, {160, 50});
    info->HistoryButton =
        roulette::BuildControl(root, "HistoryTab", "History", {-80, 235}, style::kButton, {160, 50});
    Button* close = roulette::BuildControl(root, "CloseInfo", "Close", {290, 235}, style::kDanger, {120, 50});
    // The lambdas copy the pointer `info`; a reference to this local would dangle once the
    // function returns.
    info->RulesButton->AddClickListener(*info, [info](Button&) { info->showRules(); });
    info->HistoryButton->AddClickListener(*info, [info](Button&) { info->showHistory(); });
    close->AddClickListener(*info, [info](Button&) { info->closeInfoPage(); });
    Object* rules = ui::CreateElement(root, "RulesPage", {720, 440}, {0, -40});
    // Payouts and limit are plain words here, not read from the game, so a change to them has to
    // be repeated in this text.
    ui::CreateText(
        rules, "Rules",
        "A house card is drawn; cards are then dealt to Bahar and Andar in turn, Bahar first, until one "
        "matches the house card's rank. That side wins.\n\nAndar, Bahar, red, black: 1.95 for 1.  Hearts, "
        "Diamond, Spade, Clubs: 3.75.  A rank, or the seven: 12.  A-6, 8-K: 2.  The most on a position is "
        "5000.",
        style::kBodySize, {700, 420}, {}, style::kText, TextAnchor::UpperLeft);
    info->RulesPage = rules;
    // Same size and place as the rules page, so the two lie on top of each other and are meant to
    // be shown in turn.
    Object* history = ui::CreateElement(root, "HistoryPage", {720, 440}, {0, -40});
    Object* content = ui::CreateElement(history, "Content", {720, 440}, {});
    info->HistoryPage = history;
    info->HistoryContent = content;
    // The template row is a child of the page and not of Content, so clearing Content's children
    // leaves it in place.
    Object* row = ui::CreateElement(root, "HistoryRowTemplate", {700, 30}, {0, 150});
    auto* item = row->AddComponent<ABHistoryItem>();
    item->slnoTxt = ui::CreateText(row, "No", "", style::kBodySize, {60, 30}, {-300, 0}, style::kText);
    item->gameIdTxt = ui::CreateText(row, "Game", "", style::kBodySize, {200, 30}, {-150, 0}, style::kText);
    item->playTxt = ui::CreateText(row, "Bet", "", style::kBodySize, {160, 30}, {60, 0}, style::kText);
    item->winTxt = ui::CreateText(row, "Won", "", style::kBodySize, {160, 30}, {240, 0}, style::kText);
    info->historyTemplate = row;
    game.infopage = info;
    game.InfoButton->AddClickListener(game, [info](Button&) { info->showInfoPage(); });
}

// Built last: the cover has the full reference size and must lie over the finished table, and the
// network error panel over the cover.
void BuildPanels(Object* canvas, AndarBahar& game) {
    Image* cover = ui::CreateImage(canvas, "LoadingBg", style::kReference, {}, nullptr, style::kShade);
    ui::CreateText(&cover->GetObject(), "Text", "Connecting to the table...", style::kHeadingSize, {600, 60},
                   {}, style::kText);
    game.AndarBaharLoadingBg = &cover->GetObject();
    BuildNetworkError(canvas, game);
}

}  // namespace

void BuildAndarBaharScene(Scene& scene, const SocketSceneSettings& settings) {
    Object* canvas = roulette::BuildCanvas(scene);
    Object* root = scene.CreateObject("AndarBahar");
    auto* game = root->AddComponent<AndarBahar>();
    // Host and port are passed on as given; a port of 0 goes through unchanged.
    game->serverIP = settings.host;
    game->serverPort = settings.port;
    // The top bar has to precede the info page, and the show has to precede the messages, since
    // the later builder reads what the earlier one stored. Popups and cover follow the table so
    // that they lie over it.
    BuildTopBar(canvas, *game);
    BuildHistory(canvas, *game);
    BuildShow(canvas, *game);
    BuildTable(canvas, *game);
    BuildChipsAndButtons(canvas, *game);
    BuildMessages(canvas, *game);
    BuildWinPopup(canvas, *game);
    BuildInfoPage(canvas, *game);
    BuildPanels(canvas, *game);
}

}  // namespace scenes
