#pragma once

#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "DeliveryCardContent.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The delivery provider card's texts and choices for QML, as the singleton
/// `DeliveryCardLogic`: the card's state (set-up prompt, loading rows or counts), the face for
/// its body size, the tiles, rows and compact face, and the footer.
class DeliveryCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The card of `provider` ("github", "gitlab", "jira") with a body of `width` × `height`
    /// points at `now`; empty without a state.
    Q_INVOKABLE [[nodiscard]] static DeliveryCardContent content(DeliveryState *state, const QString &provider,
                                                                 qreal width, qreal height, const QDateTime &now);
};
