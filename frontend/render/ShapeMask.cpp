#include "frontend/render/ShapeMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace render {
namespace {

struct Point {
    float x;
    float y;
};

float SegmentDistance(Point p, Point a, Point b) {
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / (abx * abx + aby * aby), 0.0F, 1.0F);
    const float dx = p.x - (a.x + abx * t);
    const float dy = p.y - (a.y + aby * t);
    return std::sqrt(dx * dx + dy * dy);
}

// The bead seen from the front: a double cone cut flat where the rod passes through.
constexpr float BEAD_FLAT = 0.34F;
constexpr float BEAD_ROUNDING = ShapeMask::BEAD_ROUNDING;
constexpr std::array<Point, 6> BEAD_OUTLINE{{{-1.0F + BEAD_ROUNDING, 0.0F},
                                             {-BEAD_FLAT, 1.0F - BEAD_ROUNDING},
                                             {BEAD_FLAT, 1.0F - BEAD_ROUNDING},
                                             {1.0F - BEAD_ROUNDING, 0.0F},
                                             {BEAD_FLAT, -1.0F + BEAD_ROUNDING},
                                             {-BEAD_FLAT, -1.0F + BEAD_ROUNDING}}};

/// Distance from the bead's outline, taken inside the core polygon as 0. The outline is symmetric
/// in both axes, so the point is folded into the upper right quarter, where two edges bound it.
float BeadDistance(Point p) {
    const Point q{std::abs(p.x), std::abs(p.y)};
    const Point tip = BEAD_OUTLINE[3];
    const Point corner = BEAD_OUTLINE[2];
    const Point top{0.0F, corner.y};
    const float cross = (corner.x - tip.x) * (q.y - tip.y) - (corner.y - tip.y) * (q.x - tip.x);
    if (q.y <= corner.y && cross >= 0.0F) {
        return 0.0F;
    }
    return std::min(SegmentDistance(q, tip, corner), SegmentDistance(q, corner, top));
}

std::array<Point, 10> StarOutline() {
    std::array<Point, 10> points{};
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 1.0F : 0.40F;
        const float angle = std::numbers::pi_v<float> * (0.5F + static_cast<float>(i) * 0.2F);
        points[static_cast<std::size_t>(i)] = {radius * std::cos(angle), radius * std::sin(angle) - 0.08F};
    }
    return points;
}

float RoundedBoxDistance(Point p, float half, float radius) {
    const float qx = std::abs(p.x) - half + radius;
    const float qy = std::abs(p.y) - half + radius;
    const float outside = std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F));
    return outside + std::min(std::max(qx, qy), 0.0F) - radius;
}

/// Whether a point of the square [-1, 1]^2 (y up) is inside the sprite's shape. The star is tested a
/// row of samples at a time, by StarRows.
bool Inside(platform::Sprite sprite, Point p) {
    using platform::Sprite;
    const float r2 = p.x * p.x + p.y * p.y;
    switch (sprite) {
    case Sprite::Rect:
        return true;
    case Sprite::RoundedRect:
        return RoundedBoxDistance(p, 1.0F, 0.5F) <= 0.0F;
    case Sprite::Circle:
        return r2 <= 1.0F;
    case Sprite::Ring:
        return r2 <= 1.0F && r2 >= 0.70F * 0.70F;
    case Sprite::Check:
        return std::min(SegmentDistance(p, {-0.70F, 0.02F}, {-0.22F, -0.50F}),
                        SegmentDistance(p, {-0.22F, -0.50F}, {0.74F, 0.60F})) <= 0.15F;
    case Sprite::Cross:
        return std::min(SegmentDistance(p, {-0.68F, -0.68F}, {0.68F, 0.68F}),
                        SegmentDistance(p, {-0.68F, 0.68F}, {0.68F, -0.68F})) <= 0.15F;
    case Sprite::Line:
        return SegmentDistance(p, {-0.88F, -0.88F}, {0.88F, 0.88F}) <= 0.10F;
    case Sprite::Star:
        return false;
    case Sprite::Bead:
        return BeadDistance(p) <= BEAD_ROUNDING;
    case Sprite::Triangle:
        return p.y >= -0.85F && std::abs(p.x) <= (0.95F - p.y) * 0.5F * 1.05F;
    case Sprite::Pill:
        // Made square, a pill is a circle; back ends draw longer ones from its halves.
        return r2 <= 1.0F;
    }
    return false;
}

/// Brightness of the bead's surface: the upper cone faces the light, the lower one is in shade, and
/// both darken towards the rims. It is a product of a factor across (of x) and two along (of y), so
/// each is worked out once per column or row of samples.
float BeadAcross(float x) {
    return 1.0F - std::pow(std::abs(x), 3.0F) * 0.35F;
}
float BeadFacet(float y) {
    return y >= 0.0F ? 0.96F - y * 0.12F : 0.74F + y * 0.10F;
}
float BeadEquator(float y) {
    return 1.0F - 0.10F * std::exp(-y * y * 400.0F);
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

/// Where a mask's samples lie in the square [-1, 1]^2 (y up): `samples` per side of each pixel, the
/// x of every column of samples and the y of every row.
struct SampleGrid {
    int width = 1;
    int height = 1;
    int samples = 1;
    std::vector<float> xs;
    std::vector<float> ys;

    SampleGrid(int pixelsWide, int pixelsHigh, int perSide)
        : width(std::max(1, pixelsWide)), height(std::max(1, pixelsHigh)), samples(std::max(1, perSide)) {
        const float step = 1.0F / static_cast<float>(samples);
        xs.resize(static_cast<std::size_t>(width) * samples);
        ys.resize(static_cast<std::size_t>(height) * samples);
        for (int x = 0; x < width; ++x) {
            for (int sx = 0; sx < samples; ++sx) {
                xs[static_cast<std::size_t>(x) * samples + sx] =
                    (static_cast<float>(x) + (static_cast<float>(sx) + 0.5F) * step) /
                        static_cast<float>(width) * 2.0F -
                    1.0F;
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int sy = 0; sy < samples; ++sy) {
                ys[static_cast<std::size_t>(y) * samples + sy] =
                    1.0F - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5F) * step) /
                               static_cast<float>(height) * 2.0F;
            }
        }
    }
};

/// Renders the mask whose sample at column i and row j of `grid` is `sample(i, j)`.
template <typename Sample> ShapeMask Render(const SampleGrid& grid, Sample sample) {
    ShapeMask mask;
    mask.width = grid.width;
    mask.height = grid.height;
    const int samples = grid.samples;
    mask.rgba.resize(static_cast<std::size_t>(mask.width) * mask.height * 4);
    const float step = 1.0F / static_cast<float>(samples);
    const float weight = step * step;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float coverage = 0.0F;
            float shade = 0.0F;
            float shadeEverywhere = 0.0F;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const auto [inside, brightness] = sample(static_cast<std::size_t>(x) * samples + sx,
                                                             static_cast<std::size_t>(y) * samples + sy);
                    shadeEverywhere += weight * brightness;
                    if (inside) {
                        coverage += weight;
                        shade += weight * brightness;
                    }
                }
            }
            // Transparent pixels take the shade they would have, so that filtering leaves no light fringe.
            const float colour = coverage > 0.0F ? shade / coverage : shadeEverywhere;
            std::uint8_t* pixel = &mask.rgba[(static_cast<std::size_t>(y) * mask.width + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = ToByte(colour);
            pixel[3] = ToByte(coverage);
        }
    }
    return mask;
}

/// Where each row of samples crosses the star's edges: the even-odd test of a point then compares
/// its x with these, instead of working out every edge's crossing again for each sample.
class StarRows {
public:
    StarRows(const std::array<Point, 10>& star, const std::vector<float>& ys) : _crossings(ys.size()) {
        for (std::size_t row = 0; row < ys.size(); ++row) {
            const float y = ys[row];
            Crossings& crossings = _crossings[row];
            for (std::size_t i = 0, j = star.size() - 1; i < star.size(); j = i++) {
                const Point a = star[i];
                const Point b = star[j];
                if ((a.y > y) != (b.y > y)) {
                    crossings.xs[crossings.count++] = (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
                }
            }
        }
    }

    bool Inside(float x, std::size_t row) const {
        const Crossings& crossings = _crossings[row];
        bool inside = false;
        for (std::size_t i = 0; i < crossings.count; ++i) {
            if (x < crossings.xs[i]) {
                inside = !inside;
            }
        }
        return inside;
    }

private:
    struct Crossings {
        std::array<float, 10> xs{};
        std::size_t count = 0;
    };
    std::vector<Crossings> _crossings;
};

struct Sampled {
    bool inside;
    float brightness;
};

/// The bead's distance from its outline at every sample of `grid`, row by row: the bead and its
/// sheen are cut from the same outline.
std::vector<float> BeadDistances(const SampleGrid& grid) {
    std::vector<float> distances(grid.xs.size() * grid.ys.size());
    for (std::size_t j = 0; j < grid.ys.size(); ++j) {
        for (std::size_t i = 0; i < grid.xs.size(); ++i) {
            distances[j * grid.xs.size() + i] = BeadDistance({grid.xs[i], grid.ys[j]});
        }
    }
    return distances;
}

ShapeMask BeadMask(const SampleGrid& grid, const std::vector<float>& distances) {
    std::vector<float> across(grid.xs.size());
    std::transform(grid.xs.begin(), grid.xs.end(), across.begin(), BeadAcross);
    std::vector<float> facet(grid.ys.size());
    std::transform(grid.ys.begin(), grid.ys.end(), facet.begin(), BeadFacet);
    std::vector<float> equator(grid.ys.size());
    std::transform(grid.ys.begin(), grid.ys.end(), equator.begin(), BeadEquator);
    return Render(grid, [&](std::size_t i, std::size_t j) {
        const float brightness = std::clamp(across[i] * facet[j] * equator[j], 0.0F, 1.0F);
        return Sampled{distances[j * grid.xs.size() + i] <= BEAD_ROUNDING, brightness};
    });
}

ShapeMask HighlightMask(const SampleGrid& grid, const std::vector<float>& distances) {
    std::vector<float> dxs(grid.xs.size());
    std::transform(grid.xs.begin(), grid.xs.end(), dxs.begin(), [](float x) { return (x + 0.18F) / 0.55F; });
    std::vector<float> dys(grid.ys.size());
    std::transform(grid.ys.begin(), grid.ys.end(), dys.begin(), [](float y) { return (y - 0.50F) / 0.22F; });
    ShapeMask mask = Render(grid, [&](std::size_t i, std::size_t j) {
        const float dx = dxs[i];
        const float dy = dys[j];
        const float glow = std::exp(-(dx * dx + dy * dy) * 1.6F);
        return Sampled{distances[j * grid.xs.size() + i] <= BEAD_ROUNDING - 0.05F, glow};
    });
    // The sheen lives in alpha: white, as strong as the glow where the bead is.
    for (std::size_t i = 0; i < mask.rgba.size(); i += 4) {
        const float coverage = static_cast<float>(mask.rgba[i + 3]) / 255.0F;
        const float glow = static_cast<float>(mask.rgba[i]) / 255.0F;
        mask.rgba[i + 3] = ToByte(coverage * glow);
        mask.rgba[i] = mask.rgba[i + 1] = mask.rgba[i + 2] = 255;
    }
    return mask;
}

} // namespace

ShapeMask ShapeMask::Make(platform::Sprite sprite, int width, int height, int samples) {
    const SampleGrid grid(width, height, samples);
    if (sprite == platform::Sprite::Star) {
        const StarRows rows(StarOutline(), grid.ys);
        return Render(grid, [&](std::size_t i, std::size_t j) {
            return Sampled{rows.Inside(grid.xs[i], j), 1.0F};
        });
    }
    if (sprite == platform::Sprite::Bead) {
        return BeadMask(grid, BeadDistances(grid));
    }
    return Render(grid, [&](std::size_t i, std::size_t j) {
        return Sampled{Inside(sprite, {grid.xs[i], grid.ys[j]}), 1.0F};
    });
}

std::array<std::array<float, 2>, 6> ShapeMask::BeadOutline() {
    std::array<std::array<float, 2>, 6> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {BEAD_OUTLINE[i].x, BEAD_OUTLINE[i].y};
    }
    return corners;
}

ShapeMask ShapeMask::MakeBeadHighlight(int width, int height, int samples) {
    const SampleGrid grid(width, height, samples);
    return HighlightMask(grid, BeadDistances(grid));
}

ShapeMask ShapeMask::MakeLitBead(int width, int height, platform::Color tint, float sheen, int samples) {
    const SampleGrid grid(width, height, samples);
    const std::vector<float> distances = BeadDistances(grid);
    ShapeMask bead = BeadMask(grid, distances);
    const ShapeMask highlight = HighlightMask(grid, distances);
    const float channels[] = {tint.r, tint.g, tint.b};
    for (std::size_t i = 0; i < bead.rgba.size(); i += 4) {
        const float coverage = static_cast<float>(bead.rgba[i + 3]) / 255.0F;
        const float shade = static_cast<float>(bead.rgba[i]) / 255.0F;
        const float glow = sheen * static_cast<float>(highlight.rgba[i + 3]) / 255.0F;
        // The two layers blended one over the other, in straight alpha.
        const float alpha = 1.0F - (1.0F - coverage) * (1.0F - glow);
        for (std::size_t c = 0; c < 3; ++c) {
            const float shaded = channels[c] * shade;
            bead.rgba[i + c] =
                ToByte(alpha > 0.0F ? (coverage * shaded * (1.0F - glow) + glow) / alpha : shaded);
        }
        bead.rgba[i + 3] = ToByte(alpha);
    }
    return bead;
}

} // namespace render
