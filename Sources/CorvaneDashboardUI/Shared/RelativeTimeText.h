#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// Relative descriptions of moments ("5 minutes ago", "yesterday", "in 2 hours") in the user's
/// language, with unit names spelt out and named days where the language has them; as the QML
/// singleton `RelativeTimeText`.
class RelativeTimeText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `moment` measured from `now`: past moments in the past form, future ones in the future
    /// form, in the largest unit that is at least one, counted whole.
    [[nodiscard]] static QString describe(const QDateTime &moment, const QDateTime &now);
    /// "Updated " and the description of `updatedAt` from this moment; empty for an invalid
    /// (absent) time.
    Q_INVOKABLE [[nodiscard]] static QString updatedText(const QDateTime &updatedAt);
    [[nodiscard]] static QString updatedText(const QDateTime &updatedAt, const QDateTime &now);
};
