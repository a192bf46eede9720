// The file helpers the game is written against: paths under the program folder, file length, the disk
// steps by which the game changes its files, whole-file replacement and fixed-length record access. A game
// path may be written with "\" or "/"; both name the same file, built here with the platform's separator.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

namespace fs = std::filesystem;

// The program folder followed by a game path such as "\data\wrestlers.dat" or "/promotion.dat".
fs::path gamePath(const fs::path& folder, std::string_view relative);

// A full path the game wrote with "\" or "/" separators, in the platform's form.
fs::path nativePath(std::string_view path);

// Length in bytes; a missing file has length 0.
std::uintmax_t fileLength(const fs::path& p);
bool fileExists(const fs::path& p);

// A file read whole; with a record length, only the bytes that make whole records (a torn last record is
// left behind). Nothing when it cannot be read: missing, a folder, or the disk refuses.
std::optional<std::string> readBytes(const fs::path& p, std::size_t recordLength = 0);
// Reads a text file's lines (without line ends); a missing file gives no lines.
std::vector<std::string> readLines(const fs::path& p);
// Replaces a file with lines, each ended by CR LF; false when the file could not be replaced.
bool writeLines(const fs::path& p, const std::vector<std::string>& lines);

// ---------------------------------------------------------------------------------------------------
// The disk steps. Every change the game makes to the disk's names and contents is one of these, and each
// first tells the watcher (there is none in the game) what it is about to do. The watcher answers: go on;
// stop the program there, as a kill or a power cut would (StoppedAtStep is thrown); or fail the step as
// a failing disk would (it fails with EIO and does nothing).
enum class FileStep { Create, FlushFile, Rename, FlushFolder, Remove };
enum class StepAnswer { Go, Stop, Fail };
using FileStepWatcher = std::function<StepAnswer(FileStep step, const fs::path& p)>;
void watchFileSteps(FileStepWatcher watcher);
struct StoppedAtStep {};

// Creates the file (or empties it) and writes the bytes into it.
bool createFile(const fs::path& p, std::string_view bytes);
// Puts the file's bytes on the disk.
bool flushFile(const fs::path& p);
// Puts the names made, renamed or removed in the folder on the disk. A file system that cannot flush
// folders (it says so) keeps its names by its own means.
bool flushFolder(const fs::path& folder);
// Gives `from` the name `to`, in place of whatever `to` was, in one step.
bool renameFile(const fs::path& from, const fs::path& to);
// False when nothing was there (nothing changes) or it could not be removed.
bool deleteFile(const fs::path& p);

// ---------------------------------------------------------------------------------------------------
// Replacing files so that nothing is lost, whatever stops the program (a kill, a crash, a power cut).
//
// A file is never rewritten in its place: the new contents are written whole under a temporary name beside
// it ("staged"), flushed to the disk, renamed over the old file, and the folder flushed after, so that the
// name always holds the old file or the new one, complete. Several files that belong together (a game
// slot, the two working wrestler files) are replaced through a commit marker: once the marker is on the
// disk the new files are the group's, and whoever finds the marker later finishes the renames it lists.

// The temporary name beside a file: "wrestlers.dat" stages as "wrestlers.dat.tmp".
fs::path stagedName(const fs::path& p);

// What became of a replacement. A rename made is a replacement made, whatever the steps after it answer.
enum class Replaced {
    Unchanged,      // it failed before its first rename: every file is as it was, nothing staged is left
    Done,
    DoneWithError,  // the new files are in place, but the disk failed a step that makes them last
};

// A whole file replaced at once. A file that already holds the bytes is left as it is (Done).
Replaced replaceWithBytes(const fs::path& p, std::string_view bytes);
// The same with the bytes of another file (whole records only, with a record length); a copy onto the
// file itself changes nothing.
Replaced replaceWithCopy(const fs::path& from, const fs::path& to, std::size_t recordLength = 0);
// Files replaced as one, each with its new bytes. The marker (a small file) names them from its own
// folder, so that a folder moved after a crash still finds its files.
Replaced replaceAsOne(const fs::path& marker, const std::vector<std::pair<fs::path, std::string>>& files);

enum class MarkedReplace {
    Clean,     // no marker (or one cut short, which counts as none): what the group had staged is removed
    Finished,  // a marker was found and every rename it lists is now done
    FinishedWithError,  // every rename is done, but the disk failed to flush them: the marker stays
    Failed,    // a marker was found and a rename it lists cannot be made: the marker stays
};
// Run before any of a group's files is read or written: completes a replacement that its marker shows was
// committed, or throws away what an uncommitted one staged. With `drop`, a marker that cannot be finished
// is thrown away with what it staged (for a caller that replaces every file of the group anyway).
MarkedReplace finishMarkedReplace(const fs::path& marker, const std::vector<fs::path>& files, bool drop = false);

// Fixed-length record access to one file, opened for the duration of one procedure. Opening a file that
// does not exist creates it empty where the folder allows. A file opened to read is never opened for
// writing, so a folder that is read-only still shows its wrestlers. Records are numbered from 1.
class RecordFile {
public:
    enum class Access { Read, Write };
    RecordFile(const fs::path& p, std::size_t recordLength, Access access);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // Fills `out` with record n; false (and `out` zeroed) when the file holds no whole record n.
    bool read(long n, unsigned char* out);
    // Writes record n; a gap before it is filled with zero bytes. False when the write failed.
    bool write(long n, const unsigned char* data);
    long wholeRecords() const;
    // Flushes and closes. When a write failed, the file is cut back to the length it had when it was
    // opened, so that no torn record stays.
    bool flushAndClose();

private:
    // Moves to a byte offset for a read or a write. A stream already there in the same direction is not
    // moved, so that a file read or written record after record in order costs no seek per record.
    bool seekFor(long at, bool writing);

    std::FILE* file_ = nullptr;
    fs::path path_;
    std::size_t length_;
    long openedLength_ = -1;  // the file's length when it was opened
    bool failed_ = false;
    long position_ = -1;  // where the stream stands, -1 when not known
    long size_ = -1;      // the file's length as written through this object, -1 until asked
    enum class Last { None, Read, Write } last_ = Last::None;
};

}  // namespace forms
