#pragma once
// What the page (web/*.js) does for the browser implementation of the platform layer.
// The page draws, reports input and waits; it never decides behaviour. Strings pass as a
// pointer into the module's memory and a length in bytes (UTF-8).
#include <cstdint>

#define MOLVAP_PAGE_IMPORT(name) __attribute__((import_module("molvap"), import_name(#name)))
// An import the page returns from only later, having suspended the module meanwhile
// (web/suspend.js). The build rewrites every call that can reach one so that it can be
// unwound and resumed (Asyncify), and finds them by this mark, at the start of a line: an
// import that waits without it would stop the page at its first wait.
#define MOLVAP_PAGE_IMPORT_WAITS(name) MOLVAP_PAGE_IMPORT(name)

extern "C" {

// Monotonic milliseconds (performance.now).
MOLVAP_PAGE_IMPORT(clock_ms) double molvap_page_clock_ms();
// Returns once clock_ms has reached `deadlineMs`. The page suspends the module meanwhile,
// as for a message box (web/suspend.js): it stays painted with what the program last
// showed, and holds the user's input back until the handler that waits is done.
MOLVAP_PAGE_IMPORT_WAITS(wait_until) void molvap_page_wait_until(double deadlineMs);
// Milliseconds since the epoch, for seeding.
MOLVAP_PAGE_IMPORT(time_of_day_ms) double molvap_page_time_of_day_ms();

// The page's client area for the maximised main window, in CSS pixels, and the device
// pixel ratio.
MOLVAP_PAGE_IMPORT(client_width) int molvap_page_client_width();
MOLVAP_PAGE_IMPORT(client_height) int molvap_page_client_height();
MOLVAP_PAGE_IMPORT(device_pixel_ratio) double molvap_page_device_pixel_ratio();

// Windows are numbered for the page: 0 is the main window, the page itself; each owned
// window (Change Rate's) has a number of its own and is drawn as a frame over the lab.

// An owned window's caption, place in the main window's client area and whether it shows.
MOLVAP_PAGE_IMPORT(window_state)
void molvap_page_window_state(int window, const char* title, int length, int x, int y, int visible);

// A window's backing store moved or changed size: `pixels` points at
// width x height device pixels, 0xFFRRGGBB each, rows `rowPixels` apart, `scale` device
// pixels a logical pixel.
MOLVAP_PAGE_IMPORT(store_changed)
void molvap_page_store_changed(int window, const std::uint32_t* pixels, int width, int height,
                               int rowPixels, int scale);
// Puts the logical rectangle [left, right) x [top, bottom) of the store on the canvas.
// `rgba` holds that rectangle's device pixels as the canvas takes them, R, G, B, A bytes
// row after row with no gap, valid until the program runs again: the program turns its
// 0xFFRRGGBB words round itself, compiled, where a loop in the page would run interpreted
// on the first frame.
MOLVAP_PAGE_IMPORT(show)
void molvap_page_show(int window, int left, int top, int right, int bottom,
                      const std::uint8_t* rgba);
MOLVAP_PAGE_IMPORT(set_title) void molvap_page_set_title(const char* text, int length);

// Child controls of a window, by control id (unique in the program), at logical pixel
// places.
MOLVAP_PAGE_IMPORT(create_scroll_bar)
void molvap_page_create_scroll_bar(int window, int id, int x, int y, int width, int height);
MOLVAP_PAGE_IMPORT(scroll_bar_state)
void molvap_page_scroll_bar_state(int id, int min, int max, int position, int page);
MOLVAP_PAGE_IMPORT(create_static_text)
void molvap_page_create_static_text(int window, int id, int x, int y, int width, int height);
MOLVAP_PAGE_IMPORT(set_static_text)
void molvap_page_set_static_text(int id, const char* text, int length);
MOLVAP_PAGE_IMPORT(set_accessible_name)
void molvap_page_set_accessible_name(int id, const char* text, int length);
// What assistive technology gives as a scroll bar's value, in the program's words ("0.50
// litres, constant") rather than the bar's position.
MOLVAP_PAGE_IMPORT(set_accessible_value)
void molvap_page_set_accessible_value(int id, const char* text, int length);

// A table of text cells (platform/TableView.h, web/table.js): the header row's texts,
// `columns` of them parted by tabs, which clears the rows; rows at the end, their cells
// parted by tabs and the rows by line ends, one call a batch; no rows. The page keeps the
// cells and draws the rows in view, and never calls back for them.
MOLVAP_PAGE_IMPORT(create_table)
void molvap_page_create_table(int window, int id, int x, int y, int width, int height);
MOLVAP_PAGE_IMPORT(table_columns)
void molvap_page_table_columns(int id, int columns, const char* text, int length);
MOLVAP_PAGE_IMPORT(table_rows) void molvap_page_table_rows(int id, const char* text, int length);
MOLVAP_PAGE_IMPORT(table_clear) void molvap_page_table_clear(int id);
MOLVAP_PAGE_IMPORT(table_name) void molvap_page_table_name(int id, const char* text, int length);

// What a screen reader says about a window's picture, which it cannot read; sent only when
// the words change, and the page reads the new words out once they have settled.
MOLVAP_PAGE_IMPORT(set_description)
void molvap_page_set_description(int window, const char* text, int length);
// The window takes the keyboard focus: it was shown, or given the focus.
MOLVAP_PAGE_IMPORT(focus_window) void molvap_page_focus_window(int window);

// A window's menu: each entry of the bar (`item` -1) and each item of its pop-up
// (`item` 0, 1, ...), with its text and its "&" mnemonic; command id 0 is a pop-up's title.
// `shortcut` is the key the item shows at its right ("R"), empty for none: the accelerators
// bind it, the menu only shows it. The first entry (0, -1) starts a new bar in place of the
// old one.
MOLVAP_PAGE_IMPORT(menu_item)
void molvap_page_menu_item(int window, int entry, int item, int commandId, const char* text,
                           int length, const char* shortcut, int shortcutLength);
// How an item (command ids are unique in the program) is drawn from now on: `enable` is MF_ENABLED,
// MF_GRAYED or MF_DISABLED; `checked` is 1 or 0, or -1 for an item the program has never
// checked or unchecked (a plain command rather than a choice).
MOLVAP_PAGE_IMPORT(menu_item_state)
void molvap_page_menu_item_state(int commandId, int enable, int checked);

// A modal message box; returns the button's id once it is closed. The page suspends the
// module meanwhile (web/suspend.js): the handler that asked goes on when the box closes.
MOLVAP_PAGE_IMPORT_WAITS(message_box)
int molvap_page_message_box(const char* text, int textLength, const char* caption,
                            int captionLength, unsigned type);
// A modal dialog from `description` (platform/web/DialogDescription.h); the check boxes
// `checkIds` start from `words` and, on OK, are read back into them. Returns IDOK or
// IDCANCEL once it is closed; suspends the module as the message box does.
MOLVAP_PAGE_IMPORT_WAITS(dialog)
int molvap_page_dialog(const char* description, int descriptionLength, const int* checkIds,
                       std::uint16_t* words, int count);
// A fatal error: the page shows the box with `text` and, once it is closed, says that the
// program has ended with `code`. The call does not wait for the box, as nothing of the
// program may run after a fatal error; it only needs the box to stand until it is read. So
// a fatal error found anywhere, in drawing as in a handler, asks nothing of Asyncify.
MOLVAP_PAGE_IMPORT(fatal_error)
void molvap_page_fatal_error(const char* text, int textLength, const char* caption,
                             int captionLength, int code);
// The program ends with `code`; the page says so and how to start again.
MOLVAP_PAGE_IMPORT(program_ended) void molvap_page_program_ended(int code, int fatalError);

// The help book `key` (its file name in lower case) shown at its contents, beside the lab
// and over it, raised and given the focus; `html` is the book. The lab goes on meanwhile:
// the book is not modal, as on the desktop. `close` takes the book away if it is shown.
MOLVAP_PAGE_IMPORT(help_show)
void molvap_page_help_show(const char* key, int keyLength, const char* html, int htmlLength);
MOLVAP_PAGE_IMPORT(help_close) void molvap_page_help_close(const char* key, int keyLength);
// Whether the book `key` shows now (the user may have closed it on the page).
MOLVAP_PAGE_IMPORT(help_shown) int molvap_page_help_shown(const char* key, int keyLength);

// The setting's text: copies at most `capacity` bytes into `buffer` and returns the full
// length, or -1 when there is no entry or no storage to read. A write returns 0, or why the
// browser refused it: 1 the storage is full, 2 the page may not use storage (a policy or
// setting turned it off), 3 any other failure.
MOLVAP_PAGE_IMPORT(setting_read) int molvap_page_setting_read(char* buffer, int capacity);
MOLVAP_PAGE_IMPORT(setting_write) int molvap_page_setting_write(const char* text, int length);

// The tab's session storage: a read copies at most `capacity` bytes of the entry `key` into
// `buffer` and returns its full length, or -1 when there is no entry or no storage to read.
// A write returns 0, or why the browser refused it, as for the setting.
MOLVAP_PAGE_IMPORT(session_read)
int molvap_page_session_read(const char* key, int keyLength, char* buffer, int capacity);
MOLVAP_PAGE_IMPORT(session_write)
int molvap_page_session_write(const char* key, int keyLength, const char* text, int length);
MOLVAP_PAGE_IMPORT(session_remove) void molvap_page_session_remove(const char* key, int keyLength);
// Whether leaving the page would lose work: the page then has the browser ask first.
MOLVAP_PAGE_IMPORT(unsaved_work) void molvap_page_unsaved_work(int unsaved);

// The choices of how the lab shows its numbers, in local storage: as for the setting, a
// read copies at most `capacity` bytes and returns the full length or -1, a write returns 0
// or why the browser refused it.
MOLVAP_PAGE_IMPORT(preferences_read) int molvap_page_preferences_read(char* buffer, int capacity);
MOLVAP_PAGE_IMPORT(preferences_write)
int molvap_page_preferences_write(const char* text, int length);

// The look: 1 styles the page's controls with more contrast, 0 plainly. Whether the browser
// asks for more contrast (prefers-contrast: more, or forced colours): 1 or 0.
MOLVAP_PAGE_IMPORT(look) void molvap_page_look(int contrast);
MOLVAP_PAGE_IMPORT(system_contrast) int molvap_page_system_contrast();

// The page's address without its fragment, and the fragment it was opened with (without
// "#", as the address bar has it): each copies at most `capacity` bytes of UTF-8 into
// `buffer` and returns the full length.
MOLVAP_PAGE_IMPORT(page_address) int molvap_page_address(char* buffer, int capacity);
MOLVAP_PAGE_IMPORT(opened_fragment) int molvap_page_opened_fragment(char* buffer, int capacity);

// Downloads a file under `name` ("molvap-data.csv"): the text's bytes as they are, or the
// picture (width x height pixels, R, G, B, A bytes row after row, as the canvas takes them)
// as a PNG. The browser decides
// where it goes; the program goes on at once.
MOLVAP_PAGE_IMPORT(save_text)
void molvap_page_save_text(const char* name, int nameLength, const char* text, int length);
MOLVAP_PAGE_IMPORT(save_picture)
void molvap_page_save_picture(const char* name, int nameLength, const std::uint8_t* rgba, int width,
                              int height);
// Puts the text on the clipboard; returns 1 once it is there, 0 when the browser refused.
// The program waits for the answer with the page as it is, the user's input held back.
MOLVAP_PAGE_IMPORT_WAITS(clipboard_write)
int molvap_page_clipboard_write(const char* text, int length);
}
