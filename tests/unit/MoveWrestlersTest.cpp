// Hiring, firing and removing wrestlers through the record files, as the scouting and roster screens do
// it: the moved record keeps its Id, the rest are renumbered, and a rewrite that cannot finish leaves
// both files as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "DiskSteps.h"
#include "GameFixture.h"
#include "forms/Dialogs.h"
#include "forms/Files.h"
#include "forms/Form.h"
#include "game/Game.h"
#include "game/Screen.h"
#include "wrestlers/MoveWrestlers.h"
#include "wrestlers/RecordFiles.h"
#include "wrestlers/WrestlerRecord.h"

namespace fs = std::filesystem;
using namespace varnholt;

namespace {

// Builds the record that writeFile stores for a name, with every field fixed or derived from the
// Id, so a test can compare a moved record field by field. For example, Id 4 gives Brawling 4 % 20
// = 4, and Id 23 would give 3.
WrestlerRecord wrestler(const std::string& name, int16_t id) {
    WrestlerRecord r = WrestlerRecord::cleared();
    r.Id = id;
    r.Name = fitText(name, NameWidth);
    r.Brawling = static_cast<int16_t>(id % 20);
    r.Over = 7;
    r.Alignment = "Heel";
    r.BirthPlace = fitText("Kendal", BirthPlaceWidth);
    r.Biography = fitText("Bio of " + name, BiographyWidth);
    r.PolaroidPercent = 3;
    return r;
}

using varnholt::testing::fileBytes;

class MoveWrestlersTest : public varnholt::testing::GameFixture {
protected:

    // Writes a record file of the given names, record i with Id i.
    void writeFile(const std::string& file, const std::vector<std::string>& names) {
        // Truncating means an empty name list leaves a zero-length file, which is how the removal
        // test gets an empty roster. Binary mode keeps the encoded bytes exactly as they are.
        std::ofstream out(folder_ / file, std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Ids run from 1 to n in file order, and each record takes exactly RecordLength bytes,
            // so a file of n names is n * RecordLength long.
            auto bytes = encodeRecord(wrestler(names[i], static_cast<int16_t>(i + 1)));
            out.write(reinterpret_cast<const char*>(bytes.data()), RecordLength);
        }
    }
    static std::vector<std::string> numbered(const std::string& prefix, int n) {
        std::vector<std::string> v;
        for (int i = 1; i <= n; ++i) v.push_back(prefix + std::to_string(i));
        return v;
    }
    std::vector<WrestlerRecord> records(const std::string& file) {
        std::string bytes = fileBytes(folder_ / file);
        std::vector<WrestlerRecord> out;
        // Decodes only whole records. A trailing fragment shorter than RecordLength, such as the
        // 100 appended bytes in the torn-record test, is skipped rather than read past the end.
        for (std::size_t at = 0; at + RecordLength <= bytes.size(); at += RecordLength)
            out.push_back(decodeRecord(reinterpret_cast<const unsigned char*>(bytes.data()) + at));
        return out;
    }
    std::vector<std::string> names(const std::string& file) {
        std::vector<std::string> out;
        // Names are compared after trimming, so the padding that fitText adds to NameWidth does
        // not enter the expected lists.
        for (const auto& r : records(file)) out.push_back(trimTrailingBlanks(r.Name));
        return out;
    }
    // The screens' lists, filled from the files as the screens do when they load.
    forms::Control& scoutList() { return game_->form("ScoutScreen").c("lstData"); }
    forms::Control& rosterList() { return game_->form("RosterScreen").c("lstData"); }
    // Selects by setting the list's text to a name. The duplicate-name test selects by index
    // instead, because there the clicked entry is what matters.
    void pick(forms::Control& list, const std::string& name) { list.setText(name); }
    // What a replacement leaves beside the files when it does not finish.
    std::vector<std::string> leftovers() {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            // Counts any staged .tmp file and the changing.lst marker. Every test that checks this
            // expects nothing left, whether the move succeeded or failed.
            if (entry.path().extension() == ".tmp" || name == "changing.lst") out.push_back(name);
        }
        return out;
    }
    // A new run of the program over the same folder.
    void restart() {
        // The old Game is destroyed before a new one starts over the same folder. The new one
        // shares dialogs_, so shown dialogs keep accumulating across restarts, which is why the
        // step test records the count before each attempt.
        game_.reset();
        game_ = std::make_unique<Game>(folder_, dialogs_);
        game_->start();
    }
};

using HiringWrestlers = MoveWrestlersTest;
using FiringWrestlers = MoveWrestlersTest;
using RemovingWrestlers = MoveWrestlersTest;
using RewriteFailure = MoveWrestlersTest;
using EditorCardPosition = MoveWrestlersTest;

// Free 4 leaves the free agents and is appended as the fourth roster record. Its Id stays 4 and
// every other field is unchanged, while the nine free agents left are renumbered 1 to 9 in order.
TEST_F(HiringWrestlers, MovedRecordKeepsItsIdAndTheRestAreRenumbered) {
    writeFile("wrestlers.dat", numbered("Free ", 10));
    writeFile("promotion.dat", numbered("Roster ", 3));
    auto& list = scoutList();
    pick(list, "Free 4");

    ASSERT_TRUE(HireWrestler(*game_, list));

    auto roster = records("promotion.dat");
    ASSERT_EQ(roster.size(), 4u);
    EXPECT_EQ(trimTrailingBlanks(roster[3].Name), "Free 4");
    EXPECT_EQ(roster[3].Id, 4);
    EXPECT_EQ(roster[3], wrestler("Free 4", 4));  // every field unchanged
    auto free = records("wrestlers.dat");
    ASSERT_EQ(free.size(), 9u);
    const std::vector<std::string> left = {"Free 1", "Free 2", "Free 3", "Free 5", "Free 6",
                                           "Free 7", "Free 8", "Free 9", "Free 10"};
    for (std::size_t i = 0; i < free.size(); ++i) {
        EXPECT_EQ(trimTrailingBlanks(free[i].Name), left[i]);
        EXPECT_EQ(free[i].Id, static_cast<int16_t>(i + 1));
    }
    EXPECT_EQ(game_->WrestlerCount, 9);
    EXPECT_EQ(game_->RosterCount, 4);
    EXPECT_EQ(list.items(), left);
    // After the move the list holds no selection.
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(dialogs_.shown().size(), 0u);
}

// The stored counts are deliberately wrong: 3 against a file of 6, and 7 against a file of 2. The
// results show that the rewrite reads the files themselves and that the counts are recomputed from
// them afterwards.
TEST_F(HiringWrestlers, RewriteRunsOverTheFileNotAStaleCount) {
    writeFile("wrestlers.dat", numbered("Free ", 6));
    writeFile("promotion.dat", numbered("Roster ", 2));
    auto& list = scoutList();
    pick(list, "Free 2");
    game_->WrestlerCount = 3;  // out of step with the file
    game_->RosterCount = 7;

    ASSERT_TRUE(HireWrestler(*game_, list));
    EXPECT_EQ(names("wrestlers.dat"), (std::vector<std::string>{"Free 1", "Free 3", "Free 4", "Free 5", "Free 6"}));
    EXPECT_EQ(names("promotion.dat"), (std::vector<std::string>{"Roster 1", "Roster 2", "Free 2"}));
    EXPECT_EQ(game_->WrestlerCount, 5);  // recounted from the files
    EXPECT_EQ(game_->RosterCount, 3);
}

// Stale staged files from an earlier run, 40 and 3 ghost records, must not appear in either
// result, and must be gone once the move finishes.
TEST_F(HiringWrestlers, LeftoverStagedFilesAreNotCarriedIntoTheRewrite) {
    writeFile("wrestlers.dat", numbered("Free ", 5));
    writeFile("promotion.dat", numbered("Roster ", 2));
    writeFile("wrestlers.dat.tmp", numbered("Ghost ", 40));
    writeFile("promotion.dat.tmp", numbered("Ghost ", 3));
    auto& list = scoutList();
    pick(list, "Free 5");

    ASSERT_TRUE(HireWrestler(*game_, list));
    EXPECT_EQ(names("wrestlers.dat"), (std::vector<std::string>{"Free 1", "Free 2", "Free 3", "Free 4"}));
    EXPECT_EQ(names("promotion.dat"), (std::vector<std::string>{"Roster 1", "Roster 2", "Free 5"}));
    EXPECT_TRUE(leftovers().empty());
}

// "Twin" is at Ids 2 and 5. Clicking the second one, list index 4, moves the first record with
// that name (Id 2) to the roster. The list, however, drops the clicked entry, so it keeps the
// first Twin while the file keeps the old Id 5 record, renumbered to 4.
TEST_F(HiringWrestlers, TwoOfTheSameNameMoveTheFirstAndDropTheClickedEntry) {
    writeFile("wrestlers.dat", {"Alpha", "Twin", "Beta", "Gamma", "Twin"});
    writeFile("promotion.dat", {"Roster 1"});
    auto& list = scoutList();
    list.setListIndex(4);  // the second "Twin"

    ASSERT_TRUE(HireWrestler(*game_, list));
    EXPECT_EQ(records("promotion.dat").back().Id, 2);
    EXPECT_EQ(names("wrestlers.dat"), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Twin"}));
    EXPECT_EQ(list.items(), (std::vector<std::string>{"Alpha", "Twin", "Beta", "Gamma"}));
}

// The list gains an entry with no matching record. The hire returns false and shows no dialog,
// both files stay byte-identical, and the list keeps all 5 entries and the typed text.
TEST_F(HiringWrestlers, AbsentNameChangesNothing) {
    writeFile("wrestlers.dat", numbered("Free ", 4));
    writeFile("promotion.dat", numbered("Roster ", 2));
    auto& list = scoutList();
    list.addItem("Nobody");
    pick(list, "Nobody");
    const std::string freeBefore = fileBytes(folder_ / "wrestlers.dat"), rosterBefore = fileBytes(folder_ / "promotion.dat");

    EXPECT_FALSE(HireWrestler(*game_, list));
    EXPECT_EQ(fileBytes(folder_ / "wrestlers.dat"), freeBefore);
    EXPECT_EQ(fileBytes(folder_ / "promotion.dat"), rosterBefore);
    EXPECT_EQ(game_->WrestlerCount, 4);
    EXPECT_EQ(game_->RosterCount, 2);
    EXPECT_EQ(list.listCount(), 5);
    EXPECT_EQ(list.text(), "Nobody");
    EXPECT_EQ(dialogs_.shown().size(), 0u);
}

// Roster 2 is appended as the eleventh free agent with its roster Id 2 kept. Roster 3 moves up and
// is renumbered from 3 to 2.
TEST_F(FiringWrestlers, MovesTheWrestlerToTheEndOfTheFreeAgents) {
    writeFile("wrestlers.dat", numbered("Free ", 10));
    writeFile("promotion.dat", numbered("Roster ", 3));
    auto& list = rosterList();
    pick(list, "Roster 2");

    ASSERT_TRUE(FireWrestler(*game_, list));
    auto free = records("wrestlers.dat");
    ASSERT_EQ(free.size(), 11u);
    EXPECT_EQ(free[10], wrestler("Roster 2", 2));
    auto roster = records("promotion.dat");
    ASSERT_EQ(roster.size(), 2u);
    EXPECT_EQ(trimTrailingBlanks(roster[1].Name), "Roster 3");
    EXPECT_EQ(roster[1].Id, 2);
    EXPECT_EQ(game_->WrestlerCount, 11);
    EXPECT_EQ(game_->RosterCount, 2);
    EXPECT_EQ(list.items(), (std::vector<std::string>{"Roster 1", "Roster 3"}));
}

// Firing the only roster member leaves promotion.dat present with zero length, and the free agents
// grow from 2 to 3.
TEST_F(FiringWrestlers, TheLastWrestlerEmptiesTheRoster) {
    writeFile("wrestlers.dat", numbered("Free ", 2));
    writeFile("promotion.dat", {"Last One"});
    auto& list = rosterList();
    pick(list, "Last One");

    ASSERT_TRUE(FireWrestler(*game_, list));
    EXPECT_EQ(forms::fileLength(folder_ / "promotion.dat"), 0u);
    EXPECT_EQ(game_->RosterCount, 0);
    EXPECT_EQ(game_->WrestlerCount, 3);
    EXPECT_EQ(list.listCount(), 0);
}

// Of 120 records, removing Free 60 shifts Free 61 to index 59 with Id 60, and the last record ends
// with Id 119, so the whole tail is renumbered.
TEST_F(RemovingWrestlers, DeletesOneOfManyAndRecountsTheFile) {
    writeFile("wrestlers.dat", numbered("Free ", 120));
    writeFile("promotion.dat", {});
    auto& list = scoutList();
    pick(list, "Free 60");

    ASSERT_TRUE(RemoveWrestler(*game_, list));
    auto free = records("wrestlers.dat");
    ASSERT_EQ(free.size(), 119u);
    EXPECT_EQ(trimTrailingBlanks(free[59].Name), "Free 61");
    EXPECT_EQ(free[59].Id, 60);
    EXPECT_EQ(free[118].Id, 119);
    EXPECT_EQ(game_->WrestlerCount, 119);
    EXPECT_EQ(list.listCount(), 119);
    EXPECT_EQ(forms::fileLength(folder_ / "promotion.dat"), 0u);
}

// Four whole records plus a 100-byte tail. The rewrite after removing Free 1 keeps only whole
// records, so the file ends at 3 * RecordLength and the count drops from 5 to 3, not to 4.
TEST_F(RemovingWrestlers, TornLastRecordIsDroppedWithTheRewrite) {
    writeFile("wrestlers.dat", numbered("Free ", 4));
    {
        std::ofstream out(folder_ / "wrestlers.dat", std::ios::binary | std::ios::app);
        out << std::string(100, 'x');  // counts as a fifth record by the count rule
    }
    auto& list = scoutList();
    // The count rounds the partial tail up to a record, unlike records(), which skips it.
    EXPECT_EQ(game_->WrestlerCount, 5);
    pick(list, "Free 1");

    ASSERT_TRUE(RemoveWrestler(*game_, list));
    EXPECT_EQ(forms::fileLength(folder_ / "wrestlers.dat"), 3u * RecordLength);
    EXPECT_EQ(game_->WrestlerCount, 3);
}

TEST_F(RewriteFailure, UnwritableScratchFileLeavesBothFilesWhole) {
    writeFile("wrestlers.dat", numbered("Free ", 5));
    writeFile("promotion.dat", numbered("Roster ", 2));
    // A non-empty directory stands where the roster's scratch file must be created, so staging
    // fails. The hire returns false, shows one "File error!" dialog, and changes neither file nor
    // either count.
    fs::create_directories(folder_ / "promotion.dat.tmp" / "in the way");
    auto& list = scoutList();
    pick(list, "Free 3");
    const std::string freeBefore = fileBytes(folder_ / "wrestlers.dat"), rosterBefore = fileBytes(folder_ / "promotion.dat");

    EXPECT_FALSE(HireWrestler(*game_, list));
    EXPECT_EQ(fileBytes(folder_ / "wrestlers.dat"), freeBefore);
    EXPECT_EQ(fileBytes(folder_ / "promotion.dat"), rosterBefore);
    EXPECT_EQ(game_->WrestlerCount, 5);
    EXPECT_EQ(game_->RosterCount, 2);
    EXPECT_EQ(list.listCount(), 5);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].title, "File error!");
}

// The list is filled before wrestlers.dat is replaced by a directory, so the fire starts normally
// and then fails to write its target. The roster stays byte-identical and no staged file or marker
// is left.
TEST_F(RewriteFailure, UnwritableTargetLeavesTheSourceWholeAndNoScratchFile) {
    writeFile("wrestlers.dat", numbered("Free ", 5));
    writeFile("promotion.dat", numbered("Roster ", 2));
    auto& list = rosterList();
    pick(list, "Roster 1");
    // The free agents' file cannot take the fired wrestler.
    fs::remove(folder_ / "wrestlers.dat");
    fs::create_directories(folder_ / "wrestlers.dat" / "in the way");
    const std::string rosterBefore = fileBytes(folder_ / "promotion.dat");

    EXPECT_FALSE(FireWrestler(*game_, list));
    EXPECT_EQ(fileBytes(folder_ / "promotion.dat"), rosterBefore);
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(list.listCount(), 2);
    EXPECT_EQ(dialogs_.shown().size(), 1u);
}

// A hire and a fire change both files as one, in these steps. Stopped before any of them (a kill, a power
// cut) and started again, or with any of them failing as a failing disk fails it, the wrestler is in exactly
// one of the two files, the player is told what happened, and nothing is left beside the files.
TEST_F(RewriteFailure, AMoveStoppedOrFailedAtAnyStepKeepsTheWrestlerInOneFile) {
    // Runs the same scenario as a hire (free agents to roster) and as a fire (roster to free
    // agents), with from and to swapped.
    for (const bool hire : {true, false}) {
        const char* from = hire ? "wrestlers.dat" : "promotion.dat";
        const char* to = hire ? "promotion.dat" : "wrestlers.dat";
        const std::string name = hire ? "Free 2" : "Roster 2";
        // Both files are staged and flushed, then the changing.lst marker is written through its
        // own .tmp and renamed into place. After that both files are renamed over the originals
        // and the marker is removed, with a folder flush after each group so the renames reach the
        // disk in order.
        const std::vector<std::string> expected{
            "create " + std::string(from) + ".tmp", "flush " + std::string(from) + ".tmp",
            "create " + std::string(to) + ".tmp", "flush " + std::string(to) + ".tmp", "flush folder .",
            "create changing.lst.tmp", "flush changing.lst.tmp", "rename changing.lst", "flush folder .",
            "rename " + std::string(from), "rename " + std::string(to), "flush folder .", "remove changing.lst",
            "flush folder ."};
        // Index 8 is the folder flush after "rename changing.lst" (index 7). Stopping or failing
        // at step k means the steps before k have run, so from k = 8 on the marker exists and the
        // move must stand; at k = 7 it must not.
        const int committed = 8;  // the marker is in place from this step on
        // Rewrites both files and restarts before each attempt, so every try starts from 5 free
        // agents and 3 roster members. The list is fetched after the restart because the previous
        // game's forms are gone.
        auto move = [&] {
            writeFile("wrestlers.dat", numbered("Free ", 5));
            writeFile("promotion.dat", numbered("Roster ", 3));
            restart();
            auto& list = hire ? scoutList() : rosterList();
            pick(list, name);
            return hire ? HireWrestler(*game_, list) : FireWrestler(*game_, list);
        };
        auto countIn = [&](const char* file) {
            const auto all = names(file);
            return std::count(all.begin(), all.end(), name);
        };
        varnholt::testing::DiskSteps steps(folder_);
        // The first, unfailing run records the exact step order that the loop then interrupts one
        // step at a time.
        ASSERT_TRUE(move());
        ASSERT_EQ(steps.taken(), expected);

        for (int k = 0; k < static_cast<int>(expected.size()); ++k) {
            for (const auto answer : {forms::StepAnswer::Stop, forms::StepAnswer::Fail}) {
                const std::string where = (hire ? "hire, " : "fire, ") +
                                          std::string(answer == forms::StepAnswer::Stop ? "stopped" : "failed") +
                                          " at " + expected[static_cast<std::size_t>(k)];
                const std::size_t boxes = dialogs_.shown().size();
                // Clears the step log and arms step k to stop or fail with the given answer.
                steps.clear({k, answer});
                if (answer == forms::StepAnswer::Stop) {
                    EXPECT_THROW(move(), forms::StoppedAtStep) << where;
                } else {
                    const bool moved = move();
                    // Before the marker the move is refused with "File error!". From the marker on
                    // it returns true, and any dialog shown must be "Disk error!" beginning with
                    // the message that the move happened.
                    EXPECT_EQ(moved, k >= committed) << where;
                    // The player hears what happened: nothing changed, or the move stands though the disk failed.
                    if (!moved) {
                        ASSERT_EQ(dialogs_.shown().size(), boxes + 1) << where;
                        EXPECT_EQ(dialogs_.shown().back().title, "File error!") << where;
                    } else if (dialogs_.shown().size() > boxes) {
                        EXPECT_EQ(dialogs_.shown().back().title, "Disk error!") << where;
                        const char* told = hire ? "The wrestler has joined your roster, but"
                                                : "The wrestler has left your roster, but";
                        EXPECT_EQ(dialogs_.shown().back().text.rfind(told, 0), 0u) << where;
                    }
                    // Straight after the call the wrestler appears exactly once across the two
                    // files.
                    EXPECT_EQ(countIn(from) + countIn(to), 1) << where;
                }
                steps.clear();
                // The restart runs with nothing armed. It must finish an interrupted move when the
                // marker is in place and discard it otherwise, so the wrestler ends up in the
                // target only when k is at least committed.
                restart();
                const bool arrived = k >= committed;
                EXPECT_EQ(countIn(from), arrived ? 0 : 1) << where;
                EXPECT_EQ(countIn(to), arrived ? 1 : 0) << where;
                // The files always hold 5 + 3 = 8 records between them, so no record is lost or
                // duplicated.
                EXPECT_EQ(records("wrestlers.dat").size() + records("promotion.dat").size(), 8u) << where;
                EXPECT_TRUE(leftovers().empty()) << where;
            }
        }
    }
}

TEST_F(EditorCardPosition, FillsClearsOrKeepsTheCardAndWritesThePosition) {
    writeFile("wrestlers.dat", numbered("Free ", 120));
    BuildFilePaths(*game_);
    // Paths and counts are set up directly because the card is built here rather than opened
    // through a screen. WrestlerCount must reflect the 120-record file before a position is shown.
    CountRecordFiles(*game_);
    FormDef def{"FormT", "EditorCard", "Varnholt", 9000, 7000, "", {}};
    for (const char* box : {"txtName", "txtwbr", "txtwte", "txtwsp", "txtwov", "txtwwa", "txtwal", "txtwbi", "txtwbio",
                            "txtwpol"})
        def.controls.push_back(textBox(box, 0, 0, 100, 100));
    def.controls.push_back(label("lblID", 0, 0, 100, 100, ""));
    // The scroll bar runs from 1 to 121, one past the 120 records, so its last position has no
    // record.
    def.controls.push_back(scrollBar("scrollID", 0, 0, 100, 100, 1, 121, 1));
    forms::Form card(*game_, def);
    auto& bar = card.c("scrollID");

    bar.setValue(3);
    // Position 3 fills the card from the third record: Brawling 3 % 20 = 3, polaroid 3, and the
    // birthplace and biography kept at their full fitted widths. The label pairs the bar's value
    // with its maximum, 121, not with the record count.
    ShowWrestlerAtPosition(*game_, card, bar);
    EXPECT_EQ(card.c("txtName").text(), "Free 3");
    EXPECT_EQ(card.c("txtwbr").text(), "3");
    EXPECT_EQ(card.c("txtwal").text(), "Heel");
    EXPECT_EQ(card.c("txtwbi").text(), fitText("Kendal", BirthPlaceWidth));  // trailing blanks kept
    EXPECT_EQ(card.c("txtwbio").text().size(), BiographyWidth);
    EXPECT_EQ(card.c("txtwpol").text(), "3");
    EXPECT_EQ(card.c("lblID").text(), " 3/ 121");

    bar.setValue(121);
    // Position 121 is past the last record, so the boxes are emptied while the label is still
    // written.
    ShowWrestlerAtPosition(*game_, card, bar);
    for (const char* box : {"txtName", "txtwbr", "txtwal", "txtwbio", "txtwpol"}) EXPECT_EQ(card.c(box).text(), "") << box;
    EXPECT_EQ(card.c("lblID").text(), " 121/ 121");

    card.c("txtName").setText("kept");
    bar.setMin(0);
    bar.setValue(0);
    // Position 0 touches no box, so the typed "kept" stays, but the label is still updated to " 0/
    // 121".
    ShowWrestlerAtPosition(*game_, card, bar);
    EXPECT_EQ(card.c("txtName").text(), "kept");
    EXPECT_EQ(card.c("lblID").text(), " 0/ 121");
}

}  // namespace
