#pragma once
// A picture loaded by resource name. Loading is cheap after the first time: the
// decoded image is shared by every Bitmap of that name.
#include <memory>
#include <string_view>

#include "platform/ResourceName.h"

namespace platform {

class Bitmap {
 public:
  Bitmap();
  ~Bitmap();
  Bitmap(const Bitmap&);
  Bitmap& operator=(const Bitmap&);

  bool IsNull() const;
  int Width() const;
  int Height() const;

  struct Image;  // defined inside the platform layer
  const Image* image() const { return image_.get(); }
  explicit Bitmap(std::shared_ptr<const Image> image);

 private:
  std::shared_ptr<const Image> image_;
};

// A null Bitmap when no bitmap of that name is registered.
Bitmap LoadBitmap(std::string_view name);
// The program's own picture; a name that is not registered stops the program.
Bitmap LoadBitmap(BitmapName name);

}  // namespace platform
