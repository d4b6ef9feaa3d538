#pragma once
// A link to the program. The page has an address, and a link can carry a state after its
// "#"; the desktop has none, and takes the same text on its command line instead.
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// What a link that opens the program with `fragment` reads: the page's address with
// "#fragment" in place of any it had; on the desktop, the fragment alone.
std::string LinkWithFragment(std::string_view fragment);

// A query parameter of a link: `name=value`, or none of that name when `value` is empty.
struct QueryParameter {
  std::string_view name;
  std::string_view value;
};

// As LinkWithFragment, with each of the address's query parameters named in `parameters`
// set as it says, in that order after the address's others; the desktop has no query and
// gives the fragment alone.
std::string LinkWithParameters(std::initializer_list<QueryParameter> parameters,
                               std::string_view fragment);

// The page: the value of the query parameter `name` in the address it was opened at,
// percent-decoded; empty when there is none. The desktop: always empty.
std::string PageQueryValue(std::string_view name);

// The page: what followed "#" in the address it was opened at, empty when nothing did.
// The desktop: always empty.
std::string OpenedFragment();

}  // namespace platform
