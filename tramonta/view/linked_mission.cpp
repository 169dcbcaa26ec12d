// A mission carried by the page's address: it opens as "eigene Werte".
#include "platform/page_link.h"
#include "tramonta/model/mission_link.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

void TForm1::ApplyLinkedMission() {
    const std::optional<std::string> text = plat::LinkedText();
    if (!text) return;
    // Read and checked whole before any control changes, as a file is.
    const LinkedMission linked = MissionFromLink(*text);
    // The choice is made as a click makes it, which unfolds the mission
    // panel; the window opens with the panel as it was.
    const int panelHeight = Panel8->Height();
    if (!RadioButton6->Checked()) RadioButton6->SetChecked(true);
    ApplyMissionChoice();
    Panel8->SetHeight(panelHeight);
    ShowPlan(linked.plan);
    ReadDateInput(StartDateText);
    ShowStart();
    PlaceBodyLabels(true);
    Edit17->SetText(linked.title);
}

}  // namespace tramonta
