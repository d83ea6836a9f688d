/*
 * Keeps the window's state by passing its owner tag and path to RecordFile, with a default-built
 * WindowState as the fallback that Load hands over.
 */
#include "frontend/desktop/WindowStateFile.h"

#include "storage/RecordFile.h"

namespace desktop {

namespace {
constexpr const char* OWNER = "window";
}

WindowStateFile::WindowStateFile(const std::string& dataDirectory)
    : _path(dataDirectory + "/WindowState.xml") {}

WindowState WindowStateFile::Load() const {
    return RecordFile::Load(OWNER, _path, WindowState{});
}

void WindowStateFile::Save(const WindowState& state) const {
    RecordFile::Save(OWNER, _path, state);
}

} // namespace desktop
