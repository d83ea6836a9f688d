// Draws the app's icon with the app's own shapes, at build time:
//   soroban-icon SIZE FILE.png              the icon, SIZE pixels a side, on a transparent ground
//   soroban-icon --maskable SIZE FILE.png   the same on a ground filling the square, for launchers
//                                           that cut icons to a shape of their own
//   soroban-icon --svg FILE.svg             the icon as a scalable drawing
#include "tools/icon/IconPicture.h"
#include "tools/icon/IconRaster.h"
#include "tools/icon/IconSvg.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stb/stb_image_write.h>
#include <string>
#include <string_view>

namespace {

// The canvas holds four floats a pixel: 64 MB at this size.
constexpr int LARGEST = 2048;

int Usage() {
    std::fprintf(stderr, "usage: soroban-icon [--maskable] SIZE FILE.png | soroban-icon --svg FILE.svg\n");
    return 2;
}

/// A size of 1 to LARGEST pixels, in digits only.
bool ParseSize(std::string_view text, int& size) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    size = std::atoi(std::string(text).c_str());
    return size >= 1 && size <= LARGEST;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--svg") {
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << icon::IconSvg(icon::IconPicture(icon::IconVariant::Plain));
        out.close();
        if (!out) {
            std::fprintf(stderr, "soroban-icon: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    const bool maskable = argc == 4 && std::string_view(argv[1]) == "--maskable";
    if (argc != 3 && !maskable) {
        return Usage();
    }
    int size = 0;
    if (!ParseSize(argv[argc - 2], size)) {
        return Usage();
    }
    const auto pixels = icon::PaintIcon(
        icon::IconPicture(maskable ? icon::IconVariant::Maskable : icon::IconVariant::Plain), size);
    if (stbi_write_png(argv[argc - 1], size, size, 4, pixels.data(), size * 4) == 0) {
        std::fprintf(stderr, "soroban-icon: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
