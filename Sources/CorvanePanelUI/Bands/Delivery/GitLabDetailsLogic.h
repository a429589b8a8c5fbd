#pragma once

#include "CorvaneCore/State/Features/GitLabDetailsState.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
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

    /// What the scroll area of `tab` holds: { kind, message, ... }. kind is "progress" while a
    /// refresh runs, "chooseProject", "message" (message, secondary), "pipeline" (pipeline:
    /// { title, symbol, tone, heading, commit, duration, address }, jobsMessage, jobs: [{ name,
    /// line, address }]), or "rows" (rows: [{ title, address, draft, conflicts, labels,
    /// milestone, due, reviewRow; a review also projectID, iid, approval: its approval
    /// button's title, checking: whether its check runs }], emptyText, footer).
    Q_INVOKABLE [[nodiscard]] static QVariantMap content(GitLabDetailsState *state, const QString &tab);
    /// A status word titled: each word's first letter upper case, the rest lower case.
    [[nodiscard]] static QString titled(const QString &status);
    /// "Duration: N seconds", N whole seconds (negative as 0); empty without a duration.
    [[nodiscard]] static QString durationText(std::optional<double> seconds);
};
