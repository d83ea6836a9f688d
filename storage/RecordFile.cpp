#include "storage/RecordFile.h"

#include "platform/Services.h"

#include <filesystem>
#include <set>

namespace {

/// The record files of this process that could not be read when they were loaded. Process-wide, as
/// the data directory is.
std::set<std::string>& UnreadPaths() {
    static std::set<std::string> paths;
    return paths;
}

} // namespace

void RecordFile::MarkRead(const std::string& path) {
    UnreadPaths().erase(path);
}

void RecordFile::MarkUnread(const std::string& path) {
    UnreadPaths().insert(path);
}

bool RecordFile::KeptUnread(std::string_view owner, const std::string& path) {
    if (!UnreadPaths().contains(path)) {
        return false;
    }
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        // Gone since: nothing is left to lose, and the record can be written again.
        UnreadPaths().erase(path);
        return false;
    }
    platform::Log(std::string(owner) + ": not saving " + path +
                  ": it could not be read at start and may hold a good record; the change is kept in memory");
    return true;
}

void RecordFile::ReportUnreadable(std::string_view owner, const std::string& what) {
    platform::Log(std::string(owner) + ": " + what +
                  "; using the defaults for now and leaving the file as it is");
}

void RecordFile::ReportSave(std::string_view owner, const std::string& path, RecordError::Reason reason,
                            const std::string& what) {
    // The message of a save that is in place but not synced says so itself.
    if (reason == RecordError::Reason::SavedNotDurable) {
        platform::Log(std::string(owner) + ": " + what);
        return;
    }
    platform::Log(std::string(owner) + ": could not save " + path + ": " + what);
}
