#include "platform/StampSession.h"

#include <QGuiApplication>

namespace platform {

// A GUI application without widgets: enough for Qt's fonts and text layout.
struct StampSession::Impl {
  Impl(int& argc, char** argv) : application(argc, argv) {}
  QGuiApplication application;
};

StampSession::StampSession(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}

StampSession::~StampSession() = default;

}  // namespace platform
