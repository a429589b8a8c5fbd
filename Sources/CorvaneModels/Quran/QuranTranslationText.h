#pragma once

#include "CorvanePlatform/Json/Result.h"

#include <QtCore/QHash>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

/// One surah's translation: ayah number in the surah to translated text. Stored as a JSON
/// object whose member names are the ayah numbers in decimal.
struct QuranTranslationText {
    QHash<qint64, QString> texts;

    [[nodiscard]] static QJsonValue jsonEncode(const QuranTranslationText &value);
    [[nodiscard]] static Json::Result<QuranTranslationText> jsonDecode(const QJsonValue &json);

    friend bool operator==(const QuranTranslationText &, const QuranTranslationText &) = default;
};
