/*
 * Turns records into XML and back from one description per type, a name and a tuple of member
 * pointers, so that writing and reading share the same element names. Write and Read begin at the
 * root name; WriteValue and ReadValue then choose a branch by type at compile time and call
 * themselves for nested records and list items. A new kind of field needs a branch in both.
 */
#pragma once

#include "platform/Color.h"
#include "platform/DateTime.h"
#include "platform/Vector.h"
#include "storage/RecordFields.h"
#include "storage/XmlRecordReader.h"
#include "storage/XmlRecordWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

/// The element name and fields of a stored type: a Record's own, and those of the engine's value
/// types that records hold.
template <typename T> struct RecordDescription;

// These names are the file format. After a change of RECORD_NAME, Root throws on files written
// before it; after a change of a field's name, the old element is ignored and the field keeps its
// default.
template <Record T> struct RecordDescription<T> {
    static constexpr const char* NAME = T::RECORD_NAME;
    static constexpr auto Fields() { return T::RecordFields(); }
};

template <> struct RecordDescription<platform::Vector2> {
    static constexpr const char* NAME = "Vector2";
    static constexpr auto Fields() {
        return std::tuple{RecordField{"x", &platform::Vector2::x}, RecordField{"y", &platform::Vector2::y}};
    }
};

template <> struct RecordDescription<platform::Color32> {
    static constexpr const char* NAME = "Color32";
    static constexpr auto Fields() {
        using C = platform::Color32;
        return std::tuple{RecordField{"r", &C::r}, RecordField{"g", &C::g}, RecordField{"b", &C::b},
                          RecordField{"a", &C::a}};
    }
};

// The general RecordDescription is only declared, so for a type without a description the concept
// is false rather than a build error. A specialisation must come before the first use of the
// concept with its type.
template <typename T>
concept DescribedRecord = requires {
    { RecordDescription<T>::NAME } -> std::convertible_to<const char*>;
    RecordDescription<T>::Fields();
};

template <typename T> struct IsRecordList : std::false_type {};
// std::vector<int> does not match, since int has no description: it can be a field, through its
// own branch below, but not a whole document.
template <DescribedRecord Item> struct IsRecordList<std::vector<Item>> : std::true_type {};

/// What a record file can hold: a single boolean, a record, or a list of records.
template <typename T>
concept StoredDocument = std::is_same_v<T, bool> || Record<T> || IsRecordList<T>::value;

/// Turns a stored document into its XML text and back, for every type described above.
class XmlRecordSerializer {
public:
    /// The root element's name for T: "boolean", the record's name, or "ArrayOf" + the item's name.
    template <StoredDocument T> static std::string RootName() {
        if constexpr (std::is_same_v<T, bool>) {
            return "boolean";
        } else if constexpr (IsRecordList<T>::value) {
            // A std::vector<platform::Vector2> gets the root "ArrayOfVector2", and each item in it
            // is an element "Vector2".
            return std::string("ArrayOf") + RecordDescription<typename T::value_type>::NAME;
        } else {
            return RecordDescription<T>::NAME;
        }
    }

    template <StoredDocument T> static std::string Write(const T& data) {
        XmlRecordWriter writer;
        const std::string root = RootName<T>();
        if constexpr (std::is_same_v<T, bool>) {
            writer.Bool(root, data);
        } else {
            WriteValue(writer, root, data);
        }
        return writer.Finish();
    }

    /// Reads the T that `text` holds; `source` names the file in error messages.
    template <StoredDocument T> static T Read(std::string_view text, std::string source) {
        XmlRecordReader reader(text, std::move(source));
        // Value-initialised, so whatever the file leaves out has the default that T gives it. A
        // reader failure throws out of Read, so no half-filled record is returned.
        T result{};
        ReadValue(reader, reader.Root(RootName<T>()), result);
        return result;
    }

private:
    // Depends on V so that the static_assert fires only when a field type really reaches the last
    // branch; a plain false could be rejected even with that branch unused.
    template <typename V> static constexpr bool UNSUPPORTED = false;
    /// Each number of a list of ints is an element of its own, named as the schema names the type.
    static constexpr const char* INT_ITEM_NAME = "int";

    template <typename V>
    static void WriteValue(XmlRecordWriter& writer, std::string_view name, const V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            writer.Bool(name, value);
        } else if constexpr (std::is_same_v<V, int>) {
            writer.Int(name, value);
        } else if constexpr (std::is_same_v<V, std::uint8_t>) {
            writer.Byte(name, value);
        } else if constexpr (std::is_same_v<V, float>) {
            writer.Float(name, value);
        } else if constexpr (std::is_same_v<V, platform::DateTime>) {
            writer.DateTime(name, value);
        } else if constexpr (std::is_same_v<V, std::vector<int>>) {
            writer.Begin(name);
            for (const int item : value) {
                writer.Int(INT_ITEM_NAME, item);
            }
            writer.End();
        } else if constexpr (DescribedRecord<V>) {
            writer.Begin(name);
            // The comma fold runs left to right, so elements appear in the order of the tuple. A
            // Vector2 {1, 2} named "pos" becomes "pos" holding "x" with 1, then "y" with 2.
            std::apply(
                [&](const auto&... field) { (WriteValue(writer, field.name, value.*(field.member)), ...); },
                RecordDescription<V>::Fields());
            writer.End();
        } else if constexpr (IsRecordList<V>::value) {
            // An empty list still writes its own element, which lets a reader tell it from a
            // missing field.
            writer.Begin(name);
            for (const auto& item : value) {
                WriteValue(writer, RecordDescription<typename V::value_type>::NAME, item);
            }
            writer.End();
        } else {
            static_assert(UNSUPPORTED<V>, "a record field of a type the record files cannot hold");
        }
    }

    template <typename V>
    static void ReadValue(const XmlRecordReader& reader, XmlRecordReader::Node node, V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            value = reader.ReadBool(node);
        } else if constexpr (std::is_same_v<V, int>) {
            value = reader.ReadInt(node);
        } else if constexpr (std::is_same_v<V, std::uint8_t>) {
            value = reader.ReadByte(node);
        } else if constexpr (std::is_same_v<V, float>) {
            value = reader.ReadFloat(node);
        } else if constexpr (std::is_same_v<V, platform::DateTime>) {
            value = reader.ReadDateTime(node);
        } else if constexpr (std::is_same_v<V, std::vector<int>>) {
            // Clearing first makes the file's items replace defaults instead of following them.
            value.clear();
            for (auto item = reader.Child(node, INT_ITEM_NAME); item; item = reader.NextSibling(item)) {
                value.push_back(reader.ReadInt(item));
            }
        } else if constexpr (DescribedRecord<V>) {
            // A field missing from the file keeps its default.
            std::apply(
                [&](const auto&... field) {
                    (ReadField(reader, reader.Child(node, field.name), value.*(field.member)), ...);
                },
                RecordDescription<V>::Fields());
        } else if constexpr (IsRecordList<V>::value) {
            value.clear();
            const char* itemName = RecordDescription<typename V::value_type>::NAME;
            for (auto item = reader.Child(node, itemName); item; item = reader.NextSibling(item)) {
                // Each item is built with its defaults in place and then filled, so fields missing
                // from one item do not take values from the item before.
                ReadValue(reader, item, value.emplace_back());
            }
        } else {
            static_assert(UNSUPPORTED<V>, "a record field of a type the record files cannot hold");
        }
    }

    // Tests for absence before any value is read. An absent list therefore keeps its default
    // items, while one present but empty is cleared by ReadValue. Fields are looked up by name, so
    // their order in the file does not matter.
    template <typename V>
    static void ReadField(const XmlRecordReader& reader, XmlRecordReader::Node node, V& value) {
        if (node) {
            ReadValue(reader, node, value);
        }
    }
};
