#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// What the canvas back end asked of the page, recorded by the native stand-ins of the page's
/// functions (RecordingBrowserCalls.cpp), so that its caches can be tested without a browser.
struct BrowserCallLog {
    struct Image {
        int id;
        int width;
        int height;
        /// The pixel at the image's centre, RGBA.
        std::array<std::uint8_t, 4> centre;
    };
    struct Draw {
        int id;
        float sx, sy, sw, sh;
        float x, y, w, h;
        float alpha;
    };

    std::vector<Image> imagesMade;
    std::vector<int> imagesDropped;
    std::vector<Draw> imagesDrawn;
    std::vector<std::string> textsMade;
    std::vector<int> textIds;
    std::vector<int> textsDropped;
    int textsDrawn = 0;
    int rectsFilled = 0;
    int roundedRectsFilled = 0;
    int radialsDrawn = 0;

    /// The log of the calls since the last Reset().
    static BrowserCallLog& Current();
    static void Reset() { Current() = BrowserCallLog{}; }
};
