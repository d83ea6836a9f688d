/*
 * Checks how transforms combine along the parent chain and how the tree behaves when parents
 * change. A world position is the parent's world position plus the local one multiplied by the
 * parent's scale, and setting a world position runs this backwards. The last test makes changes
 * high in a three-level chain and reads the leaf, whose world values must not go stale.
 */
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"

#include <gtest/gtest.h>

namespace {

using platform::Vector3;

TEST(Transform, WorldPositionFollowsParentPositionAndScale) {
    platform::Scene scene;
    auto& panel = scene.CreateObject("panel");
    auto& bead = scene.CreateObject("bead", &panel);
    panel.transform().SetLocalPosition({100.0F, 50.0F, 0.0F});
    panel.transform().SetLocalScale({2.0F, 0.5F, 1.0F});
    bead.transform().SetLocalPosition({10.0F, 10.0F, 1.0F});
    // x is 100 + 2 * 10 = 120, y is 50 + 0.5 * 10 = 55, and z is 0 + 1 * 1 = 1.
    EXPECT_EQ(bead.transform().position(), (Vector3{120.0F, 55.0F, 1.0F}));
    EXPECT_EQ(bead.transform().lossyScale(), (Vector3{2.0F, 0.5F, 1.0F}));
}

TEST(Transform, SettingTheWorldPositionUndoesTheParentsScale) {
    platform::Scene scene;
    auto& panel = scene.CreateObject("panel");
    auto& bead = scene.CreateObject("bead", &panel);
    panel.transform().SetLocalScale({2.0F, 4.0F, 1.0F});
    bead.transform().Translate({0.0F, 8.0F, 0.0F});
    // The move of 8 is in world units. Under a parent scaled by 4 it becomes 8 / 4 = 2 locally.
    EXPECT_FLOAT_EQ(bead.transform().localPosition().y, 2.0F);
}

TEST(Transform, ChildrenKeepTheirOrderAndMoveBetweenParents) {
    platform::Scene scene;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b");
    auto& c1 = scene.CreateObject("c1", &a);
    auto& c2 = scene.CreateObject("c2", &a);
    EXPECT_EQ(a.transform().GetChild(0), &c1.transform());
    EXPECT_EQ(a.transform().GetChild(1), &c2.transform());
    // An index past the last child gives null.
    EXPECT_EQ(a.transform().GetChild(2), nullptr);
    c1.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().childCount(), 1);
    EXPECT_EQ(b.transform().GetChild(0), &c1.transform());
}

TEST(Transform, AParentBelowTheObjectOrTheObjectItselfIsRefused) {
    platform::FakeServices services;
    platform::Scene scene;
    auto& root = scene.CreateObject("root");
    auto& child = scene.CreateObject("child", &root);
    auto& grandchild = scene.CreateObject("grandchild", &child);
    root.transform().SetLocalPosition({1.0F, 2.0F, 0.0F});
    // Tries the root itself, its child and its grandchild. Accepting one would close a loop, and a
    // walk up the parents would never end. Each refusal logs one line, hence the 3 below.
    for (platform::GameObject* below : {&root, &child, &grandchild}) {
        root.transform().SetParent(&below->transform());
    }
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &root.transform());
    EXPECT_EQ(root.transform().childCount(), 1);
    EXPECT_EQ(services.log.lines.size(), 3U);
    // Activity and position must still pass down the chain after the refusals: the two lower
    // objects sit at local zero, so the grandchild is where the root is.
    root.SetActive(false);
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_EQ(grandchild.transform().position(), (Vector3{1.0F, 2.0F, 0.0F}));
}

TEST(Transform, KeptWorldValuesFollowEveryChangeAbove) {
    platform::Scene scene;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b");
    auto& mid = scene.CreateObject("mid", &a);
    auto& leaf = scene.CreateObject("leaf", &mid);
    leaf.transform().SetLocalPosition({1.0F, 1.0F, 0.0F});
    b.transform().SetLocalPosition({100.0F, 0.0F, 0.0F});
    b.transform().SetLocalScale({3.0F, 3.0F, 1.0F});

    struct Case {
        const char* change;
        // A plain function pointer, which lambdas without captures convert to, so the objects come
        // in as parameters.
        void (*apply)(platform::GameObject& a, platform::GameObject& b, platform::GameObject& mid);
        Vector3 position;
        Vector3 scale;
    };
    // The cases build on each other, as nothing is reset between them. The third puts mid at world
    // x 20 under a at 10 with scale 2, so its local x becomes (20 - 10) / 2 = 5. SetParent keeps
    // local values: under b the leaf is at 100 + 3 * 5 + 3 * 1 = 118, and with mid as a root at 5
    // + 1 = 6.
    const Case cases[] = {
        {"grandparent moves",
         [](auto& a, auto&, auto&) {
             a.transform().SetLocalPosition({10.0F, 0.0F, 0.0F});
         },
         {11.0F, 1.0F, 0.0F},
         {1.0F, 1.0F, 1.0F}},
        {"grandparent scales",
         [](auto& a, auto&, auto&) {
             a.transform().SetLocalScale({2.0F, 2.0F, 1.0F});
         },
         {12.0F, 2.0F, 0.0F},
         {2.0F, 2.0F, 1.0F}},
        {"parent moves in world",
         [](auto&, auto&, auto& mid) {
             mid.transform().SetPosition({20.0F, 0.0F, 0.0F});
         },
         {22.0F, 2.0F, 0.0F},
         {2.0F, 2.0F, 1.0F}},
        {"parent changes parent",
         [](auto&, auto& b, auto& mid) { mid.transform().SetParent(&b.transform()); },
         {100.0F + 3.0F * 5.0F + 3.0F, 3.0F, 0.0F},
         {3.0F, 3.0F, 1.0F}},
        {"parent becomes a root",
         [](auto&, auto&, auto& mid) { mid.transform().SetParent(nullptr); },
         {6.0F, 1.0F, 0.0F},
         {1.0F, 1.0F, 1.0F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        (void)leaf.transform().position(); // Computed and kept before the change.
        // The leaf itself is never touched, so its new values must come from the change above it.
        c.apply(a, b, mid);
        EXPECT_EQ(leaf.transform().position(), c.position);
        EXPECT_EQ(leaf.transform().lossyScale(), c.scale);
    }
}

} // namespace
