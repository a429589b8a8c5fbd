#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// The state word beside a credential's title: shown or not, its text and symbol, and its tone
/// ("positive", "warning" or "secondary").
struct TokenIndicator {
    Q_GADGET
    QML_VALUE_TYPE(tokenIndicator)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT FINAL)

public:
    bool visible = false;
    QString text;
    QString symbol;
    QString tone;

    friend bool operator==(const TokenIndicator &, const TokenIndicator &) = default;
};
