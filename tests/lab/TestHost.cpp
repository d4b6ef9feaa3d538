#include "tests/lab/TestHost.h"

#include <algorithm>

#include "gas/BarMove.h"
#include "gas/ValueTexts.h"
#include "lab/LabRules.h"
#include "scene/SceneLayout.h"

namespace {

// The ranges the lab's bars are given at set-up.
constexpr int kBarMaximum[4] = {150, 100, 200, 150};

}  // namespace

TestHost::TestHost(Lab& lab) : lab(lab), store(std::make_shared<platform::BackingStore>()) {
  store->Resize(client.Width(), client.Height(), 1);
  platform::SetClock(&clock);
}

TestHost::~TestHost() {
  platform::SetClock(nullptr);
}

platform::DeviceContext TestHost::BeginDrawing() {
  ++openContexts;
  return platform::DeviceContext(store);
}

void TestHost::EndDrawing(platform::DeviceContext& dc) {
  --openContexts;
  dc.Release();
}

int TestHost::StepBar(Quantity q, int delta) {
  stepped.push_back(q);
  int& bar = bars[Index(q)];
  bar = std::clamp(bar + delta, 0, kBarMaximum[Index(q)]);
  return bar;
}

void TestHost::WriteQuantity(Quantity q) {
  bars[Index(q)] = BarPosition(lab.gas, q);
  ShowValueText(q);
}

void TestHost::ShowValueText(Quantity q) {
  const GasState& gas = lab.gas;
  switch (q) {
    case Quantity::Volume:
      texts[Index(q)] = VolumeValueText(gas.volume);
      break;
    case Quantity::Moles:
      texts[Index(q)] = MolesValueText(gas.moles);
      break;
    case Quantity::Temperature:
      texts[Index(q)] = TemperatureValueText(gas.temperature);
      break;
    case Quantity::Pressure:
      texts[Index(q)] = PressureValueText(gas.pressure);
      break;
  }
}

void TestHost::TickDrawn() {
  TickSeen seen{lab.gas, lab.PistonHeight, lab.MoleculeCount, {}};
  for (int i = 0; i < 4; ++i) seen.texts[i] = texts[i];
  ticks.push_back(seen);
  if (data) data->RecordTourTick();
}

void TestHost::MoveBarAsUser(Quantity q, int position) {
  userMoves.emplace_back(q, position);
  bars[Index(q)] = position;
  const BarMove move = MoveBar(lab.gas, q, position);
  if (!move.springsBack) {
    lab.gas = move.after;
    lab.LastMoved = q;
  }
  bars[Index(q)] = BarPosition(lab.gas, q);
}

LabOnTestHost::LabOnTestHost() {
  host.data = &data;
  lab.StartSeconds = host.clock.Now();
  SetStartQuantities(lab);
  SetStartScene(lab, SceneLayout(host.client));
  for (Quantity q : {Quantity::Volume, Quantity::Moles, Quantity::Temperature, Quantity::Pressure})
    host.WriteQuantity(q);
}

LabOnTestHost::~LabOnTestHost() = default;
