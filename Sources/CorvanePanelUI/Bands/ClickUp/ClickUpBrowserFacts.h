#pragma once

#include "ClickUpBrowserEntry.h"

#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the ClickUp task browser shows for its filters at one moment.
struct ClickUpBrowserFacts {
    Q_GADGET
    QML_VALUE_TYPE(clickUpBrowserFacts)
    Q_PROPERTY(QList<ClickUpBrowserEntry> rows MEMBER rows CONSTANT FINAL)
    /// "loading", "empty" or "rows".
    Q_PROPERTY(QString listState MEMBER listState CONSTANT FINAL)
    Q_PROPERTY(QString emptySymbol MEMBER emptySymbol CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle MEMBER emptyTitle CONSTANT FINAL)
    /// "integrations", "clear" or empty.
    Q_PROPERTY(QString emptyButton MEMBER emptyButton CONSTANT FINAL)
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
    QList<ClickUpBrowserEntry> rows;
    QString listState;
    QString emptySymbol;
    QString emptyTitle;
    QString emptyButton;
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

    friend bool operator==(const ClickUpBrowserFacts &, const ClickUpBrowserFacts &) = default;
};
