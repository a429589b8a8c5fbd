#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The quick launch card's texts, as the singleton `QuickLaunchCardLogic`.
class QuickLaunchCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Applications the card counts against; the Dashboard pins no more.
    static constexpr int capacity = 4;

    using QObject::QObject;

    /// "2/4": every pinned application counts, even beyond the capacity.
    Q_INVOKABLE [[nodiscard]] static QString badgeText(int count);
    /// "Open <name>", or "<name> is no longer installed".
    Q_INVOKABLE [[nodiscard]] static QString toolTip(const QString &name, bool installed);
};
