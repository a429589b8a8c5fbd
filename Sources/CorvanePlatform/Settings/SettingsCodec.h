#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <optional>

/// The settings file: a JSON object of key -> value. Numbers, Booleans, texts, arrays and
/// objects map directly; a number written with a fraction or exponent is a double, otherwise
/// an integer. Data is {"$data": "<base64>"}, a date {"$date": <seconds since 1970>}, and a
/// map whose only key is "$data", "$date" or "$map" is wrapped as {"$map": {...}}, so every
/// map reads back as a map. A tagged object of any other shape reads as a plain map.
namespace SettingsCodec {

/// The file's bytes for values of the kinds SettingsValue keeps (UTF-8, keys sorted).
[[nodiscard]] QByteArray encode(const QVariantMap &values);

/// The values in a file's bytes, or none when they are not one JSON object (then error says
/// why). Entries that hold something no kept kind can represent (null, a number beyond the
/// range of a double, text that is not valid Unicode, nesting beyond
/// SettingsValue::maxNesting) are left out, and their keys appended to droppedKeys.
[[nodiscard]] std::optional<QVariantMap> decode(QByteArrayView bytes, QString *error = nullptr,
                                                QStringList *droppedKeys = nullptr);

} // namespace SettingsCodec
