/*
 * Appends rows to one growing text, quoting each field by itself before the commas and the line
 * end go in.
 */
#include "storage/CsvWriter.h"

#include <algorithm>

void CsvWriter::Row(std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            _text += ',';
        }
        first = false;
        _text += Field(field);
    }
    // An empty row is one empty field, the first of its columns.
    for (std::size_t filled = std::max<std::size_t>(fields.size(), 1); filled < _columns; ++filled) {
        // With three columns, an empty row and a row of one field both get two commas.
        _text += ',';
    }
    _text += "\r\n";
}

std::string CsvWriter::Field(std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(value);
    }
    std::string quoted = "\"";
    for (const char c : value) {
        // The field a"b is written as "a""b".
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    return quoted + "\"";
}
