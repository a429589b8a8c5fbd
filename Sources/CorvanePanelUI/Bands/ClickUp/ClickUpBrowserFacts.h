#pragma once

#include "ClickUpBrowserEntry.h"

#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The ClickUp task browser's enumerations, known to QML as `ClickUpBrowserFacts` beside the
/// value type `clickUpBrowserFacts`.
class ClickUpBrowserFactsEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ClickUpBrowserFacts)
    QML_UNCREATABLE("Only the enumerations of ClickUpBrowserFacts values.")

public:
    /// What the list area shows.
    enum class ListState { Loading, Empty, Rows };
    Q_ENUM(ListState)
    /// The button under the empty list.
    enum class EmptyButton { NoButton, OpenIntegrations, ClearFilters };
    Q_ENUM(EmptyButton)
};

/// What the ClickUp task browser shows for its filters at one moment.
struct ClickUpBrowserFacts {
    Q_GADGET
    QML_VALUE_TYPE(clickUpBrowserFacts)
    Q_PROPERTY(QList<ClickUpBrowserEntry> rows MEMBER rows CONSTANT FINAL)
    /// A ClickUpBrowserFacts.ListState; see below.
    Q_PROPERTY(int listState READ qmlListState CONSTANT FINAL)
    Q_PROPERTY(QString emptySymbol MEMBER emptySymbol CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle MEMBER emptyTitle CONSTANT FINAL)
    /// A ClickUpBrowserFacts.EmptyButton; see below.
    Q_PROPERTY(int emptyButton READ qmlEmptyButton CONSTANT FINAL)
    /// The empty list's button text; empty without a button.
    Q_PROPERTY(QString emptyButtonText MEMBER emptyButtonText CONSTANT FINAL)
    Q_PROPERTY(QString footer MEMBER footer CONSTANT FINAL)
    Q_PROPERTY(QString updated MEMBER updated CONSTANT FINAL)
    Q_PROPERTY(bool showsWorkspace MEMBER showsWorkspace CONSTANT FINAL)
    Q_PROPERTY(QList<SettingsChoice> workspaces MEMBER workspaces CONSTANT FINAL)
    Q_PROPERTY(QList<SettingsChoice> statuses MEMBER statuses CONSTANT FINAL)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT FINAL)
    Q_PROPERTY(QString errorText MEMBER errorText CONSTANT FINAL)
    /// The last load failed and the tasks shown are the ones loaded before.
    Q_PROPERTY(bool previousTasks MEMBER previousTasks CONSTANT FINAL)
    Q_PROPERTY(QString refreshText MEMBER refreshText CONSTANT FINAL)
    Q_PROPERTY(bool refreshEnabled MEMBER refreshEnabled CONSTANT FINAL)

public:
    using ListState = ClickUpBrowserFactsEnums::ListState;
    using EmptyButton = ClickUpBrowserFactsEnums::EmptyButton;

    QList<ClickUpBrowserEntry> rows;
    ListState listState = ListState::Rows;
    QString emptySymbol;
    QString emptyTitle;
    EmptyButton emptyButton = EmptyButton::NoButton;
    QString emptyButtonText;
    QString footer;
    QString updated;
    bool showsWorkspace = false;
    QList<SettingsChoice> workspaces;
    QList<SettingsChoice> statuses;
    QString subtitle;
    QString errorText;
    bool previousTasks = false;
    QString refreshText;
    bool refreshEnabled = false;

    // The enumerations as numbers for QML, compared with `ClickUpBrowserFacts.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlListState() const { return int(listState); }
    [[nodiscard]] int qmlEmptyButton() const { return int(emptyButton); }

    friend bool operator==(const ClickUpBrowserFacts &, const ClickUpBrowserFacts &) = default;
};
