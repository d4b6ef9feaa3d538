/*
 * Mirrors the portable controls onto page elements. Each control creates its element through the
 * page's imports when it has a parent, and later state changes are sent to that element by id. A
 * control counts as on the page only once it has both a native part and a parent, so state set
 * before then is kept in fields and sent when the element is created. Disposing frees only the
 * program's native part; the element itself stays on the page.
 */
#include "platform/Controls.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/Window.h"
#include "platform/web/NativeControl.h"
#include "platform/web/NativeWindow.h"
#include "platform/web/PageImports.h"

namespace platform {
namespace {

// The page's scroll bars are drawn this tall, as the desktop's style draws them.
constexpr int kScrollBarHeight = 16;

// Both are needed, because PageWindow reads the parent's native window to find the page id.
bool OnPage(const Control& control) {
  return control.native() && control.Parent();
}

int PageWindow(const Control& control) {
  return control.Parent()->native()->pageId;
}

// Text goes to the page as a pointer and a byte count, so no terminator is relied on.
void SendText(void (*send)(int, const char*, int), int id, const std::string& text) {
  send(id, text.data(), static_cast<int>(text.size()));
}

}  // namespace

// --- Control ---------------------------------------------------------------------------------

void Control::SetAccessibleName(std::string_view name) {
  accessibleName_ = name;
  if (OnPage(*this)) SendText(molvap_page_set_accessible_name, id_, accessibleName_);
}

// The page draws its elements itself whenever their state changes.
void Control::Repaint() {}

// --- ScrollBar -------------------------------------------------------------------------------

namespace {
void ShowBar(const ScrollBar& bar) {
  if (!OnPage(bar)) return;
  molvap_page_scroll_bar_state(bar.Id(), bar.GetMin(), bar.GetMax(), bar.GetPosition(),
                               bar.PageMagnitude());
}
}  // namespace

void ScrollBar::ShowState() {
  ShowBar(*this);
}

void ScrollBar::SetAccessibleValue(std::string_view words) {
  // Unchanged words are not sent again, so the page hears only of real changes.
  if (words == accessibleValue_) return;
  accessibleValue_ = words;
  if (OnPage(*this)) SendText(molvap_page_set_accessible_value, Id(), accessibleValue_);
}

NativeControl* ScrollBar::CreateNative() {
  auto* native = new NativeControl(*this);
  if (Parent()) {
    const Rect place = Geometry();
    molvap_page_create_scroll_bar(PageWindow(*this), Id(), place.left, place.top, place.Width(),
                                  place.Height());
    // The new element gets the bar's present range, position and page size at once, along with any
    // accessible texts set before it existed.
    molvap_page_scroll_bar_state(Id(), GetMin(), GetMax(), GetPosition(), PageMagnitude());
    if (!accessibleName_.empty()) SendText(molvap_page_set_accessible_name, Id(), accessibleName_);
    if (!accessibleValue_.empty()) {
      SendText(molvap_page_set_accessible_value, Id(), accessibleValue_);
    }
  }
  return native;
}

// --- StaticText ------------------------------------------------------------------------------

NativeControl* StaticText::CreateNative() {
  auto* native = new NativeControl(*this);
  if (Parent()) {
    const Rect place = Geometry();
    molvap_page_create_static_text(PageWindow(*this), Id(), place.left, place.top, place.Width(),
                                   place.Height());
    SendText(molvap_page_set_static_text, Id(), text_);
  }
  return native;
}

// --- the portable controls' hooks -----------------------------------------------------------

namespace backend {

// Removes every entry for this control from the parent's list.
void ForgetControl(Window& parent, const Control& control) {
  auto& controls = parent.native()->controls;
  controls.erase(std::remove(controls.begin(), controls.end(), &control), controls.end());
}

// The element stays on the page until the page is left; the program's state no longer
// reaches it.
void DisposeNative(NativeControl& native) {
  delete &native;
}

void ShowText(const StaticText& text) {
  if (OnPage(text)) SendText(molvap_page_set_static_text, text.Id(), text.GetText());
}

}  // namespace backend

int GetSystemMetrics(int index) {
  // Only the horizontal scroll bar's height is known; every other metric reads as zero.
  return index == SM_CYHSCROLL ? kScrollBarHeight : 0;
}

}  // namespace platform
