/*
 * Builds the rows that result window tests fill in, and reads back what those rows display.
 * MakeResultRow creates the row object, adds an Item to it and hands the child objects to that
 * Item, so Item needs fields of the names used here. The caller keeps the returned Item and passes
 * one of its children to FillOf or TextOf to check a mark or a label.
 */
#pragma once

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

#include <string>

namespace testing_support {

/// Row `index` of a result table: a 600x100 rectangle stacked downwards from y = 450, with its two
/// labels and its four fillable marks as children that take no pointer input of their own.
template <typename Item>
Item& MakeResultRow(platform::Scene& scene, int index, platform::GameObject* parent = nullptr) {
    const std::string name = "Row" + std::to_string(index);
    platform::GameObject& row = scene.CreateObject(name, parent);
    // The step of 100 equals the row height, so neighbouring rows touch without overlapping: row 3
    // lies at y = 150 and row 9 at y = -450.
    row.transform().SetLocalPosition({0.0F, 450.0F - 100.0F * static_cast<float>(index), 0.0F});
    row.AddComponent<platform::UIRect>().SetSize({600.0F, 100.0F});
    auto& item = row.AddComponent<Item>();
    item.QuestionIndex = index;

    auto child = [&](const std::string& part) -> platform::GameObject& {
        platform::GameObject& object = scene.CreateObject(name + part, &row);
        object.AddComponent<platform::UIRect>().SetRaycastTarget(false);
        return object;
    };
    auto label = [&](const std::string& part) {
        platform::GameObject& object = child(part);
        object.AddComponent<platform::Text>();
        return &object;
    };
    auto mark = [&](const std::string& part, platform::Sprite sprite) {
        platform::GameObject& object = child(part);
        auto& image = object.AddComponent<platform::Image>();
        image.SetSprite(sprite);
        image.SetFilled(true);
        image.SetFillMethod(platform::FillMethod::Radial360);
        // A mark starts empty, so a fill of 1 read later shows that the window's check has drawn
        // it.
        image.SetFillAmount(0.0F);
        return &object;
    };
    item.QuestionText = label("Question");
    item.AnswerText = label("Answer");
    item.MaruImage = mark("Maru", platform::Sprite::Ring);
    item.BatsuImage = mark("Batsu", platform::Sprite::Cross);
    item.CheckImage = mark("Check", platform::Sprite::Check);
    item.NgLineImage = mark("NgLine", platform::Sprite::Line);
    return item;
}

// Takes a mark, not a label: the object must carry an Image.
inline float FillOf(const platform::GameObject* object) {
    return object->GetComponent<platform::Image>()->fillAmount();
}

inline const std::string& TextOf(const platform::GameObject* object) {
    return object->GetComponent<platform::Text>()->text();
}

} // namespace testing_support
