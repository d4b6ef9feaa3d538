// The parts of the child controls that are the same on every window system: their place
// among the parent's children and the state they keep whether or not their window exists.
#include "platform/Controls.h"

#include "platform/Backend.h"
#include "platform/Window.h"

namespace platform {

Control::Control(Window* parent, int id, int x, int y, int width, int height)
    : parent_(parent), id_(id), x_(x), y_(y), width_(width), height_(height) {
  if (parent_) parent_->AddChild(this);
}

Control::~Control() {
  if (parent_) backend::ForgetControl(*parent_, *this);
  DestroyNative();
}

void Control::DestroyNative() {
  if (!native_) return;
  backend::DisposeNative(*native_);
  native_ = nullptr;
}

StaticText::StaticText(Window* parent, int id, std::string_view text, int x, int y, int width,
                       int height)
    : Control(parent, id, x, y, width, height), text_(text) {}

void StaticText::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  if (native()) backend::ShowText(*this);
  if (textChanged_) textChanged_();
}

}  // namespace platform
