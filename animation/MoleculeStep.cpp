// One molecule's step in an animation frame: move, turn back at the bounds, perhaps
// collide with a near molecule, redraw, and repair the vessel outline and the piston.
#include "animation/MoleculeStep.h"

#include <array>
#include <cstddef>

#include "animation/MoleculeGeometry.h"
#include "platform/Random.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePicture.h"
#include "scene/SceneStyle.h"

using namespace platform;

namespace {

// Fresh speed magnitudes in 1..n-1, no signs. A pair with a zero is drawn again whole, so
// the number of draws, and with it every later random number, depends on the pairs seen.
void DrawMagnitudes(Molecule& m, int n) {
  do {
    m.DX = static_cast<std::int16_t>(Random(n));
    m.DY = static_cast<std::int16_t>(Random(n));
  } while (m.DX == 0 || m.DY == 0);
}

void Redraw(DeviceContext& dc, int oldX, int oldY, const Molecule& m) {
  dc.SetTextColor(scene::kWhite);
  dc.TextOut(oldX, oldY, scene::kMoleculeGlyph);
  dc.SetTextColor(scene::kMoleculeBlue);
  dc.TextOut(m.X, m.Y, scene::kMoleculeGlyph);
}

// White glyphs rub out the vessel's lines where a molecule passes close to them; the walls
// and a three-pixel floor go back after every step. Taken from the frame's client
// rectangle, which after a resize need not match the gas space any more.
void DrawVesselOutline(DeviceContext& dc, const Rect& client) {
  const SceneLayout layout(client);
  const int left = layout.half;
  const int top = layout.vesselPictureTop;
  const int right = layout.rightWall;
  dc.MoveTo(left, top + 40);
  dc.LineTo(left, top + 250);
  dc.MoveTo(right, top + 40);
  dc.LineTo(right, top + 250);
  dc.LineTo(left, top + 250);
  dc.MoveTo(left, top + 249);
  dc.LineTo(right, top + 249);
  dc.MoveTo(left, top + 248);
  dc.LineTo(right, top + 248);
}

// The places a step drew or erased a glyph in: the partner's and the mover's, old and new.
class GlyphCells {
 public:
  explicit GlyphCells(const animation::GasSpace& space) : space_(space) {}
  void Add(int x, int y) {
    cells_[count_++] = {x, y, x + space_.glyphWidth, y + space_.glyphHeight};
  }
  const Rect* begin() const { return cells_.data(); }
  const Rect* end() const { return cells_.data() + count_; }

 private:
  const animation::GasSpace& space_;
  std::array<Rect, 4> cells_{};
  std::size_t count_ = 0;
};

}  // namespace

namespace animation {

int StepMolecule(const MoleculeFrame& frame, MoleculeArray& molecules, int i) {
  Molecule& mover = molecules[i];
  const int x0 = mover.X;
  const int y0 = mover.Y;
  const bool bounced = MoveAndBounce(mover, frame.space);
  const bool active = i <= frame.moleculeCount;
  GlyphCells drawn(frame.space);

  int j = 0;
  if (active && !bounced) {
    for (int k = 1; k <= frame.moleculeCount && k <= kMoleculeCapacity; ++k) {
      if (k != i && AreNear(molecules[i], molecules[k])) {
        j = k;
        break;
      }
    }
  }

  if (j != 0) {
    Molecule& partner = molecules[j];
    const ReboundAngles angles = ComputeReboundAngles(mover, partner);
    const int n = CollisionSpeedBound(frame.temperature);

    const std::int16_t partnerDX = partner.DX;
    const std::int16_t partnerDY = partner.DY;
    DrawMagnitudes(partner, n);
    if (IsTie(angles)) {
      partner.DY = WrapVelocity(-partner.DY);
      mover.DY = WrapVelocity(-mover.DY);
    } else {
      SetReboundSigns(partner, partnerDX, partnerDY, angles.partner);
      const std::int16_t moverDX = mover.DX;
      const std::int16_t moverDY = mover.DY;
      DrawMagnitudes(mover, n);
      SetReboundSigns(mover, moverDX, moverDY, angles.mover);
    }

    // The partner's own next step turns it back if this push took it past a bound.
    const int partnerX0 = partner.X;
    const int partnerY0 = partner.Y;
    partner.X = WrapPosition(partner.X + partner.DX);
    partner.Y = WrapPosition(partner.Y + partner.DY);
    Redraw(frame.dc, partnerX0, partnerY0, partner);
    drawn.Add(partnerX0, partnerY0);
    drawn.Add(partner.X, partner.Y);
  }

  if (active) {
    Redraw(frame.dc, x0, y0, mover);
    drawn.Add(x0, y0);
    drawn.Add(mover.X, mover.Y);
  }
  DrawVesselOutline(frame.dc, frame.client);
  // That push is not checked against the bounds, so a partner under the piston can land on
  // it, and its white erase on the next step would leave a mark on the red disc and the dark
  // rim. The piston is solid: where a glyph met it, its picture goes back over the glyph,
  // and a molecule that stands inside it is hidden until it comes out.
  for (const Rect& cell : drawn) RepairPiston(frame.dc, frame.client, frame.pistonHeight, cell);
  return j;
}

}  // namespace animation
