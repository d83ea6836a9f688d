#include "storage/RecordFile.h"

#include "platform/Services.h"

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
