#pragma once

#include <stdexcept>
#include <string>

/// A record could not be written or read: the message names the file and what went wrong, the
/// reason tells the caller what became of the file.
class RecordError : public std::runtime_error {
public:
    enum class Reason {
        Missing,         ///< Nothing has the file's name.
        Damaged,         ///< The file's content is no record of the type asked for.
        Unreadable,      ///< The file is there but could not be read: it may hold a good record.
        NotSaved,        ///< A save failed before its new record was in place; the old file is unchanged.
        SavedNotDurable, ///< The new record is in place, but a power loss might still undo the save.
        NoDataDirectory, ///< The directory for the records is unknown or cannot be made.
    };

    RecordError(Reason reason, const std::string& what) : std::runtime_error(what), _reason(reason) {}

    Reason reason() const { return _reason; }

private:
    Reason _reason;
};
