// The steps by which the game changes the disk, watched as a test sees them: each is written down ("create
// saves/s1/wrestlers.dat.tmp", "flush folder saves/s1"), named from a folder, and the program can be stopped
// before one (as a kill or a power cut would stop it) or one can be made to fail as a failing disk fails it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "forms/Files.h"

namespace varnholt::testing {

struct StopOrFail {
    int at = -1;  // the step, counted from 0 since the last clear(), that is stopped or failed; -1: none
    forms::StepAnswer answer = forms::StepAnswer::Go;
};

class DiskSteps {
public:
    explicit DiskSteps(std::filesystem::path folder) : folder_(std::move(folder)) {
        forms::watchFileSteps([this](forms::FileStep step, const std::filesystem::path& p) {
            const int n = static_cast<int>(taken_.size());
            taken_.push_back(name(step, p));
            return n == next_.at ? next_.answer : forms::StepAnswer::Go;
        });
    }
    ~DiskSteps() { forms::watchFileSteps(nullptr); }
    DiskSteps(const DiskSteps&) = delete;
    DiskSteps& operator=(const DiskSteps&) = delete;

    // Forgets the steps taken; the next one is step 0.
    void clear(StopOrFail next = {}) {
        taken_.clear();
        next_ = next;
    }
    void stopAt(int n) { clear({n, forms::StepAnswer::Stop}); }
    void failAt(int n) { clear({n, forms::StepAnswer::Fail}); }
    const std::vector<std::string>& taken() const { return taken_; }

private:
    std::string name(forms::FileStep step, const std::filesystem::path& p) const {
        static const char* const verbs[] = {"create ", "flush ", "rename ", "flush folder ", "remove "};
        const auto whole = std::filesystem::absolute(p).lexically_normal();
        std::string relative = whole.lexically_relative(folder_).string();
        if (!relative.empty() && relative.back() == '/') relative.pop_back();
        return verbs[static_cast<int>(step)] + (relative.empty() ? whole.string() : relative);
    }

    std::filesystem::path folder_;
    std::vector<std::string> taken_;
    StopOrFail next_;
};

}  // namespace varnholt::testing
