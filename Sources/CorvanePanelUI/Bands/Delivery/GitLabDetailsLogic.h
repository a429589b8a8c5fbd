#pragma once

#include "GitLabDetailsContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// The GitLab details view's texts and choices for QML, as the singleton `GitLabDetailsLogic`.
class GitLabDetailsLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// "Pipelines", "Reviews", "Issues", "To-dos", in the picker's order.
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QStringList tabs();

    /// What the scroll area of `tab` holds.
    Q_INVOKABLE [[nodiscard]] static GitLabDetailsContent content(DeliveryState *state, const QString &tab);
    /// A status word titled: each word's first letter upper case, the rest lower case.
    [[nodiscard]] static QString titled(const QString &status);
    /// "Duration: N seconds", N whole seconds (negative as 0); empty without a duration.
    [[nodiscard]] static QString durationText(std::optional<double> seconds);
};
