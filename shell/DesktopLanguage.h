#pragma once
// Chooses the desktop's language before anything is registered or shown: from
// --lang CODE (or --lang=CODE), else from LC_ALL, LC_MESSAGES and LANG.
#include <string_view>

// The code chosen ("en" for English). An unknown --lang is reported on stderr and gives
// English, as an unknown locale in the environment does silently.
std::string_view UseDesktopLanguage(int argc, char** argv);
