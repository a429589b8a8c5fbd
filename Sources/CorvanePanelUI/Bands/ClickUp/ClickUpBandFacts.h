#pragma once

#include "ClickUpBandTask.h"
#include "ClickUpBandTile.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the ClickUp band shows at one moment.
struct ClickUpBandFacts {
    Q_GADGET
    QML_VALUE_TYPE(clickUpBandFacts)
    /// "LIVE", "SYNCING", "CONNECT" or "ATTENTION".
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(bool neverLoaded MEMBER neverLoaded CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)
    /// "connect", "error" or "data"; empty without a state.
    Q_PROPERTY(QString content MEMBER content CONSTANT FINAL)
    Q_PROPERTY(QString errorText MEMBER errorText CONSTANT FINAL)
    Q_PROPERTY(QList<ClickUpBandTile> tiles MEMBER tiles CONSTANT FINAL)
    /// "allClear", "rows", "workspace" or empty.
    Q_PROPERTY(QString line MEMBER line CONSTANT FINAL)
    /// The most pressing tasks, as many as fit under the tiles (at most two).
    Q_PROPERTY(QList<ClickUpBandTask> rows MEMBER rows CONSTANT FINAL)
    Q_PROPERTY(QString workspaceText MEMBER workspaceText CONSTANT FINAL)

public:
    QString status;
    bool neverLoaded = false;
    QString tooltip;
    QString content;
    QString errorText;
    QList<ClickUpBandTile> tiles;
    QString line;
    QList<ClickUpBandTask> rows;
    QString workspaceText;

    friend bool operator==(const ClickUpBandFacts &, const ClickUpBandFacts &) = default;
};
