/*
 * Recolours the beads and rods whenever a swatch is chosen. WireBeadPalettes looks the beads up by
 * name once, so the abacus must be built before it runs, and sorts them into colour groups; the
 * listener it leaves on the menu then only sets materials and the rods' colour. That listener
 * keeps raw pointers to the images, which must live as long as the menu can fire.
 */
#include "app/BeadPalettes.h"

#include "abacus/Soroban.h"
#include "app/AbacusLook.h"
#include "app/AbacusScene.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "storage/ColorSettingMenu.h"

#include <string>
#include <vector>

namespace app {
namespace {

// Also the divisor that cycles the groups, so it has to equal the size of PLACE_VALUE_BEADS.
constexpr int RODS_PER_GROUP = 3;
constexpr int ONE_BEADS = 4;

/// The images of rod `index`'s five beads.
void CollectBeads(platform::Scene& scene, int index, std::vector<platform::Image*>& into) {
    const std::string rod = "Rod" + std::to_string(index);
    // Runs one past the one-beads: for rod 2, j = 0 to 3 gives Rod2Dama1_0 to Rod2Dama1_3 and j =
    // 4 gives Rod2Dama5.
    for (int j = 0; j <= ONE_BEADS; ++j) {
        const std::string name = j < ONE_BEADS ? rod + "Dama1_" + std::to_string(j) : rod + "Dama5";
        platform::GameObject* bead = scene.Find(name);
        if (auto* image = platform::ComponentOf<platform::Image>(bead)) {
            into.push_back(image);
        }
    }
}

} // namespace

void WireBeadPalettes(platform::Scene& scene, ColorSettingMenu& menu, const AbacusObjects& abacus) {
    const auto* soroban = platform::ComponentOf<Soroban>(abacus.soroban);
    if (abacus.beadMaterial == nullptr || abacus.rodMaterial == nullptr || soroban == nullptr) {
        return;
    }
    const auto rodCount = static_cast<int>(soroban->SorobanParts.size());
    menu.FixedSwatchesFrom = HIGH_CONTRAST_SWATCH;
    // The ones group keeps the shared material, which the swatch's own colour (orange) fills.
    struct Group {
        const platform::Material* material;
        std::vector<platform::Image*> beads;
    };
    std::vector<Group> groups;
    // Starts at 1, so groups[0] holds colour 1; hence the group - 1 below.
    for (std::size_t g = 1; g < PLACE_VALUE_BEADS.size(); ++g) {
        groups.push_back({&scene.CreateMaterial(PLACE_VALUE_BEADS[g].ToColor()), {}});
    }
    // Rod 0 holds the ones place.
    for (int i = 0; i < rodCount; ++i) {
        // Rods 0 to 2 give 0, 3 to 5 give 1, 6 to 8 give 2, 9 to 11 give 0 again, and rod 12 gives
        // 12 / 3 % 3 = 1.
        const auto group = static_cast<std::size_t>((i / RODS_PER_GROUP) % RODS_PER_GROUP);
        if (group > 0) {
            CollectBeads(scene, i, groups[group - 1].beads);
        }
    }
    menu.onSwatchChosen().AddListener(
        [groups = std::move(groups), shared = abacus.beadMaterial, rods = abacus.rodMaterial](int index) {
            rods->SetColor((index >= HIGH_CONTRAST_SWATCH ? CONTRAST_ROD : ROD_COLOR).ToColor());
            for (const Group& group : groups) {
                for (platform::Image* bead : group.beads) {
                    // Any other swatch puts the shared material back, which undoes an earlier
                    // place-value choice.
                    bead->SetMaterial(index == PLACE_VALUE_SWATCH ? group.material : shared);
                }
            }
        });
}

} // namespace app
