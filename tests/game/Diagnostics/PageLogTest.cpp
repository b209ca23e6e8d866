/*
 * Drives a log that watches two pages over a run of frames and checks the names it adds to the
 * shared counts: one entry when a page turns active, none while it merely stays so.
 */
#include "game/Diagnostics/PageLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

class PageLogTest : public testing_support::EngineFixture {
protected:
    PageLogTest() {
        first = &Create("First");
        second = &Create("Second");
        second->SetActive(false);
        auto& log = Create("Log").AddComponent<Diagnostics::PageLog>();
        log.Counts = counts;
        log.Pages = {first, second};
    }

    std::shared_ptr<Diagnostics::RunCounts> counts = std::make_shared<Diagnostics::RunCounts>();
    engine::SceneObject* first = nullptr;
    engine::SceneObject* second = nullptr;
};

TEST_F(PageLogTest, EachPageIsWrittenDownAsItComesUpAgainAndAgainButNotWhileItStays) {
    Frames(3);
    second->SetActive(true);
    first->SetActive(false);
    Frames(2);
    // Now neither page is up, so First's return below is a new showing and gets a second entry.
    second->SetActive(false);
    Frames(2);
    first->SetActive(true);
    Frames(1);
    EXPECT_EQ(counts->pagesShown, (std::vector<std::string>{"First", "Second", "First"}));
}

}  // namespace
