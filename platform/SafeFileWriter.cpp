/*
 * Replaces a file by writing a new temporary file in the same directory and renaming it over the
 * target, so the target holds either its old contents or the complete new ones. The constructor
 * creates the temporary file, Append fills it, and Commit closes it and renames it. The first
 * failure is kept in the outcome and turns later calls into no-ops; the destructor then removes
 * what was not committed. Temporary names follow a fixed pattern, by which RemoveLeftovers
 * recognises files that an interrupted run left behind.
 */
#include "platform/SafeFileWriter.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace platform {
namespace {

/// Names taken by someone else's files are tried again with new random parts; this many failures in
/// a row mean something keeps making them, and the write gives up.
constexpr int MAX_NAME_ATTEMPTS = 8;
constexpr std::size_t RANDOM_DIGITS = 16;
constexpr std::string_view TEMPORARY_EXTENSION = ".tmp";

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // For "/a" the part before the slash is empty, so the root is named outright.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string_view NameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// A fresh random part from the system's entropy source on every call, so that no run of names seen
/// by another user tells the next one.
std::string RandomPart() {
    std::random_device entropy;
    const std::uint64_t value = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string part(RANDOM_DIGITS, '0');
    for (std::size_t i = 0; i < RANDOM_DIGITS; ++i) {
        // Takes four bits at a time, lowest first: a value of 0x1f gives "f1" and then fourteen
        // zeros.
        part[i] = DIGITS[(value >> (4 * i)) & 0xFU];
    }
    return part;
}

bool AllOf(std::string_view text, std::string_view allowed) {
    // The search finds nothing wrong in an empty text either, hence the separate test.
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

} // namespace

std::string SafeFileWriter::Outcome::Describe() const {
    const char* what = "";
    switch (failed) {
    case Step::None:
        return "written";
    case Step::Create:
        what = "cannot create a temporary file to write to";
        break;
    case Step::Write:
        what = "cannot write the file";
        break;
    case Step::ShortWrite:
        // Leaves out the error's message, because Append chose that code itself; the file system
        // reported none.
        return "the file was written only in part (is the disk full?)";
    case Step::Sync:
        what = "cannot flush the file to the device";
        break;
    case Step::Close:
        what = "cannot close the written file";
        break;
    case Step::Rename:
        what = "cannot replace the old file";
        break;
    case Step::SyncDirectory:
        what = "written, but its directory could not be synced";
        break;
    }
    return std::string(what) + ": " + error.message();
}

SafeFileWriter::SafeFileWriter(std::string path, Durability durability)
    : _path(std::move(path)), _durability(durability), _files(FileSystem()) {
    std::error_code error;
    for (int attempt = 0; attempt < MAX_NAME_ATTEMPTS; ++attempt) {
        _temporary = _path + "." + RandomPart() + std::string(TEMPORARY_EXTENSION);
        error = _files.CreateExclusive(_temporary, _handle);
        // Only a taken name is worth another try. If the last attempt also finds its name taken,
        // that error is still set and is reported as a failed Create.
        if (error != std::errc::file_exists) {
            break;
        }
    }
    if (error) {
        Fail(Step::Create, error);
        return;
    }
    _open = true;
}

SafeFileWriter::~SafeFileWriter() {
    if (_open) {
        _files.Close(_handle);
    }
    // After a failed Create the name may be that of someone else's file, so it is left alone.
    if (!_committed && _outcome.failed != Step::Create) {
        _files.Remove(_temporary);
    }
}

void SafeFileWriter::Fail(Step step, std::error_code error) {
    // Later failures do not overwrite the first one.
    if (_outcome.ok()) {
        _outcome = {step, error};
    }
}

bool SafeFileWriter::Append(std::string_view data) {
    if (!_outcome.ok()) {
        return false;
    }
    std::size_t written = 0;
    const std::error_code error = _files.Write(_handle, data, written);
    if (error) {
        Fail(Step::Write, error);
    } else if (written != data.size()) {
        Fail(Step::ShortWrite, std::make_error_code(std::errc::no_space_on_device));
    }
    return _outcome.ok();
}

bool SafeFileWriter::Commit() {
    if (!_outcome.ok()) {
        return false;
    }
    if (_durability == Durability::Synced) {
        // The data must reach the device before the rename; otherwise a crash could leave the
        // target's name on incomplete contents.
        if (const std::error_code error = _files.Sync(_handle)) {
            Fail(Step::Sync, error);
            return false;
        }
    }
    // Cleared before closing: the handle is gone even if Close fails, and the destructor must not
    // close it twice.
    _open = false;
    // A failed close may be the first report of a write that did not reach the disk (NFS, quotas).
    if (const std::error_code error = _files.Close(_handle)) {
        Fail(Step::Close, error);
        return false;
    }
    if (const std::error_code error = _files.Rename(_temporary, _path)) {
        Fail(Step::Rename, error);
        return false;
    }
    // The temporary name no longer exists from here on. If the directory sync below fails, Commit
    // returns false although the new contents are already in place.
    _committed = true;
    if (_durability == Durability::Synced) {
        if (const std::error_code error = _files.SyncDirectory(DirectoryOf(_path))) {
            Fail(Step::SyncDirectory, error);
            return false;
        }
    }
    return true;
}

SafeFileWriter::Outcome SafeFileWriter::Write(const std::string& path, std::string_view contents,
                                              Durability durability) {
    SafeFileWriter writer(path, durability);
    writer.Append(contents);
    // Returns at once if Append failed, so the outcome still tells of that failure.
    writer.Commit();
    return writer.outcome();
}

bool SafeFileWriter::IsTemporaryName(std::string_view name, std::string_view& target) {
    if (!name.ends_with(TEMPORARY_EXTENSION)) {
        return false;
    }
    name.remove_suffix(TEMPORARY_EXTENSION.size());
    // The 2 stands for the dot and at least one character of target name: "a.0123456789abcdef" has
    // 18 characters, the fewest accepted, and its dot is at 18 - 16 - 1 = 1.
    if (name.size() < RANDOM_DIGITS + 2 || name[name.size() - RANDOM_DIGITS - 1] != '.') {
        return false;
    }
    if (!AllOf(name.substr(name.size() - RANDOM_DIGITS), "0123456789abcdef")) {
        return false;
    }
    // The result points into the caller's characters and is set only on success.
    target = name.substr(0, name.size() - RANDOM_DIGITS - 1);
    return true;
}

bool SafeFileWriter::IsTemporaryNameOf(std::string_view name, std::string_view targetName) {
    std::string_view target;
    return IsTemporaryName(name, target) && target == targetName;
}

void SafeFileWriter::RemoveLeftovers(const std::string& path) {
    IFileSystem& files = FileSystem();
    const std::string directory = DirectoryOf(path);
    const std::string_view targetName = NameOf(path);
    std::vector<std::string> names;
    // Clearing up is best effort: a directory that cannot be listed is skipped without a report.
    if (files.ListDirectory(directory, names)) {
        return;
    }
    for (const std::string& name : names) {
        const std::string leftover = directory + "/" + name;
        if (IsTemporaryNameOf(name, targetName) && files.IsRegularFile(leftover)) {
            files.Remove(leftover);
        }
    }
}

} // namespace platform
