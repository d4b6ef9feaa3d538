#include "platform/PageAddress.h"

#include <string_view>
#include <vector>

#include "platform/web/PageImports.h"

namespace platform {
namespace {

// The page copies at most `capacity` bytes and gives the full length, as setting_read does.
std::string ReadPageText(int (*read)(char*, int)) {
  std::string text(256, '\0');
  int length = read(text.data(), static_cast<int>(text.size()));
  if (length > static_cast<int>(text.size())) {
    text.resize(static_cast<std::size_t>(length));
    length = read(text.data(), length);
  }
  text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX and "+" as a query writes them; a "%" without two hexadecimal digits stays as it is.
std::string Decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The address's query parameters, as "name=value" pieces, and the address before them.
struct SplitAddress {
  std::string base;
  std::vector<std::string> parameters;
};

SplitAddress Split(const std::string& address) {
  SplitAddress split;
  const std::size_t question = address.find('?');
  split.base = address.substr(0, question);
  if (question == std::string::npos) return split;
  std::string_view query(address);
  query.remove_prefix(question + 1);
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view piece = query.substr(0, amp);
    if (!piece.empty()) split.parameters.emplace_back(piece);
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return split;
}

bool Names(std::string_view piece, std::string_view name) {
  return piece.starts_with(name) && (piece.size() == name.size() || piece[name.size()] == '=');
}

}  // namespace

std::string LinkWithParameters(std::initializer_list<QueryParameter> parameters,
                               std::string_view fragment) {
  SplitAddress split = Split(ReadPageText(molvap_page_address));
  std::string link = split.base;
  char joiner = '?';
  for (const std::string& piece : split.parameters) {
    bool replaced = false;
    for (const QueryParameter& parameter : parameters) replaced |= Names(piece, parameter.name);
    if (replaced) continue;
    link += joiner;
    link += piece;
    joiner = '&';
  }
  for (const QueryParameter& parameter : parameters) {
    if (parameter.value.empty()) continue;
    link += joiner;
    link += parameter.name;
    link += '=';
    link += parameter.value;
    joiner = '&';
  }
  return link + "#" + std::string(fragment);
}

std::string PageQueryValue(std::string_view name) {
  for (const std::string& piece : Split(ReadPageText(molvap_page_address)).parameters) {
    if (Names(piece, name)) {
      return piece.size() > name.size() ? Decoded(std::string_view(piece).substr(name.size() + 1))
                                        : std::string();
    }
  }
  return {};
}

std::string LinkWithFragment(std::string_view fragment) {
  return ReadPageText(molvap_page_address) + "#" + std::string(fragment);
}

std::string OpenedFragment() {
  return ReadPageText(molvap_page_opened_fragment);
}

}  // namespace platform
