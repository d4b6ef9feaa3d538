#pragma once
// An application whose only use is its message queue: posted messages need one, and a test's
// lab is not its main window.
#include "platform/Application.h"

class QueueOnly : public platform::Application {
 public:
  QueueOnly() : Application("Molvap", argc_, nullptr) {}
  void InitMainWindow() override {}

 private:
  inline static int argc_ = 0;
};
