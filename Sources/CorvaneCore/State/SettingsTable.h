#pragma once

#include <QtCore/QLatin1StringView>
#include <QtCore/QVariant>

#include <optional>
#include <span>

class AppModelState;

/// The simple settings in one table: for each its key, stored form, launch default, range,
/// whether an equal value is written again and what a change sets off. Creation reads these
/// settings from the table, the setters write through it and the workspace reset takes its
/// defaults from it, so each setting's default and range are written once.
namespace SettingsTable {

/// How the value is kept in the store: a Boolean, a double, an integer, or an enumeration's
/// raw text.
enum class Form { flag, number, wholeNumber, choice };

/// What a stored change sets off: nothing more, or the panels' layout.
enum class Effect { none, layout };

/// Whether a setter returns at once when the value is unchanged, or writes on every call.
enum class Write { onChange, always };

/// Creation's reading of a number: as stored, or with a stored 0 counting as absent.
enum class Read { plain, nonZero };

/// The step of creation that reads a row.
enum class Group { toolsAndGlances };

struct Row {
    QLatin1StringView key;
    Form form;
    Group group;
    /// The launch default: a number, 0 or 1 for a flag; unused for a choice.
    double fallback = 0;
    /// The launch default of a choice, as raw text.
    QLatin1StringView fallbackChoice = {};
    double low = 0;
    double high = 0;
    Write write = Write::onChange;
    Effect effect = Effect::none;
    Read read = Read::plain;
    /// The model's value in its stored form (bool, double, qint64 or raw text).
    QVariant (*current)(const AppModelState &) = nullptr;
    /// Assigns a value in its stored form; false, changing nothing, for a text naming no case.
    bool (*assign)(AppModelState &, const QVariant &) = nullptr;

    /// The launch default in its stored form.
    [[nodiscard]] QVariant defaultValue() const;
    /// `value` in the row's stored form, limited to the range; none for a value that is no
    /// number (NaN included), which changes nothing.
    [[nodiscard]] std::optional<QVariant> normalised(const QVariant &value) const;
};

/// Every row, grouped in creation's reading order.
[[nodiscard]] std::span<const Row> rows();
/// The row of `key`, or null.
[[nodiscard]] const Row *find(QLatin1StringView key);
/// The row of `key`; the key must be in the table.
[[nodiscard]] const Row &row(QLatin1StringView key);

} // namespace SettingsTable
