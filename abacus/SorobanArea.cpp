/*
 * Keeps the abacus object on the panel: code here that moves the panel also puts SorobanScaler1 at
 * the matching x and y, and scale changes are passed on to it as factors. InitLayout records the
 * start places and scales, and PlaceLayout and SetDefault compute from these records, so it must
 * run before them. Dragging, pinching and the wheel are stepped from Update and reach the abacus
 * through the protected overrides. IsAbacusDisplayed and MoveClearOf work on world corners, where
 * index 0 is left bottom and index 2 right top.
 */
#include "abacus/SorobanArea.h"

#include "abacus/SorobanAreaItem.h"
#include "platform/Camera.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/UIRect.h"

#include <algorithm>

namespace {

using platform::Vector2;
using platform::Vector3;

void MoveXY(platform::GameObject* object, float x, float y) {
    if (object != nullptr) {
        const Vector3 at = object->transform().position();
        object->transform().SetPosition({x, y, at.z});
    }
}

void ScaleXY(platform::GameObject* object, float x, float y) {
    if (object != nullptr) {
        const Vector3 scale = object->transform().localScale();
        // Multiplies the current scale, so repeated calls build up.
        object->transform().SetLocalScale({scale.x * x, scale.y * y, scale.z});
    }
}

const platform::UIRect* RectOf(const platform::GameObject* object) {
    return platform::ComponentOf<platform::UIRect>(object);
}

} // namespace

void SorobanArea::Start() {
    InitLayout();
}

void SorobanArea::Update() {
    if (_isMoving) {
        MovingUpdateMoble();
    }
    if (_isPinching) {
        PinchingUpdateMoble();
    }
    WheelUpdate();
}

void SorobanArea::InitLayout() {
    // A second run would measure an abacus already fitted and possibly moved, and overwrite the
    // start records.
    if (_isInited) {
        return;
    }
    _defaultWindowPosiWorld = transform().position();
    // The abacus is moved before its place is recorded, so the default position is on the panel.
    MoveXY(SorobanScaler1, _defaultWindowPosiWorld.x, _defaultWindowPosiWorld.y);
    if (SorobanScaler1 != nullptr) {
        _defaultSorobanPosiWorld = SorobanScaler1->transform().position();
        const auto corners = Corners();
        // Corners 2 and 3 bound the right edge, so h is the panel's height. A height of 300 and an
        // abacus length of 600 give a factor of 0.5.
        const float h = Vector2::Distance(corners[2].XY(), corners[3].XY());
        const float a = SorobanScaler2 != nullptr
                            ? Vector2::Distance(SorobanScaler1->transform().position().XY(),
                                                SorobanScaler2->transform().position().XY())
                            : 0.0F;
        // An abacus without a length to measure keeps its scale.
        if (a > 0.0F) {
            ScaleXY(SorobanScaler1, h / a, h / a);
        }
        _defaultSorobanScale = SorobanScaler1->transform().localScale();
    }
    _defaultWindowScale = transform().localScale();
    _isInited = true;
}

// Applying a scale of 2 twice leaves the panel at 2 but the abacus at 4 times its earlier scale;
// PlaceLayout is the one that can be repeated.
void SorobanArea::SetLayout(Vector3 posi, Vector3 scale) {
    MoveXY(&gameObject(), posi.x, posi.y);
    MoveXY(SorobanScaler1, posi.x, posi.y);
    const Vector3 own = transform().localScale();
    transform().SetLocalScale({scale.x, scale.y, own.z});
    ScaleXY(SorobanScaler1, scale.x, scale.y);
}

void SorobanArea::PlaceLayout(Vector3 posi, Vector3 scale) {
    MoveXY(&gameObject(), posi.x, posi.y);
    MoveXY(SorobanScaler1, posi.x, posi.y);
    const Vector3 own = transform().localScale();
    transform().SetLocalScale({scale.x, scale.y, own.z});
    if (SorobanScaler1 != nullptr) {
        // The start fit is relative to the panel's scale at start, which the scene leaves at 1 but
        // need not.
        const float kx = _defaultWindowScale.x != 0.0F ? scale.x / _defaultWindowScale.x : scale.x;
        const float ky = _defaultWindowScale.y != 0.0F ? scale.y / _defaultWindowScale.y : scale.y;
        // A start fit of 0.5, a start panel scale of 1 and a new scale of 1.5 give 0.5 * 1.5 =
        // 0.75, and the same again on a second call.
        SorobanScaler1->transform().SetLocalScale(
            {_defaultSorobanScale.x * kx, _defaultSorobanScale.y * ky, _defaultSorobanScale.z});
    }
}

Vector3 SorobanArea::GetLayoutPosi() const {
    return transform().position();
}

Vector3 SorobanArea::GetLayoutScale() const {
    return transform().localScale();
}

void SorobanArea::SetHitTarget(bool on) {
    if (auto* rect = gameObject().GetComponent<platform::UIRect>()) {
        rect->SetRaycastTarget(on);
    }
}

void SorobanArea::StartChangeLayout() {
    SetHitTarget(true);
    _isLayoutChangegEnabled = true;
    // Drops a drag left over from before, so the panel doesn't follow an old press.
    _isMoving = false;
}

void SorobanArea::FinishChangeLayout() {
    SetHitTarget(false);
    _isLayoutChangegEnabled = false;
    _isMoving = false;
}

void SorobanArea::SetDefault() {
    transform().SetPosition(_defaultWindowPosiWorld);
    transform().SetLocalScale(_defaultWindowScale);
    if (SorobanScaler1 != nullptr) {
        SorobanScaler1->transform().SetPosition(_defaultSorobanPosiWorld);
        SorobanScaler1->transform().SetLocalScale(_defaultSorobanScale);
    }
}

bool SorobanArea::IsAbacusDisplayed(int digitnum) const {
    if (digitnum < 1) {
        return true;
    }
    int ones = -1;
    for (std::size_t k = 0; k < SorobanItems.size(); ++k) {
        const platform::GameObject* item = SorobanItems[k];
        const auto* marker = platform::ComponentOf<SorobanAreaItem>(item);
        if (marker != nullptr && marker->IsOnesPlace) {
            ones = static_cast<int>(k);
            break;
        }
    }
    // With the ones place at index 2 and three digits the last rod is 4, so five items are needed.
    if (ones < 0 || static_cast<std::size_t>(ones + digitnum - 1) >= SorobanItems.size()) {
        return false;
    }
    const platform::UIRect* low = RectOf(SorobanItems[static_cast<std::size_t>(ones)]);
    const platform::UIRect* high = RectOf(SorobanItems[static_cast<std::size_t>(ones + digitnum - 1)]);
    if (low == nullptr || high == nullptr) {
        return false;
    }
    const auto i = low->GetWorldCorners();
    const auto j = high->GetWorldCorners();
    // Higher indexes lie further left, so the highest rod gives the strip's left and bottom edges
    // and the ones rod its right and top.
    const float stripLeft = j[0].x;
    const float stripBottom = j[0].y;
    const float stripTop = i[2].y;
    const float stripRight = i[2].x;

    const platform::Camera& camera = MainCamera();
    const Vector3 screenMin = ScreenToWorld({0.0F, 0.0F, 0.0F});
    const Vector3 screenMax = ScreenToWorld(
        {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight()), 0.0F});
    // An edge lying exactly on the screen's edge is still on the screen.
    if (i[2].x > screenMax.x || i[2].y > screenMax.y || j[0].x < screenMin.x || j[0].y < screenMin.y) {
        return false;
    }
    const platform::UIRect* window = RectOf(MainWindowLayout);
    if (window == nullptr) {
        return true;
    }
    const auto w = window->GetWorldCorners();
    // The window must lie wholly on one side of the strip, with a gap.
    return w[2].x < stripLeft || w[0].y > stripTop || w[0].x > stripRight || w[2].y < stripBottom;
}

bool SorobanArea::MoveClearOf(const platform::UIRect& bar) {
    const auto b = bar.GetWorldCorners();
    float lift = 0.0F;
    // The panel moves as one, so the largest lift any column needs is used: a bar top at 100 over
    // a column bottom at 60 asks for 100 - 60 + 2 = 42. Columns that merely touch the bar don't
    // count as under it.
    for (const platform::GameObject* item : SorobanItems) {
        const platform::UIRect* column = RectOf(item);
        if (column == nullptr) {
            continue;
        }
        const auto c = column->GetWorldCorners();
        const bool under = c[2].x > b[0].x && c[0].x < b[2].x && c[2].y > b[0].y && c[0].y < b[2].y;
        if (under) {
            lift = std::max(lift, b[2].y - c[0].y + BAR_CLEARANCE);
        }
    }
    if (lift <= 0.0F) {
        return false;
    }
    const Vector3 at = transform().position();
    MoveXY(&gameObject(), at.x, at.y + lift);
    OnWindowMoved();
    return true;
}

void SorobanArea::OnWindowMoved() {
    const Vector3 at = transform().position();
    MoveXY(SorobanScaler1, at.x, at.y);
}

void SorobanArea::OnPinchStarted() {
    if (SorobanScaler1 != nullptr) {
        _startSorobanScale = SorobanScaler1->transform().localScale();
    }
}

// The factor counts from the pinch's start, not from the last call: 1.2 followed by 1.3 leaves the
// abacus at 1.3 times _startSorobanScale, not 1.56.
void SorobanArea::OnPinchScaled(float factor) {
    if (SorobanScaler1 != nullptr) {
        const Vector3 z = SorobanScaler1->transform().localScale();
        SorobanScaler1->transform().SetLocalScale(
            {_startSorobanScale.x * factor, _startSorobanScale.y * factor, z.z});
    }
}

// Unlike a pinch, this factor applies to the current scale, so successive calls multiply.
void SorobanArea::OnRescaled(float factor) {
    ScaleXY(SorobanScaler1, factor, factor);
}
