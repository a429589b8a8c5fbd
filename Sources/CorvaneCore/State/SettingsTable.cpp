/*
 * Converts settings between the model's typed properties and the QVariant forms of the store, and
 * looks up a setting's row by key in one constant table. A row reaches its property through two
 * plain function pointers, instantiated from the templates below, so callers can read and assign
 * it without knowing its type. Range limits are applied in Row::normalised() alone; the assign
 * function does not check them, so a raw value has to pass through normalised() first.
 */
#include "SettingsTable.h"

#include "CorvaneCore/State/AppModelState.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Json/RawEnum.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace SettingsTable {
namespace {

template <typename T>
QVariant storedForm(T value)
{
    if constexpr (std::is_enum_v<T>)
        return toRaw(value);
    else
        return QVariant::fromValue(value);
}

// Only the enumeration branch can come back empty. QVariant::value() yields a default-constructed
// T when it cannot convert, so for the other types the caller must already hold the right form.
template <typename T>
std::optional<T> fromStoredForm(const QVariant &value)
{
    if constexpr (std::is_enum_v<T>)
        return value.typeId() == QMetaType::QString ? fromRaw<T>(value.toString()) : std::nullopt;
    else
        return value.value<T>();
}

// The getter is a template argument rather than a captured value, which makes each instantiation
// an ordinary function that fits Row::current.
template <typename T, T (AppModelState::*Get)() const>
QVariant currentOf(const AppModelState &state)
{
    return storedForm((state.*Get)());
}

template <typename T, void (AppModelState::*Set)(T)>
bool assignTo(AppModelState &state, const QVariant &value)
{
    const std::optional<T> typed = fromStoredForm<T>(value);
    if (!typed)
        return false;
    (state.*Set)(*typed);
    return true;
}

// The property's accessors by name: its reader and its plain setter.
#define CORVANE_SETTING(T, name, Name) \
    .current = &currentOf<T, &AppModelState::name>, .assign = &assignTo<T, &AppModelState::set##Name>

// A row of the model's table from the key's row in SettingKeys, which holds its text, kind,
// default and range; `row` adds what the model does with it.
Row from(const NumberSetting &key, Row row)
{
    // `row` is a copy that already holds the group, effect and accessors; only the fields known to
    // the key are overwritten.
    row.key = key.name;
    row.form = Form::number;
    row.fallback = key.fallback;
    row.low = key.low;
    row.high = key.high;
    return row;
}

Row from(const WholeNumberSetting &key, Row row)
{
    row.key = key.name;
    row.form = Form::wholeNumber;
    // Whole numbers share the double fields of Row, which hold integers exactly up to 2^53.
    row.fallback = double(key.fallback);
    row.low = double(key.low);
    row.high = double(key.high);
    return row;
}

Row from(const FlagSetting &key, Row row)
{
    row.key = key.name;
    row.form = Form::flag;
    // defaultValue() turns this back into a Boolean by comparing it with 0. A flag has no range,
    // so low and high stay untouched.
    row.fallback = key.fallback ? 1 : 0;
    return row;
}

template <typename E>
Row from(const ChoiceSetting<E> &key, Row row)
{
    row.key = key.name;
    row.form = Form::choice;
    // This field and the key are views that own no text, so the characters must outlive the row.
    row.fallbackChoice = key.fallback;
    return row;
}

using enum Group;
using enum Effect;

constexpr Write always = Write::always;

// clang-format off
const std::array table{

};
// clang-format on

#undef CORVANE_SETTING

} // namespace

QVariant Row::defaultValue() const
{
    switch (form) {
    case Form::flag:
        return fallback != 0;
    case Form::number:
        return fallback;
    case Form::wholeNumber:
        return qint64(fallback);
    case Form::choice:
        return QString(fallbackChoice);
    }
    return {};
}

std::optional<QVariant> Row::normalised(const QVariant &value) const
{
    switch (form) {
    case Form::flag:
        // The type must match exactly: a stored 1 or the text "true" is refused, not converted.
        return value.typeId() == QMetaType::Bool ? std::optional<QVariant>(value) : std::nullopt;
    case Form::choice:
        // Only the type is checked here; whether the text names a case is settled when the row
        // assigns it.
        return value.typeId() == QMetaType::QString ? std::optional<QVariant>(value) : std::nullopt;
    case Form::number:
    case Form::wholeNumber: {
        bool isNumber = false;
        // QVariant also converts numeric text, so "12" passes as 12 while "abc" clears isNumber.
        const double number = value.toDouble(&isNumber);
        // NaN passes no comparison and would reach the panels' geometry: it changes nothing.
        if (!isNumber || std::isnan(number))
            return std::nullopt;
        // Limiting comes before the integer cast, which is undefined for a double outside qint64.
        // With a range of 0 to 10, 12.7 becomes 10, and 7.9 becomes 7 in a whole-number row
        // because the cast drops the fraction.
        const double limited = std::clamp(number, low, high);
        if (form == Form::wholeNumber)
            return QVariant(qint64(limited));
        return QVariant(limited);
    }
    }
    return std::nullopt;
}

std::span<const Row> rows()
{
    return table;
}

const Row *find(QLatin1StringView key)
{
    const auto found = std::find_if(table.cbegin(), table.cend(), [key](const Row &row) { return row.key == key; });
    return found == table.cend() ? nullptr : &*found;
}

const Row &row(QLatin1StringView key)
{
    const Row *found = find(key);
    // The assertion is compiled out of release builds, so use find() for a key that may be absent.
    Q_ASSERT_X(found, "SettingsTable::row", "a key outside the table");
    return *found;
}

} // namespace SettingsTable
