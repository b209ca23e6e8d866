/*
 * Checks that screenshot requests reach the handler that is set at the time, in order, and are
 * dropped when there is none. CaptureRecorder sets itself as the handler for as long as it lives
 * and keeps the paths it receives.
 */
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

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
    // The handler holds `this`, so it has to go before the recorder does, or the next request
    // would call into a dead object.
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
    // No handler is set here. The request must not be kept for the recorder made next, which sees
    // only "after.jpg".
    ScreenCapture::CaptureToFile("headless.jpg");
    CaptureRecorder drawing;
    ScreenCapture::CaptureToFile("after.jpg");
    EXPECT_EQ(earlier, std::vector<std::string>{"before.jpg"});
    EXPECT_EQ(drawing.paths, std::vector<std::string>{"after.jpg"});
}

}  // namespace
