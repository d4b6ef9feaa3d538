#pragma once
// The quantity whose bar each of the tour's six steps moves tick by tick (tour/StepOne.cpp,
// tour/StepsTwoToSix.cpp); the other of the step's two variables follows it. Kept here, below
// both the tour and the Data menu, because the graph puts a step's driver across.
#include "gas/GasState.h"
#include "platform/Check.h"

constexpr Quantity TourStepDriver(int step) {
  MOLVAP_CHECK(step >= 1 && step <= 6);
  constexpr Quantity kDrivers[] = {Quantity::Moles,       Quantity::Volume, Quantity::Temperature,
                                   Quantity::Temperature, Quantity::Moles,  Quantity::Moles};
  return kDrivers[step - 1];
}
