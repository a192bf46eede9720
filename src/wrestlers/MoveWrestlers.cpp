#include "wrestlers/MoveWrestlers.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "forms/Control.h"
#include "forms/Files.h"
#include "forms/Form.h"
#include "forms/Numbers.h"
#include "game/Game.h"
#include "game/OpenGame.h"
#include "game/ScreenNames.h"
#include "wrestlers/RecordFiles.h"

namespace varnholt {

namespace {

namespace fs = std::filesystem;


constexpr const char* FileErrorTitle = "File error!";
constexpr const char* FileErrorText =
    "The wrestler files could not be rewritten. Nothing has been changed; please check the game's folder.";

long wholeRecordsOf(const std::string& filePath) {
    return static_cast<long>(forms::fileLength(forms::nativePath(filePath)) / RecordLength);
}

void putId(std::string& record, int16_t id) {
    const auto bits = static_cast<uint16_t>(id);
    record[0] = static_cast<char>(bits & 0xFF);
    record[1] = static_cast<char>(bits >> 8);
}

// Rewrites the source file without record `skip`, the others renumbered 1, 2, 3 ... with Id equal to
// their new place. With a target file, the skipped record goes to its end unchanged, its Id included, and
// the two files are replaced as one: whatever stops the program, the wrestler is in exactly one of them.
// `done` says what the player is told when the disk fails after the change was made.
bool rewriteWithout(Game& game, const std::string& sourcePath, long skip, const std::string& targetPath,
                    const std::string& done) {
    const fs::path source = forms::nativePath(sourcePath);
    auto refuse = [&] {
        game.msgBox(FileErrorText, FileErrorTitle);
        return false;
    };
    if (!SettleWorkingFiles(game)) return refuse();
    const auto old = forms::readBytes(source, RecordLength);
    if (!old) return refuse();
    std::string rewritten, moved;
    long nextTempRecord = 1;
    for (std::size_t at = 0; at < old->size(); at += RecordLength) {
        std::string record = old->substr(at, RecordLength);
        if (static_cast<long>(at / RecordLength) + 1 == skip) {
            moved = record;
        } else {
            putId(record, IdForPosition(nextTempRecord++));
            rewritten += record;
        }
        game.CurrentWrestler = decodeRecord(reinterpret_cast<const unsigned char*>(record.data()));
    }

    forms::Replaced replaced;
    if (targetPath.empty()) {
        replaced = forms::replaceWithBytes(source, rewritten);
    } else {
        // A target that is not there yet starts empty; one that cannot be read is not written over.
        const fs::path target = forms::nativePath(targetPath);
        std::error_code ec;
        auto kept = fs::exists(target, ec) ? forms::readBytes(target, RecordLength) : std::string();
        if (!kept) return refuse();
        replaced = ReplaceWorkingFiles(game, {{source, rewritten}, {target, *kept + moved}});
    }
    if (replaced == forms::Replaced::Unchanged) return refuse();
    if (replaced == forms::Replaced::DoneWithError) TellDiskErrorAfter(game, done);
    return true;
}

// Moves or removes the wrestler picked in the list; false when his name is not in the source file or the
// rewrite failed.
bool takeOut(Game& game, forms::Control& list, const std::string& sourcePath, const std::string& targetPath,
             const std::string& done) {
    const long skip = game.CurrentRecordNumber;
    if (skip > wholeRecordsOf(sourcePath)) return false;  // the name is not in the file
    if (!rewriteWithout(game, sourcePath, skip, targetPath, done)) return false;
    if (list.listIndex() >= 0) list.removeItem(list.listIndex());
    return true;
}

}  // namespace

bool HireWrestler(Game& game, forms::Control& list) {
    if (RefusedWhileEditing(game, "hire or fire a wrestler", "Nobody was moved.")) return false;
    FindWrestlerRecord(game, list.text());
    if (!takeOut(game, list, game.WrestlerFilePath, game.RosterFilePath, "The wrestler has joined your roster"))
        return false;
    CountRecordFiles(game);
    return true;
}

bool FireWrestler(Game& game, forms::Control& list) {
    if (RefusedWhileEditing(game, "hire or fire a wrestler", "Nobody was moved.")) return false;
    FindRosterRecord(game, list.text());
    if (!takeOut(game, list, game.RosterFilePath, game.WrestlerFilePath, "The wrestler has left your roster"))
        return false;
    CountRecordFiles(game);
    return true;
}

bool RemoveWrestler(Game& game, forms::Control& list) {
    FindWrestlerRecord(game, list.text());
    if (!takeOut(game, list, game.WrestlerFilePath, std::string(), "The wrestler was removed")) return false;
    game.WrestlerCount = CountRule(forms::fileLength(forms::nativePath(game.WrestlerFilePath)));
    return true;
}

void ShowWrestlerOnCard(forms::Form& form, const WrestlerRecord& w) {
    using Card = screens::WrestlerCard;
    form.c(Card::NameBox).setText(trimTrailingBlanks(w.Name));
    form.c(Card::BrawlingBox).setText(forms::CStr(w.Brawling));
    form.c(Card::TechnicalBox).setText(forms::CStr(w.Technical));
    form.c(Card::SpeedBox).setText(forms::CStr(w.Speed));
    form.c(Card::OverBox).setText(forms::CStr(w.Over));
    form.c(Card::WageBox).setText(forms::CStr(w.Wage));
    form.c(Card::AlignmentBox).setText(w.Alignment);
    form.c(Card::BirthPlaceBox).setText(w.BirthPlace);
    form.c(Card::BiographyBox).setText(w.Biography);
    form.c(Card::PolaroidBox).setText(forms::CStr(w.PolaroidPercent));
}

void ClearCardBoxes(forms::Form& form) {
    using Card = screens::WrestlerCard;
    for (const char* box : Card::CardBoxes)
        if (std::string_view(box) != Card::AlignmentBox) form.c(box).setText("");
}

void ShowWrestlerAtPosition(Game& game, forms::Form& form, forms::Control& bar) {
    const int p = bar.value();
    if (p > game.WrestlerCount) {
        ClearCardBoxes(form);
        form.c(screens::WrestlerCard::AlignmentBox).setText("");
    } else if (p >= 1) {
        ReadRecordInto(game, game.WrestlerFilePath, p);
        ShowWrestlerOnCard(form, game.CurrentWrestler);
    }
    form.c("lblID").setCaption(forms::Str(p) + "/" + forms::Str(bar.max()));
}

}  // namespace varnholt
