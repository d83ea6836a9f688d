// A page that draws one fixed draw list with the canvas back end: a cell of 100x100 pixels for each
// kind of command, so that a page test can read back what each one drew.
#include "frontend/render/DrawList.h"
#include "frontend/web/CanvasRenderBackend.h"

#include <emscripten.h>

namespace {

using platform::Color;
using platform::FillMethod;
using platform::Sprite;

constexpr float CELL = 100.0F;

// Tells the test the page has drawn, with how many shape images and text lines it made.
EM_JS(void, MarkDrawn, (int shapeImages, int textRenders), {
    window['drawListDrawn'] = {'shapeImages' : shapeImages, 'textRenders' : textRenders};
});

render::PixelRect Cell(int column, int row) {
    return {static_cast<float>(column) * CELL, static_cast<float>(row) * CELL, CELL, CELL};
}

void Build(render::DrawList& list) {
    list.targetWidth = 600;
    list.targetHeight = 200;
    list.pixelsPerUnit = 1.0F;
    list.AddShape(Sprite::Rect, Cell(0, 0), Color{1.0F, 0.0F, 0.0F, 1.0F});
    list.AddShape(Sprite::Rect, Cell(1, 0), Color{1.0F, 0.0F, 0.0F, 0.5F});
    list.AddFilledShape(Sprite::Rect, Cell(2, 0), Color{0.0F, 1.0F, 0.0F, 1.0F}, FillMethod::Horizontal, 0.5F);
    list.AddFilledShape(Sprite::RoundedRect, Cell(3, 0), Color{0.0F, 0.0F, 1.0F, 1.0F}, FillMethod::Vertical,
                        0.25F);
    list.AddFilledShape(Sprite::Circle, Cell(4, 0), Color{1.0F, 1.0F, 1.0F, 1.0F}, FillMethod::Radial360, 0.25F);
    list.AddShape(Sprite::Star, Cell(5, 0), Color{1.0F, 1.0F, 0.0F, 1.0F});
    list.AddShape(Sprite::Bead, {0.0F, 100.0F, 100.0F, 50.0F}, Color{0.36F, 0.23F, 0.13F, 1.0F});
    list.AddShape(Sprite::Pill, {100.0F, 130.0F, 100.0F, 40.0F}, Color{1.0F, 0.5F, 0.0F, 1.0F});
    list.AddText("永 Ag", Cell(2, 1), 40.0F, Color{1.0F, 1.0F, 1.0F, 1.0F}, platform::TextAlignment::Left);
    list.AddText("Ag", Cell(3, 1), 40.0F, Color{1.0F, 1.0F, 1.0F, 1.0F}, platform::TextAlignment::Right);
    list.AddShape(Sprite::Rect, Cell(4, 1), Color{0.0F, 0.0F, 0.0F, 0.0F});
}

} // namespace

int main() {
    static render::DrawList list;
    static web::CanvasRenderBackend backend;
    Build(list);
    // Twice, as a steady frame would: the second draws from the kept images and text.
    backend.Draw(list);
    backend.Draw(list);
    MarkDrawn(static_cast<int>(backend.shapes().size()), static_cast<int>(backend.text().renders()));
    return 0;
}
