// The row's texts.
#include "SocketGame/AndarBahar/ABHistoryItem.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include "platform/core/NumberFormat.h"

// Fills the texts of one log row, skipping those the scene leaves out, and keeps a cloned row's
// references its own. Amounts get two decimals: a bet of 50 reads "50.00".
void ABHistoryItem::setValues(int slno, int gameid, int play, double win) {
    if (slnoTxt) slnoTxt->SetText(std::to_string(slno));
    if (gameIdTxt) gameIdTxt->SetText("G24" + std::to_string(gameid));
    if (playTxt) playTxt->SetText(platform::NumberFormat::Format(play, "0.00"));
    if (winTxt) winTxt->SetText(platform::NumberFormat::Format(win, "0.00"));
}

// Points each reference at the clone's own text; a text field added to the class needs its line
// here too, or the rows would keep the template's.
void ABHistoryItem::OnCloned(const platform::CloneMap& map) {
    slnoTxt = map.Remap(slnoTxt);
    gameIdTxt = map.Remap(gameIdTxt);
    playTxt = map.Remap(playTxt);
    winTxt = map.Remap(winTxt);
}
