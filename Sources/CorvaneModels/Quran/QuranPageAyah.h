#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// One ayah of the open surah as the Mushaf page shows it; identified by its number.
struct QuranPageAyah {
    // Known to QML's tools as a type, so views can hand the model's lists to C++ helpers.
    Q_GADGET
    QML_VALUE_TYPE(quranPageAyah)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)

public:
    qint64 number = 0; ///< within its surah, from 1
    QString text; ///< Arabic text as downloaded
    std::optional<qint64> page;
    std::optional<qint64> globalNumber; ///< in the whole text, 1 to 6236

    friend bool operator==(const QuranPageAyah &, const QuranPageAyah &) = default;
};

[[nodiscard]] inline size_t qHash(const QuranPageAyah &ayah, size_t seed = 0) noexcept
{
    return qHashMulti(seed, ayah.number, ayah.text, ayah.page.value_or(-1), ayah.page.has_value(),
                      ayah.globalNumber.value_or(-1), ayah.globalNumber.has_value());
}
