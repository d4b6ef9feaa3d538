// The main menu, the rate, table and graph windows' menus and the accelerator table.
#include "resources/Menus.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/Resources.h"
#include "platform/Translation.h"
#include "resources/CommandIds.h"
#include "resources/ResourceNames.h"

namespace {
std::string Tr(std::string_view context, std::string_view english) {
  return std::string(platform::Tr(context, english));
}
}  // namespace

// Registered after the language is chosen, with each text in that language. Every text
// keeps one "&" before its mnemonic letter, which must differ from the others in its menu.
void RegisterMenus() {
  platform::RegisterMenu(
      resources::kLabMenu.Text(),
      {
          // TRANSLATORS: the program's own menu, named after it; translate only the name's
          // letters if the language writes it in another script.
          {Tr("menu bar", "&Molvap"),
           0,
           {// TRANSLATORS: ends the program; Alt+X gives it too, in every language.
            {Tr("Molvap menu", "E&xit"), CM_EXIT, {}}}},
          // TRANSLATORS: a command on the menu bar itself, not a menu: sets the molecules in
          // motion. Start and Pause take turns, one of them grayed.
          {Tr("menu bar", "&Start"), CM_START, {}},
          // TRANSLATORS: a command on the menu bar itself: stops the molecules where they are.
          {Tr("menu bar", "&Pause"), CM_PAUSE, {}},
          // TRANSLATORS: a command on the menu bar itself: opens the dialog that chooses which
          // two of volume, moles, temperature and pressure vary and which two stay constant.
          {Tr("menu bar", "&Change Variables/Constants"), CM_CHANGE_VARIABLES, {}},
          // TRANSLATORS: a command on the menu bar itself: opens the small window that sets
          // how fast the molecules move.
          {Tr("menu bar", "Change &Rate"), CM_CHANGE_RATE, {}},
          // TRANSLATORS: the menu that switches between moving the bars by hand and the
          // guided tour.
          {Tr("menu bar", "&Mode"),
           0,
           {// TRANSLATORS: the mode Molvap starts in: the user moves the scroll bars.
            {Tr("Mode menu", "&Manual"), CM_MANUAL, {}},
            // TRANSLATORS: starts the guided tour of six steps.
            {Tr("Mode menu", "&Automatic"), CM_AUTOMATIC, {}}}},
          // TRANSLATORS: a command on the menu bar itself: goes on to the guided tour's next
          // step.
          {Tr("menu bar", "&Next"), CM_NEXT, {}},
          // TRANSLATORS: the menu that records the states of the gas and takes them, a
          // picture of the lab or a link to its state out of the program.
          {Tr("menu bar", "&Data"),
           0,
           {// TRANSLATORS: adds the present state as a row of the data table. The key R
            // gives it too, in every language.
            {Tr("Data menu", "&Record State"), CM_RECORD_STATE, {}, "R"},
            // TRANSLATORS: opens the window with the table of recorded states.
            {Tr("Data menu", "&Table…"), CM_DATA_TABLE, {}},
            // TRANSLATORS: opens the window with a graph of the recorded states, a line
            // fitted through them and the slope the ideal gas law predicts.
            {Tr("Data menu", "&Graph…"), CM_DATA_GRAPH, {}},
            // TRANSLATORS: saves the lab's picture as a PNG file.
            {Tr("Data menu", "Save &Picture…"), CM_SAVE_PICTURE, {}},
            // TRANSLATORS: puts a link that opens the present state on the clipboard.
            {Tr("Data menu", "Copy &Link"), CM_COPY_LINK, {}},
            // TRANSLATORS: the pressure in atmospheres, as the lab starts: the first of the
            // Data menu's four choices of the pressure's unit (one is checked). Keep the symbol.
            {Tr("Data menu", "Pressure in &atm"), CM_PRESSURE_ATM, {}},
            // TRANSLATORS: the pressure in kilopascals; keep the symbol kPa.
            {Tr("Data menu", "Pressure in &kPa"), CM_PRESSURE_KPA, {}},
            // TRANSLATORS: the pressure in bar; keep the symbol.
            {Tr("Data menu", "Pressure in &bar"), CM_PRESSURE_BAR, {}},
            // TRANSLATORS: the pressure in millimetres of mercury; keep the symbol mmHg.
            {Tr("Data menu", "Pressure in &mmHg"), CM_PRESSURE_MMHG, {}},
            // TRANSLATORS: checked, the temperature is also shown in degrees Celsius beside
            // the kelvin, "298 K (25 °C)".
            {Tr("Data menu", "Temperature also in degrees &Celsius"), CM_CELSIUS, {}},
            // The look stands apart from the units.
            {},
            // TRANSLATORS: checked, the lab is drawn with more contrast (darker markers,
            // bars and grayed items) for low vision or a pale projector.
            {Tr("Data menu", "&High Contrast"), CM_HIGH_CONTRAST, {}}}},
          // TRANSLATORS: the menu that opens the help window.
          {Tr("menu bar", "&Help"),
           0,
           {// TRANSLATORS: opens Molvap's help at its contents.
            {Tr("Help menu", "Help &Index"), CM_HELP_INDEX, {}},
            // TRANSLATORS: opens the page on how to use the help window itself.
            {Tr("Help menu", "&Using Help"), CM_USING_HELP, {}}}},
      });
  platform::RegisterMenu(resources::kRateMenu.Text(),
                         {// TRANSLATORS: the Change Rate window's only menu item: puts the
                          // window away and saves the rate for the next start.
                          {Tr("rate window menu", "&Return"), CM_RETURN, {}}});
  platform::RegisterMenu(
      resources::kTableMenu.Text(),
      {// TRANSLATORS: copies the whole table to the clipboard, for a spreadsheet.
       {Tr("table window menu", "&Copy"), CM_TABLE_COPY, {}},
       // TRANSLATORS: saves the table as a CSV file.
       {Tr("table window menu", "&Save…"), CM_TABLE_SAVE, {}},
       // TRANSLATORS: removes every row, after asking.
       {Tr("table window menu", "C&lear"), CM_TABLE_CLEAR, {}},
       // TRANSLATORS: closes the table window, as Return closes the rate window.
       {Tr("table window menu", "&Return"), CM_TABLE_RETURN, {}}});
  // The graph window's menu. The axes' items name the quantity in words and by the letter
  // the captions and the equation use.
  const auto axisItems = [](int first, int reciprocal, std::string key) {
    return std::vector<platform::MenuItem>{
        // TRANSLATORS: the quantity put on this axis of the graph; keep the letter V.
        {Tr("graph axis menu", "&Volume V"), first, {}},
        // TRANSLATORS: the amount of gas put on this axis; keep the letter n.
        {Tr("graph axis menu", "&Moles n"), first + 1, {}},
        // TRANSLATORS: the temperature put on this axis; keep the letter T.
        {Tr("graph axis menu", "&Temperature T"), first + 2, {}},
        // TRANSLATORS: the pressure put on this axis; keep the letter P.
        {Tr("graph axis menu", "&Pressure P"), first + 3, {}},
        // TRANSLATORS: a check item: the axis shows the reciprocal of its quantity (1/V
        // instead of V). Keep "1/x".
        {Tr("graph axis menu", "&Inverse 1/x"), reciprocal, {}, std::move(key)}};
  };
  platform::RegisterMenu(
      resources::kGraphMenu.Text(),
      {// TRANSLATORS: the graph window's menu that chooses the quantity along the bottom
       // (the x axis).
       {Tr("graph window menu", "&Across"), 0,
        axisItems(CM_GRAPH_ACROSS_VOLUME, CM_GRAPH_ACROSS_RECIPROCAL, "I")},
       // TRANSLATORS: the menu that chooses the quantity up the side (the y axis).
       {Tr("graph window menu", "&Up"), 0,
        axisItems(CM_GRAPH_UP_VOLUME, CM_GRAPH_UP_RECIPROCAL, "")},
       // TRANSLATORS: the menu that chooses which recorded rows the graph shows.
       {Tr("graph window menu", "Ro&ws"),
        0,
        {// TRANSLATORS: every recorded row.
         {Tr("graph rows menu", "&All Rows"), CM_GRAPH_ROWS_ALL, {}},
         // TRANSLATORS: the rows recorded by hand, outside the tour.
         {Tr("graph rows menu", "&Manual Rows"), CM_GRAPH_ROWS_MANUAL, {}},
         // TRANSLATORS: the rows the tour's first step recorded; as the tour's box
         // "Step One" names it.
         {Tr("graph rows menu", "Step &One"), CM_GRAPH_ROWS_MANUAL + 1, {}},
         // TRANSLATORS: the rows of the tour's second step.
         {Tr("graph rows menu", "Step T&wo"), CM_GRAPH_ROWS_MANUAL + 2, {}},
         // TRANSLATORS: the rows of the tour's third step.
         {Tr("graph rows menu", "Step T&hree"), CM_GRAPH_ROWS_MANUAL + 3, {}},
         // TRANSLATORS: the rows of the tour's fourth step.
         {Tr("graph rows menu", "Step &Four"), CM_GRAPH_ROWS_MANUAL + 4, {}},
         // TRANSLATORS: the rows of the tour's fifth step.
         {Tr("graph rows menu", "Step F&ive"), CM_GRAPH_ROWS_MANUAL + 5, {}},
         // TRANSLATORS: the rows of the tour's sixth step.
         {Tr("graph rows menu", "Step &Six"), CM_GRAPH_ROWS_MANUAL + 6, {}}}},
       // TRANSLATORS: a command on the graph window's menu bar: the across axis shows the
       // reciprocal of its quantity, or the quantity again (the key I does the same).
       {Tr("graph window menu", "&Inverse"), CM_GRAPH_INVERSE, {}},
       // TRANSLATORS: puts the lines under the graph (the fitted lines and the prediction)
       // on the clipboard.
       {Tr("graph window menu", "&Copy"), CM_GRAPH_COPY, {}},
       // TRANSLATORS: saves the graph as a PNG file, as the Data menu's Save Picture saves
       // the lab.
       {Tr("graph window menu", "Save &Picture…"), CM_GRAPH_SAVE_PICTURE, {}},
       // TRANSLATORS: closes the graph window, as Return closes the table window.
       {Tr("graph window menu", "&Return"), CM_GRAPH_RETURN, {}}});
  // x typed with Alt: a character entry, so either case of the letter counts. R alone records
  // the state, and I alone turns the graph's across axis over: every browser and desktop keeps
  // Ctrl+R, Ctrl+S and the function keys for itself, Chromebook and tablet keyboards have no
  // function keys, and Alt with a letter opens the menus.
  platform::RegisterAccelerators(
      resources::kLabAccelerators.Text(),
      {{'x', true, CM_EXIT}, {'r', false, CM_RECORD_STATE}, {'i', false, CM_GRAPH_INVERSE}});
}
