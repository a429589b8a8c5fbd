#pragma once

#include <QtCore/QString>

#include <optional>

/// A language offered by the translate band.
struct TranslationLanguage {
    QString code;
    QString name;

    friend bool operator==(const TranslationLanguage &, const TranslationLanguage &) = default;
};
