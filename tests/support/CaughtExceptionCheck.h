#pragma once

namespace testing_support {

/// How many exceptions the scene caught from components since the test began (or since the last
/// call), and forgets them. Every test binary fails a test in which the scene caught an exception
/// that the test did not take this way, so that no fault hides behind the scene's log line.
long TakeCaughtExceptions();

} // namespace testing_support
