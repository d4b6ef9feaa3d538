#pragma once
// Data that leaves the program at the user's request: text put on the clipboard, and files
// saved (a table as text, the lab's picture as PNG). The desktop asks where with the usual
// save dialog; the page downloads the file under its suggested name. Saving and copying
// are bound functions, as the message box is: the program binds the standard ones at
// start-up and tests bind their own to take the data without a dialog.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Window;

// A picture of a window's client area: device pixels, 0xFFRRGGBB,
// row after row with no gap. `scale` device pixels make one logical pixel.
struct Picture {
  int width = 0;
  int height = 0;
  int scale = 1;
  std::vector<std::uint32_t> pixels;

  // Whether there is a picture: some pixels, exactly width x height of them.
  bool IsWhole() const {
    return width > 0 && height > 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  }
};
// Exactly the pixels the window shows in its client area, at the scale its store is drawn
// at: the store with the child controls (scroll bars, value texts) drawn over it as they
// stand. The desktop draws them in at once; the page draws them in when it saves the
// picture, from the controls on the page. Owned windows are windows of their own and are
// not in it.
Picture CapturePicture(const Window& window);
// The window's store alone, without its controls.
Picture StorePicture(const Window& window);

enum class SaveOutcome { Saved, Cancelled, Failed };
struct SaveResult {
  SaveOutcome outcome = SaveOutcome::Cancelled;
  // For Failed: why, in words for the user (the system's reason where it gives one).
  std::string reason;
};

// What to save: either the text of a file (UTF-8, written byte for byte) or a picture,
// written as PNG. `suggestedName` is the file name offered ("molvap-data.csv").
struct SaveRequest {
  std::string_view suggestedName;
  std::string_view text;
  const Picture* picture = nullptr;
};

using SaveFunction = std::function<SaveResult(Window* owner, const SaveRequest& request)>;
void BindSave(SaveFunction function);
SaveFunction StandardSave();
SaveResult Save(Window* owner, const SaveRequest& request);

// Puts `text` on the clipboard; false when the system refused it.
using ClipboardFunction = std::function<bool(std::string_view text)>;
void BindClipboard(ClipboardFunction function);
ClipboardFunction StandardClipboard();
bool CopyToClipboard(std::string_view text);

}  // namespace platform
