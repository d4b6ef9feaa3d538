#pragma once
// Command ids of the menus and the program's private window message.
#include "platform/Types.h"

constexpr int CM_EXIT = 24340;
constexpr int CM_START = 401;
constexpr int CM_PAUSE = 402;
constexpr int CM_CHANGE_VARIABLES = 403;
constexpr int CM_CHANGE_RATE = 112;
constexpr int CM_MANUAL = 501;
constexpr int CM_AUTOMATIC = 502;
constexpr int CM_NEXT = 503;
constexpr int CM_HELP_INDEX = 901;
constexpr int CM_USING_HELP = 902;
constexpr int CM_RETURN = 150;

// Posted by the idle hook while the animation runs; both parameters are 0.
constexpr unsigned WM_ANIMATE = platform::WM_USER + 1;

// Child control ids.
constexpr int ID_VOLUME_BAR = 101;
constexpr int ID_MOLES_BAR = 102;
constexpr int ID_TEMPERATURE_BAR = 103;
constexpr int ID_PRESSURE_BAR = 104;
constexpr int ID_VOLUME_TEXT = 201;
constexpr int ID_MOLES_TEXT = 202;
constexpr int ID_TEMPERATURE_TEXT = 203;
constexpr int ID_PRESSURE_TEXT = 204;
constexpr int ID_RATE_BAR = 151;
constexpr int ID_RATE_TEXT = 113;

// Help files, as the help engine knows them.
inline constexpr const char* kProgramHelpFile = "molvap.HLP";
inline constexpr const char* kEngineHelpFile = "WINHELP.HLP";
