/*
 * Bodies for the canvas functions that run natively and draw nothing. Most calls leave a trace in
 * one process-wide BrowserCallLog, as a count or as an entry appended in call order, and
 * soroban_canvas_begin leaves none. The log carries over from test to test until Reset(), so a
 * test that counts from zero has to reset it first.
 */
#include "RecordingBrowserCalls.h"

#include "frontend/web/BrowserCalls.h"

#include <cstddef>

// Reset() assigns over this one static object, so a reference taken earlier stays valid and then
// shows the emptied log.
BrowserCallLog& BrowserCallLog::Current() {
    static BrowserCallLog log;
    return log;
}

extern "C" {

void soroban_canvas_begin(int, int, int, int, int) {}

void soroban_canvas_fill_rect(float, float, float, float, int, int, int, float) {
    ++BrowserCallLog::Current().rectsFilled;
}

void soroban_canvas_fill_rounded_rect(float, float, float, float, float, float, float, float, float, int, int,
                                      int, float) {
    ++BrowserCallLog::Current().roundedRectsFilled;
}

void soroban_canvas_make_image(int id, const unsigned char* rgba, int width, int height) {
    // Row height/2, column width/2, four bytes a pixel: a 4x4 image gives (2 * 4 + 2) * 4 = 40.
    // The buffer needs at least one pixel.
    const std::size_t centre = (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
    BrowserCallLog::Current().imagesMade.push_back(
        {id, width, height, {rgba[centre], rgba[centre + 1], rgba[centre + 2], rgba[centre + 3]}});
}

void soroban_canvas_drop_image(int id) {
    BrowserCallLog::Current().imagesDropped.push_back(id);
}

void soroban_canvas_draw_image(int id, float sx, float sy, float sw, float sh, float x, float y, float w,
                               float h, float alpha) {
    BrowserCallLog::Current().imagesDrawn.push_back({id, sx, sy, sw, sh, x, y, w, h, alpha});
}

void soroban_canvas_draw_image_radial(int, float, float, float, float, float, float) {
    ++BrowserCallLog::Current().radialsDrawn;
}

void soroban_canvas_make_text(int id, const char* text, int length, int pixelSize, int, int, int, int* size) {
    // The length is passed along, so the text needs no terminating zero. Entry i here belongs to
    // entry i of textIds.
    BrowserCallLog::Current().textsMade.emplace_back(text, static_cast<std::size_t>(length));
    BrowserCallLog::Current().textIds.push_back(id);
    // Roughly what a browser measures: half the size per byte, the size and a quarter high.
    size[0] = length * pixelSize / 2;
    size[1] = pixelSize * 5 / 4;
}

void soroban_canvas_drop_text(int id) {
    BrowserCallLog::Current().textsDropped.push_back(id);
}

void soroban_canvas_draw_text(int, float, float, float) {
    ++BrowserCallLog::Current().textsDrawn;
}
}
