/*
 * Parses one XML record and turns element text into typed values. The constructor parses and
 * checks the whole document; callers then walk it with Root, Child and NextSibling and hand the
 * nodes to the Read methods. These take the element's trimmed text, pass it to a static Parse
 * function and throw through Fail when it gives nothing. Nodes are raw pointers into the document
 * the reader owns, so they are valid only while the reader lives. The Parse functions need no
 * document and report bad text with nullopt.
 */
#include "storage/XmlRecordReader.h"

#include "platform/Services.h"
#include "storage/FloatChars.h"
#include "storage/RecordError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

namespace {

// The four characters XML counts as whitespace. Others, such as a non-breaking space, stay in the
// value and make it invalid.
constexpr std::string_view XML_WHITESPACE = " \t\r\n";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(XML_WHITESPACE);
    // Text of whitespace alone needs its own return, since substr throws when asked to start at
    // npos.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(XML_WHITESPACE);
    return text.substr(first, last - first + 1);
}

/// The error for a document that is no record of the type asked for.
RecordError Damaged(const std::string& what) {
    return {RecordError::Reason::Damaged, what};
}

// An absent Node becomes an empty pugi handle, which has no children and no text, so looking for a
// child of an absent element simply gives another absent one.
pugi::xml_node NodeOf(XmlRecordReader::Node node) {
    return pugi::xml_node(node.raw);
}

/// The element's local name, without a namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    if (const auto colon = name.find(':'); colon != std::string_view::npos) {
        name.remove_prefix(colon + 1);
    }
    return name;
}

// Accepts any prefix before "nil", as the namespace declaration may be missing, but not a bare
// "nil". The first match decides, and a value that is no boolean counts as not nil.
bool IsNil(const pugi::xml_node& node) {
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        std::string_view name = attribute.name();
        const auto colon = name.find(':');
        if (colon != std::string_view::npos && name.substr(colon + 1) == "nil") {
            const auto value = XmlRecordReader::ParseBool(attribute.value());
            return value.value_or(false);
        }
    }
    return false;
}

/// Reads exactly `count` digits at `at`.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    // Moves on only after all the digits have passed, so a failed read leaves the position where
    // it was.
    at += count;
    return true;
}

// Consumes `c` when it comes next and otherwise leaves the position alone, which lets callers use
// it to test for optional parts such as 'T' or 'Z'.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

/// For a decimal number (digits, an optional point and exponent, no "inf") too far from 1 for any
/// double: whether it is too large rather than too small, from the power of ten of its first
/// significant digit.
bool IsLargeMagnitude(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const auto e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    const auto point = mantissa.find('.');
    const auto integerDigits =
        static_cast<std::int64_t>(point == std::string_view::npos ? mantissa.size() : point);
    const auto first = mantissa.find_first_of("123456789");
    // Only zeros: the value is zero whatever the exponent says, so it is not large.
    if (first == std::string_view::npos) {
        return false;
    }
    const auto at = static_cast<std::int64_t>(first);
    // In "123.4" the first significant digit is at index 0 of 3 integer digits, giving 3 - 1 - 0 =
    // 2. In "0.005" it is at index 4 with the point at 1, giving -(4 - 1) = -3.
    std::int64_t power = at < integerDigits ? integerDigits - 1 - at : -(at - integerDigits);
    if (e != std::string_view::npos) {
        std::string_view exponent = text.substr(e + 1);
        const bool negative = exponent.starts_with('-');
        if (negative || exponent.starts_with('+')) {
            exponent.remove_prefix(1);
        }
        // Far beyond any double's exponent: more digits change nothing.
        constexpr std::int64_t ENOUGH = 1'000'000'000;
        std::int64_t value = 0;
        for (const char digit : exponent) {
            // Capping at each step also keeps the sum from overflowing, however long the exponent
            // is.
            value = std::min(value * 10 + (digit - '0'), ENOUGH);
        }
        power += negative ? -value : value;
    }
    // Values near 1 are excluded by the precondition, so the sign is enough: "1e400" gives 400 and
    // is large, "1e-400" gives -400 and is small.
    return power > 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // `month` must be 1 to 12, since it indexes the table. By the leap rule 2000 has a 29 February
    // and 1900 has not, being divisible by 100 but not by 400.
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

} // namespace

XmlRecordReader::XmlRecordReader(std::string_view text, std::string source)
    : _source(std::move(source)), _document(std::make_unique<pugi::xml_document>()) {
    // The mark is skipped only for the emptiness check; the parser gets the full text and detects
    // the mark itself.
    std::string_view body = text;
    if (body.starts_with(BYTE_ORDER_MARK)) {
        body.remove_prefix(BYTE_ORDER_MARK.size());
    }
    if (Trim(body).empty()) {
        throw Damaged(_source + ": the file is empty");
    }
    // Entities are never expanded and no external document is ever loaded. As a fragment, text and
    // further elements outside the root are kept, so that they can be refused below.
    const pugi::xml_parse_result result = _document->load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_fragment,
        pugi::encoding_auto);
    if (!result) {
        throw Damaged(_source + ": not a well-formed XML document (" + result.description() + " at offset " +
                      std::to_string(result.offset) + ")");
    }
    int elements = 0;
    for (const pugi::xml_node& node : _document->children()) {
        if (node.type() == pugi::node_element) {
            ++elements;
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            // Text outside the root forces a count that can't end at 1, so the check below refuses
            // the document even if it has a single element.
            elements = 2;
        }
    }
    // Zero is possible as well: parsed as a fragment, a document with only a comment in it loads
    // without an error.
    if (elements != 1) {
        throw Damaged(_source + ": not a well-formed XML document (it must hold exactly one root element)");
    }
}

// Defined here because unique_ptr needs the complete pugi::xml_document to delete it, and the
// header only declares that type.
XmlRecordReader::~XmlRecordReader() = default;

XmlRecordReader::Node XmlRecordReader::Root(std::string_view expectedName) const {
    const pugi::xml_node root = _document->document_element();
    if (LocalName(root) != expectedName) {
        throw Damaged(_source + ": the root element is <" + root.name() + ">, not <" +
                      std::string(expectedName) + ">");
    }
    // A nil root has no content to read, so without this check it would pass for a record with
    // every field at its default.
    if (IsNil(root)) {
        throw Damaged(_source + ": the document holds no record (<" + root.name() + "> is nil)");
    }
    return {root.internal_object()};
}

XmlRecordReader::Node XmlRecordReader::Child(Node parent, std::string_view name) const {
    for (const pugi::xml_node& child : NodeOf(parent).children()) {
        if (child.type() == pugi::node_element && LocalName(child) == name) {
            return {child.internal_object()};
        }
    }
    return {};
}

XmlRecordReader::Node XmlRecordReader::NextSibling(Node node) const {
    const pugi::xml_node current = NodeOf(node);
    // The name comes from the node itself, so a list can be walked without repeating it; elements
    // with other names in between are skipped.
    const std::string_view name = LocalName(current);
    for (pugi::xml_node next = current.next_sibling(); next; next = next.next_sibling()) {
        if (next.type() == pugi::node_element && LocalName(next) == name) {
            return {next.internal_object()};
        }
    }
    return {};
}

bool XmlRecordReader::ReadBool(Node node) const {
    const std::string_view text = Text(node);
    if (const auto value = ParseBool(text)) {
        return *value;
    }
    // Fail never returns, which is why no return statement follows it here or in the other Read
    // methods.
    Fail(node, text, "a boolean");
}

int XmlRecordReader::ReadInt(Node node) const {
    const std::string_view text = Text(node);
    if (const auto value = ParseInt(text)) {
        return *value;
    }
    Fail(node, text, "an int");
}

std::uint8_t XmlRecordReader::ReadByte(Node node) const {
    const std::string_view text = Text(node);
    // The range is checked on the int, before narrowing; 256 cast to a byte would turn into 0.
    if (const auto value = ParseInt(text); value && *value >= 0 && *value <= 255) {
        return static_cast<std::uint8_t>(*value);
    }
    Fail(node, text, "a byte (0 to 255)");
}

float XmlRecordReader::ReadFloat(Node node) const {
    const std::string_view text = Text(node);
    if (const auto value = ParseFloat(text)) {
        return *value;
    }
    Fail(node, text, "a float");
}

platform::DateTime XmlRecordReader::ReadDateTime(Node node) const {
    const std::string_view text = Text(node);
    const auto parsed = ParseDateTime(text);
    if (!parsed) {
        Fail(node, text, "a date-time");
    }
    // Values without a zone and values ending in 'Z' come back as written; only a numeric offset
    // needs the clock.
    if (!parsed->utcOffsetTicks) {
        return parsed->value;
    }
    const platform::IClock* clock = platform::Engine().clock;
    if (clock == nullptr) {
        throw RecordError(RecordError::Reason::Unreadable,
                          _source + ": cannot read a local time without the device's clock");
    }
    // Near year 1 or 9999 the instant may lie beyond the range while its local time does not: it is
    // converted at the range's end and the rest carried over, so that the time comes back as written
    // in the zone it was written in. A local time beyond the range stands at its end.
    const std::int64_t utcTicks = parsed->value.Ticks() - *parsed->utcOffsetTicks;
    // For "0001-01-01T00:30:00+01:00" the instant is half an hour before the range, so `edge` is
    // 0. In a zone one hour ahead that converts to 01:00, and adding the remaining minus half hour
    // gives 00:30 again. For ordinary dates `edge` equals `utcTicks` and nothing is added.
    const std::int64_t edge = std::clamp<std::int64_t>(utcTicks, 0, platform::DateTime::MAX_TICKS);
    return clock->ToLocal({edge, platform::DateTimeKind::Utc}).AddTicks(utcTicks - edge);
}

// The match is exact and case-sensitive, so "True" gives nullopt.
std::optional<bool> XmlRecordReader::ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<int> XmlRecordReader::ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is removed by hand. The second check is
    // needed because "+-5" would otherwise read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" and "1.5" are refused instead of reading as 12 and
    // 1. A number beyond the range of int is refused too, not clamped.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> XmlRecordReader::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text == "INF" || text == "+INF") {
        return std::numeric_limits<float>::infinity();
    }
    if (text == "-INF") {
        return -std::numeric_limits<float>::infinity();
    }
    if (text == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Only the schema's digits, sign, point and exponent; from_chars would also take "inf" and "nan".
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return std::nullopt;
    }
    float value = 0.0F;
    const auto result = FloatChars::FromChars(text.data(), text.data() + text.size(), value);
    // The character filter lets "1-2" and "1.2.3" through; parsing stops early on them, and the
    // leftover characters refuse them here.
    if (result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Too large a magnitude reads as an infinity and too small a one as zero, as in the schema.
        const bool negative = text.starts_with('-');
        const float infinity = std::numeric_limits<float>::infinity();
        double wide = 0.0;
        const auto widened = FloatChars::FromChars(text.data(), text.data() + text.size(), wide);
        // A double has a wider range, so it can tell which way the float failed. "1e-50" parses as
        // a double and narrows to zero, keeping its sign.
        if (widened.ec == std::errc() && std::fabs(wide) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(wide);
        }
        // "1e39" fits a double but exceeds the largest float, so it becomes an infinity. "1e400"
        // fits neither, and its digits have to decide.
        if (widened.ec == std::errc() || IsLargeMagnitude(text)) {
            return negative ? -infinity : infinity;
        }
        return negative ? -0.0F : 0.0F;
    }
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

// Reads left to right with one shared position: a date, then optionally 'T' with a time and a
// fraction, then optionally 'Z' or an offset. A date alone stands for midnight.
std::optional<XmlRecordReader::ParsedDateTime> XmlRecordReader::ParseDateTime(std::string_view text) {
    text = Trim(text);
    std::size_t at = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
        !Expect(text, at, '-') || !Digits(text, at, 2, day)) {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth is called, as the function would index outside its
    // table otherwise.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, at, 'T')) {
        // Hour 24 and second 60 are refused, so neither an end-of-day "24:00:00" nor a leap second
        // can be read.
        if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute) ||
            !Expect(text, at, ':') || !Digits(text, at, 2, second) || hour > 23 || minute > 59 ||
            second > 59) {
            return std::nullopt;
        }
        if (Expect(text, at, '.')) {
            std::int64_t scale = platform::DateTime::TICKS_PER_SECOND;
            const std::size_t first = at;
            for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
                // Digits beyond the seventh are finer than a tick and dropped.
                if (scale > 1) {
                    // Each digit is worth a tenth of the one before. With ten million ticks to the
                    // second, ".25" adds 2 * 1,000,000 and then 5 * 100,000, which makes
                    // 2,500,000.
                    scale /= 10;
                    fraction += (text[at] - '0') * scale;
                }
            }
            // A point must be followed by at least one digit.
            if (at == first) {
                return std::nullopt;
            }
        }
    }
    ParsedDateTime parsed;
    auto kind = platform::DateTimeKind::Unspecified;
    if (Expect(text, at, 'Z')) {
        kind = platform::DateTimeKind::Utc;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const bool negative = text[at] == '-';
        ++at;
        int offsetHours = 0;
        int offsetMinutes = 0;
        if (!Digits(text, at, 2, offsetHours) || !Expect(text, at, ':') ||
            !Digits(text, at, 2, offsetMinutes) || offsetHours > 14 || offsetMinutes > 59) {
            return std::nullopt;
        }
        const std::int64_t offset = offsetHours * platform::DateTime::TICKS_PER_HOUR +
                                    offsetMinutes * platform::DateTime::TICKS_PER_MINUTE;
        parsed.utcOffsetTicks = negative ? -offset : offset;
        kind = platform::DateTimeKind::Local;
    }
    // Leftover characters make the whole text invalid, so "2020-01-01x" is not read as a date.
    if (at != text.size()) {
        return std::nullopt;
    }
    parsed.value = platform::DateTime::FromCivil(year, month, day, hour, minute, second, fraction, kind);
    return parsed;
}

void XmlRecordReader::Fail(Node node, std::string_view text, std::string_view form) const {
    constexpr std::size_t SHOWN = 40;
    // Only the quoted text in the message is shortened; the value has already failed to parse.
    if (text.size() > SHOWN) {
        text = text.substr(0, SHOWN);
    }
    throw Damaged(_source + ": " + NodeOf(node).path() + " holds \"" + std::string(text) + "\", not " +
                  std::string(form));
}

// An element without text gives an empty view, which every Parse function refuses, so an empty
// element is an error for the Read methods. The view points into the document and must not outlive
// the reader.
std::string_view XmlRecordReader::Text(Node node) const {
    return Trim(NodeOf(node).child_value());
}
