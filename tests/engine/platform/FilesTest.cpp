/*
 * Checks reading, moving aside and atomically replacing files on a real file system. A write must
 * either put the whole new contents in place or leave the old file as it was, and in both cases
 * leave no temporary behind; listing the folder's names proves the latter. Failures are provoked
 * for real, with permissions, a file size limit, or a folder standing where a file should go. The
 * ones that change the state of a whole process run in a child process.
 */
#include "engine/platform/Files.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using test::TempFolder;

class FilesTest : public testing::Test {
protected:
    // Sorted because a directory iterator promises no order; the tests compare the whole list, so
    // an unexpected leftover fails them.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs a write in a child process, after `prepare` has set up the failure there (lowered
    // limits, dropped privileges stay in the child), and checks the outcome from here.
    void ExpectWriteFailsKeepingOld(const std::function<void()>& prepare, const char* reason) {
        // Written before the child starts, so the child finds an old file to replace and the
        // parent knows what must remain.
        ASSERT_TRUE(Files::WriteAtomic(target_, "old"));
        // The child reports through its exit code: 0 when the write failed and the reason was
        // logged, 1 otherwise. It leaves by _exit, which runs no destructors, so the child's
        // copies of the fixture's objects do nothing to the folder the parent still has to look
        // at.
        EXPECT_EXIT(
            {
                prepare();
                LogCapture log;
                const bool written = Files::WriteAtomic(target_, "the new, longer contents");
                _exit(!written && log.Contains(LogLevel::Error, reason) ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
        EXPECT_EQ(Files::ReadText(target_), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"save.json"});
    }

    TempFolder folder_;
    // Must stay below folder_: members are initialised in the order they are declared, and this
    // one asks folder_ for its path.
    std::string target_ = folder_.File("save.json");
};

TEST_F(FilesTest, ReadTextGivesTheBytesAndNothingForAMissingFile) {
    // The length is given because the text holds a zero byte, where a plain C string would end: 5
    // + 1 + 6 + 1 = 13 bytes.
    const std::string bytes("line\n\0binary\xff", 13);
    ASSERT_TRUE(Files::WriteAtomic(target_, bytes));
    EXPECT_EQ(Files::ReadText(target_), bytes);

    LogCapture log;
    EXPECT_EQ(Files::ReadText(folder_.File("missing.json")), std::nullopt);
    // A missing file is an ordinary answer for ReadText, so it logs nothing.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(Files::Exists(folder_.File("missing.json")));
}

TEST_F(FilesTest, ReadRegularTakesOnlyRegularFilesWithinTheLimit) {
    ASSERT_TRUE(Files::WriteAtomic(target_, "0123456789"));
    // The limit is inclusive: ten bytes pass a limit of 10 and fail the limit of 9 below.
    EXPECT_EQ(Files::ReadRegular(target_, 10).ValueOr("failed"), "0123456789");
    const std::string fifo = folder_.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::size_t limit;
        const char* problem;
    };
    // ReadRegular, unlike ReadText, explains each refusal, a missing file included. The message
    // must hold both the path and the problem.
    const Case cases[] = {
        {target_, 9, "larger than 9 bytes"},
        {folder_.File("missing.json"), 100, "No such file"},
        {folder_.Path(), 100, "not a regular file"},
        {fifo, 100, "not a regular file"},  // opening it to read would wait for a writer
        {"/dev/zero", 100, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Result<std::string> read = Files::ReadRegular(c.path, c.limit);
        ASSERT_FALSE(read);
        EXPECT_NE(read.Error().find(c.path), std::string::npos) << read.Error();
        EXPECT_NE(read.Error().find(c.problem), std::string::npos) << read.Error();
    }
}

TEST_F(FilesTest, MoveAsideNeverReplacesAKeptCopy) {
    // Moving the file away frees its name for the next round. The copies are named ".corrupt",
    // ".corrupt.1" and ".corrupt.2", the oldest keeping the plain name.
    for (const char* contents : {"first", "second", "third"}) {
        ASSERT_TRUE(Files::WriteAtomic(target_, contents));
        ASSERT_TRUE(Files::MoveAside(target_));
    }
    EXPECT_FALSE(Files::Exists(target_));
    EXPECT_EQ(Files::ReadText(target_ + ".corrupt"), "first");
    EXPECT_EQ(Files::ReadText(target_ + ".corrupt.1"), "second");
    EXPECT_EQ(Files::ReadText(target_ + ".corrupt.2"), "third");
    // A folder in the file's place is moved the same way, and the numbering goes on at 3.
    std::filesystem::create_directory(target_);
    const Result<std::string> folder = Files::MoveAside(target_);
    ASSERT_TRUE(folder) << folder.Error();
    EXPECT_EQ(*folder, target_ + ".corrupt.3");
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
    // Longer than the second text, so writing over the old bytes without shortening the file would
    // show.
    ASSERT_TRUE(Files::WriteAtomic(target_, "first, rather long contents"));
    ASSERT_TRUE(Files::WriteAtomic(target_, "second"));
    EXPECT_EQ(Files::ReadText(target_), "second");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, BackupHoldsThePreviousContents) {
    // Asking for a backup when there is no earlier file is no error; there is just nothing to back
    // up.
    ASSERT_TRUE(Files::WriteAtomic(target_, "v1", true));
    EXPECT_FALSE(Files::Exists(target_ + ".bak"));

    ASSERT_TRUE(Files::WriteAtomic(target_, "v2", true));
    EXPECT_EQ(Files::ReadText(target_), "v2");
    EXPECT_EQ(Files::ReadText(target_ + ".bak"), "v1");

    // Without the flag an existing backup is left alone, so it still holds "v1" and not the "v2"
    // that was just replaced.
    ASSERT_TRUE(Files::WriteAtomic(target_, "v3"));
    EXPECT_EQ(Files::ReadText(target_ + ".bak"), "v1");
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.json", "save.json.bak"}));
}

TEST_F(FilesTest, FailedBackupFailsTheWriteAndKeepsTheOldFile) {
    ASSERT_TRUE(Files::WriteAtomic(target_, "old"));
    std::filesystem::create_directory(target_ + ".bak");  // cannot be replaced by a file
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(target_, "new", true));
    EXPECT_EQ(Files::ReadText(target_), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.json", "save.json.bak"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "backup"));
}

TEST_F(FilesTest, UnwritableFolderKeepsTheOldFile) {
    // The order of dropping privileges matters: once the user is changed, the process may no
    // longer change its groups. The folder's mode, unlike the user, is changed on disk for the
    // parent too, which is why it is put back afterwards.
    ExpectWriteFailsKeepingOld(
        [this] {
            ::chmod(folder_.Path().c_str(), 0555);
            // Root writes anywhere; become an ordinary user so the permission counts.
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                // Neither 0 nor 1: if the privileges can't be dropped the test fails, rather than
                // pass or blame the write.
                _exit(2);
            }
        },
        "Permission denied");
    ::chmod(folder_.Path().c_str(), 0700);
}

TEST_F(FilesTest, WriteErrorKeepsTheOldFile) {
    // A file size limit fails the write part-way, as a full disk would.
    ExpectWriteFailsKeepingOld(
        [] {
            // By default this signal ends the process. Ignored, it lets the write return an error
            // that the code under test can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // In bytes: the new contents are 24 long, so they can't be written whole.
            limit.rlim_cur = 4;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        "File too large");
}

TEST_F(FilesTest, FailedRenameKeepsTheTargetAndRemovesTheTemporary) {
    // A file can't be renamed over a folder, so the write gets as far as its last step and fails
    // there.
    std::filesystem::create_directory(target_);
    ASSERT_TRUE(Files::WriteAtomic(target_ + "/inner", "kept"));
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(target_, "new"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Is a directory"));
    EXPECT_EQ(Files::ReadText(target_ + "/inner"), "kept");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.json"});
}

}  // namespace
}  // namespace engine
