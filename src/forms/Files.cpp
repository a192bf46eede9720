/*
 * Implements the file helpers over POSIX descriptors and stdio streams. Each disk step (create,
 * flush file, rename, flush folder, remove) first passes through go(), so an installed watcher can
 * stop or fail it. replaceWithBytes stages the bytes under the ".tmp" name, flushes them, renames
 * them over the target and then flushes the folder; replaceWithCopy and writeLines both end there.
 * replaceAsOne stages every file, commits by renaming a marker that lists staged and final names,
 * and then hands off to finishMarkedReplace, which a later run can also use to recover. RecordFile
 * reads and writes numbered fixed-length records through one stream, tracking position, direction
 * and size to skip needless seeks and to cut back a torn tail.
 */
#include "forms/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

// Splits on either separator and appends only non-empty parts, so leading or doubled separators
// add nothing: folder "/g" with "\data\\w.dat" gives "/g/data/w.dat".
fs::path gamePath(const fs::path& folder, std::string_view relative) {
    fs::path p = folder;
    std::string part;
    for (char c : relative) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) p /= part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) p /= part;
    return p;
}

fs::path nativePath(std::string_view path) {
    std::string s(path);
    for (char& c : s)
        if (c == '\\') c = '/';
    return fs::path(s);
}

std::uintmax_t fileLength(const fs::path& p) {
    std::error_code ec;
    auto n = fs::file_size(p, ec);
    // Any error, including a missing file, reads as length 0, so missing and empty files look
    // alike here.
    return ec ? 0 : n;
}

bool fileExists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::string> readBytes(const fs::path& p, std::size_t recordLength) {
    // The regular-file check keeps a folder from being opened and read.
    const int fd = fileExists(p) ? ::open(p.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    ssize_t got;
    // The loop ends at end of file (0) or at an error other than EINTR; interrupted reads are
    // retried.
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got > 0) bytes.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR) break;
    }
    ::close(fd);
    // got is negative only when the loop left on an error, so a read that fails partway gives
    // nothing rather than a partial file.
    if (got < 0) return std::nullopt;
    // Drops a trailing partial record: 250 bytes with record length 100 keep 200.
    if (recordLength > 0) bytes.resize(bytes.size() - bytes.size() % recordLength);
    return bytes;
}

std::vector<std::string> readLines(const fs::path& p) {
    std::vector<std::string> lines;
    std::ifstream in(p, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Strips the CR that writeLines puts before each LF. A last line without a line end is
        // still kept.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool writeLines(const fs::path& p, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    // Done and DoneWithError both count as written, because the rename has happened in either
    // case.
    return replaceWithBytes(p, bytes) != Replaced::Unchanged;
}

namespace {

// Empty until watchFileSteps installs one, so by default every step goes ahead.
FileStepWatcher watcher;

// Tells the watcher of a step; false when the step is to fail as the disk would fail it.
bool go(FileStep step, const fs::path& p) {
    switch (watcher ? watcher(step, p) : StepAnswer::Go) {
        case StepAnswer::Go: return true;
        // Throwing leaves the disk exactly as the replacement had left it at this step, which is
        // what a kill would leave.
        case StepAnswer::Stop: throw StoppedAtStep{};
        case StepAnswer::Fail: break;
    }
    errno = EIO;
    return false;
}

// Writes all of `bytes` to an open descriptor, through short writes and interruptions.
bool writeAll(int fd, const char* bytes, std::size_t n) {
    while (n > 0) {
        const ssize_t put = ::write(fd, bytes, n);
        if (put < 0 && errno == EINTR) continue;
        // A write that puts zero bytes counts as a failure, so the loop cannot spin forever.
        if (put <= 0) return false;
        bytes += put;
        n -= static_cast<std::size_t>(put);
    }
    return true;
}

// fsync through a descriptor of its own: a file's bytes are the file's, whichever descriptor wrote them.
bool sync(const fs::path& p, int flags, bool folder) {
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    // For folders only, EINVAL or EROFS from fsync counts as success; these are the file systems
    // that cannot flush folders.
    const bool ok = ::fsync(fd) == 0 || (folder && (errno == EINVAL || errno == EROFS));
    ::close(fd);
    return ok;
}

fs::path folderOf(const fs::path& p) {
    fs::path folder = p.parent_path();
    // A bare file name has an empty parent; "." makes the folder flush open the working directory
    // instead.
    return folder.empty() ? fs::path(".") : folder;
}

bool present(const fs::path& p) {
    std::error_code ec;
    // symlink_status makes a dangling link count as present, so it can still be removed.
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

void watchFileSteps(FileStepWatcher w) { watcher = std::move(w); }

bool createFile(const fs::path& p, std::string_view bytes) {
    if (!go(FileStep::Create, p)) return false;
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes.data(), bytes.size());
    // close is checked as well, since a write error may only show up when the file is closed.
    return ::close(fd) == 0 && written;
}

bool flushFile(const fs::path& p) { return go(FileStep::FlushFile, p) && sync(p, O_RDONLY, false); }

bool flushFolder(const fs::path& folder) {
    return go(FileStep::FlushFolder, folder) && sync(folder, O_RDONLY | O_DIRECTORY, true);
}

bool renameFile(const fs::path& from, const fs::path& to) {
    if (!go(FileStep::Rename, to)) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool deleteFile(const fs::path& p) {
    // When nothing is there, the watcher is never told, so cleanup of staged files that were never
    // made takes no step.
    if (!present(p) || !go(FileStep::Remove, p)) return false;
    std::error_code ec;
    return fs::remove(p, ec) && !ec;
}

fs::path stagedName(const fs::path& p) {
    fs::path t = p;
    t += ".tmp";
    return t;
}

namespace {

// Writes the bytes whole beside their file and puts them on the disk; on failure nothing is left there.
bool stage(const fs::path& p, std::string_view bytes) {
    const fs::path staged = stagedName(p);
    if (createFile(staged, bytes) && flushFile(staged)) return true;
    // Removes any part-written staged file, so a failed stage leaves nothing beside the target.
    deleteFile(staged);
    return false;
}

constexpr const char* MarkerHeading = "varnholt replace";
constexpr const char* MarkerEnd = "end";

}  // namespace

Replaced replaceWithBytes(const fs::path& p, std::string_view bytes) {
    // An unreadable or missing file gives nullopt, which never equals the bytes, so the
    // replacement goes ahead.
    if (readBytes(p) == bytes) return Replaced::Done;
    if (!stage(p, bytes)) return Replaced::Unchanged;
    if (!renameFile(stagedName(p), p)) {
        // The rename failed, so the original is untouched; dropping the staged copy keeps the
        // Unchanged promise.
        deleteFile(stagedName(p));
        return Replaced::Unchanged;
    }
    return flushFolder(folderOf(p)) ? Replaced::Done : Replaced::DoneWithError;
}

Replaced replaceWithCopy(const fs::path& from, const fs::path& to, std::size_t recordLength) {
    std::error_code ec;
    // equivalent is asked only when the target exists; a missing source just returns false through
    // ec.
    if (present(to) && fs::equivalent(from, to, ec)) return Replaced::Done;  // onto itself: nothing to do
    const auto bytes = readBytes(from, recordLength);
    return bytes ? replaceWithBytes(to, *bytes) : Replaced::Unchanged;
}

Replaced replaceAsOne(const fs::path& marker, const std::vector<std::pair<fs::path, std::string>>& files) {
    std::vector<fs::path> finals;
    for (const auto& file : files) finals.push_back(file.first);
    auto discard = [&] {
        for (const auto& f : finals) deleteFile(stagedName(f));
        deleteFile(stagedName(marker));
        return Replaced::Unchanged;
    };
    // The marker has a heading, a count, a staged and a final name for each file, then "end"; two
    // files make 3 + 2·2 = 7 lines, the layout that finishMarkedReplace checks.
    std::string list = std::string(MarkerHeading) + "\n" + std::to_string(files.size()) + "\n";
    // The names are kept relative to the marker's folder, so that a program folder moved after a crash
    // still finds its own files.
    const fs::path base = fs::absolute(folderOf(marker));
    auto kept = [&base](const fs::path& p) {
        const fs::path whole = fs::absolute(p), relative = whole.lexically_relative(base);
        // lexically_relative gives an empty path when there is no route from base (for example,
        // another root), and then the absolute name is kept.
        return (relative.empty() ? whole : relative).string();
    };
    std::set<fs::path> folders;
    for (const auto& [final, bytes] : files) {
        const std::string a = kept(stagedName(final)), b = kept(final);
        // Names are stored one per line, so a newline in either name would corrupt the marker.
        if (a.find('\n') != std::string::npos || b.find('\n') != std::string::npos || !stage(final, bytes))
            return discard();
        list += a + "\n" + b + "\n";
        folders.insert(folderOf(final));
    }
    list += std::string(MarkerEnd) + "\n";
    // The staged files' names must be on the disk before the marker that points at them.
    for (const auto& folder : folders)
        if (!flushFolder(folder)) return discard();
    // The marker's rename is the commit point. Before it, discard leaves the old files; after it,
    // the new ones stand.
    if (!stage(marker, list) || !renameFile(stagedName(marker), marker)) return discard();
    // The new files are the group's from here on: a step that fails now cannot take that back.
    const bool lasting = flushFolder(folderOf(marker));
    MarkedReplace finished = finishMarkedReplace(marker, finals);
    // A second try covers a rename that failed once; a marker that still fails stays in place for
    // the next finishMarkedReplace run.
    if (finished == MarkedReplace::Failed) finished = finishMarkedReplace(marker, finals);  // once more
    return lasting && finished == MarkedReplace::Finished ? Replaced::Done : Replaced::DoneWithError;
}

MarkedReplace finishMarkedReplace(const fs::path& marker, const std::vector<fs::path>& files, bool drop) {
    auto clean = [&] {
        for (const auto& f : files) deleteFile(stagedName(f));
        deleteFile(stagedName(marker));
        deleteFile(marker);
        return MarkedReplace::Clean;
    };
    if (!present(marker)) return clean();
    const std::vector<std::string> lines = readLines(marker);
    std::size_t count = 0;
    bool whole = lines.size() >= 3 && lines[0] == MarkerHeading;
    if (whole) {
        try {
            count = std::stoul(lines[1]);
        } catch (const std::exception&) {
            whole = false;
        }
        // stoul failing on a bad count makes the marker not whole; otherwise the line total must
        // match the count exactly and end with "end".
        whole = whole && lines.size() == 3 + 2 * count && lines.back() == MarkerEnd;
    }
    if (!whole) return clean();  // cut short before it was ever in place: the replacement never began

    bool renamed = true;
    std::set<fs::path> folders;
    const fs::path base = folderOf(marker);
    for (std::size_t i = 0; renamed && i < count; ++i) {
        // Joining an absolute stored name replaces base entirely, so names kept whole still
        // resolve.
        const fs::path staged = (base / lines[2 + 2 * i]).lexically_normal();
        const fs::path final = (base / lines[3 + 2 * i]).lexically_normal();
        // Neither the new file nor its staged copy: nothing to finish with.
        renamed = present(staged) ? renameFile(staged, final) : present(final);
        folders.insert(folderOf(final));
    }
    if (!renamed) return drop ? clean() : MarkedReplace::Failed;
    bool flushed = true;
    // Every folder is flushed even after one fails, so as many renames as possible are made
    // lasting.
    for (const auto& folder : folders) flushed = flushFolder(folder) && flushed;
    // Until the renames are known to be on the disk, the marker stays for the next run to make sure of them.
    if (flushed && deleteFile(marker) && flushFolder(base)) return MarkedReplace::Finished;
    return MarkedReplace::FinishedWithError;
}

RecordFile::RecordFile(const fs::path& p, std::size_t recordLength, Access access) : path_(p), length_(recordLength) {
    file_ = std::fopen(p.c_str(), access == Access::Read ? "rb" : "r+b");
    // For either access mode, when the open fails and nothing exists at the path, "w+b" creates
    // the file empty.
    if (!file_ && !present(p)) file_ = std::fopen(p.c_str(), "w+b");
    struct stat st {};
    // openedLength_ stays -1 when the open or fstat fails, and that turns off the cut-back in
    // flushAndClose.
    if (file_ && ::fstat(::fileno(file_), &st) == 0) openedLength_ = static_cast<long>(st.st_size);
}
RecordFile::~RecordFile() {
    if (file_) flushAndClose();
}

long RecordFile::wholeRecords() const {
    if (!file_) return 0;
    // Flushes buffered writes so the end seek sees them, then restores the position: 250 bytes
    // with length 100 give 2.
    std::fflush(file_);
    long pos = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    long size = std::ftell(file_);
    std::fseek(file_, pos, SEEK_SET);
    return size < 0 ? 0 : static_cast<long>(size / static_cast<long>(length_));
}

bool RecordFile::seekFor(long at, bool writing) {
    // A stream open for both must be positioned between a read and a write in either order.
    const Last now = writing ? Last::Write : Last::Read;
    // Even at the same offset, a change of direction forces an fseek, because stdio requires a
    // seek between a read and a write on an update stream.
    if (last_ != now || position_ != at) {
        if (std::fseek(file_, at, SEEK_SET) != 0) {
            position_ = -1;
            last_ = Last::None;
            return false;
        }
        position_ = at;
    }
    last_ = now;
    return true;
}

bool RecordFile::read(long n, unsigned char* out) {
    // Zeroing first means every false return leaves out zeroed. Record n starts at (n-1)·length:
    // record 3 of 100 bytes starts at 200.
    std::memset(out, 0, length_);
    if (!file_ || n < 1) return false;
    if (!seekFor(static_cast<long>((n - 1) * length_), false)) return false;
    std::size_t got = std::fread(out, 1, length_, file_);
    if (got != length_) {
        std::memset(out, 0, length_);
        position_ = -1;
        return false;
    }
    position_ += static_cast<long>(length_);
    return true;
}

bool RecordFile::write(long n, const unsigned char* data) {
    if (!file_ || n < 1) return false;
    // The file's size is learned on the first write by seeking to the end.
    if (size_ < 0) {
        if (std::fseek(file_, 0, SEEK_END) != 0) return failed_ = true, false;
        size_ = std::ftell(file_);
        position_ = size_;
        last_ = Last::None;
    }
    long at = static_cast<long>((n - 1) * length_);
    // Writing past the end fills the gap with zeros: with size 100, length 100 and n = 4, 200 zero
    // bytes go in at 100. A failed fill sets failed_, but the record write is still tried.
    if (size_ < at) {
        std::vector<unsigned char> zeros(static_cast<std::size_t>(at - size_), 0);
        if (!seekFor(size_, true) || std::fwrite(zeros.data(), 1, zeros.size(), file_) != zeros.size()) {
            position_ = -1;
            failed_ = true;
        } else {
            position_ = size_ = at;
        }
    }
    if (!seekFor(at, true)) return failed_ = true, false;
    if (std::fwrite(data, 1, length_, file_) != length_) {
        position_ = -1;
        return failed_ = true, false;
    }
    position_ = at + static_cast<long>(length_);
    size_ = std::max(size_, position_);
    // Returns false if any earlier write through this object failed, even when this one succeeded.
    return !failed_;
}

bool RecordFile::flushAndClose() {
    if (!file_) return false;
    bool ok = std::fflush(file_) == 0 && !failed_;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    // A write the disk refused (it is full) may have put part of a record at the end: cut it off.
    if (!ok && openedLength_ >= 0 && static_cast<long>(fileLength(path_)) > openedLength_) {
        std::error_code ec;
        fs::resize_file(path_, static_cast<std::uintmax_t>(openedLength_), ec);
    }
    return ok;
}

}  // namespace forms
