#pragma once

#include "platform/FileSystem.h"

#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// Writes a whole file so that whoever reads its name sees the old file or the new one, never half
/// of one, and nothing planted at a name it uses is followed or written through. The data goes to a
/// temporary file made beside the target (mode 0600, created exclusively, never through a link, with
/// a random part in its name that no other user can guess), which is renamed over the target once it
/// is complete. Every file the app writes goes through here. Not thread-safe: one writer per file.
class SafeFileWriter {
public:
    /// Whether the data is flushed to the device before the rename and the directory after it. A
    /// record must survive a power loss; a cache that is made again when it is missing need not.
    enum class Durability { Synced, Unsynced };

    /// The step a write stopped at; None for a write that succeeded.
    enum class Step { None, Create, Write, ShortWrite, Sync, Close, Rename, SyncDirectory };

    struct Outcome {
        Step failed = Step::None;
        std::error_code error;

        bool ok() const { return failed == Step::None; }
        /// True when the target holds the new data, even if it may not yet have reached the device.
        bool replaced() const { return ok() || failed == Step::SyncDirectory; }
        /// One lower-case phrase: what failed and why ("cannot replace the old file: Is a directory").
        std::string Describe() const;
    };

    /// Makes the temporary file for `path` (whose directory must exist). See outcome().
    explicit SafeFileWriter(std::string path, Durability durability = Durability::Synced);
    /// Removes the temporary file unless Commit replaced the target with it.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    /// Adds `data` to the new file; false once any step has failed (later calls then do nothing).
    bool Append(std::string_view data);
    /// Closes the new file and renames it over the target; false, with the target as it was unless
    /// only the directory sync failed (see Outcome::replaced), when any step failed.
    bool Commit();
    const Outcome& outcome() const { return _outcome; }

    /// Writes `contents` to `path` in one go.
    static Outcome Write(const std::string& path, std::string_view contents,
                         Durability durability = Durability::Synced);
    /// Whether `name` (a bare file name) is one this writer gives the temporary files of `targetName`.
    static bool IsTemporaryNameOf(std::string_view name, std::string_view targetName);
    /// Whether `name` is a temporary name of this writer for any target; `target` is then set to the
    /// target's name.
    static bool IsTemporaryName(std::string_view name, std::string_view& target);
    /// Removes the temporary files that writes of `path` killed before their rename left beside it;
    /// only regular files are removed. A write of the same file by another process at that moment
    /// then fails and leaves the target as it was.
    static void RemoveLeftovers(const std::string& path);

private:
    void Fail(Step step, std::error_code error);

    std::string _path;
    std::string _temporary;
    Durability _durability;
    IFileSystem& _files;
    IFileSystem::Handle _handle = -1;
    bool _open = false;
    bool _committed = false;
    Outcome _outcome;
};

} // namespace platform
