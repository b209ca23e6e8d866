#include "engine/render/ScreenCapture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::ScreenCapture;

// Stands in for the drawing system, which takes the requests the way it does.
class CaptureRecorder {
public:
    CaptureRecorder() {
        ScreenCapture::SetHandler([this](const std::string& path) { paths.push_back(path); });
    }
    ~CaptureRecorder() { ScreenCapture::SetHandler({}); }

    std::vector<std::string> paths;
};

TEST(ScreenCapture, RequestsReachTheDrawingSystemInOrder) {
    CaptureRecorder drawing;
    ScreenCapture::CaptureToFile("1.5.jpg");
    ScreenCapture::CaptureToFile("2.jpg");
    EXPECT_EQ(drawing.paths, (std::vector<std::string>{"1.5.jpg", "2.jpg"}));
}

TEST(ScreenCapture, RequestWithoutADrawingSystemIsDropped) {
    std::vector<std::string> earlier;
    {
        CaptureRecorder gone;
        ScreenCapture::CaptureToFile("before.jpg");
        earlier = gone.paths;
    }
    ScreenCapture::CaptureToFile("headless.jpg");
    CaptureRecorder drawing;
    ScreenCapture::CaptureToFile("after.jpg");
    EXPECT_EQ(earlier, std::vector<std::string>{"before.jpg"});
    EXPECT_EQ(drawing.paths, std::vector<std::string>{"after.jpg"});
}

// The game names its pictures only; where they go is the platform's choice.
TEST(ScreenCapture, RelativeNamesGoIntoTheScreenshotFolderMadeOnFirstUse) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                         ("lastline-capture-" + std::to_string(getpid())) /
                                         "screenshots";
    std::filesystem::remove_all(folder.parent_path());
    ScreenCapture::SetFolder(folder.string());
    CaptureRecorder drawing;
    EXPECT_FALSE(std::filesystem::exists(folder));
    ScreenCapture::CaptureToFile("12.5.jpg");
    ScreenCapture::CaptureToFile("/elsewhere/shot.png");
    ScreenCapture::SetFolder("");
    ScreenCapture::CaptureToFile("here.jpg");

    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(drawing.paths, (std::vector<std::string>{(folder / "12.5.jpg").string(),
                                                       "/elsewhere/shot.png", "here.jpg"}));
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
