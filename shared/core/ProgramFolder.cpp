/*
 * Chooses the folder for the program's files: a non-empty KETRO_PROGRAM_FOLDER wins, then the
 * executable's folder if writable, then a per-user data folder. ExecutableFolder resolves the
 * running binary through /proc/self/exe.
 */
#include "ProgramFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace ketro {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current working directory is used instead.
    if (ec || exe.empty()) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path ProgramFolder() {
    if (const char* overridden = std::getenv("KETRO_PROGRAM_FOLDER");
        overridden != nullptr && *overridden != '\0') {
        return fs::path(overridden);
    }
    fs::path folder = ExecutableFolder();
    if (::access(folder.c_str(), W_OK) == 0) return folder;

    fs::path base;
    // XDG_DATA_HOME counts only when it is an absolute path (starts with '/').
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::temp_directory_path();
    }
    fs::path data = base / "KetroProfessional";
    std::error_code ec;
    // Creation errors are ignored; the path is returned whether or not it now exists.
    fs::create_directories(data, ec);
    return data;
}

}  // namespace ketro
