// A program folder that turns read-only under a running game (a disk remounted after an error, a locked
// stick): every list and card still shows its wrestlers, every change is refused with its message and changes
// nothing, and the player can always leave the editor. The folder is made read-only by a mount of its own,
// which needs the right to mount; elsewhere the test is skipped.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameFixture.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;

using testing::fileBytes;

class ReadOnlyFolder : public testing::GameFixture {
protected:
    // The folder mounted over itself, then the mount made read-only: the files stay, nothing can be written.
    bool makeReadOnly() {
        if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
        mounted_ = true;
        if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return false;
        return !std::ofstream(folder_ / "probe");
    }
    void TearDown() override {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        GameFixture::TearDown();
    }
    std::vector<std::string> listed(const char* screen) { return ctl(screen, "lstData").items(); }

    bool mounted_ = false;
};

TEST_F(ReadOnlyFolder, ListsAndCardsShowTheirWrestlersAndNothingKeepsThePlayer) {
    startPreset();
    const std::string agents = fileBytes(folder_ / "wrestlers.dat"), roster = fileBytes(folder_ / "promotion.dat");
    if (!makeReadOnly()) GTEST_SKIP() << "the folder cannot be made read-only here (mounting needs root)";

    // The roster and the free agents, listed and shown on their cards; a hire and a fire refused.
    click("FederationHub", "Command5");
    const auto names = listed("RosterScreen");
    ASSERT_FALSE(names.empty());
    EXPECT_FALSE(names.front().empty());
    ctl("RosterScreen", "lstData").playerSelect(0);
    EXPECT_EQ(ctl("RosterScreen", "txtName").text(), names.front());
    click("RosterScreen", "Command1");
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown().back().title, "File error!");
    EXPECT_EQ(listed("RosterScreen"), names);
    click("RosterScreen", "Command2");
    click("FederationHub", "Command7");
    ASSERT_FALSE(listed("ScoutScreen").empty());
    ctl("ScoutScreen", "lstData").playerSelect(0);
    EXPECT_EQ(ctl("ScoutScreen", "txtName").text(), listed("ScoutScreen").front());
    click("ScoutScreen", "Command2");
    EXPECT_EQ(fileBytes(folder_ / "wrestlers.dat"), agents);
    EXPECT_EQ(fileBytes(folder_ / "promotion.dat"), roster);

    // The editor over a working copy that holds the master already: it opens, shows, and leaves by Exit and by
    // its close box without writing anything.
    click("FederationHub", "Command12");
    for (const bool byCloseBox : {false, true}) {
        click("MainMenu", "Command6");
        ASSERT_TRUE(game().isShown("WrestlerEditor")) << byCloseBox;
        ASSERT_FALSE(listed("WrestlerEditor").empty());
        ctl("WrestlerEditor", "lstData").playerSelect(0);
        EXPECT_EQ(ctl("WrestlerEditor", "txtName").text(), listed("WrestlerEditor").front());
        if (byCloseBox) {
            game().playerClose("WrestlerEditor");
            game().collect();
        } else {
            click("WrestlerEditor", "cmdExit");
        }
        EXPECT_TRUE(game().isShown("MainMenu")) << byCloseBox;
        EXPECT_FALSE(game().isLoaded("WrestlerEditor")) << byCloseBox;
    }
    EXPECT_EQ(dialogs_.shown().size(), 1u);

    // A working copy changed before the folder turned read-only: Exit says the master was left as it was,
    // and the close box, like Exit, lets the player go.
    ::umount2(folder_.c_str(), MNT_DETACH);
    mounted_ = false;
    click("MainMenu", "Command6");
    std::string changed = fileBytes(folder_ / "wrestlers.dat");
    changed[3] = changed[3] == 'x' ? 'y' : 'x';
    std::ofstream(folder_ / "wrestlers.dat", std::ios::binary | std::ios::trunc) << changed;
    const std::string master = fileBytes(folder_ / "data/wrestlers.dat");
    ASSERT_TRUE(makeReadOnly());
    dialogs_.queueAnswer(forms::MsgResult::Yes);
    game().playerClose("WrestlerEditor");
    game().collect();
    EXPECT_EQ(dialogs_.shown().back().title, "File error!");
    EXPECT_TRUE(game().isShown("MainMenu"));
    EXPECT_EQ(fileBytes(folder_ / "data/wrestlers.dat"), master);
}

}  // namespace
}  // namespace varnholt
