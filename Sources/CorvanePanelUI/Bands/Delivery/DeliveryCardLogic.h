#pragma once

#include "CorvaneCore/State/Features/DeliveryCardState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QVariant>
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

    /// { name, title, module, headerSymbol, detailsSymbol, detailsHelp, detailsName, configured,
    ///   failed, body ("setup" | "loading" | "counts"), setupMessage, loadingLabel, face ("tall" |
    ///   "wide" | "compact"), showTiles, showRows, tileHeight, countSize, footer ("failed" |
    ///   "updated" | "none"), failureText, updatedText, links: [{ label, symbol, count, caption,
    ///   hasCount, address, accessibleName, help }], compact: { count, label, summary,
    ///   accessibleName, hint } } for `provider` ("github", "gitlab", "jira") with a body of
    /// `width` × `height` points at `now`.
    Q_INVOKABLE [[nodiscard]] static QVariantMap content(DeliveryCardState *state, const QString &provider,
                                                         qreal width, qreal height, const QDateTime &now);
};
