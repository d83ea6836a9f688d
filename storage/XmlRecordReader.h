#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

/// Reads one record document. Tolerates a byte-order mark, CRLF line ends, whitespace around values
/// and missing namespace declarations; elements it is not asked for are ignored. Every failure throws
/// RecordError naming the source and the element.
class XmlRecordReader {
public:
    /// An element of the document; false when absent.
    struct Node {
        pugi::xml_node_struct* raw = nullptr;
        explicit operator bool() const { return raw != nullptr; }
    };

    /// Parses `text`; throws when it is empty or not a well-formed document with one root element.
    XmlRecordReader(std::string_view text, std::string source);
    ~XmlRecordReader();
    XmlRecordReader(const XmlRecordReader&) = delete;
    XmlRecordReader& operator=(const XmlRecordReader&) = delete;

    /// The root element; throws when it names another type or is nil (holds no record).
    Node Root(std::string_view expectedName) const;
    /// The first child element named `name`.
    Node Child(Node parent, std::string_view name) const;
    /// The next sibling element with the same name.
    Node NextSibling(Node node) const;

    bool ReadBool(Node node) const;
    int ReadInt(Node node) const;
    std::uint8_t ReadByte(Node node) const;
    float ReadFloat(Node node) const;
    /// A time written with an offset comes back as the same instant in local time (the engine's clock).
    platform::DateTime ReadDateTime(Node node) const;

    /// The value forms, for any text (surrounding whitespace allowed); nullopt when it is not one.
    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    struct ParsedDateTime {
        platform::DateTime value;                   ///< The clock value as written, with its kind.
        std::optional<std::int64_t> utcOffsetTicks; ///< Set for a value written with an offset.
    };
    static std::optional<ParsedDateTime> ParseDateTime(std::string_view text);

private:
    [[noreturn]] void Fail(Node node, std::string_view text, std::string_view form) const;
    std::string_view Text(Node node) const;

    std::string _source;
    std::unique_ptr<pugi::xml_document> _document;
};
