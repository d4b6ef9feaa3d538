// The page's standard save and clipboard. A page cannot ask where to write: it hands the
// browser a download under the suggested name, and the browser's own settings say where it
// goes (or ask). The clipboard is the page's to ask for, and it may refuse.
#include "platform/DataOut.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Translation.h"
#include "platform/web/CanvasPixels.h"
#include "platform/web/PageImports.h"

namespace platform {

// The controls are elements of the page, which a program cannot read back as pixels: the
// page draws them over the store's pixels when it saves the picture (web/picture.js).
Picture CapturePicture(const Window& window) {
  return StorePicture(window);
}

SaveFunction StandardSave() {
  return [](Window*, const SaveRequest& request) -> SaveResult {
    const auto name = request.suggestedName;
    if (const Picture* picture = request.picture) {
      if (!picture->IsWhole()) {
        return {SaveOutcome::Failed,
                std::string(Tr("save dialog", "There is no picture to save."))};
      }
      std::vector<std::uint32_t> canvasWords(picture->pixels.size());
      std::transform(picture->pixels.begin(), picture->pixels.end(), canvasWords.begin(),
                     CanvasWord);
      molvap_page_save_picture(name.data(), static_cast<int>(name.size()),
                               reinterpret_cast<const std::uint8_t*>(canvasWords.data()),
                               picture->width, picture->height);
    } else {
      molvap_page_save_text(name.data(), static_cast<int>(name.size()), request.text.data(),
                            static_cast<int>(request.text.size()));
    }
    // The browser takes the download from here; the page learns nothing of where it went.
    return {SaveOutcome::Saved, {}};
  };
}

ClipboardFunction StandardClipboard() {
  return [](std::string_view text) {
    return molvap_page_clipboard_write(text.data(), static_cast<int>(text.size())) != 0;
  };
}

}  // namespace platform
