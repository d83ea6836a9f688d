#include "platform/Scene.h"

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
    EXPECT_EQ(bead.transform().position(), (Vector3{120.0F, 55.0F, 1.0F}));
    EXPECT_EQ(bead.transform().lossyScale(), (Vector3{2.0F, 0.5F, 1.0F}));
}

TEST(Transform, SettingTheWorldPositionUndoesTheParentsScale) {
    platform::Scene scene;
    auto& panel = scene.CreateObject("panel");
    auto& bead = scene.CreateObject("bead", &panel);
    panel.transform().SetLocalScale({2.0F, 4.0F, 1.0F});
    bead.transform().Translate({0.0F, 8.0F, 0.0F});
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
    EXPECT_EQ(a.transform().GetChild(2), nullptr);
    c1.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().childCount(), 1);
    EXPECT_EQ(b.transform().GetChild(0), &c1.transform());
}

} // namespace
