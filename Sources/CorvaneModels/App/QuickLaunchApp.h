#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include "CorvanePlatform/Json/Field.h"

#include <tuple>

/// An application pinned to the quick-launch card; the list is stored under "quickLaunchApps".
struct QuickLaunchApp {
    Q_GADGET
    QML_VALUE_TYPE(quickLaunchApp)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString bundleID MEMBER bundleID CONSTANT FINAL)

public:
    /// The name shown under the tile.
    QString name;
    /// The application's identifier; also its identity.
    QString bundleID;

    [[nodiscard]] const QString &id() const { return bundleID; }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &QuickLaunchApp::name),
                          Json::field("bundleID", &QuickLaunchApp::bundleID)};
    }

    friend bool operator==(const QuickLaunchApp &, const QuickLaunchApp &) = default;
};
