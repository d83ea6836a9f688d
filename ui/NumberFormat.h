#pragma once

#include <string>

/// The value in the "#,0" number format: comma-separated groups of three digits and a leading minus
/// sign when negative (1234567 reads 1,234,567; -2500 reads -2,500). Every int, the smallest too.
std::string FormatGrouped(int value);
