#pragma once

#include "CorvaneCore/State/Features/ReleaseControlCardState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The release control card's texts, rows and confirmations for QML, as the singleton
/// `ReleaseControlCardLogic`. The store-operations state is a value QML has no type for, so it
/// is read here.
///
/// A change is asked for in two steps: a row's pill or menu entry names a change ("raise" with
/// its share, "halt", "resume", "complete", "pause", "resumePhased" or "completePhased");
/// action() turns it into the question the card shows, with the release as shown at that
/// moment; only perform() of a confirmed question reaches the model, which refuses it when the
/// release has changed since.
class ReleaseControlCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// { content ("setup", "loading", "empty" or "rows"), connected, busy, stale, mutating,
    ///   emptyText, rows[] } with each row { store ("play" or "appStore"), symbol, title,
    ///   detail, fraction (0 to 1), halted (tinted orange), menuLabel, pill ({title, symbol,
    ///   change, fraction}, or absent), menu[{title, change, fraction, destructive, divider}] }.
    Q_INVOKABLE [[nodiscard]] static QVariantMap card(ReleaseControlCardState *state);
    /// The footer's time: "Updated" and how long ago, measured from `now`; empty before the
    /// first refresh.
    Q_INVOKABLE [[nodiscard]] static QString updatedText(ReleaseControlCardState *state, const QDateTime &now);
    /// The question for a change of the release the state holds now: { id (new each time),
    /// title, message, button, destructive, change, fraction, shown }; empty when the change
    /// has no release to act on.
    Q_INVOKABLE [[nodiscard]] static QVariantMap action(ReleaseControlCardState *state, const QString &change,
                                                        double fraction);
    /// Hands a confirmed question to the model; a question without a change does nothing.
    Q_INVOKABLE static void perform(ReleaseControlCardState *state, const QVariantMap &action);
    /// A share as whole percent, halves away from zero: 0.05 is "5%", 0.125 is "13%".
    Q_INVOKABLE [[nodiscard]] static QString percent(double fraction);
};
