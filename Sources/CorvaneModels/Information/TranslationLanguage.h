#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include "CorvanePlatform/Json/Field.h"

#include <tuple>

/// A language offered by the translate band.
struct TranslationLanguage {
    Q_GADGET
    QML_VALUE_TYPE(translationLanguage)
    Q_PROPERTY(QString code MEMBER code CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)

public:
    QString code; ///< two lower-case letters, as the translation service takes it
    QString name; ///< English name shown to the user

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("code", &TranslationLanguage::code),
                          Json::field("name", &TranslationLanguage::name)};
    }

    friend bool operator==(const TranslationLanguage &, const TranslationLanguage &) = default;
};
