/*
 * Checks the conversions between text and numbers or dates, first under the German settings and
 * then under changed ones, and the route a thrown error takes to the error sink. Refused input
 * goes through ErrorOf, so that the message is compared along with the refusal. The settings
 * behind Format() and the installed sink outlive a test, so a test that changes one of them has to
 * put it back before it ends.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"

namespace plat {
namespace {

// Another exception than Error is not caught here and fails the running test. "no error" cannot
// pass for an expected message, as those begin with a quote.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

TEST(StrToFloat, AcceptsWhatAUserTypes) {
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {" 12 ", 12.0L},
        {"-3080", -3080.0L},
        {"3620,3", 3620.3L},
        {"+1,5e3", 1500.0L},
        {"5,", 5.0L},
        {",5", 0.5L},
        {"1E-4", 1e-4L},
        {"\t-0,25E+2\t", -25.0L},
        {"1e-99999", 0.0L},
        {"0,1", 0.1L},
        {"6378,137", 6378.137L},
        // the largest finite extended real, and a subnormal one
        {"1,18973149535723176502e4932", 1.18973149535723176502e4932L},
        {"1e-4940", 1e-4940L},
    };
    // Compared exactly, without a tolerance: "0,1" has to give the very long double that the
    // literal 0.1L stands for. A value too small to represent becomes 0, whereas one too large is
    // an error.
    for (const auto& k : cases) EXPECT_EQ(StrToFloat(k.text), k.value) << k.text;
}

// The number ending in 508e4932 differs from the largest accepted one in its last digit and
// already counts as too large. The message repeats the input untrimmed.
TEST(StrToFloat, RejectsEverythingElseWithTheGermanMessage) {
    for (const char* text :
         {"", "  ", "1.5", "1,2,3", "abc", "1e", "inf", "nan", "1e99999", "12 3", "0x10", ",", "-",
          "+-1", "1 000", "1e+", "1,18973149535723176508e4932", "1,5x"}) {
        EXPECT_EQ(ErrorOf([&] { StrToFloat(text); }),
                  "'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
    }
}

// precision limits the significant digits, digits the decimals: 1234.5678 with 6 and 3 has four
// digits before the comma, which leaves two decimals. The exponent form takes over when the
// rounded integer part needs more than precision digits: 999999.7 becomes 1000000, seven digits
// against 6, hence 1E+06.
TEST(FloatToStrF, ReadoutShapes) {
    const struct {
        long double value;
        int precision, digits;
        const char* text;
    } cases[] = {
        {12345.678L, 12, 0, "12346"},  // speed readout
        {2.5L, 12, 0, "2"},            // halves to even
        {3.5L, 12, 0, "4"},
        {-7.25L, 12, 0, "-7"},
        {0.1234567L, 12, 3, "0,123"},  // distance readout
        {1234.5678L, 12, 3, "1234,568"},
        {-0.0001L, 12, 3, "0,000"},  // no "-0"
        {-0.0L, 12, 0, "0"},
        {1234.5678L, 6, 3, "1234,57"},  // precision caps the decimals
        {9.9996L, 4, 3, "10,00"},
        {0.001234L, 2, 6, "0,0012"},
        {999999.4L, 6, 0, "999999"},  // Radedi readouts
        {1234567.0L, 6, 0, "1,23457E+06"},
        {999999.7L, 6, 0, "1E+06"},
        {-1234567.0L, 6, 0, "-1,23457E+06"},
        {123456789.0L, 9, 0, "123456789"},
        {1234567890.0L, 9, 0, "1,23456789E+09"},
        {1e300L, 12, 3, "1E+300"},
        {std::numeric_limits<long double>::infinity(), 12, 3, "INF"},
        {-std::numeric_limits<long double>::infinity(), 12, 3, "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), 12, 3, "NAN"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(FloatToStrF(k.value, k.precision, k.digits), k.text)
            << double(k.value) << " " << k.precision << " " << k.digits;
}

// The two-digit years split between 49, read as 2049, and 50, read as 1950. 1900 has no 29
// February, being divisible by 100 but not by 400.
TEST(StrToDate, ReadsValidDatesOnly) {
    const struct {
        const char* text;
        Date date;
    } good[] = {
        {"30.08.1975", {1975, 8, 30}}, {"1.1.2000", {2000, 1, 1}},   {" 7.9.1975 ", {1975, 9, 7}},
        {"29.02.2000", {2000, 2, 29}}, {"29.2.1996", {1996, 2, 29}}, {"1.1.49", {2049, 1, 1}},
        {"31.12.50", {1950, 12, 31}},  {"1.1.0001", {1, 1, 1}},      {"31.12.9999", {9999, 12, 31}},
    };
    for (const auto& k : good) EXPECT_EQ(StrToDate(k.text), k.date) << k.text;
    for (const char* text : {"31.02.2001", "29.02.1900", "29.02.2001", "32.01.2000", "1.13.2000",
                             "0.1.2000", "1.1.0000", "2000-01-01", "", "abc", "12.12", "1.1.2000.",
                             "1.1.20000", "001.1.2000", "1..2000", "1.-1.2000"}) {
        EXPECT_EQ(ErrorOf([&] { StrToDate(text); }),
                  "'" + std::string(text) + "' ist kein gültiges Datum");
    }
}

TEST(DateToStr, WritesTwoDigitDayAndMonthAndFourDigitYear) {
    EXPECT_EQ(DateToStr({1975, 9, 7}), "07.09.1975");
    EXPECT_EQ(DateToStr({812, 12, 24}), "24.12.0812");
    EXPECT_EQ(IntToStr(-3080), "-3080");
    EXPECT_EQ(IntToStr(0), "0");
}

// Every conversion follows the settings value; tests that change it put the
// German default back.
TEST(FormatSettings, OtherSeparatorsAndDateOrder) {
    // A copy by value, assigned back as a whole below. The checks in between are EXPECTs because a
    // failing ASSERT would return early and leave the changed settings to later tests.
    const FormatSettings german = Format();
    Format().decimalSeparator = '.';
    Format().dateSeparator = '/';
    Format().dateOrder = FormatSettings::DateOrder::MonthDayYear;
    EXPECT_EQ(StrToFloat("-1.5e1"), -15.0L);
    EXPECT_EQ(ErrorOf([] { StrToFloat("1,5"); }), "'1,5' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(FloatToStrF(1234.5678L, 12, 2), "1234.57");
    EXPECT_EQ(StrToDate("8/30/1975"), (Date{1975, 8, 30}));
    EXPECT_EQ(DateToStr({1975, 8, 30}), "08/30/1975");
    EXPECT_EQ(ErrorOf([] { StrToDate("30.08.1975"); }), "'30.08.1975' ist kein gültiges Datum");
    Format() = german;
    EXPECT_EQ(FloatToStrF(1234.5678L, 12, 2), "1234,57");
    EXPECT_EQ(DateToStr({1975, 8, 30}), "30.08.1975");
}

// A conversion error thrown inside an event handler ends that handler and is
// shown through the error sink; nested handlers report their own errors.
TEST(Dispatch, HandsErrorsToTheSink) {
    std::vector<std::string> shown;
    SetErrorSink([&](const std::string& text) { shown.push_back(text); });
    bool afterError = false;
    // The inner Dispatch ends the error of its own handler, so the outer one goes on to StrToDate,
    // which throws in turn and skips the assignment.
    Dispatch([&] {
        Dispatch([] { StrToFloat("x"); });
        StrToDate("31.02.2001");
        afterError = true;
    });
    // A standard exception is shown by its what() text too, not just an Error.
    Dispatch([] { throw std::out_of_range("vector index"); });
    Dispatch([] {});
    ReportError("direkt");
    EXPECT_FALSE(afterError);
    EXPECT_EQ(shown, (std::vector<std::string>{"'x' ist kein gültiger Gleitkommawert",
                                               "'31.02.2001' ist kein gültiges Datum",
                                               "vector index", "direkt"}));
    // The sink refers to the local vector, so it must be gone before the test returns. Without a
    // sink the text goes to stderr with a newline added.
    SetErrorSink({});
    testing::internal::CaptureStderr();
    ReportError("auf stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "auf stderr\n");
    EXPECT_EQ(shown.size(), 4u);
}

}  // namespace
}  // namespace plat
