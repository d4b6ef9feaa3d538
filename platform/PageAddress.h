#pragma once
// A link to the program. The page has an address, and a link can carry a state after its
// "#"; the desktop has none, and takes the same text on its command line instead.
#include <string>
#include <string_view>

namespace platform {

// What a link that opens the program with `fragment` reads: the page's address with
// "#fragment" in place of any it had; on the desktop, the fragment alone.
std::string LinkWithFragment(std::string_view fragment);

// As LinkWithFragment, with the address's query parameter `name` set to `value` (left out
// when `value` is empty); the desktop has no query and gives the fragment alone.
std::string LinkWithParameter(std::string_view name, std::string_view value,
                              std::string_view fragment);

// The page: the value of the query parameter `name` in the address it was opened at,
// percent-decoded; empty when there is none. The desktop: always empty.
std::string PageQueryValue(std::string_view name);

// The page: what followed "#" in the address it was opened at, empty when nothing did.
// The desktop: always empty.
std::string OpenedFragment();

}  // namespace platform
