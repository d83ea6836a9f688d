#pragma once

#include <stdexcept>

/// A record could not be written or read: the message names the file and what went wrong.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
