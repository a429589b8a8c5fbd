#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

/// The value type of one of a device's data points; a type text the cloud sends
/// that matches none of the raw values (matched exactly) reads as `other`.
enum class TuyaPointType {
    boolean,
    integer,
    enumeration,
    json,
    string,
    other,
};

template <>
struct EnumTable<TuyaPointType> {
    static constexpr EnumEntry<TuyaPointType> entries[] = {
        {TuyaPointType::boolean, "Boolean"},
        {TuyaPointType::integer, "Integer"},
        {TuyaPointType::enumeration, "Enum"},
        {TuyaPointType::json, "Json"},
        {TuyaPointType::string, "String"},
        {TuyaPointType::other, "other"},
    };
};
