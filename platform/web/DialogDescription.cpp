#include "platform/web/DialogDescription.h"

#include <initializer_list>

namespace platform {
namespace {

constexpr char kFieldEnd = '\x1F';
constexpr char kRecordEnd = '\x1E';

void AppendRecord(std::string& out, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) out += kFieldEnd;
    out += field;
    first = false;
  }
  out += kRecordEnd;
}

}  // namespace

std::string DescribeDialog(const DialogTemplate& dialog) {
  using std::to_string;
  std::string out;
  AppendRecord(out, {dialog.caption, to_string(dialog.x), to_string(dialog.y), to_string(dialog.cx),
                     to_string(dialog.cy)});
  for (const DialogControl& control : dialog.controls) {
    AppendRecord(out, {control.className, to_string(control.id), control.text, to_string(control.x),
                       to_string(control.y), to_string(control.cx), to_string(control.cy),
                       to_string(control.style)});
  }
  return out;
}

}  // namespace platform
