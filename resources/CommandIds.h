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
// The Data menu and the table window's menu.
constexpr int CM_RECORD_STATE = 601;
constexpr int CM_DATA_TABLE = 602;
constexpr int CM_SAVE_PICTURE = 603;
constexpr int CM_COPY_LINK = 604;
// The Data menu's units: the pressure's (one of four, checked) and Celsius beside kelvin.
constexpr int CM_PRESSURE_ATM = 701;
constexpr int CM_PRESSURE_KPA = 702;
constexpr int CM_PRESSURE_BAR = 703;
constexpr int CM_PRESSURE_MMHG = 704;
constexpr int CM_CELSIUS = 705;
// The Data menu's look: checked, the lab is drawn with more contrast.
constexpr int CM_HIGH_CONTRAST = 711;
constexpr int CM_TABLE_COPY = 161;
constexpr int CM_TABLE_SAVE = 162;
constexpr int CM_TABLE_CLEAR = 163;
constexpr int CM_TABLE_RETURN = 164;
// Graph… in the Data menu, and the graph window's menu: the quantity across and up, each or
// its reciprocal, the rows shown, Inverse (the across axis turned into its reciprocal and
// back, also the key I), Copy, Save Picture and Return.
constexpr int CM_DATA_GRAPH = 605;
constexpr int CM_GRAPH_ACROSS_VOLUME = 721;
constexpr int CM_GRAPH_ACROSS_MOLES = 722;
constexpr int CM_GRAPH_ACROSS_TEMPERATURE = 723;
constexpr int CM_GRAPH_ACROSS_PRESSURE = 724;
constexpr int CM_GRAPH_ACROSS_RECIPROCAL = 725;
constexpr int CM_GRAPH_UP_VOLUME = 731;
constexpr int CM_GRAPH_UP_MOLES = 732;
constexpr int CM_GRAPH_UP_TEMPERATURE = 733;
constexpr int CM_GRAPH_UP_PRESSURE = 734;
constexpr int CM_GRAPH_UP_RECIPROCAL = 735;
// All rows, the manual rows, then steps one to six (CM_GRAPH_ROWS_MANUAL + step).
constexpr int CM_GRAPH_ROWS_ALL = 740;
constexpr int CM_GRAPH_ROWS_MANUAL = 741;
constexpr int CM_GRAPH_INVERSE = 750;
constexpr int CM_GRAPH_COPY = 751;
constexpr int CM_GRAPH_SAVE_PICTURE = 752;
constexpr int CM_GRAPH_RETURN = 753;

// Posted by the idle hook while the animation runs; both parameters are 0.
constexpr unsigned WM_ANIMATE = platform::WM_USER + 1;
// The table window shows the rows recorded since it last looked; posted once for a batch
// of rows, so that a tour tick only records.
constexpr unsigned WM_TABLE_CHANGED = platform::WM_USER + 2;
// The lab opens the state it was started with, once it is shown.
constexpr unsigned WM_OPEN_STATE = platform::WM_USER + 3;
// A tour tick found the table full; the lab says so once the step is over.
constexpr unsigned WM_TABLE_FULL = platform::WM_USER + 4;
// A tour tick found that the browser does not keep the table; the lab says so once the step
// is over.
constexpr unsigned WM_ROWS_NOT_KEPT = platform::WM_USER + 5;
// The units a link or the command line asked for were not known; the lab says so once shown.
constexpr unsigned WM_UNITS_REFUSED = platform::WM_USER + 6;
// The look a link or the command line asked for was not known; the lab says so once shown.
constexpr unsigned WM_LOOK_REFUSED = platform::WM_USER + 7;

// The graph window shows the rows recorded since it last looked; posted as WM_TABLE_CHANGED
// is.
constexpr unsigned WM_GRAPH_CHANGED = platform::WM_USER + 8;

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
constexpr int ID_DATA_TABLE = 160;
// The graph window's lines of text under its picture.
constexpr int ID_GRAPH_POINTS = 170;
constexpr int ID_GRAPH_ORIGIN = 171;
constexpr int ID_GRAPH_INTERCEPT = 172;
constexpr int ID_GRAPH_PREDICTION = 173;

// Help files, as the help engine knows them.
inline constexpr const char* kProgramHelpFile = "molvap.HLP";
inline constexpr const char* kEngineHelpFile = "WINHELP.HLP";
