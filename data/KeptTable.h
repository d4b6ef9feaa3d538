#pragma once
// The data table as the page keeps it for the tab's session, so that a reload, a new state
// link or the program started again finds its rows. Rows go into blocks of kKeptBlockRows,
// each block one entry of the store, so that a new row rewrites only the last block: a tour
// records ten rows a second, and writing the whole table each time would grow with it.
// Numbers are kept as the bits of their doubles in hexadecimal, so that a row comes back
// exactly as it was recorded.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lab/StateTable.h"

inline constexpr int kKeptBlockRows = 500;

// What is kept beside the rows: how many there are, the number the next row takes, whether
// they were saved, and the wall-clock time at which the table's time was 0, so that the
// times go on counting from the table's first start across a reload.
struct KeptTableHead {
  int rows = 0;
  int nextNumber = 1;
  bool unsaved = false;
  double wallAtStart = 0;
};

// The store's keys: one for the head, one for each block.
std::string KeptHeadKey();
std::string KeptBlockKey(int block);

std::string KeptHeadText(const KeptTableHead& head);
std::optional<KeptTableHead> ReadKeptHead(std::string_view text);
// The rows of block `block` (0 for the first kKeptBlockRows rows).
std::string KeptBlockText(std::span<const StateRow> rows, int block);
// The rows of a block's text, or nothing when the text is not one this program wrote: the
// store is the browser's and may hold anything.
std::optional<std::vector<StateRow>> ReadKeptBlock(std::string_view text);
