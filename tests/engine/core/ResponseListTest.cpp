/*
 * Checks how a ResponseList binds handlers of different shapes and calls them, in order, with the
 * arguments of Invoke. Handler components and plain lambdas write to one shared list of calls, so
 * a single comparison shows who ran, in what order and with which value. The later tests cover
 * handlers that are gone, null, throwing or added while the list is being invoked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ResponseList.h"
#include "support/EngineFixture.h"

namespace {

using engine::ResponseList;

// Handlers of every shape a list can bind.
class Handler : public engine::Component {
public:
    Handler(std::vector<std::string>& calls, std::string label)
        : calls_(calls), label_(std::move(label)) {}
    void OnValue(int value) { calls_.push_back(label_ + ":" + std::to_string(value)); }
    // Takes long where the list passes int, to show that a convertible parameter type can be
    // bound.
    void OnWide(long value) { calls_.push_back(label_ + ":wide" + std::to_string(value)); }
    void OnAnything() { calls_.push_back(label_ + ":nothing"); }
    void Fail(int) { throw std::runtime_error("handler broke"); }

private:
    std::vector<std::string>& calls_;
    std::string label_;
};

class ResponseListTest : public testing_support::EngineFixture {
protected:
    Handler& MakeHandler(const std::string& label) {
        return Create(label).AddComponent<Handler>(calls, label);
    }
    // Handlers keep a reference to this vector. It is destroyed before the engine in the base
    // fixture, so Handler must not write to it from a teardown hook.
    std::vector<std::string> calls;
};

TEST_F(ResponseListTest, CallsHandlersInOrderWithTheArguments) {
    ResponseList<int> list;
    Handler& a = MakeHandler("a");
    Handler& b = MakeHandler("b");
    // Bound in another order than the handlers were created, and twice for a, so the result shows
    // that the order of Add counts and that one component may appear repeatedly.
    list.Add(&b, &Handler::OnValue);
    list.Add(&a, &Handler::OnWide);
    list.Add(&a, &Handler::OnValue);
    list.Add([this](int v) { calls.push_back("free:" + std::to_string(v)); });
    list.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:5", "a:wide5", "a:5", "free:5"}));
}

TEST_F(ResponseListTest, MethodTakingNothingIsBoundToAListWithArguments) {
    ResponseList<int, std::string> list;
    list.Add(&MakeHandler("a"), &Handler::OnAnything);
    // Both arguments are dropped for a handler that takes none.
    list.Invoke(3, "x");
    EXPECT_EQ(calls, std::vector<std::string>{"a:nothing"});
}

TEST_F(ResponseListTest, SkipsHandlersOfDestroyedComponentsOnceTheyAreGone) {
    ResponseList<int> list;
    Handler& doomed = MakeHandler("doomed");
    list.Add(&doomed, &Handler::OnValue);
    list.Add(&MakeHandler("kept"), &Handler::OnValue);
    engine.Destroy(doomed.sceneObject());
    // Destroy takes effect at the end of the frame, so doomed still hears 1; after Frames(1) only
    // kept hears 2.
    list.Invoke(1);
    Frames(1);
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"doomed:1", "kept:1", "kept:2"}));
}

TEST_F(ResponseListTest, HandlerBoundToNoComponentIsSkipped) {
    ResponseList<int> list;
    // The cast gives the null pointer a component type, so this goes through the same binding as a
    // real handler.
    list.Add(static_cast<Handler*>(nullptr), &Handler::OnValue);
    list.Add(&MakeHandler("kept"), &Handler::OnValue);
    list.Invoke(4);
    EXPECT_EQ(calls, std::vector<std::string>{"kept:4"});
}

TEST_F(ResponseListTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    ExpectEscapedExceptions(1);
    ResponseList<int> list;
    list.Add(&MakeHandler("first"), &Handler::OnValue);
    list.Add(&MakeHandler("faulty"), &Handler::Fail);
    list.Add(&MakeHandler("last"), &Handler::OnValue);
    list.Invoke(9);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:9", "last:9"}));
    EXPECT_TRUE(log.contains("handler broke"));
    // The thrown text does not contain this label, so the log entry itself has to name the object.
    EXPECT_TRUE(log.contains("faulty"));
}

TEST_F(ResponseListTest, HandlerAddedDuringInvokeWaitsForTheNextInvoke) {
    ResponseList<int> list;
    Handler& late = MakeHandler("late");
    // Changes the list while it is being walked. The second Invoke adds late once more, but that
    // copy waits too, so "late:2" appears once.
    list.Add([&](int) { list.Add(&late, &Handler::OnValue); });
    list.Invoke(1);
    EXPECT_TRUE(calls.empty());
    list.Invoke(2);
    EXPECT_EQ(calls, std::vector<std::string>{"late:2"});
}

}  // namespace
