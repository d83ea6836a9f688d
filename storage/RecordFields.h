#pragma once

#include <concepts>
#include <tuple>

// How a record type declares its stored form, once, next to its fields:
//
//     struct SoundSetting {
//         bool seonoff = true;
//         bool vibeonoff = true;
//
//         static constexpr const char* RECORD_NAME = "SoundSetting";
//         static constexpr auto RecordFields() {
//             return std::tuple{RecordField{"seonoff", &SoundSetting::seonoff},
//                               RecordField{"vibeonoff", &SoundSetting::vibeonoff}};
//         }
//     };
//
// RECORD_NAME is the element name of the record (the root of its file, or each item of a list);
// RecordFields() lists one element per field in declaration order. Field types the serializer knows:
// bool, int, std::uint8_t (byte), float, platform::DateTime, platform::Vector2,
// std::vector<int> (one "int" element per number), std::vector<platform::Color32>, another record type, and
// std::vector of a record type.

template <typename Owner, typename T> struct RecordField {
    const char* name;
    T Owner::*member;
};
// Spelled out because not every compiler deduces an aggregate's template arguments by itself.
template <typename Owner, typename T> RecordField(const char*, T Owner::*) -> RecordField<Owner, T>;

template <typename T>
concept Record = requires {
    { T::RECORD_NAME } -> std::convertible_to<const char*>;
    T::RecordFields();
};
