#pragma once

#include "frontend/render/DrawGeometry.h"
#include "frontend/render/DrawList.h"
#include "frontend/web/CanvasShapeImages.h"
#include "frontend/web/CanvasTextCache.h"
#include "platform/Color.h"

namespace web {

/// Draws a draw list on the page's canvas as the desktop back end draws it: plain and rounded
/// rectangles and pills as filled paths, every other shape from its anti-aliased image (fills as a part of
/// the image or a swept sector), text from the text cache. A steady frame only draws kept images.
class CanvasRenderBackend {
public:
    /// Colour of the letterbox bars around the layout.
    platform::Color clearColor = render::BAR_COLOR;
    /// Corner radius of rounded rectangles in world units, at most half the shorter side.
    float cornerRadius = render::CORNER_RADIUS;

    void Draw(const render::DrawList& list);

    const CanvasShapeImages& shapes() const { return _shapes; }
    const CanvasTextCache& text() const { return _text; }

private:
    void DrawShape(const render::DrawCommand& command, float pixelsPerUnit);
    void DrawText(const render::DrawList& list, const render::DrawCommand& command);

    CanvasShapeImages _shapes;
    CanvasTextCache _text;
};

} // namespace web
