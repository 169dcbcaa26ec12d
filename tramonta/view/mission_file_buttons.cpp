// "Daten speichern" and "Daten laden": the mission's eight inputs to and from
// the file named in Edit21.
#include "platform/format.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

void TForm1::Button11Click() {
    const std::string fileName = Edit21->Text();
    WriteTextLines(fileName, {
                                 Edit1->Text(),
                                 Edit7->Text(),
                                 plat::DateToStr(DateTimePicker2->GetDate()),
                                 Edit8->Text(),
                                 plat::DateToStr(DatetimePicker3->GetDate()),
                                 Edit9->Text(),
                                 plat::DateToStr(DateTimePicker4->GetDate()),
                                 Edit10->Text(),
                             });
}

void TForm1::Button10Click() {
    const std::vector<std::string> lines = ReadTextLines(Edit21->Text());
    Edit1->SetText(LineAt(lines, StartDateLine));
    Edit7->SetText(LineAt(lines, Kick1SpeedLine));
    Edit8->SetText(LineAt(lines, Kick2SpeedLine));
    Edit9->SetText(LineAt(lines, Kick3SpeedLine));
    Edit10->SetText(LineAt(lines, Kick4SpeedLine));
    DateTimePicker2->SetDate(plat::StrToDate(LineAt(lines, Kick2DateLine)));
    DatetimePicker3->SetDate(plat::StrToDate(LineAt(lines, Kick3DateLine)));
    DateTimePicker4->SetDate(plat::StrToDate(LineAt(lines, Kick4DateLine)));
    // A mission loaded while an example is selected becomes the choice
    // "Daten laden", so that applying it keeps what was loaded.
    if (!RadioButton7->Checked()) RadioButton7->SetChecked(true);
    ApplyMissionChoice();
}

}  // namespace tramonta
