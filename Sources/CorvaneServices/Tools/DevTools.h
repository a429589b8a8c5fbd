#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTimeZone>

/// The offline converters of the developer-tools band. Each is a pure function from the text
/// the user typed to the text the band shows; none touches the network or a store.
namespace DevTools {

/// The converter the band runs; stored and identified by its raw value.
enum class Mode {
    timestamp,
    uuid,
    json,
    base64,
};

/// Every mode in picker order.
[[nodiscard]] QList<Mode> allModes();
/// The picker label ("Epoch", "UUID", "JSON", "Base64").
[[nodiscard]] QString title(Mode mode);
/// The hint of the input field.
[[nodiscard]] QString placeholder(Mode mode);

/// Unix seconds or milliseconds (more than 10 digits) to "yyyy-MM-dd HH:mm:ss UTC · … local",
/// "now" to the current Unix seconds, and a local "yyyy-MM-dd HH:mm:ss" to Unix seconds.
/// `localZone` is the user's zone; tests pass another.
[[nodiscard]] QString convertTimestamp(const QString &input,
                                       const QDateTime &now = QDateTime::currentDateTimeUtc(),
                                       const QTimeZone &localZone = QTimeZone::systemTimeZone());
/// A new random (version 4) UUID, lower case, without braces.
[[nodiscard]] QString makeUUID();
/// An object or array written again with two-space indentation, " : " between key and value,
/// keys sorted at every level and "/" escaped; "Invalid JSON" for anything else.
[[nodiscard]] QString prettyJSON(const QString &input);
/// Base64 that decodes to UTF-8 text is decoded; anything else is encoded.
[[nodiscard]] QString convertBase64(const QString &input);

} // namespace DevTools

template <>
struct EnumTable<DevTools::Mode> {
    struct Row {
        DevTools::Mode value;
        const char *raw;
        const char *title;       ///< English, the localisation key
        const char *placeholder; ///< English, the localisation key
    };
    static constexpr qsizetype count = 4;
    static const Row (&entries)[count];
};
