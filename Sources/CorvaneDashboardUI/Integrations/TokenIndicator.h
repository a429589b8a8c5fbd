#pragma once

#include "TokenTone.h"

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// The state word beside a credential's title: shown or not, its text, symbol and tone.
struct TokenIndicator {
    Q_GADGET
    QML_VALUE_TYPE(tokenIndicator)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// A TokenTone::Tone; a number, as Qt 6.4's compiled bindings read a value type's enumeration.
    Q_PROPERTY(int tone READ qmlTone CONSTANT FINAL)

public:
    bool visible = false;
    QString text;
    QString symbol;
    TokenTone::Tone tone = TokenTone::Secondary;

    [[nodiscard]] int qmlTone() const { return tone; }

    friend bool operator==(const TokenIndicator &, const TokenIndicator &) = default;
};
