#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

/// Builds a CSV document as RFC 4180 has it: rows ended by CRLF, a field quoted when it holds a comma,
/// a double quote, a CR or an LF, and a quote inside doubled. The text starts with UTF-8's byte-order
/// mark, by which spreadsheets know to read the file as UTF-8.
class CsvWriter {
public:
    /// Every row has `columns` fields: a shorter one is filled up with empty ones.
    explicit CsvWriter(std::size_t columns) : _columns(columns) {}

    void Row(std::initializer_list<std::string_view> fields);
    /// The document so far; the writer may go on.
    const std::string& Text() const { return _text; }

    /// One field as it is written: quoted only where needed.
    static std::string Field(std::string_view value);

private:
    std::size_t _columns;
    std::string _text = "\xEF\xBB\xBF";
};
