#pragma once
// Whole-file reads and safe whole-file writes. Every file the product writes goes through
// WriteFileAtomically: the bytes go to a temporary file in the same folder, are flushed,
// and the temporary file is renamed over the old one. On any error the old file is whole
// and the Status carries a message naming the file and the system's reason.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Status.h"

namespace ketro {

// Reads at most maxBytes bytes of the file into out (out is cleared first).
Status ReadWholeFile(const std::filesystem::path& path, std::string& out,
                     std::size_t maxBytes = 64u * 1024u * 1024u);

// Durable: the bytes and the rename are flushed to disk before returning (plans, preferences,
// report settings). Scratch: still replaced through a temporary file, but not flushed; for
// the report data files, which live only while one report is shown and are deleted after it
// (flushing each of them made preparing a payment schedule take about 0.4 s).
enum class Durability { Durable, Scratch };

// Replaces the file with exactly these bytes (see above).
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           Durability durability = Durability::Durable);

// Writes lines of Windows-1252 text, each ended by CR LF, replacing the file. Used for the
// report data files, hence Scratch unless told otherwise.
Status WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                      Durability durability = Durability::Scratch);

// Splits a text file's contents into lines; accepts CR LF, LF or CR endings. A final line
// without an ending is kept; an empty file gives no lines.
std::vector<std::string> SplitLines(std::string_view contents);

// Finds a file in a folder whose name matches fileName without regard to letter case
// (ASCII only). Returns the exact path when the file exists under that spelling, otherwise
// the first match, otherwise folder / fileName.
std::filesystem::path FindFileNoCase(const std::filesystem::path& folder,
                                     const std::string& fileName);

}  // namespace ketro
