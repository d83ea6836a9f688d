#pragma once

#include "storage/ApolicationData.h"
#include "storage/RecordError.h"

#include <exception>
#include <string>
#include <string_view>

/// How every record owner keeps its file: loaded once when the owner is created, saved after every
/// change. `owner` starts each line this writes to the log.
class RecordFile {
public:
    /// The record `path` holds. A missing file, or one whose content is no record of type T, gives
    /// `defaults`, which are saved at once in its place. A file that is there but cannot be read (an
    /// I/O error, no permission, not a regular file) gives `defaults` too, but only in memory: it
    /// may hold a good record, so it is left as it is and one line goes to the log; later saves
    /// leave it alone too (see Save).
    template <StoredDocument T>
    static T Load(std::string_view owner, const std::string& path, const T& defaults) {
        try {
            T loaded = ApolicationData::Deserialize<T>(path);
            MarkRead(path);
            return loaded;
        } catch (const RecordError& error) {
            if (error.reason() == RecordError::Reason::Unreadable) {
                MarkUnread(path);
                ReportUnreadable(owner, error.what());
            } else {
                MarkRead(path);
                Save(owner, path, defaults);
            }
        } catch (const std::exception& error) {
            MarkUnread(path);
            ReportUnreadable(owner, path + ": " + error.what());
        }
        return defaults;
    }

    /// Writes `record` to `path`. A failure goes to the log in one line and goes no further: the
    /// old file stays as it was and the owner keeps its new values in memory. A file that could not
    /// be read when it was loaded is not written over while it is there: what the owner holds grew
    /// from the defaults, and the file may hold the user's whole history. The change stays in memory.
    template <StoredDocument T>
    static void Save(std::string_view owner, const std::string& path, const T& record) {
        if (KeptUnread(owner, path)) {
            return;
        }
        try {
            ApolicationData::Seialize(path, record);
        } catch (const RecordError& error) {
            ReportSave(owner, path, error.reason(), error.what());
        } catch (const std::exception& error) {
            ReportSave(owner, path, RecordError::Reason::NotSaved, error.what());
        }
    }

private:
    static void MarkRead(const std::string& path);
    static void MarkUnread(const std::string& path);
    /// True, with one line to the log, while `path` was unreadable at its load and is still there.
    static bool KeptUnread(std::string_view owner, const std::string& path);
    static void ReportUnreadable(std::string_view owner, const std::string& what);
    static void ReportSave(std::string_view owner, const std::string& path, RecordError::Reason reason,
                           const std::string& what);
};
