#include "platform/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::Component;
using platform::Scene;

/// Records every lifecycle call into a shared journal.
class LifecycleSpy : public Component {
public:
    LifecycleSpy(std::vector<std::string>& journal, std::string tag)
        : _journal(journal), _tag(std::move(tag)) {}
    void Awake() override { _journal.push_back("awake " + _tag); }
    void Start() override { _journal.push_back("start " + _tag); }
    void Update() override { _journal.push_back("update " + _tag); }

private:
    std::vector<std::string>& _journal;
    std::string _tag;
};

TEST(Scene, EveryCreationStepRunsBeforeAnyFirstEnableStep) {
    std::vector<std::string> journal;
    Scene scene;
    scene.CreateObject("a").AddComponent<LifecycleSpy>(journal, "a");
    scene.CreateObject("b").AddComponent<LifecycleSpy>(journal, "b");
    scene.Step(0.016F);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"awake a", "awake b", "start a", "start b", "update a", "update b"}));
}

TEST(Scene, InactiveObjectsStartWhenActivatedAndSkipUpdatesMeanwhile) {
    std::vector<std::string> journal;
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    scene.CreateObject("child", &parent).AddComponent<LifecycleSpy>(journal, "child");
    parent.SetActive(false);
    scene.Step(0.016F);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake child"}));
    parent.SetActive(true);
    scene.Step(0.016F);
    scene.Step(0.016F);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"awake child", "start child", "update child", "update child"}));
}

TEST(Scene, FindReturnsTheFirstActiveObjectOfThatName) {
    Scene scene;
    auto& hidden = scene.CreateObject("Service");
    auto& shown = scene.CreateObject("Service");
    hidden.SetActive(false);
    EXPECT_EQ(scene.Find("Service"), &shown);
    EXPECT_EQ(scene.Find("Missing"), nullptr);
}

TEST(Scene, DrawOrderIsDepthFirstInCreationOrder) {
    Scene scene;
    auto& root = scene.CreateObject("root");
    auto& second = scene.CreateObject("second");
    auto& child = scene.CreateObject("child", &root);
    auto& grandchild = scene.CreateObject("grandchild", &child);
    EXPECT_EQ(scene.DrawOrder(), (std::vector<platform::GameObject*>{&root, &child, &grandchild, &second}));
}

TEST(Scene, ElapsedTimeIsTheStepsDeltaTime) {
    class Clock : public Component {
    public:
        void Update() override { total += DeltaTime(); }
        float total = 0.0F;
    };
    Scene scene;
    auto& clock = scene.CreateObject("clock").AddComponent<Clock>();
    scene.Step(0.25F);
    scene.Step(0.5F);
    EXPECT_FLOAT_EQ(clock.total, 0.75F);
    EXPECT_EQ(scene.frameCount(), 2);
}

} // namespace
