/*
 * Reads whole files in bounded chunks and replaces files by writing a randomly named temporary
 * file beside the target, optionally flushing it, and renaming it over the target, so readers see
 * either the old or the new contents. Failures come back as a Status whose message names the file
 * and the system error text. WriteTextLines joins lines with CR LF and goes through the same
 * replacement path. SplitLines and FindFileNoCase help read text files whose line endings or name
 * spelling vary.
 */
#include "FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace ketro {

namespace fs = std::filesystem;

namespace {

std::string Describe(const fs::path& path, int err) {
    return "Cannot write the file \"" + path.string() + "\": " + std::strerror(err) + ".";
}

// Sixteen hex digits from a generator seeded once per process; since the file is opened with
// O_EXCL, a name clash fails rather than overwriting.
std::string TempName(const fs::path& target) {
    static std::mt19937_64 rng{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(rng()));
    return target.filename().string() + suffix;
}

// write may store fewer bytes than asked, so the loop continues until all are written; an
// interrupted call is retried and any other error is returned through `err`.
bool WriteAll(int fd, std::string_view bytes, int& err) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// A folder is rejected up front with its own message. Reading stops at end of file or at maxBytes,
// whichever comes first; a longer file is cut at maxBytes without an error.
Status ReadWholeFile(const fs::path& path, std::string& out, std::size_t maxBytes) {
    out.clear();
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        return Status::Error("Cannot read \"" + path.string() + "\": it is a folder.");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Status::Error("Cannot read the file \"" + path.string() +
                             "\": " + std::strerror(errno ? errno : ENOENT) + ".");
    }
    constexpr std::size_t kChunk = 64 * 1024;
    std::string buffer;
    while (out.size() < maxBytes) {
        buffer.resize(std::min(kChunk, maxBytes - out.size()));
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        std::streamsize got = in.gcount();
        out.append(buffer.data(), static_cast<std::size_t>(got));
        if (!in)
            break;
    }
    // Reaching end of file sets the fail flags, which is expected; only a bad stream counts as a
    // read error.
    if (in.bad()) {
        return Status::Error("Cannot read the file \"" + path.string() + "\".");
    }
    return Status::Ok();
}

Status WriteFileAtomically(const fs::path& requested, std::string_view bytes,
                           Durability durability) {
    // A link is written through: its target is the file the user means, and replacing the
    // link by a plain file would leave the target stale.
    fs::path path = requested;
    std::error_code linkError;
    // If the link cannot be resolved, the link path itself is written.
    if (fs::is_symlink(requested, linkError)) {
        fs::path target = fs::weakly_canonical(requested, linkError);
        if (!linkError)
            path = target;
    }
    fs::path folder = path.parent_path();
    // A bare file name has an empty parent; "." keeps the temporary file and the folder flush in
    // the current folder.
    if (folder.empty())
        folder = ".";
    struct stat old {};
    // stat follows links; a missing file just means nothing is being replaced and no permissions
    // are copied.
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        // Never replace a folder, a device or a pipe by a file.
        if (S_ISDIR(old.st_mode))
            return Status::Error(Describe(path, EISDIR));
        return Status::Error("Cannot write the file \"" + path.string() +
                             "\": it is not an ordinary file.");
    }
    // The temporary file lives in the target's folder so the rename stays within one file system.
    fs::path temp = folder / TempName(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::Error(Describe(path, errno));
    int err = 0;
    bool ok = true;
    // The replacement keeps the permissions of the file it replaces.
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        err = errno;
        ok = false;
    }
    ok = ok && WriteAll(fd, bytes, err);
    const bool durable = durability == Durability::Durable;
    if (ok && durable && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    // A close error counts as a failure, since a write error can surface only here.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    // rename swaps the new file in with one step; until then the old file is untouched.
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    // On any failure the temporary file is removed and the target is left as it was.
    if (!ok) {
        ::unlink(temp.c_str());
        return Status::Error(Describe(path, err));
    }
    // Make the rename itself durable; a failure here no longer endangers either file.
    if (!durable)
        return Status::Ok();
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return Status::Ok();
}

// Every line, the last included, ends with CR LF; no lines give an empty file.
Status WriteTextLines(const fs::path& path, const std::vector<std::string>& lines,
                      Durability durability) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return WriteFileAtomically(path, text, durability);
}

// A CR directly followed by LF counts as one ending: "a\r\nb\n\nc" gives "a", "b", "", "c".
std::vector<std::string> SplitLines(std::string_view contents) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        char c = contents[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(contents.substr(start, i - start));
            if (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < contents.size())
        lines.emplace_back(contents.substr(start));
    return lines;
}

// An exact match wins without scanning; a folder that cannot be listed ends the scan and the exact
// path is returned even if it does not exist.
fs::path FindFileNoCase(const fs::path& folder, const std::string& fileName) {
    fs::path exact = folder / fileName;
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact;
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    const std::string wanted = lower(fileName);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (lower(it->path().filename().string()) == wanted)
            return it->path();
    }
    return exact;
}

}  // namespace ketro
