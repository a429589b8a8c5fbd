#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// What an entry of a Dashboard menu is.
class DashboardMenuEntryKind : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum Kind {
        Action,
        Separator,
        Header,
    };
    Q_ENUM(Kind)
};
