#pragma once
// What each of the tour's six steps does, as the user sees it: how many ticks it takes, what
// its first tick shows and the state it ends on. Shared by the tests that run the tour in
// the window and those that run it on the lab's value alone.
#include <cstddef>
#include <string>

struct StepCase {
  int step;
  std::size_t ticks;
  // The first tick's driver and dependent, as the value texts show them.
  std::string firstDriverText, firstDependentText;
  // The state at the end of the step.
  std::string volume, moles, pressure;
  int temperature;
  int volumeBar, molesBar, temperatureBar, pressureBar;
  std::string volumeText, molesText, temperatureText, pressureText;
  int pistonHeight, moleculeCount;
};

inline const StepCase kSteps[] = {
    {1, 100, "0.002", " 0.098 atm", "0.500", "0.200", "9.786", 298, 0, 100, 98, 98, " 0.50",
     "0.200", "298 K", " 9.786 atm", 50, 50},
    {2, 30, " 0.55", " 8.897 atm", "2.000", "0.200", "2.447", 298, 150, 100, 98, 24, " 2.00",
     "0.200", "298 K", " 2.447 atm", 200, 50},
    {3, 20, "293 K", " 1.97", "1.342", "0.200", "2.447", 200, 84, 100, 0, 24, " 1.34", "0.200",
     "200 K", " 2.447 atm", 134, 50},
    {4, 40, "205 K", " 2.508 atm", "1.342", "0.200", "4.893", 400, 84, 100, 200, 49, " 1.34",
     "0.200", "400 K", " 4.893 atm", 134, 50},
    {5, 10, "0.190", " 1.28", "0.671", "0.100", "4.893", 400, 17, 50, 200, 49, " 0.67", "0.100",
     "400 K", " 4.893 atm", 67, 25},
    {6, 10, "0.110", "364 K", "0.671", "0.200", "4.893", 200, 17, 100, 0, 49, " 0.67", "0.200",
     "200 K", " 4.893 atm", 67, 50},
};
