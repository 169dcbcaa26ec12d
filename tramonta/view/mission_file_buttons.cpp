// "Daten speichern" and "Daten laden": the mission's eight inputs to and from
// the file named in Edit21 (in the browser: a download, and the file picked;
// a save there also offers the page's link carrying the mission).
#include "platform/format.h"
#include "platform/page_link.h"
#include "platform/user_files.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/model/mission_link.h"
#include "tramonta/model/text_file.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

MissionPlan TForm1::CurrentPlan() const {
    return {.startDate = Edit1->Text(),
            .kick1Speed = Edit7->Text(),
            .kick2Date = DateTimePicker2->GetDate(),
            .kick2Speed = Edit8->Text(),
            .kick3Date = DatetimePicker3->GetDate(),
            .kick3Speed = Edit9->Text(),
            .kick4Date = DateTimePicker4->GetDate(),
            .kick4Speed = Edit10->Text()};
}

void TForm1::Button11Click() {
    const std::string file = plat::FileToWrite(Edit21->Text());
    WriteTextLines(file, MissionFileLines(CurrentPlan()));
    if (file != Edit21->Text()) Edit21->SetText(file);
    plat::HandOver(file);
    plat::OfferLink(LinkOfMission(CurrentPlan(), Edit17->Text()));
}

void TForm1::Button10Click() {
    const std::optional<std::string> name = plat::FileToRead(Edit21->Text());
    if (!name) return;  // the picker was cancelled
    // The whole file is read and checked before any control changes.
    const MissionPlan plan = PlanFromLines(ReadTextLines(*name));
    if (*name != Edit21->Text()) Edit21->SetText(*name);
    ShowPlan(plan);
    // A mission loaded while an example is selected becomes the choice
    // "Daten laden", so that applying it keeps what was loaded.
    if (!RadioButton7->Checked()) RadioButton7->SetChecked(true);
    ApplyMissionChoice();
}

void TForm1::ShowPlan(const MissionPlan& plan) {
    Edit1->SetText(plan.startDate);
    Edit7->SetText(plan.kick1Speed);
    Edit8->SetText(plan.kick2Speed);
    Edit9->SetText(plan.kick3Speed);
    Edit10->SetText(plan.kick4Speed);
    DateTimePicker2->SetDate(plan.kick2Date);
    DatetimePicker3->SetDate(plan.kick3Date);
    DateTimePicker4->SetDate(plan.kick4Date);
}

}  // namespace tramonta
