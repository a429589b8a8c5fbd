#pragma once

#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "ReleaseControlContent.h"
#include "ReleaseControlQuestion.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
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

    /// The card's content, rows and their pills and menus for the state as it is now.
    Q_INVOKABLE [[nodiscard]] static ReleaseControlContent card(StoresState *state);
    /// The footer's time: "Updated" and how long ago, measured from `now`; empty before the
    /// first refresh.
    Q_INVOKABLE [[nodiscard]] static QString updatedText(StoresState *state, const QDateTime &now);
    /// The question for a change of the release the state holds now; its change is empty
    /// when the change has no release to act on.
    Q_INVOKABLE [[nodiscard]] static ReleaseControlQuestion action(StoresState *state,
                                                                   const QString &change, double fraction);
    /// Hands a confirmed question to the model; a question without a change does nothing.
    Q_INVOKABLE static void perform(StoresFeature *stores, const ReleaseControlQuestion &question);
    /// A share as whole percent, halves away from zero: 0.05 is "5%", 0.125 is "13%".
    Q_INVOKABLE [[nodiscard]] static QString percent(double fraction);
};
