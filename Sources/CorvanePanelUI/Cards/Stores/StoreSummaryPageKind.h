#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// What one account's page of a store summary card shows, as QML compares it
/// (`StoreSummaryPageKind.Live`).
class StoreSummaryPageKind : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its enumeration is used.")

public:
    enum class Kind {
        None, ///< no account: nothing
        Live, ///< the tracked app of the selected account: title, icon, lines and rating
        Cached, ///< another account's last summary: app name, two lines and rating
        Status, ///< the selected account without a tracked app: the card's status
        Placeholder, ///< an account never summarised: its name
    };
    Q_ENUM(Kind)
};
