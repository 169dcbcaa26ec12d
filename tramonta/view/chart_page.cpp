// The launch-window chart page: the quick chart of the window that
// "Startfenster" shows, over the whole window like the information page.
// A click on the field, or Return on the marker the arrow keys move, puts
// that start date, its Kick 1 and its Kick 2 into "eigene Werte".
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/format.h"
#include "platform/system.h"
#include "tramonta/model/calendar.h"
#include "tramonta/view/chart_picture.h"
#include "tramonta/view/main_window.h"

namespace tramonta {

namespace {

// The arrow keys move the marker one day across and three days up or down.
constexpr double KeyDays = 1, KeyFlightDays = 3;

// Tick marks: every 20 days across, every 50 days of flight time up, and
// every 1000 m/s on the colour bar.
constexpr double TickDays = 20, TickFlightDays = 50, TickSpeed = 1000;

std::string Speed(long double v, int decimals) {
    const long double scale = decimals ? 10 : 1;
    return plat::FloatToStrF(std::nearbyint(v * scale) / scale, 15, decimals);
}

// A whole day's midnight, as the start-date spinners take it.
double Midnight(double jd) {
    return std::nearbyint(jd - 0.5) + 0.5;
}

}  // namespace

void TForm1::Button17Click() {
    if (chartWindow != shownWindow) {
        chartWindow = shownWindow;
        const double planned = DateToJD(StartDateOf(chartWindow->plan.startDate));
        chart = std::make_unique<LaunchChart>(planned);
        DrawChart();
        // The marker on the cheapest cell, or in the middle of a chart without one.
        const QuickTransfer* best = chart->Cheapest();
        markJD = best ? best->startJD : planned;
        markDays = best ? best->days : (LaunchChart::FirstDays + LaunchChart::LastDays()) / 2;
    }
    Label29->SetCaption(std::string(chartWindow->title) +
                        ": Geschwindigkeitsänderung für den Flug zum Mars");
    Panel11->Show();
    ShowChartMarks();
    Panel12->SetFocus();
}

void TForm1::Button19Click() {
    Panel11->Hide();
    plat::ProcessMessages();
    PaintBox1->GetCanvas().Draw(0, 0, *TrailBitmap);
}

void TForm1::DrawChart() {
    chartField = std::make_unique<plat::Bitmap>(PaintBox3->Width(), PaintBox3->Height());
    const ChartScale scale = ChartScale::Of(*chart);
    DrawChartField(*chartField, *chart, scale, chart->FirstJD(), chart->LastJD());
    plat::Bitmap bar(PaintBox4->Width(), PaintBox4->Height());
    DrawColorBar(bar, scale);
    PaintBox4->GetCanvas().Draw(0, 0, bar);
    PaintBox4->OnPaint = [this, bar](const plat::Rect&) { PaintBox4->GetCanvas().Draw(0, 0, bar); };
    PaintBox3->OnPaint = [this](const plat::Rect&) { ShowChartMarks(); };
    PlaceChartTicks();
}

// The tick labels: start dates under the field, flight times left of it,
// speeds right of the colour bar.
void TForm1::PlaceChartTicks() {
    for (plat::Label* tick : chartTicks) tick->Hide();
    std::size_t used = 0;
    // `anchor`: where x lies on the label, 0 its left end, 1 its middle, 2 its right end.
    auto tick = [&](const std::string& text, int x, int y, int anchor) {
        if (used == chartTicks.size())
            chartTicks.push_back(
                Panel11->Add<plat::Label>("ChartTick" + std::to_string(used), plat::Rect{}));
        plat::Label* label = chartTicks[used++];
        label->SetCaption(text);
        label->SetBounds(x - anchor * label->Width() / 2, y, label->Width(), label->Height());
        label->Show();
    };
    const ChartFrame frame{PaintBox3->Width(), PaintBox3->Height(), chart->FirstJD(),
                           chart->LastJD()};
    const int left = Panel12->Left(), top = Panel12->Top();
    for (double jd = chart->FirstJD(); jd <= chart->LastJD(); jd += TickDays)
        tick(JDToDateText(jd), left + int(frame.X(jd)), top + frame.height + 6, 1);
    for (double days = LaunchChart::FirstDays; days <= LaunchChart::LastDays();
         days += TickFlightDays)
        tick(plat::IntToStr(std::lround(days)), left - 8, top + int(frame.Y(days)) - 8, 2);
    const ChartScale scale = ChartScale::Of(*chart);
    const int barTop = PaintBox4->Top(), barHeight = PaintBox4->Height();
    for (double v = std::ceil(scale.low / TickSpeed) * TickSpeed; v <= scale.High(); v += TickSpeed)
        tick(plat::IntToStr(std::lround(v)), PaintBox4->Left() + PaintBox4->Width() + 6,
             barTop + int((scale.High() - v) / (scale.High() - scale.low) * (barHeight - 1)) - 8,
             0);
}

// The field with the planned mission and the marker, and what the marker
// shows in words (a screen reader hears it change).
void TForm1::ShowChartMarks() {
    if (!chart || !Panel11->Visible()) return;
    plat::Canvas& canvas = PaintBox3->GetCanvas();
    canvas.Draw(0, 0, *chartField);
    const ChartFrame frame{chartField->Width(), chartField->Height(), chart->FirstJD(),
                           chart->LastJD()};
    const double planned = DateToJD(StartDateOf(chartWindow->plan.startDate));
    const double plannedDays = DateToJD(chartWindow->plan.kick2Date) - planned;
    DrawPlannedMark(canvas, int(std::lround(frame.X(planned))),
                    int(std::lround(frame.Y(plannedDays))));
    DrawMarker(canvas, int(std::lround(frame.X(markJD))), int(std::lround(frame.Y(markDays))));
    Label34->SetCaption("\u25c6 geplante Mission " + chartWindow->plan.startDate + ", Flugzeit " +
                        plat::IntToStr(std::lround(plannedDays)) + " Tage, Kick 1 " +
                        chartWindow->plan.kick1Speed + " m/s");
    const auto t = chart->At(markJD, markDays);
    std::string marked = "Markierung: Start " + JDToDateText(markJD) + ", Flugzeit " +
                         plat::IntToStr(std::lround(markDays)) + " Tage";
    if (t)
        marked += ", Kick 1 " + Speed(t->kick1, 1) + " m/s, Kick 2 " + Speed(t->kick2, 0) +
                  " m/s, gesamt " + Speed(t->Total(), 0) + " m/s";
    else
        marked += ": keine Bahn";
    Label35->SetCaption(marked);
}

void TForm1::MoveMark(double jd, double days) {
    markJD = std::clamp(Midnight(jd), Midnight(chart->FirstJD()), Midnight(chart->LastJD()));
    markDays = std::clamp(std::nearbyint(days), LaunchChart::FirstDays, LaunchChart::LastDays());
    ShowChartMarks();
}

void TForm1::PaintBox3MouseDown(plat::MouseButton button, int x, int y) {
    if (button != plat::MouseButton::Left) return;
    const ChartFrame frame{PaintBox3->Width(), PaintBox3->Height(), chart->FirstJD(),
                           chart->LastJD()};
    MoveMark(frame.JD(x), frame.Days(y));
    Panel12->SetFocus();
    Button18Click();
}

void TForm1::Panel12Key(plat::NavigationKey key) {
    switch (key) {
        case plat::NavigationKey::Left:
            MoveMark(markJD - KeyDays, markDays);
            break;
        case plat::NavigationKey::Right:
            MoveMark(markJD + KeyDays, markDays);
            break;
        case plat::NavigationKey::Up:
            MoveMark(markJD, markDays + KeyFlightDays);
            break;
        case plat::NavigationKey::Down:
            MoveMark(markJD, markDays - KeyFlightDays);
            break;
        case plat::NavigationKey::Return:
            Button18Click();
            break;
    }
}

// The marked flight as "eigene Werte": its start date, Kick 1 and the Kick 2
// date and value; Kicks 3 and 4 stay for the class to find.
void TForm1::Button18Click() {
    const auto t = chart->At(markJD, markDays);
    if (!t) return;
    if (RadioButton6->Checked()) {
        ApplyMissionChoice();
    } else {
        RadioButton6->SetChecked(true);
    }
    const CalendarDay start = JDToDate(t->startJD);
    ApplyStart(start.day, start.month, start.year);
    Edit7->SetText(Speed(t->kick1, 1));
    const CalendarDay arrival = JDToDate(t->startJD + t->days);
    DateTimePicker2->SetDate(plat::Date{arrival.year, arrival.month, arrival.day});
    Edit8->SetText(Speed(t->kick2, 0));
    PlaceBodyLabels(true);
    Label35->SetCaption(Label35->Caption() + "  \u2192 in \u201eeigene Werte\u201c");
}

}  // namespace tramonta
