/*
 * Kills a saving process at random moments and checks that its files stay whole. A forked child
 * rewrites two records without end while the parent sleeps briefly, kills it and waits for it. The
 * parent then loads both files, counts the temporary files left behind, and repeats the storage
 * start-up, which must clear them away.
 */
#include "ApolicationDataTestRecords.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace storage_test;

namespace {

const Rate OLD_RATE{false, false, 1};
const Rate NEW_RATE{true, false, 2};
// Ten equal entries per list: a file mixed from both versions would match neither constant.
const std::vector<Grade> OLD_GRADES(10, Grade{1, false});
const std::vector<Grade> NEW_GRADES(10, Grade{3, true});

/// Saves both records back and forth until the process is killed; never returns.
[[noreturn]] void SaveForever(const std::string& dir) {
    // No exception may escape, or the child would go on running the parent's test code.
    try {
        for (bool next = true;; next = !next) {
            ApolicationData::Seialize(dir + "/RateReq.xml", next ? NEW_RATE : OLD_RATE);
            ApolicationData::Seialize(dir + "/AddSubGrade.xml", next ? NEW_GRADES : OLD_GRADES);
        }
    } catch (...) {
        ::_exit(1);
    }
}

bool IsTemporary(const std::string& name) {
    return name.ends_with(".tmp");
}

using KilledSave = RecordFiles;

} // namespace

TEST_F(KilledSave, EveryFileHoldsTheOldOrTheNewRecordAndTheNextStartLeavesNoTemporaryFile) {
    const std::string data = ApolicationData::InitRootDirectory();
    ApolicationData::Seialize(data + "/RateReq.xml", OLD_RATE);
    ApolicationData::Seialize(data + "/AddSubGrade.xml", OLD_GRADES);

    constexpr int KILLS = 300;
    // The fixed seed repeats the delays, but where a kill lands still depends on scheduling.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int leftovers = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveForever(data);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Once the child is reaped, nothing else writes to the directory during the checks.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Tells a kill from the child's own exit after a failed save.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself at kill " << kill;

        const Rate rate = ApolicationData::Deserialize<Rate>(data + "/RateReq.xml");
        EXPECT_TRUE(rate == OLD_RATE || rate == NEW_RATE) << "kill " << kill;
        const auto grades = ApolicationData::Deserialize<std::vector<Grade>>(data + "/AddSubGrade.xml");
        EXPECT_TRUE(grades == OLD_GRADES || grades == NEW_GRADES) << "kill " << kill;
        const std::vector<std::string> before = Listing(data);
        leftovers += static_cast<int>(std::count_if(before.begin(), before.end(), IsTemporary));

        // Forgetting the base path makes the next call act like the start of a new process.
        ApolicationData::ResetBasePathForTesting();
        ApolicationData::InitRootDirectory();
        const std::vector<std::string> after = Listing(data);
        EXPECT_EQ(std::count_if(after.begin(), after.end(), IsTemporary), 0) << "kill " << kill;
        // Also proves that the clean-up spared both records.
        EXPECT_EQ(after, (std::vector<std::string>{"AddSubGrade.xml", "RateReq.xml"})) << "kill " << kill;
    }
    // Reported, not asserted, because the number depends on timing.
    RecordProperty("temporary files left by the kills", leftovers);
}
