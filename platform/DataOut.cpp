// The bound save and clipboard functions, and the window's picture. Each implementation of
// the platform layer defines the standard functions (Standard*): the desktop's save dialog
// and clipboard, the page's download and navigator.clipboard.
#include "platform/DataOut.h"

#include <algorithm>
#include <utility>

#include "platform/Backend.h"
#include "platform/BackingStore.h"

namespace platform {
namespace {

// Never destroyed: the program may still save or copy while it exits.
SaveFunction& BoundSave() {
  static auto* function = new SaveFunction;
  return *function;
}
ClipboardFunction& BoundClipboard() {
  static auto* function = new ClipboardFunction;
  return *function;
}

}  // namespace

// The store is the picture both editions show under the controls: copying it gives the
// scene at its full resolution without asking the window system to draw again. Each
// edition's CapturePicture puts the controls over it.
Picture StorePicture(const Window& window) {
  const BackingStore& store = backend::StoreOf(window);
  const PixelImage& pixels = store.Pixels();
  Picture picture;
  picture.scale = store.Scale();
  if (pixels.IsNull()) return picture;
  picture.width = pixels.Width();
  picture.height = pixels.Height();
  picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                        static_cast<std::size_t>(picture.height));
  auto out = picture.pixels.begin();
  for (int y = 0; y < picture.height; ++y) {
    const Pixel* row = pixels.Row(y);
    out = std::copy(row, row + picture.width, out);
  }
  return picture;
}

void BindSave(SaveFunction function) {
  BoundSave() = std::move(function);
}

SaveResult Save(Window* owner, const SaveRequest& request) {
  // A copy: the function may bind another while it runs (a dialog's loop runs handlers).
  SaveFunction function = BoundSave();
  if (!function) function = StandardSave();
  return function(owner, request);
}

void BindClipboard(ClipboardFunction function) {
  BoundClipboard() = std::move(function);
}

bool CopyToClipboard(std::string_view text) {
  ClipboardFunction function = BoundClipboard();
  if (!function) function = StandardClipboard();
  return function(text);
}

}  // namespace platform
