#pragma once

#include "platform/Vector.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

namespace platform {
class Scene;
}

namespace desktop {

/// Writes where the scene's shown objects are in the window, so that a script driving the window
/// with synthetic input can find them by name. One line per active object with a UI rectangle:
///   name TAB centre x TAB centre y TAB width TAB height TAB alpha TAB tappable TAB text
/// in window pixels (origin top-left, as the window's mouse events have them); the size is that of
/// the rectangle as drawn, 0 in a direction a closed pop-up has folded. Alpha is the object's
/// through its groups; tappable is 1 for a button that takes presses, 0 for one that does not and -
/// for an object that is no button (it may still take presses of its own); text is the label
/// with \ \t \r \n escaped. The first line is "frame N" with the window's frame count (SetFrame),
/// or the scene's where none was given.
class ObjectMapWriter {
public:
    /// Seconds of real time between two writes: a script that polls the file sees each step of a
    /// drag within a few frames. Writing allocates, which is why only a window asked for the map
    /// keeps one.
    static constexpr float WRITE_INTERVAL = 0.05F;

    explicit ObjectMapWriter(std::string path) : _path(std::move(path)) {}

    /// The size the scene is drawn at (renderer output pixels) and the window's own size, which
    /// differ on a high-density display.
    void SetSizes(platform::Vector2 output, platform::Vector2 window) {
        _output = output;
        _window = window;
    }

    /// The window's count of frames, which goes on while the scene is at rest and not stepped: a
    /// script that waits for a later frame knows that frame read the input sent before it.
    void SetFrame(long frame) { _frame = frame; }

    /// Counts the frame's time and rewrites the file once WRITE_INTERVAL has passed, through the safe
    /// writer: a reader never sees half of it, and nothing planted beside it (the map may be in a
    /// folder others can write to) is written through. False when the file could not be written (the
    /// next interval tries again).
    bool Update(const platform::Scene& scene, float deltaTime);

    /// The map of the scene as it stands.
    void Write(const platform::Scene& scene, std::ostream& out) const;

private:
    /// A world point in window pixels.
    platform::Vector2 ToWindow(const platform::Scene& scene, platform::Vector3 world) const;

    std::string _path;
    platform::Vector2 _output{1.0F, 1.0F};
    platform::Vector2 _window{1.0F, 1.0F};
    float _sinceWrite = WRITE_INTERVAL;
    bool _leftoversRemoved = false;
    std::optional<long> _frame;
};

} // namespace desktop
