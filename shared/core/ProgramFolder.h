#pragma once
// Where the program keeps its preferences, report settings, personal message and data
// directory: the folder of the running executable when it is writable, otherwise the user's
// data folder ($XDG_DATA_HOME or ~/.local/share, then "KetroProfessional"), created on
// demand. The environment variable KETRO_PROGRAM_FOLDER overrides both; the tests use it so
// that the program and its report libraries (which decide the folder themselves) agree on
// a scratch folder.

#include <filesystem>

namespace ketro {

std::filesystem::path ExecutableFolder();
std::filesystem::path ProgramFolder();

}  // namespace ketro
