#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// A business card's change against yesterday.
struct BusinessDelta {
    Q_GADGET
    QML_VALUE_TYPE(businessDelta)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// "+$19.50", "−$25", "Same".
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    /// "green", "orange" or "secondary".
    Q_PROPERTY(QString tint MEMBER tint CONSTANT FINAL)
    /// The colour `tint` names on the card: green, orange, or the secondary text's white.
    Q_PROPERTY(QColor color READ color CONSTANT FINAL)

public:
    QString symbol;
    QString text;
    QString tint = QStringLiteral("secondary");

    [[nodiscard]] QColor color() const
    {
        if (tint == QLatin1StringView("green"))
            return QColor(0x34, 0xC7, 0x59);
        if (tint == QLatin1StringView("orange"))
            return QColor(0xFF, 0x95, 0x00);
        return QColor::fromRgbF(1, 1, 1, 0.55f);
    }

    friend bool operator==(const BusinessDelta &, const BusinessDelta &) = default;
};
