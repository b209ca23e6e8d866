/*
 * Looks components up by type on a small tree of four objects, on one object and through its
 * children, and compares the labels of what is found. One type derives from the other, so a search
 * for the base must also find the derived one, while a search for the derived one must pass the
 * base by. The tree is created in an order that differs from its hierarchy order, which shows
 * which of the two the search follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using core_test::Journal;
using core_test::Recorder;
using engine::SceneObject;

// A recorder of a more precise type, to look up by base and by derived type.
class Special : public Recorder {
public:
    using Recorder::Recorder;
};

// No object gets this type, so looking it up must give null.
class Unrelated : public engine::Component {};

// The labels keep the order of the search, so comparing two lists checks the order as well as the
// content.
template <class T>
std::vector<std::string> LabelsOf(const std::vector<T*>& found) {
    std::vector<std::string> labels;
    for (T* r : found) {
        labels.push_back(r->label());
    }
    return labels;
}

class ComponentLookupTest : public core_test::RecordingFixture {
protected:
    // Created in the order root, c1, c2, g1 (under c1): hierarchy order is root, c1, g1, c2.
    void SetUp() override {
        root.AddComponent<Recorder>(journal, "root");
        c1.AddComponent<Special>(journal, "c1");
        c2.AddComponent<Recorder>(journal, "c2");
        // The plain recorder comes first on purpose: a search for the base type stops at g1a, and
        // one for Special has to go past it to g1b.
        g1.AddComponent<Recorder>(journal, "g1a");
        g1.AddComponent<Special>(journal, "g1b");
    }
    // Members are initialised in the order they are declared, so a parent must stand above its
    // children.
    SceneObject& root = Create("root");
    SceneObject& c1 = Create("c1", &root);
    SceneObject& c2 = Create("c2", &root);
    SceneObject& g1 = Create("g1", &c1);
};

TEST_F(ComponentLookupTest, GetComponentFindsTheFirstOfTheTypeOrNothing) {
    EXPECT_EQ(g1.GetComponent<Recorder>()->label(), "g1a");
    EXPECT_EQ(g1.GetComponent<Special>()->label(), "g1b");
    EXPECT_EQ(c1.GetComponent<Recorder>()->label(), "c1");
    EXPECT_EQ(c2.GetComponent<Special>(), nullptr);
    EXPECT_EQ(root.GetComponent<Unrelated>(), nullptr);
    EXPECT_EQ(LabelsOf(g1.GetComponents<Recorder>()), (std::vector<std::string>{"g1a", "g1b"}));
}

// The expected labels are listed per searched type; an empty list also means that the search for a
// single component gives null.
struct LookupCase {
    const char* name;
    bool includeInactive;
    std::vector<std::string> recorders;
    std::vector<std::string> specials;
};

class ComponentsInChildrenTest : public ComponentLookupTest,
                                 public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ComponentsInChildrenTest, FindsInHierarchyOrderSkippingInactiveSubtreesUnlessAsked) {
    // Switching off c1 takes g1 below it out as well, so only root and c2 remain for a search of
    // active objects.
    c1.SetActive(false);
    const LookupCase& c = GetParam();
    EXPECT_EQ(LabelsOf(root.GetComponentsInChildren<Recorder>(c.includeInactive)), c.recorders);
    EXPECT_EQ(LabelsOf(root.GetComponentsInChildren<Special>(c.includeInactive)), c.specials);
    // The single search must agree with the first entry of the list. When nothing is found, both
    // sides of the check become the empty string.
    Special* first = root.GetComponentInChildren<Special>(c.includeInactive);
    EXPECT_EQ(first != nullptr ? first->label() : "", c.specials.empty() ? "" : c.specials[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComponentsInChildrenTest,
                         ::testing::Values(LookupCase{"IncludingInactive",
                                                      true,
                                                      {"root", "c1", "g1a", "g1b", "c2"},
                                                      {"c1", "g1b"}},
                                           LookupCase{"ActiveOnly", false, {"root", "c2"}, {}}),
                         testing_support::CaseName());

TEST_F(ComponentLookupTest, ActiveTreeIsFoundWholeInHierarchyOrder) {
    EXPECT_EQ(LabelsOf(root.GetComponentsInChildren<Recorder>()),
              (std::vector<std::string>{"root", "c1", "g1a", "g1b", "c2"}));
    // The search starts with the object's own components and stays below it, so root and c2 are
    // missing here.
    EXPECT_EQ(LabelsOf(c1.GetComponentsInChildren<Recorder>()),
              (std::vector<std::string>{"c1", "g1a", "g1b"}));
}

}  // namespace
