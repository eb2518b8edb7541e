#pragma once
// Texts are held as Windows-1252 bytes (one byte, one character). These convert at the
// boundary to UTF-8 (terminal output, Qt strings through QString::fromUtf8).

#include <string>
#include <string_view>

namespace ketro {

std::string Win1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'. Invalid UTF-8 bytes become '?'.
std::string Utf8ToWin1252(std::string_view text);

}  // namespace ketro
