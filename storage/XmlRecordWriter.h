#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Writes one record document in the stored form: the declaration, then the root element with the
/// "xsi" and "xsd" namespace declarations, children indented by two spaces per level, "\n" line ends
/// and no line end after the root. An element without content is written "<name />".
class XmlRecordWriter {
public:
    static constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="utf-8"?>)";
    static constexpr std::string_view NAMESPACES =
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

    XmlRecordWriter();

    /// Opens an element; the first one opened is the root. `name` must stay valid until End.
    void Begin(std::string_view name);
    void End();
    /// The text content of the element just opened.
    void Content(std::string_view text);

    void Bool(std::string_view name, bool value);
    void Int(std::string_view name, int value);
    void Byte(std::string_view name, std::uint8_t value);
    void Float(std::string_view name, float value);
    /// A local time is written with the offset of the engine's clock; throws RecordError without one.
    void DateTime(std::string_view name, const platform::DateTime& value);

    /// The document; the writer is empty afterwards.
    std::string Finish();

    /// The shortest text that reads back to the same float; "INF", "-INF", "NaN".
    static std::string FormatFloat(float value);
    /// "yyyy-MM-ddTHH:mm:ss", ".fffffff" without trailing zeros, then the zone: the offset for a local
    /// time (`utcOffsetTicks`, rounded to minutes), nothing for an unspecified one, "Z" for UTC.
    static std::string FormatDateTime(const platform::DateTime& value, std::int64_t utcOffsetTicks);

private:
    void TextElement(std::string_view name, std::string_view text);
    void CloseStartTag();
    void NewLine();

    std::string _out;
    std::vector<std::string_view> _open;
    bool _startTagOpen = false;
    bool _hasContent = false;
};
