/*
 * Makes a folder named after the process and the running test, gives out paths inside it, and
 * deletes it with its contents on destruction.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace platform_test {

// A folder of its own per test and process, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // Null when no test is running, so the folder can be made only within a test or its
        // fixture.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "platform_" + std::to_string(getpid()) + "_" + info->test_suite_name() +
                           "_" + info->name();
        // Parameterized tests have slashes in their names, which would otherwise make nested
        // folders.
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::path(testing::TempDir()) / name;
        std::filesystem::create_directories(path_);
    }
    // A copy would delete the same folder when it went away, while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform_test
