// "Daten speichern" and "Daten laden": the mission's eight inputs to and from
// the file named in Edit21.
#include "platform/format.h"
#include "tramonta/model/mission_file.h"
#include "tramonta/model/text_file.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

namespace {

// A loaded line goes straight into its control.
class WindowInputs : public MissionInputs {
  public:
    explicit WindowInputs(TForm1& form) : form_(form) {}
    void SetStartDate(const std::string& text) override { form_.Edit1->SetText(text); }
    void SetKickSpeed(int kick, const std::string& text) override {
        plat::Edit* const boxes[4] = {form_.Edit7, form_.Edit8, form_.Edit9, form_.Edit10};
        boxes[kick - 1]->SetText(text);
    }
    void SetKickDate(int kick, const plat::Date& date) override {
        plat::DatePicker* const pickers[3] = {form_.DateTimePicker2, form_.DatetimePicker3,
                                              form_.DateTimePicker4};
        pickers[kick - 2]->SetDate(date);
    }

  private:
    TForm1& form_;
};

}  // namespace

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
    WriteTextLines(Edit21->Text(), MissionFileLines(CurrentPlan()));
}

void TForm1::Button10Click() {
    WindowInputs inputs(*this);
    ReadMissionLines(ReadTextLines(Edit21->Text()), inputs);
    // A mission loaded while an example is selected becomes the choice
    // "Daten laden", so that applying it keeps what was loaded.
    if (!RadioButton7->Checked()) RadioButton7->SetChecked(true);
    ApplyMissionChoice();
}

}  // namespace tramonta
