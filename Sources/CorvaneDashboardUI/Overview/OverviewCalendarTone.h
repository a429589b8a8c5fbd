#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// How an event of the Overview's calendar card stands at the moment shown.
class OverviewCalendarTone : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum Tone {
        Live,
        /// Imminent.
        Soon,
        Later,
        Ended,
    };
    Q_ENUM(Tone)
};
