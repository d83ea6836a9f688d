/*
 * Builds an XML document in one string as elements are opened and closed. Begin leaves its start
 * tag unfinished, so that a later call can settle whether the element gets content or is closed as
 * an empty one. The typed methods turn a value into text and write a one-line element through
 * Begin, Content and End. The stack of open names supplies both the indentation and the end tags,
 * and Finish hands the string over and resets the state for the next document.
 */
#include "storage/XmlRecordWriter.h"

#include "platform/Services.h"
#include "storage/FloatChars.h"
#include "storage/RecordError.h"

#include <charconv>
#include <cmath>

namespace {

// Pads with zeros on the left, so 7 at width 2 gives "07"; longer values keep all their digits.
// The zeros would land before a minus sign, which is why the zone offset is passed as a magnitude.
void AppendPadded(std::string& out, std::int64_t value, int width) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    for (auto length = result.ptr - digits; length < width; ++length) {
        out += '0';
    }
    out.append(digits, result.ptr);
}

} // namespace

XmlRecordWriter::XmlRecordWriter() {
    _out.reserve(512);
}

void XmlRecordWriter::Begin(std::string_view name) {
    CloseStartTag();
    // An empty stack means a new root, which starts the text afresh.
    if (_open.empty()) {
        _out.clear();
        _out += DECLARATION;
    }
    // Runs before the push, so the root gets no indentation and its children get two spaces.
    NewLine();
    _out += '<';
    _out += name;
    if (_open.empty()) {
        _out += ' ';
        _out += NAMESPACES;
    }
    _open.push_back(name);
    _startTagOpen = true;
    _hasContent = false;
}

void XmlRecordWriter::End() {
    // Needs an open element: back() on an empty vector is undefined.
    const std::string_view name = _open.back();
    _open.pop_back();
    if (_startTagOpen) {
        _out += " />";
        _startTagOpen = false;
    } else {
        // After children the end tag goes on its own line, at the depth left by the pop; after
        // text it follows directly, so that no whitespace joins the value.
        if (!_hasContent) {
            NewLine();
        }
        _out += "</";
        _out += name;
        _out += '>';
    }
    // The parent now ends in a child, so its own end tag takes a new line.
    _hasContent = false;
}

void XmlRecordWriter::Content(std::string_view text) {
    // Even empty text finishes the start tag, so End then writes a separate end tag.
    CloseStartTag();
    _out += text;
    _hasContent = true;
}

void XmlRecordWriter::Bool(std::string_view name, bool value) {
    TextElement(name, value ? "true" : "false");
}

void XmlRecordWriter::Int(std::string_view name, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    TextElement(name, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void XmlRecordWriter::Byte(std::string_view name, std::uint8_t value) {
    Int(name, value);
}

void XmlRecordWriter::Float(std::string_view name, float value) {
    TextElement(name, FormatFloat(value));
}

void XmlRecordWriter::DateTime(std::string_view name, const platform::DateTime& value) {
    std::int64_t offset = 0;
    if (value.Kind() == platform::DateTimeKind::Local) {
        const platform::IClock* clock = platform::Engine().clock;
        if (clock == nullptr) {
            // Thrown ahead of TextElement, so the document holds no half-written element.
            throw RecordError(RecordError::Reason::NotSaved,
                              "cannot write a local time without the device's clock");
        }
        offset = clock->UtcOffsetTicks(value);
    }
    TextElement(name, FormatDateTime(value, offset));
}

std::string XmlRecordWriter::Finish() {
    std::string document;
    document.swap(_out);
    _open.clear();
    _startTagOpen = false;
    _hasContent = false;
    return document;
}

std::string XmlRecordWriter::FormatFloat(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    char text[32];
    const auto result = FloatChars::ToChars(text, text + sizeof text, value);
    std::string out(text, result.ptr);
    // The schema's canonical exponent mark.
    if (const auto e = out.find('e'); e != std::string::npos) {
        out[e] = 'E';
    }
    return out;
}

std::string XmlRecordWriter::FormatDateTime(const platform::DateTime& value, std::int64_t utcOffsetTicks) {
    std::string out;
    // Room for the longest form: 19 characters up to the seconds, 8 for the fraction, 6 for the
    // offset.
    out.reserve(33);
    AppendPadded(out, value.Year(), 4);
    out += '-';
    AppendPadded(out, value.Month(), 2);
    out += '-';
    AppendPadded(out, value.Day(), 2);
    out += 'T';
    AppendPadded(out, value.Hour(), 2);
    out += ':';
    AppendPadded(out, value.Minute(), 2);
    out += ':';
    AppendPadded(out, value.Second(), 2);
    if (std::int64_t fraction = value.FractionTicks(); fraction != 0) {
        // Dropping trailing zeros shortens the width too: 2500000 gives ".25", and 500 gives
        // ".00005" with its leading zeros kept. Zero is excluded above, as the loop would not end
        // on it.
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendPadded(out, fraction, digits);
    }
    switch (value.Kind()) {
    case platform::DateTimeKind::Unspecified:
        break;
    case platform::DateTimeKind::Utc:
        out += 'Z';
        break;
    case platform::DateTimeKind::Local: {
        // Adds half a minute in the direction of the sign before the truncating division: 329
        // minutes 40 seconds becomes 330, written "+05:30".
        const std::int64_t minutes =
            (utcOffsetTicks + (utcOffsetTicks < 0 ? -1 : 1) * platform::DateTime::TICKS_PER_MINUTE / 2) /
            platform::DateTime::TICKS_PER_MINUTE;
        const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
        out += minutes < 0 ? '-' : '+';
        AppendPadded(out, magnitude / 60, 2);
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
        break;
    }
    }
    return out;
}

void XmlRecordWriter::TextElement(std::string_view name, std::string_view text) {
    Begin(name);
    Content(text);
    End();
}

void XmlRecordWriter::CloseStartTag() {
    if (_startTagOpen) {
        _out += '>';
        _startTagOpen = false;
    }
}

void XmlRecordWriter::NewLine() {
    _out += '\n';
    _out.append(2 * _open.size(), ' ');
}
