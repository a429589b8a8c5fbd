#pragma once

#include "UptimeCardContent.h"

#include "CorvaneModels/Business/UptimeState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// What the uptime card shows, as the singleton `UptimeCardLogic`: its body, the rows in
/// display order (trouble first) and the compact summary; UptimeCardModel applies it to the
/// feature's state.
class UptimeCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The card at `now`.
    [[nodiscard]] static UptimeCardContent card(const UptimeState &uptime, const QDateTime &now);
    /// The watched addresses in display order: down, certificate due within the warning
    /// days, healthy, not checked yet; the order added within each.
    [[nodiscard]] static QList<QString> sortedSites(const UptimeState &uptime, const QDateTime &now);
    /// Whether a content area of `width` × `height` points shows the compact summary.
    [[nodiscard]] static bool compact(qreal width, qreal height);
    /// Clears the clipboard and puts `text` on it as plain text.
    Q_INVOKABLE static void copy(const QString &text);
};
