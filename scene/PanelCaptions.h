#pragma once
// The energy panel's two captions, written by the panel's paint and by the tour's first
// step alike, so that both put a translation in the same place.
#include <algorithm>

#include "platform/DeviceContext.h"
#include "platform/Translation.h"
#include "platform/Types.h"
#include "resources/PaintedTexts.h"
#include "scene/SceneLayout.h"
#include "scene/SceneStyle.h"

namespace scene {

// The upright axis's caption starts 90 pixels left of the axis, level with the Moles row's
// marker. That place was made for the English text, and English keeps it even where, at
// the narrowest windows, that marker reaches its blank tail over the first column of the '#'.
inline constexpr int kAxisCaptionLeft = 90;
inline constexpr int kAxisCaptionDrop = 50;
// A translation ends this far short of the axis: the panel's white ground starts two
// pixels left of the axis and would wipe a last letter that reached into it.
inline constexpr int kAxisCaptionGap = 3;
// The markers stand at this x, beside the bars.
inline constexpr int kMarkerLeft = 220;
// The upright axis runs this far up from the origin.
inline constexpr int kAxisHeight = 120;

// A caption's top-left corner in client pixels.
struct CaptionPlace {
  int x = 0;
  int y = 0;
};

inline CaptionPlace PanelAxisCaptionAt(const platform::DeviceContext& dc,
                                       const PanelOrigin& origin) {
  const std::string_view caption = platform::Tr(resources::kPanelAxis);
  CaptionPlace at{origin.gx - kAxisCaptionLeft, origin.gy - kAxisCaptionDrop};
  if (caption == resources::kPanelAxis.english) return at;
  const platform::Size size = dc.GetTextExtent(caption);
  at.x = std::min(at.x, origin.gx - kAxisCaptionGap - size.cx);
  // The markers are written opaque after the panel, so a caption that reaches back to the
  // widest marker of its row would lose its first letters, and the half row above holds the
  // Volume row's value text. It moves up level with the axis's top end instead, beside the
  // Volume row's name and above its marker.
  const int markers =
      kMarkerLeft + std::max(dc.GetTextExtent(Marker(true)).cx, dc.GetTextExtent(Marker(false)).cx);
  if (at.x < markers) at.y = origin.gy - kAxisHeight;
  return at;
}

// The title stands under the horizontal axis from its origin; one too long for the room left
// of the client's right edge moves left until it ends at that edge.
// English always fits at the smallest layout and is not measured: the scene's paint is
// what every uncovered window pays for.
inline CaptionPlace PanelTitleAt(const platform::DeviceContext& dc, const platform::Rect& client,
                                 const PanelOrigin& origin) {
  const std::string_view title = platform::Tr(resources::kPanelTitle);
  if (title == resources::kPanelTitle.english) return {origin.gx, origin.gy + 15};
  const int width = dc.GetTextExtent(title).cx;
  return {std::min(origin.gx, client.right - width), origin.gy + 15};
}

inline void DrawPanelCaptions(platform::DeviceContext& dc, const platform::Rect& client,
                              const PanelOrigin& origin) {
  const CaptionPlace title = PanelTitleAt(dc, client, origin);
  dc.TextOut(title.x, title.y, platform::Tr(resources::kPanelTitle));
  const CaptionPlace axis = PanelAxisCaptionAt(dc, origin);
  dc.TextOut(axis.x, axis.y, platform::Tr(resources::kPanelAxis));
}

}  // namespace scene
