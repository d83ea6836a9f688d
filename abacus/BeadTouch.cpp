#include "abacus/BeadTouch.h"

#include "platform/BoxCollider.h"
#include "platform/Scene.h"
#include "storage/SoundEffectMng.h"

#include <array>

namespace bead_touch {
namespace {

constexpr int BEAD_CLICK_CLIP = 0;
/// Hits collected per ray; only the first is examined.
constexpr std::size_t RAY_HITS = 16;

} // namespace

int FindGrabbingTouch(const platform::Component& bead, int previous) {
    const auto* own = bead.gameObject().GetComponent<platform::BoxCollider>();
    const platform::Input& input = bead.scene().input();
    std::array<platform::RaycastHit, RAY_HITS> hits{};
    for (int i = 0; i < input.touchCount(); ++i) {
        if (bead.scene().RaycastNonAlloc(input.GetTouch(i).position, hits) > 0 && hits[0].collider == own) {
            return i;
        }
    }
    return previous;
}

platform::Vector3 WorldPoint(const platform::Component& bead, platform::Vector2 screen) {
    return bead.scene().camera().ScreenToWorldPoint({screen.x, screen.y, 0.0F});
}

void Click(SoundEffectMng* player, bool isSEON) {
    if (isSEON && player != nullptr) {
        player->PlayOneShot(BEAD_CLICK_CLIP);
    }
}

} // namespace bead_touch
