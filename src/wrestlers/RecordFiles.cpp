/*
 * Reads, writes, appends, lists and searches fixed-length wrestler records, passing every record
 * through the game's CurrentWrestler, and replaces the two working files together through a marker
 * file. BuildFilePaths must run before the rest, and CountRecordFiles before listing, since the
 * lists read only as many records as the counts say. A search leaves its result in
 * CurrentRecordNumber and CurrentWrestler, which the next read or list overwrites.
 */
#include "wrestlers/RecordFiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "forms/Control.h"
#include "forms/Files.h"
#include "forms/Numbers.h"
#include "game/Game.h"

namespace varnholt {

// For example, 395 bytes gives 2.5, which CLng rounds to 2, while 400 bytes gives about 2.53,
// which rounds to 3, so a torn third record is counted. The clamp to the int32 maximum keeps CLng
// in range on a huge file.
int32_t CountRule(std::uintmax_t fileLength) {
    const double records = static_cast<double>(fileLength) / RecordLength;
    return forms::CLng(std::min(records, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Zero and negative positions give 0 as well.
int16_t IdForPosition(long position) {
    return position >= 1 && position <= std::numeric_limits<int16_t>::max() ? static_cast<int16_t>(position) : int16_t{0};
}

void BuildFilePaths(Game& game) {
    game.WrestlerFilePath = game.folder().string() + "/wrestlers.dat";
    game.RosterFilePath = game.folder().string() + "/promotion.dat";
}

void CountRecordFiles(Game& game) {
    game.WrestlerCount = CountRule(forms::fileLength(forms::nativePath(game.WrestlerFilePath)));
    game.RosterCount = CountRule(forms::fileLength(forms::nativePath(game.RosterFilePath)));
}

// On a failed read the buffer is cleared, so a caller never sees the previous wrestler under this
// record number.
bool ReadRecordInto(Game& game, const std::string& filePath, long n) {
    forms::RecordFile file(forms::nativePath(filePath), RecordLength, forms::RecordFile::Access::Read);
    unsigned char bytes[RecordLength];
    bool whole = file.read(n, bytes);
    game.CurrentWrestler = whole ? decodeRecord(bytes) : WrestlerRecord::cleared();
    return whole;
}

namespace {

// Writes CurrentWrestler as record n and closes the file; false when either step failed.
bool writeCurrentAndClose(Game& game, forms::RecordFile& file, long n) {
    auto bytes = encodeRecord(game.CurrentWrestler);
    bool ok = file.write(n, bytes.data());
    // flushAndClose is evaluated before ok, so the file is closed even when the write failed;
    // success needs both steps.
    return file.flushAndClose() && ok;
}

}  // namespace

bool WriteRecordFrom(Game& game, const std::string& filePath, long n) {
    forms::RecordFile file(forms::nativePath(filePath), RecordLength, forms::RecordFile::Access::Write);
    return writeCurrentAndClose(game, file, n);
}

long AppendRecordFrom(Game& game, const std::string& filePath) {
    forms::RecordFile file(forms::nativePath(filePath), RecordLength, forms::RecordFile::Access::Write);
    if (!file.isOpen()) return 0;
    // Counts whole records on disk, not WrestlerCount or RosterCount. For example, a 400-byte file
    // holds 2 whole records, so the new record goes at position 3.
    const long position = file.wholeRecords() + 1;
    // The Id is set before encoding so that the stored record carries its own position.
    game.CurrentWrestler.Id = IdForPosition(position);
    return writeCurrentAndClose(game, file, position) ? position : 0;
}

namespace {

void fillList(Game& game, forms::Control& list, const std::string& filePath, int32_t count) {
    list.clear();
    if (count < 1) return;
    forms::RecordFile file(forms::nativePath(filePath), RecordLength, forms::RecordFile::Access::Read);
    unsigned char bytes[RecordLength];
    // The count bounds the loop; a failed read still adds an entry, keeping list rows aligned with
    // record numbers.
    for (long i = 1; i <= count; ++i) {
        // A count that rounds a partial last record up lists it as a cleared record: a blank entry.
        game.CurrentWrestler = file.read(i, bytes) ? decodeRecord(bytes) : WrestlerRecord::cleared();
        list.addItem(trimTrailingBlanks(game.CurrentWrestler.Name));
    }
}

void findRecord(Game& game, const std::string& filePath, std::string_view name) {
    game.CurrentRecordNumber = 0;
    forms::RecordFile file(forms::nativePath(filePath), RecordLength, forms::RecordFile::Access::Read);
    unsigned char bytes[RecordLength];
    for (;;) {
        // Starts from 0, so the first record read is 1. When the name is absent the number stops
        // one past the last whole record.
        game.CurrentRecordNumber = forms::I32(static_cast<long long>(game.CurrentRecordNumber) + 1);
        if (!file.read(game.CurrentRecordNumber, bytes)) {
            game.CurrentWrestler = WrestlerRecord::cleared();
            return;
        }
        game.CurrentWrestler = decodeRecord(bytes);
        if (trimTrailingBlanks(game.CurrentWrestler.Name) == name) return;
    }
}

}  // namespace

void RosterIntoList(Game& game, forms::Control& list) { fillList(game, list, game.RosterFilePath, game.RosterCount); }

void WrestlersIntoList(Game& game, forms::Control& list) {
    fillList(game, list, game.WrestlerFilePath, game.WrestlerCount);
}

void FindRosterRecord(Game& game, std::string_view name) { findRecord(game, game.RosterFilePath, name); }

void FindWrestlerRecord(Game& game, std::string_view name) { findRecord(game, game.WrestlerFilePath, name); }

forms::Replaced CopyRecordFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return forms::replaceWithCopy(from, to, RecordLength);
}

namespace {

std::filesystem::path workingFilesMarker(const Game& game) { return game.path("\\changing.lst"); }

}  // namespace

forms::Replaced ReplaceWorkingFiles(Game& game, const NewFiles& files) {
    return forms::replaceAsOne(workingFilesMarker(game), files);
}

forms::Replaced CopyIntoWorkingFiles(Game& game, const std::filesystem::path& wrestlers,
                                     const std::filesystem::path& roster) {
    // With drop set, anything left by an interrupted change is discarded, because both files are
    // about to be replaced anyway.
    SettleWorkingFiles(game, true);
    NewFiles files;
    for (const auto& [from, to] :
         {std::pair{wrestlers, "\\wrestlers.dat"}, std::pair{roster, "\\promotion.dat"}}) {
        auto bytes = forms::readBytes(from, RecordLength);
        // If either source cannot be read, the function returns before anything is replaced, so
        // neither working file changes.
        if (!bytes) return forms::Replaced::Unchanged;
        files.emplace_back(game.path(to), std::move(*bytes));
    }
    return ReplaceWorkingFiles(game, files);
}

bool SettleWorkingFiles(Game& game, bool drop) {
    const std::vector<std::filesystem::path> files{game.path("\\wrestlers.dat"), game.path("\\promotion.dat")};
    // Any outcome but Failed counts as settled.
    return forms::finishMarkedReplace(workingFilesMarker(game), files, drop) != forms::MarkedReplace::Failed;
}

void TellDiskErrorAfter(Game& game, const std::string& done) {
    game.msgBox(done + ", but the disk reported an error while finishing. The game goes on with what is on the disk; "
                       "if the disk is failing, the change may not last.",
                "Disk error!");
}

}  // namespace varnholt
