#pragma once
// A dialog template as text for the page, which builds the dialog's DOM from it.
#include <string>

#include "platform/DialogTemplate.h"

namespace platform {

// One record for the dialog (caption, x, y, cx, cy), then one a control (class, id, text,
// x, y, cx, cy, style), in template order. Records end with '\x1E' and fields with '\x1F':
// neither occurs in a text a person writes, so texts need no escaping.
std::string DescribeDialog(const DialogTemplate& dialog);

}  // namespace platform
