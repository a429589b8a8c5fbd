#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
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

public:
    QString symbol;
    QString text;
    QString tint = QStringLiteral("secondary");

    friend bool operator==(const BusinessDelta &, const BusinessDelta &) = default;
};
