// One running copy of the game per program folder. Two copies on one folder would each work on the one pair
// of working wrestler files and lose each other's wrestlers, so the first copy holds the folder for as long
// as it runs: a lock that the operating system takes back when the copy ends, however it ends (a kill or a
// crash included), never a file whose mere presence counts. Holding needs no write access to the folder.
#pragma once

#include <filesystem>

namespace forms {

class FolderHold {
public:
    explicit FolderHold(const std::filesystem::path& folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    // Another running copy holds the folder. A folder that cannot be held at all (it cannot be opened) is
    // not held by another either: the copy runs, and meets the folder's faults as it goes.
    bool heldByAnother() const { return heldByAnother_; }

private:
    int fd_ = -1;
    bool heldByAnother_ = false;
};

}  // namespace forms
