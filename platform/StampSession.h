#pragma once
// The window system's fonts set up for a program that renders stamps but shows no window:
// the build's stamp baker (tools/bake/). Only the desktop's implementation has one.
#include <memory>

namespace platform {

class StampSession {
 public:
  StampSession(int& argc, char** argv);
  ~StampSession();
  StampSession(const StampSession&) = delete;
  StampSession& operator=(const StampSession&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
