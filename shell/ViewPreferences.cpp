#include "shell/ViewPreferences.h"

namespace {

// Calls `line` for each line of `text`, without its end.
template <typename F>
void EachLine(std::string_view text, F line) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view one = text.substr(0, end);
    if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
    line(one);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool Names(std::string_view line, std::string_view name) {
  return line.size() > name.size() && line.starts_with(name) && line[name.size()] == '=';
}

}  // namespace

std::string PreferenceValue(std::string_view text, std::string_view name) {
  std::string value;
  EachLine(text, [&](std::string_view line) {
    if (Names(line, name)) value = std::string(line.substr(name.size() + 1));
  });
  return value;
}

std::string WithPreference(std::string_view text, std::string_view name, std::string_view value) {
  std::string out;
  EachLine(text, [&](std::string_view line) {
    if (line.empty() || Names(line, name)) return;
    out.append(line);
    out += '\n';
  });
  out.append(name);
  out += '=';
  out.append(value);
  out += '\n';
  return out;
}
