/*
 * Checks when and in what order a scene calls its components' lifecycle hooks, and what it reports
 * about drawing order, activity and rest. Spies on the objects write into a shared journal, which
 * is compared with the exact list expected. The first Step also starts the scene. In a step,
 * pending Start calls come before the updates, while enabling and disabling act at once, even in
 * the middle of an update round. Several tests clear the journal after the first step so that the
 * later lists hold just what followed.
 */
#include "platform/Scene.h"

#include "platform/fakes/FakeServices.h"
#include "platform/ui/UIGroup.h"
#include "support/CaughtExceptionCheck.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Component;
using platform::Scene;

using Journal = std::vector<std::string>;

/// Records every lifecycle call into a shared journal.
class LifecycleSpy : public Component {
public:
    // The journal is held by reference and must outlive the component; the tests declare it before
    // the scene, so it is destroyed after it.
    LifecycleSpy(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void Awake() override { _journal.push_back("awake " + _tag); }
    void OnEnable() override { _journal.push_back("enable " + _tag); }
    void Start() override { _journal.push_back("start " + _tag); }
    void Update() override { _journal.push_back("update " + _tag); }
    void OnDisable() override { _journal.push_back("disable " + _tag); }

protected:
    // Protected so that Spawner can hand the same journal to the spy it adds.
    Journal& _journal;

private:
    std::string _tag;
};

/// Journals its own calls, and on its first Update adds a spy to an object of its choosing.
class Spawner : public LifecycleSpy {
public:
    Spawner(Journal& journal, platform::GameObject& target)
        : LifecycleSpy(journal, "spawner"), _target(target) {}
    void Update() override {
        // Journalled before the spy is added, so "update spawner" stands ahead of "awake late".
        LifecycleSpy::Update();
        // Without the flag each frame would add one more spy.
        if (!_spawned) {
            _spawned = true;
            _target.AddComponent<LifecycleSpy>(_journal, "late");
        }
    }

private:
    // May be the object the spawner itself sits on, which then gains a component during its own
    // update.
    platform::GameObject& _target;
    bool _spawned = false;
};

/// Throws from one chosen lifecycle step.
class Thrower : public Component {
public:
    // The hook is given as the method's own name; a name that matches none makes a component that
    // never throws.
    explicit Thrower(std::string hook) : _hook(std::move(hook)) {}
    void Awake() override { ThrowIf("Awake"); }
    void OnEnable() override { ThrowIf("OnEnable"); }
    void Start() override { ThrowIf("Start"); }
    void Update() override { ThrowIf("Update"); }
    void OnDisable() override { ThrowIf("OnDisable"); }

private:
    void ThrowIf(const char* hook) const {
        if (_hook == hook) {
            throw std::runtime_error(std::string("broken ") + hook);
        }
    }
    std::string _hook;
};

TEST(Scene, EachComponentAwakesAndIsEnabledBeforeAnyStarts) {
    Journal journal;
    Scene scene;
    scene.CreateObject("a").AddComponent<LifecycleSpy>(journal, "a");
    scene.CreateObject("b").AddComponent<LifecycleSpy>(journal, "b");
    scene.Step(0.016F);
    // Awake and enable go in pairs, component by component. The starts wait until all pairs are
    // done, and the updates until all starts are.
    EXPECT_EQ(journal, (Journal{"awake a", "enable a", "awake b", "enable b", "start a", "start b",
                                "update a", "update b"}));
}

TEST(Scene, UpdatesReachEveryTypeThatHasOneHoweverItGotIt) {
    // Inherited gets its Update without declaring one, and Hidden overrides it as private, so
    // finding the types to update must not depend on a public Update declared in the type itself.
    class Inherited : public LifecycleSpy {
    public:
        using LifecycleSpy::LifecycleSpy;
    };
    class Hidden : public Component {
    public:
        explicit Hidden(int& count) : _count(count) {}

    private:
        void Update() override { ++_count; }
        int& _count;
    };
    Journal journal;
    int hidden = 0;
    Scene scene;
    auto& object = scene.CreateObject("a");
    object.AddComponent<Inherited>(journal, "inherited");
    object.AddComponent<Hidden>(hidden);
    scene.Step(0.016F);
    EXPECT_EQ(journal.back(), "update inherited");
    EXPECT_EQ(hidden, 1);
}

TEST(Scene, DeactivatingAParentDisablesEveryEnabledComponentThatWasActiveBelowIt) {
    Journal journal;
    Scene scene;
    auto& root = scene.CreateObject("root");
    root.AddComponent<LifecycleSpy>(journal, "root");
    auto& child = scene.CreateObject("child", &root);
    child.AddComponent<LifecycleSpy>(journal, "child");
    // Disabled by its own flag before the scene starts, so it must stay silent when a parent goes
    // off and on.
    child.AddComponent<LifecycleSpy>(journal, "off").SetEnabled(false);
    auto& sleeper = scene.CreateObject("sleeper", &child);
    sleeper.AddComponent<LifecycleSpy>(journal, "sleeper");
    // Inactive by its own flag, so activating root later must not wake it.
    sleeper.SetActive(false);
    scene.Step(0.016F);
    journal.clear();

    root.SetActive(false);
    // The parent comes first, and nothing comes from "off" or "sleeper", which were not enabled
    // and active to begin with.
    EXPECT_EQ(journal, (Journal{"disable root", "disable child"}));
    root.SetActive(false);
    scene.Step(0.016F);
    EXPECT_EQ(journal, (Journal{"disable root", "disable child"})) << "no repeat, no update while inactive";

    journal.clear();
    root.SetActive(true);
    scene.Step(0.016F);
    EXPECT_EQ(journal, (Journal{"enable root", "enable child", "update root", "update child"}))
        << "started once only; the disabled component and the inactive object stay out";

    journal.clear();
    // SetActive sends the enable itself; the start follows in the next step, ahead of all updates.
    sleeper.SetActive(true);
    scene.Step(0.016F);
    EXPECT_EQ(journal,
              (Journal{"enable sleeper", "start sleeper", "update root", "update child", "update sleeper"}));
}

TEST(Scene, TheEnabledFlagSendsTheHooksAndStopsUpdates) {
    Journal journal;
    Scene scene;
    auto& spy = scene.CreateObject("a").AddComponent<LifecycleSpy>(journal, "a");
    scene.Step(0.016F);
    journal.clear();
    spy.SetEnabled(false);
    // Setting the flag to the value it already has sends nothing, so a single "disable a" is
    // expected.
    spy.SetEnabled(false);
    scene.Step(0.016F);
    spy.SetEnabled(true);
    scene.Step(0.016F);
    EXPECT_EQ(journal, (Journal{"disable a", "enable a", "update a"}));
    EXPECT_TRUE(spy.enabled());
}

TEST(Scene, AComponentEnabledDuringTheFrameIsUpdatedInItsTurnWhenThatTurnIsStillToCome) {
    // Each toggler, in its Update, enables or disables a spy added before or after it.
    class Toggler : public LifecycleSpy {
    public:
        Toggler(Journal& journal, std::string tag) : LifecycleSpy(journal, std::move(tag)) {}
        void Update() override {
            LifecycleSpy::Update();
            // The flags change in the middle of the update round, so these hooks are journalled
            // between two updates.
            for (Component* target : enable) {
                target->SetEnabled(true);
            }
            for (Component* target : disable) {
                target->SetEnabled(false);
            }
        }
        std::vector<Component*> enable;
        std::vector<Component*> disable;
    };
    Journal journal;
    Scene scene;
    auto& early = scene.CreateObject("early").AddComponent<LifecycleSpy>(journal, "early");
    auto& toggler = scene.CreateObject("toggler").AddComponent<Toggler>(journal, "toggler");
    auto& late = scene.CreateObject("late").AddComponent<LifecycleSpy>(journal, "late");
    auto& later = scene.CreateObject("later").AddComponent<LifecycleSpy>(journal, "later");
    // Gets awake and start over with, so the later journals hold just enables, disables and
    // updates.
    scene.Step(0.016F);
    early.SetEnabled(false);
    late.SetEnabled(false);
    journal.clear();

    toggler.enable = {&early, &late};
    toggler.disable = {&later};
    scene.Step(0.016F);
    // The turn of early has passed, so it is enabled but not updated in this frame. The turn of
    // late is still to come, so it runs. The spy called later is disabled before its turn and is
    // skipped.
    EXPECT_EQ(journal,
              (Journal{"update toggler", "enable early", "enable late", "disable later", "update late"}));
    journal.clear();
    toggler.enable = {&later};
    toggler.disable = {};
    scene.Step(0.016F);
    // Enabled in the last frame, early now runs in its normal place; later is enabled ahead of its
    // turn and runs in the same frame.
    EXPECT_EQ(journal,
              (Journal{"update early", "update toggler", "enable later", "update late", "update later"}));
}

TEST(Scene, NothingIsSentBeforeTheSceneStarts) {
    Journal journal;
    Scene scene;
    auto& a = scene.CreateObject("a");
    auto& spy = a.AddComponent<LifecycleSpy>(journal, "a");
    // Changes made before the start alter state alone. The hooks then follow the final state, so
    // one enable comes and no disable.
    a.SetActive(false);
    a.SetActive(true);
    spy.SetEnabled(false);
    spy.SetEnabled(true);
    EXPECT_TRUE(journal.empty());
    // Start wakes, enables and starts the component but does not update it; updates come with
    // Step.
    scene.Start();
    EXPECT_EQ(journal, (Journal{"awake a", "enable a", "start a"}));
}

TEST(Scene, MovingUnderAnInactiveParentDisablesAndMovingBackEnables) {
    Journal journal;
    Scene scene;
    auto& shelf = scene.CreateObject("shelf");
    shelf.SetActive(false);
    auto& item = scene.CreateObject("item");
    item.AddComponent<LifecycleSpy>(journal, "item");
    scene.Step(0.016F);
    journal.clear();
    // The item's own active flag is not touched: its activity follows the parent, and the hooks
    // are sent as the parent is set, with no step between.
    item.transform().SetParent(&shelf.transform());
    EXPECT_FALSE(item.activeInHierarchy());
    item.transform().SetParent(nullptr);
    EXPECT_TRUE(item.activeInHierarchy());
    EXPECT_EQ(journal, (Journal{"disable item", "enable item"}));
}

TEST(Scene, AComponentAddedAfterTheStartGetsItsWholeLifecycle) {
    Journal journal;
    Scene scene;
    auto& host = scene.CreateObject("host");
    auto& sleeper = scene.CreateObject("sleeper");
    sleeper.SetActive(false);
    // The spawner gets its own object as target, so the new spy arrives on an object that is being
    // updated.
    host.AddComponent<Spawner>(journal, host);
    scene.Step(0.016F);
    EXPECT_EQ(journal, (Journal{"awake spawner", "enable spawner", "start spawner", "update spawner",
                                "awake late", "enable late"}))
        << "woken as it is added; not updated before it has started";
    journal.clear();
    scene.Step(0.016F);
    // The pending start is served before the update round, in which late then takes its turn after
    // the spawner.
    EXPECT_EQ(journal, (Journal{"start late", "update spawner", "update late"}));

    journal.clear();
    // Adding to an inactive object of a running scene sends awake alone; enable and start wait for
    // activation.
    sleeper.AddComponent<LifecycleSpy>(journal, "sleeper");
    scene.Step(0.016F);
    EXPECT_EQ(journal, (Journal{"awake sleeper", "update spawner", "update late"}));
    journal.clear();
    sleeper.SetActive(true);
    scene.Step(0.016F);
    EXPECT_EQ(journal, (Journal{"enable sleeper", "start sleeper", "update spawner", "update late",
                                "update sleeper"}));
}

TEST(Scene, InactiveObjectsStartWhenActivatedAndSkipUpdatesMeanwhile) {
    Journal journal;
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    scene.CreateObject("child", &parent).AddComponent<LifecycleSpy>(journal, "child");
    parent.SetActive(false);
    scene.Step(0.016F);
    // Awake does not wait for the object to be active, though enable and start do.
    EXPECT_EQ(journal, (Journal{"awake child"}));
    parent.SetActive(true);
    scene.Step(0.016F);
    scene.Step(0.016F);
    EXPECT_EQ(journal,
              (Journal{"awake child", "enable child", "start child", "update child", "update child"}));
}

TEST(Scene, FindReturnsTheFirstActiveObjectOfThatName) {
    Scene scene;
    auto& hidden = scene.CreateObject("Service");
    auto& shown = scene.CreateObject("Service");
    // The older of two objects with the same name is inactive, so the search has to pass over it.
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
    // Although second was created before child, it comes last, since the whole subtree of one root
    // goes before the next root.
    EXPECT_EQ(scene.DrawOrder(), (std::vector<platform::GameObject*>{&root, &child, &grandchild, &second}));
    // Each entry is the parent's index in DrawOrder, or -1 for a root: child has root at 0, and
    // grandchild has child at 1.
    EXPECT_EQ(scene.DrawOrderParents(), (std::vector<int>{-1, 0, 1, -1}));
    // Each entry is one past the last index of the object's subtree. The subtree of root covers 0
    // to 2 and ends at 3, as do those of child and grandchild; second is alone at 3 and ends at 4.
    // A loop can skip a subtree by jumping to this index.
    EXPECT_EQ(scene.DrawOrderSubtreeEnds(), (std::vector<int>{3, 3, 3, 4}));
}

TEST(Scene, DrawOrderVersionChangesWithTheOrderAndDiffersBetweenScenes) {
    Scene scene;
    auto& root = scene.CreateObject("root");
    auto& other = scene.CreateObject("other");
    const auto first = scene.DrawOrderVersion();
    // Asking again without a change must give the same number, or readers would rebuild what they
    // keep for nothing.
    EXPECT_EQ(scene.DrawOrderVersion(), first);
    other.transform().SetParent(&root.transform());
    const auto reparented = scene.DrawOrderVersion();
    EXPECT_NE(reparented, first);
    EXPECT_EQ(scene.DrawOrderSubtreeEnds(), (std::vector<int>{2, 2}));
    // Readers of the order keep each object's drawing components: adding one renews it too.
    other.AddComponent<platform::UIGroup>();
    EXPECT_NE(scene.DrawOrderVersion(), reparented);

    Scene another;
    another.CreateObject("root");
    // A reader that remembers just a version number would otherwise take another scene's order for
    // the one it knows.
    EXPECT_NE(another.DrawOrderVersion(), scene.DrawOrderVersion());
}

TEST(Scene, ActivityVersionChangesWhenAnObjectsActivityOrAComponentsFlagDoes) {
    Scene scene;
    auto& root = scene.CreateObject("root");
    auto& child = scene.CreateObject("child", &root);
    auto& group = child.AddComponent<platform::UIGroup>();
    auto version = scene.ActivityVersion();
    // Tells whether the version moved since the last call and takes the new one as the base, so
    // each check covers just the change made before it.
    const auto changes = [&] {
        const bool changed = scene.ActivityVersion() != version;
        version = scene.ActivityVersion();
        return changed;
    };
    child.SetActive(false);
    EXPECT_TRUE(changes());
    root.SetActive(false);
    EXPECT_TRUE(changes());
    child.SetActive(true);
    EXPECT_FALSE(changes()) << "still under an inactive root";
    // The flag of child was set while root was off, so both become active here.
    root.SetActive(true);
    EXPECT_TRUE(changes());
    group.SetEnabled(false);
    EXPECT_TRUE(changes());
    group.SetEnabled(false);
    EXPECT_FALSE(changes());
}

TEST(Scene, ElapsedTimeIsTheStepsDeltaTime) {
    class Clock : public Component {
    public:
        // Adds up what each update sees: 0.25 + 0.5 = 0.75.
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

TEST(Scene, IsAtRestOnlyWhenNoInputIsUnderWayAndEveryComponentTakingPartIsAtRest) {
    class Settling : public Component {
    public:
        // The empty Update makes the component take part in frames, and AtRest then answers for
        // it.
        void Update() override {}
        bool AtRest() const override { return settled; }
        bool settled = false;
    };
    // Keeps the AtRest of the base class, which is the case checked at the very end.
    class Busy : public Component {
        void Update() override {}
    };
    Scene scene;
    auto& settling = scene.CreateObject("settling").AddComponent<Settling>();
    platform::GameObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Busy>();
    hidden.SetActive(false);
    // Settled before the start, so the result below comes from the scene not having started and
    // not from this component.
    settling.settled = true;
    EXPECT_FALSE(scene.AtRest()) << "not started";

    scene.Step(0.1F);
    EXPECT_TRUE(scene.AtRest()) << "a component that takes no part does not count";
    settling.settled = false;
    EXPECT_FALSE(scene.AtRest());
    settling.settled = true;

    scene.input().SetTouches({platform::Touch{}});
    EXPECT_FALSE(scene.AtRest()) << "a touch is down";
    scene.Step(0.1F);
    scene.input().SetTouches({});
    EXPECT_FALSE(scene.AtRest()) << "the touch that went is let go at the next step";
    scene.Step(0.1F);
    EXPECT_TRUE(scene.AtRest());
    scene.input().SetMouse({}, 1.0F);
    EXPECT_FALSE(scene.AtRest()) << "the wheel turned";
    // Put back to 0 so that the wheel is not what keeps the scene from rest in the checks below.
    scene.input().SetMouse({}, 0.0F);

    hidden.SetActive(true);
    EXPECT_FALSE(scene.AtRest()) << "a component waits to start";
    // After this step no start is pending, so what keeps the scene from rest is Busy itself.
    scene.Step(0.1F);
    EXPECT_FALSE(scene.AtRest()) << "a component with an Update is never at rest unless it says so";
}

} // namespace

namespace {

TEST(Scene, AComponentThatThrowsIsLoggedOnceAndTheOthersCarryOn) {
    // Each pass breaks one hook in a fresh scene. The journal expected is the same for all five,
    // since the fault must not reach the other components.
    for (const char* hook : {"Awake", "OnEnable", "Start", "Update", "OnDisable"}) {
        SCOPED_TRACE(hook);
        // Declared before the scene so that the log outlives the scene that writes to it.
        platform::FakeServices services;
        Journal journal;
        Scene scene;
        auto& faulty = scene.CreateObject("faulty");
        faulty.AddComponent<Thrower>(hook);
        // Sits on the same object right after the thrower, so it shows that a throw does not cut
        // off the rest of that object.
        faulty.AddComponent<LifecycleSpy>(journal, "next");
        scene.CreateObject("other").AddComponent<LifecycleSpy>(journal, "other");
        scene.Step(0.016F);
        // Gives OnDisable its chance to throw, and keeps the thrower out of the second step, so a
        // broken Update throws just once.
        faulty.SetActive(false);
        scene.Step(0.016F);

        EXPECT_EQ(journal,
                  (Journal{"awake next", "enable next", "awake other", "enable other", "start next",
                           "start other", "update next", "update other", "disable next", "update other"}));
        ASSERT_EQ(services.log.lines.size(), 1U);
        // The line names the object, the component type with the hook, as in Thrower.Start, and
        // the exception's own text.
        const std::string& line = services.log.lines[0];
        EXPECT_NE(line.find("faulty"), std::string::npos) << line;
        EXPECT_NE(line.find("Thrower." + std::string(hook)), std::string::npos) << line;
        EXPECT_NE(line.find("broken " + std::string(hook)), std::string::npos) << line;
        // Expected to be 1 in each pass, so taking the count must also set it back to 0.
        EXPECT_EQ(testing_support::TakeCaughtExceptions(), 1);
    }
}

} // namespace
