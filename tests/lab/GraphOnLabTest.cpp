// The graph's arithmetic and words on the lab's value, with no window: each tour step's rows
// fit the line PV = nRT predicts (against a hand-checked table, and against Python's own
// least squares over the CSV file the table saves), the sets that fit no line say so in a
// plain sentence, the default axes follow the bar moved and the step's driver, and the units
// and numbers are written as the language writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/GraphFit.h"
#include "data/GraphPicture.h"
#include "data/GraphText.h"
#include "data/TableText.h"
#include "lab/TourDrivers.h"
#include "platform/BackingStore.h"
#include "platform/Look.h"
#include "platform/PixelImage.h"
#include "platform/Translation.h"
#include "resources/Catalogues.h"
#include "tests/common/ContrastRatio.h"
#include "tests/lab/TestHost.h"

namespace {

constexpr Quantity V = Quantity::Volume;
constexpr Quantity N = Quantity::Moles;
constexpr Quantity T = Quantity::Temperature;
constexpr Quantity P = Quantity::Pressure;

GraphAxis Plain(Quantity q) {
  return {q, false};
}
GraphAxis Inverse(Quantity q) {
  return {q, true};
}

// The whole tour run on one lab, its rows recorded tick by tick, as a window would hold them.
class TourRows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LabOnTestHost lab;
    lab.tour.Automatic();
    for (int step = 2; step <= 6; ++step) lab.tour.Next();
    rows_ = new std::vector<StateRow>(lab.lab.Table.Rows().begin(), lab.lab.Table.Rows().end());
  }
  static void TearDownTestSuite() {
    delete rows_;
    rows_ = nullptr;
  }
  static std::span<const StateRow> Rows() { return *rows_; }

 private:
  static inline std::vector<StateRow>* rows_ = nullptr;
};

struct StepFit {
  int step;
  GraphAxis across, up;
  // Worked out by hand from the step's held quantities with R = 0.0821 L·atm/(mol·K).
  double slope;
  double tolerance;
  std::string formula, slopeUnit;
  std::string originLine;  // as the window shows it; empty where only its pieces are checked
};

const StepFit kStepFits[] = {
    // V = 0.50 L, T = 298 K: RT/V = 0.0821 × 298 / 0.5.
    {1, Plain(N), Plain(P), 48.9316, 1e-3, "RT/V", "atm/mol",
     "Through the origin: P = 48.93 atm/mol × n (R² = 1.000)"},
    // n = 0.200 mol, T = 298 K: nRT.
    {2, Inverse(V), Plain(P), 4.89316, 1e-4, "nRT", "atm·L",
     "Through the origin: P = 4.893 atm·L × 1/V (R² = 1.000)"},
    // n = 0.200 mol, P = 2.447 atm (nRT at 2.00 L): nR/P = 0.01642 / 2.44658.
    {3, Plain(T), Plain(V), 0.0067114, 2e-6, "nR/P", "L/K", ""},
    // n = 0.200 mol, V = 1.342 L (nRT/P at 200 K): nR/V = 0.01642 / 1.34228.
    {4, Plain(T), Plain(P), 0.0122330, 2e-6, "nR/V", "atm/K", ""},
    // T = 400 K, P = 4.893 atm: RT/P = 32.84 / 4.89316.
    {5, Plain(N), Plain(V), 6.7114, 1e-3, "RT/P", "L/mol", ""},
    // P = 4.893 atm, V = 0.671 L (nRT/P for 0.1 mol at 400 K): PV/R = 0.1 × 400.
    {6, Inverse(N), Plain(T), 40.0, 0.05, "PV/R", "mol·K", ""},
};

TEST_F(TourRows, EachStepFitsTheLineTheEquationPredicts) {
  for (const StepFit& c : kStepFits) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    const GraphView view{c.across, c.up, c.step};
    GraphPoints points;
    CollectPoints(Rows(), view, points);
    EXPECT_EQ(points.leftOut, 0);
    ASSERT_GE(points.points.size(), 10u);
    const GraphFit fit = FitLines(points.points);
    ASSERT_EQ(fit.outcome, FitOutcome::Fitted);
    EXPECT_NEAR(fit.throughOrigin.slope, c.slope, c.tolerance);
    EXPECT_NEAR(fit.withIntercept.slope, c.slope, c.tolerance * 2);
    const Prediction prediction = Predict(Rows(), view);
    ASSERT_EQ(prediction.kind, PredictionKind::Slope);
    EXPECT_NEAR(prediction.slope, c.slope, c.tolerance);

    const GraphTexts texts = GraphSentences(view, points, fit, prediction);
    const std::string r2 = "(R² = 1.000)";
    EXPECT_NE(texts.origin.find(r2), std::string::npos) << texts.origin;
    EXPECT_NE(texts.intercept.find(r2), std::string::npos) << texts.intercept;
    if (!c.originLine.empty()) {
      EXPECT_EQ(texts.origin, c.originLine);
    }
    EXPECT_EQ(SlopeUnit(c.across, c.up), c.slopeUnit);
    // The prediction's figure is the fit's to the digits shown, and names its formula.
    const std::string predicted =
        c.formula + " = " + SignificantText(prediction.slope) + " " + c.slopeUnit;
    EXPECT_NE(texts.prediction.find("PV = nRT predicts " + predicted), std::string::npos)
        << texts.prediction;
    EXPECT_NEAR(prediction.slope / fit.throughOrigin.slope, 1.0, c.step == 6 ? 2e-3 : 1e-6);
  }
}

TEST_F(TourRows, StepOnesPredictionNamesTheQuantitiesHeld) {
  const GraphView view{Plain(N), Plain(P), 1};
  GraphPoints points;
  CollectPoints(Rows(), view, points);
  const GraphTexts texts =
      GraphSentences(view, points, FitLines(points.points), Predict(Rows(), view));
  EXPECT_EQ(texts.prediction, "PV = nRT predicts RT/V = 48.93 atm/mol (V = 0.50 L, T = 298 K).");
  EXPECT_EQ(texts.points, "P (atm) against n (mol). Points: 100.");
}

// The pressure in the Data menu's other units: a pressure on an axis, in a slope's unit or
// held is written in that unit, and the fit and the prediction still agree. Each line was
// worked out by hand from the atm figures above (1 atm = 101.325 kPa = 1.01325 bar =
// 760 mmHg).
struct UnitLine {
  PressureUnit unit;
  int step;
  std::string points, origin, prediction;
};

const UnitLine kUnitLines[] = {
    // 48.9316 atm/mol × 101.325.
    {PressureUnit::KPa, 1, "P (kPa) against n (mol). Points: 100.",
     "Through the origin: P = 4958 kPa/mol × n (R² = 1.000)",
     "PV = nRT predicts RT/V = 4958 kPa/mol (V = 0.50 L, T = 298 K)."},
    // 4.89316 atm·L × 1.01325.
    {PressureUnit::Bar, 2, "P (bar) against 1/V (1/L). Points: 30.",
     "Through the origin: P = 4.958 bar·L × 1/V (R² = 1.000)",
     "PV = nRT predicts nRT = 4.958 bar·L (n = 0.200 mol, T = 298 K)."},
    // The slope stays in L/K; the pressure held, 2.44658 atm, is 1859.4 mmHg.
    {PressureUnit::MmHg, 3, "V (L) against T (K). Points: 20.",
     "Through the origin: V = 0.006711 L/K × T (R² = 1.000)",
     "PV = nRT predicts nR/P = 0.006711 L/K (n = 0.200 mol, P = 1859 mmHg)."},
};

TEST_F(TourRows, OtherPressureUnitsAreFollowedByAxesSlopesAndHeldValues) {
  for (const UnitLine& c : kUnitLines) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    const StepFit& atm = kStepFits[c.step - 1];
    const GraphView view{atm.across, atm.up, c.step, c.unit};
    GraphPoints points;
    CollectPoints(Rows(), view, points);
    const GraphFit fit = FitLines(points.points);
    const Prediction prediction = Predict(Rows(), view);
    ASSERT_EQ(prediction.kind, PredictionKind::Slope);
    EXPECT_NEAR(prediction.slope / fit.throughOrigin.slope, 1.0, 1e-6);
    const GraphTexts texts = GraphSentences(view, points, fit, prediction);
    EXPECT_EQ(texts.points, c.points);
    EXPECT_EQ(texts.origin, c.origin);
    EXPECT_EQ(texts.prediction, c.prediction);
  }
  // A reciprocal pressure turns the factor over: 1/P in 1/kPa is 1/101.325 of 1/P in 1/atm.
  const GraphView inAtm{Inverse(P), Plain(T), kAllRows};
  GraphView inKPa = inAtm;
  inKPa.pressure = PressureUnit::KPa;
  GraphPoints atmPoints, kPaPoints;
  CollectPoints(Rows(), inAtm, atmPoints);
  CollectPoints(Rows(), inKPa, kPaPoints);
  ASSERT_EQ(atmPoints.points.size(), kPaPoints.points.size());
  ASSERT_FALSE(atmPoints.points.empty());
  for (std::size_t i = 0; i < atmPoints.points.size(); ++i) {
    EXPECT_NEAR(kPaPoints.points[i].x * 101.325, atmPoints.points[i].x, 1e-9);
    EXPECT_EQ(kPaPoints.points[i].y, atmPoints.points[i].y);
  }
  EXPECT_EQ(SlopeUnit(Inverse(P), Plain(T), PressureUnit::KPa), "kPa·K");
  EXPECT_EQ(AxisUnit(Inverse(P), PressureUnit::MmHg), "1/mmHg");
}

// The numbers one line shows, read from fit_rows.py's output.
struct PythonFit {
  double originSlope = 0, originR2 = 0, intercept = 0, slope = 0, r2 = 0;
  int points = -1, leftOut = -1;
};

PythonFit FitInPython(const std::filesystem::path& csv, const std::string& mode,
                      const std::string& across, const std::string& up) {
  const std::string command = "python3 '" MOLVAP_SOURCE_DIR "/tests/lab/fit_rows.py' '" +
                              csv.string() + "' '" + mode + "' '" + across + "' '" + up + "'";
  PythonFit fit;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return fit;
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  EXPECT_EQ(pclose(pipe), 0) << command << "\n" << output;
  std::istringstream lines(output);
  std::string word;
  while (lines >> word) {
    if (word == "origin") lines >> fit.originSlope >> fit.originR2;
    if (word == "intercept") lines >> fit.intercept >> fit.slope >> fit.r2;
    if (word == "points") lines >> fit.points >> fit.leftOut;
  }
  return fit;
}

// Agree to the last few bits: the sums run in another order there.
void ExpectClose(double ours, double theirs, const char* what) {
  EXPECT_NEAR(ours, theirs, 1e-9 * std::max(1.0, std::abs(theirs))) << what;
}

TEST_F(TourRows, EachStepsFitIsPythonsOverTheSavedCsv) {
  const std::filesystem::path csv = std::filesystem::temp_directory_path() /
                                    ("molvap-graph-fit-" + std::to_string(::getpid()) + ".csv");
  std::ofstream(csv, std::ios::binary) << CsvText(Rows());
  // Every step against its driver, and its reciprocal, to take in a curve as well as lines.
  for (const StepFit& c : kStepFits) {
    for (bool turned : {false, true}) {
      SCOPED_TRACE("step " + std::to_string(c.step) + (turned ? " turned over" : ""));
      const GraphAxis across{c.across.quantity, c.across.reciprocal != turned};
      const GraphView view{across, c.up, c.step};
      GraphPoints points;
      CollectPoints(Rows(), view, points);
      const GraphFit fit = FitLines(points.points);
      ASSERT_EQ(fit.outcome, FitOutcome::Fitted);
      const PythonFit python =
          FitInPython(csv, "step " + std::to_string(c.step), AxisSymbol(across), AxisSymbol(c.up));
      EXPECT_EQ(static_cast<int>(points.points.size()), python.points);
      EXPECT_EQ(points.leftOut, python.leftOut);
      ExpectClose(fit.throughOrigin.slope, python.originSlope, "slope through the origin");
      ExpectClose(fit.throughOrigin.rSquared, python.originR2, "R² through the origin");
      ExpectClose(fit.withIntercept.intercept, python.intercept, "intercept");
      ExpectClose(fit.withIntercept.slope, python.slope, "slope with an intercept");
      ExpectClose(fit.withIntercept.rSquared, python.r2, "R² with an intercept");
    }
  }
  std::filesystem::remove(csv);
}

TEST_F(TourRows, RowsThatDoNotHoldTheOthersStillPredictNothing) {
  // Step two's Boyle curve: P goes as 1/V, and the sentence says so.
  GraphView curve{Plain(V), Plain(P), 2};
  GraphPoints points;
  CollectPoints(Rows(), curve, points);
  Prediction prediction = Predict(Rows(), curve);
  EXPECT_EQ(prediction.kind, PredictionKind::NotProportional);
  const GraphTexts texts = GraphSentences(curve, points, FitLines(points.points), prediction);
  EXPECT_EQ(texts.prediction, "PV = nRT makes P proportional to 1/V, not to V.");
  // A falling line is written with a minus, not "+ -".
  EXPECT_NE(texts.intercept.find("atm − 3."), std::string::npos) << texts.intercept;
  EXPECT_EQ(texts.intercept.find('-'), std::string::npos) << texts.intercept;

  // Every row of the tour: V and T both changed between steps.
  const GraphView all{Plain(N), Plain(P), kAllRows};
  CollectPoints(Rows(), all, points);
  prediction = Predict(Rows(), all);
  EXPECT_EQ(prediction.kind, PredictionKind::Varied);
  EXPECT_EQ(GraphSentences(all, points, FitLines(points.points), prediction).prediction,
            "V and T vary between these rows, so PV = nRT gives no one slope.");

  // Steps three's rows with T against n: only V changed (n held at 0.2 mol is on the axis).
  const GraphView one{Plain(N), Plain(T), 3};
  prediction = Predict(Rows(), one);
  EXPECT_EQ(prediction.kind, PredictionKind::Varied);
  EXPECT_TRUE(prediction.varied[0]);   // V
  EXPECT_FALSE(prediction.varied[1]);  // P
}

// Rows made by hand for the sets that fit no line.
StateRow Row(int step, double volume, double moles, int temperature, double pressure) {
  StateRow row;
  row.step = step;
  row.gas.volume = volume;
  row.gas.moles = moles;
  row.gas.temperature = static_cast<std::int16_t>(temperature);
  row.gas.pressure = pressure;
  return row;
}

TEST(GraphFit, SetsThatFitNoLineSayWhyInAPlainSentence) {
  struct Case {
    const char* name;
    std::vector<StateRow> rows;
    GraphView view;
    FitOutcome outcome;
    std::string origin;
    std::string points;
  };
  const GraphView nAgainstP{Plain(N), Plain(P), kManualRows};
  const Case cases[] = {
      {"no rows",
       {},
       nAgainstP,
       FitOutcome::NoPoints,
       "There are no points to fit a line to.",
       "P (atm) against n (mol). Points: 0."},
      {"rows of another kind",
       {Row(3, 1, 0.2, 300, 4.9)},
       nAgainstP,
       FitOutcome::NoPoints,
       "There are no points to fit a line to.",
       "P (atm) against n (mol). Points: 0."},
      {"one point",
       {Row(0, 0.5, 0.1, 298, 4.893)},
       nAgainstP,
       FitOutcome::OnePoint,
       "One point only: a line needs two.",
       "P (atm) against n (mol). Points: 1."},
      {"equal x",
       {Row(0, 0.5, 0.1, 298, 4.893), Row(0, 0.5, 0.1, 350, 5.747)},
       nAgainstP,
       FitOutcome::OneX,
       "Every point has the same n, so no line can be fitted.",
       "P (atm) against n (mol). Points: 2."},
      {"zeros under a reciprocal",
       {Row(0, 0.5, 0, 298, 0), Row(0, 0.5, 0.1, 298, 4.893), Row(0, 0.5, 0, 298, 0)},
       {Inverse(N), Plain(P), kManualRows},
       FitOutcome::OnePoint,
       "One point only: a line needs two.",
       "P (atm) against 1/n (1/mol). Points: 1. Left out, dividing by zero: 2."},
      {"zeros under both reciprocals",
       {Row(0, 0.5, 0, 298, 0), Row(0, 0.5, 0, 298, 0)},
       {Inverse(N), Inverse(P), kManualRows},
       FitOutcome::NoPoints,
       "There are no points to fit a line to.",
       "1/P (1/atm) against 1/n (1/mol). Points: 0. Left out, dividing by zero: 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GraphPoints points;
    CollectPoints(c.rows, c.view, points);
    const GraphFit fit = FitLines(points.points);
    EXPECT_EQ(fit.outcome, c.outcome);
    const GraphTexts texts = GraphSentences(c.view, points, fit, Predict(c.rows, c.view));
    EXPECT_EQ(texts.origin, c.origin);
    EXPECT_EQ(texts.points, c.points);
    EXPECT_TRUE(texts.intercept.empty());
    for (const std::string& line : {texts.points, texts.origin, texts.prediction}) {
      for (const char* never : {"nan", "inf", "NaN", "?"})
        EXPECT_EQ(line.find(never), std::string::npos) << line;
    }
  }
}

TEST(GraphFit, LinesAreExactOnExactPointsAndAFlatLineFitsFully) {
  // y = 3 + 2x: the intercept line exact, the origin line not, and each R² as defined.
  const std::vector<GraphPoint> line = {{1, 5, 0}, {2, 7, 0}, {3, 9, 0}, {4, 11, 0}};
  GraphFit fit = FitLines(line);
  ASSERT_EQ(fit.outcome, FitOutcome::Fitted);
  EXPECT_DOUBLE_EQ(fit.withIntercept.slope, 2);
  EXPECT_DOUBLE_EQ(fit.withIntercept.intercept, 3);
  EXPECT_DOUBLE_EQ(fit.withIntercept.rSquared, 1);
  // k = Σxy/Σx² = 90/30; residuals 2, 1, 0, -1: R² = 1 - 6/276.
  EXPECT_DOUBLE_EQ(fit.throughOrigin.slope, 3);
  EXPECT_NEAR(fit.throughOrigin.rSquared, 1 - 6.0 / 276, 1e-15);

  // Every point at one y: the flat line y = 4 holds them all.
  fit = FitLines(std::vector<GraphPoint>{{1, 4, 0}, {2, 4, 0}, {3, 4, 0}});
  EXPECT_DOUBLE_EQ(fit.withIntercept.slope, 0);
  EXPECT_DOUBLE_EQ(fit.withIntercept.rSquared, 1);
  EXPECT_LT(fit.throughOrigin.rSquared, 1);

  // Ten thousand points a hair apart at a large x keep their slope.
  std::vector<GraphPoint> close;
  for (int i = 0; i < 10000; ++i) close.push_back({400 + i * 1e-6, 7 + 2 * (i * 1e-6), 0});
  fit = FitLines(close);
  ASSERT_EQ(fit.outcome, FitOutcome::Fitted);
  EXPECT_NEAR(fit.withIntercept.slope, 2, 1e-4);
}

TEST(GraphFit, TheDefaultAxesFollowTheBarMovedAndTheStepsDriver) {
  struct Case {
    const char* name;
    int step;
    Quantity variables[2];
    std::optional<Quantity> moved;
    Quantity across, up;
  };
  const Case cases[] = {
      {"moles moved", 0, {N, P}, N, N, P},
      {"pressure moved", 0, {N, P}, P, P, N},
      {"nothing moved yet", 0, {N, P}, std::nullopt, N, P},
      {"nothing moved, V and T vary", 0, {T, V}, std::nullopt, V, T},
      {"a bar moved before the variables changed", 0, {T, P}, V, T, P},
      {"temperature moved", 0, {V, T}, T, T, V},
      {"step one", 1, {N, P}, P, N, P},
      {"step two", 2, {V, P}, P, V, P},
      {"step three", 3, {V, T}, V, T, V},
      {"step four", 4, {T, P}, P, T, P},
      {"step five", 5, {V, N}, V, N, V},
      {"step six", 6, {N, T}, T, N, T},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateRow row;
    row.step = c.step;
    row.gas = WithVariables(row.gas, c.variables[0], c.variables[1]);
    const GraphView view = DefaultView(row, c.moved);
    EXPECT_EQ(view.across, Plain(c.across));
    EXPECT_EQ(view.up, Plain(c.up));
    EXPECT_EQ(view.rows, c.step);
  }
}

TEST(GraphFit, TheBarsMovedByHandAndByTheTourAreTheOnesTheDefaultAxesUse) {
  LabOnTestHost lab;
  EXPECT_FALSE(lab.lab.LastMoved);
  lab.data.OpenState("V=0.50&n=0.100&T=298&vars=nP");
  ASSERT_FALSE(lab.host.userMoves.empty());
  EXPECT_EQ(lab.lab.LastMoved, lab.host.userMoves.back().first);

  // Each step's ticks step its driver's bar and no other.
  lab.tour.Automatic();
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    if (step > 1) lab.tour.Next();
    ASSERT_FALSE(lab.host.stepped.empty());
    for (Quantity q : lab.host.stepped) EXPECT_EQ(q, TourStepDriver(step));
    lab.host.stepped.clear();
    // The last row's view has the driver across and its follower up.
    const GraphView view = DefaultView(lab.lab.Table.Rows().back(), lab.lab.LastMoved);
    EXPECT_EQ(view.across.quantity, TourStepDriver(step));
    EXPECT_EQ(view.rows, step);
  }
  // The tour's end brings back the start, where nothing has been moved.
  lab.tour.EnterManualMode();
  EXPECT_FALSE(lab.lab.LastMoved);
}

TEST(GraphText, UnitsAndNumbersAreWrittenAsTheLanguageWritesThem) {
  struct Unit {
    GraphAxis across, up;
    const char* slope;
  };
  for (const Unit& u :
       {Unit{Plain(N), Plain(P), "atm/mol"}, Unit{Inverse(V), Plain(P), "atm·L"},
        Unit{Inverse(N), Plain(T), "mol·K"}, Unit{Plain(V), Inverse(P), "1/(atm·L)"},
        Unit{Plain(T), Inverse(V), "1/(L·K)"}, Unit{Inverse(T), Inverse(P), "K/atm"},
        Unit{Inverse(P), Plain(V), "atm·L"}}) {
    EXPECT_EQ(SlopeUnit(u.across, u.up), u.slope)
        << AxisSymbol(u.across) << " " << AxisSymbol(u.up);
  }
  struct Number {
    double x;
    const char* english;
    const char* german;
  };
  const Number numbers[] = {
      {48.9316, "48.93", "48,93"},
      {0.0067114, "0.006711", "0,006711"},
      {9.99996, "10.00", "10,00"},
      {123456.7, "123457", "123457"},
      {-0.0001234, "-0.0001234", "-0,0001234"},
      {0, "0", "0"},
      {std::nan(""), "?", "?"},
  };
  for (const Number& n : numbers) EXPECT_EQ(SignificantText(n.x), n.english) << n.x;
  // An intercept to the places of the values it stands among: rounding noise reads 0.
  EXPECT_EQ(TextToScale(-1.7e-16, 9.786), "0");
  EXPECT_EQ(TextToScale(-0.00123, 9.786), "-0.001");
  EXPECT_EQ(TextToScale(12.345, 500), "12.3");
  EXPECT_EQ(TextToScale(0.25, 0), "0.2500");
  ASSERT_TRUE(resources::UseCompiledLanguage("de"));
  for (const Number& n : numbers) EXPECT_EQ(SignificantText(n.x), n.german) << n.x;
  const AxisScale half{5, -1, 4};
  EXPECT_EQ(TickText(half, 3), "1,5");

  // A right-to-left language's lines are embedded right to left in the window's left-to-right
  // frame; English and German ones carry no marks.
  const std::vector<GraphPoint> two = {{0.1, 4.893, 0}, {0.2, 9.786, 0}};
  const GraphView view{Plain(N), Plain(P), kManualRows};
  const GraphPoints points{two, 0};
  const GraphFit fit = FitLines(two);
  EXPECT_EQ(GraphSentences(view, points, fit, {}).origin.find("\u202B"), std::string::npos);
  ASSERT_TRUE(resources::UseCompiledLanguage("ar"));
  const GraphTexts arabic = GraphSentences(view, points, fit, {});
  for (const std::string& line : {arabic.points, arabic.origin, arabic.intercept}) {
    EXPECT_EQ(line.rfind("\u202B", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with("\u202C")) << line;
  }
  EXPECT_NE(arabic.origin.find("\u2066P = \u206648.93 atm/mol\u2069 × n (R² = 1.000)\u2069"),
            std::string::npos)
      << arabic.origin;
  platform::UseEnglish();
  EXPECT_EQ(TickText(half, 3), "1.5");
}

TEST(GraphPicture, AScaleReachesTheMostInRoundStepsThatLeaveRoomForTheirNumbers) {
  struct Case {
    double most;
    int spacing;
    int multiple, power, intervals;
    std::vector<std::string> ticks;  // the first and last numbers
  };
  const Case cases[] = {
      {9.786, 20, 1, 0, 10, {"0", "10"}},     {9.786, 60, 2, 0, 5, {"0", "10"}},
      {0.2, 20, 2, -2, 10, {"0.00", "0.20"}}, {0.005, 60, 1, -3, 5, {"0.000", "0.005"}},
      {500, 20, 5, 1, 10, {"0", "500"}},      {400, 100, 1, 2, 4, {"0", "400"}},
      {0, 20, 1, -1, 10, {"0.0", "1.0"}},     {2.0, 20, 2, -1, 10, {"0.0", "2.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.most);
    const AxisScale scale = ChooseScale(c.most, 400, [&](const AxisScale&) { return c.spacing; });
    EXPECT_EQ(scale.multiple, c.multiple);
    EXPECT_EQ(scale.power, c.power);
    EXPECT_EQ(scale.intervals, c.intervals);
    EXPECT_GE(scale.Top(), c.most);
    EXPECT_EQ(TickText(scale, 0), c.ticks[0]);
    EXPECT_EQ(TickText(scale, scale.intervals), c.ticks[1]);
  }
}

}  // namespace

namespace {

TEST(GraphPicture, EachKindOfRowHasAShapeAndAColourOfItsOwnInEitherLook) {
  for (platform::Look look : {platform::Look::Plain, platform::Look::Contrast}) {
    platform::UseLook(look);
    SCOPED_TRACE(look == platform::Look::Contrast ? "contrast" : "plain");
    // Each marker drawn alone on white: its inked pixels relative to the point, and its ink.
    std::vector<std::vector<int>> shapes;
    std::vector<platform::ColorRef> colors;
    for (int step = 0; step <= 6; ++step) {
      auto store = std::make_shared<platform::BackingStore>();
      store->Resize(11, 11, 1);
      platform::DeviceContext dc(store);
      DrawMarker(dc, step, 5, 5);
      std::vector<int> inked;
      for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 11; ++x) {
          const platform::Pixel pixel = store->Pixels().Row(y)[x];
          if (pixel == platform::kWhitePixel) continue;
          inked.push_back(y * 11 + x);
          EXPECT_EQ(platform::ColorOf(pixel), MarkerColor(step)) << "step " << step;
        }
      }
      // Every marker covers its point and stays within three pixels of it.
      EXPECT_NE(std::find(inked.begin(), inked.end(), 5 * 11 + 5), inked.end()) << "step " << step;
      for (int at : inked) {
        EXPECT_LE(std::abs(at % 11 - 5), 3);
        EXPECT_LE(std::abs(at / 11 - 5), 3);
      }
      shapes.push_back(inked);
      colors.push_back(MarkerColor(step));
    }
    for (std::size_t a = 0; a < shapes.size(); ++a) {
      for (std::size_t b = a + 1; b < shapes.size(); ++b) {
        EXPECT_NE(shapes[a], shapes[b]) << a << " and " << b << " share a shape";
        EXPECT_NE(colors[a], colors[b]) << a << " and " << b << " share a colour";
      }
    }
    // With more contrast every marker stands out from the white as a graphic must: 3:1.
    if (look == platform::Look::Contrast) {
      for (std::size_t i = 0; i < colors.size(); ++i) {
        EXPECT_GE(ContrastRatio(platform::GetRValue(colors[i]), platform::GetGValue(colors[i]),
                                platform::GetBValue(colors[i]), 255, 255, 255),
                  3.0)
            << "step " << i;
      }
    }
  }
  platform::UseLook(platform::Look::Plain);
}

}  // namespace
