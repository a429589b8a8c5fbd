#pragma once

#include "ClickUpBandTask.h"
#include "ClickUpBandTile.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The ClickUp band's enumerations, known to QML as `ClickUpBandFacts` beside the value type
/// `clickUpBandFacts` (as Qt's own `Font` stands beside `font`); a QObject
/// class, as QML's compiler finds enumerations only in one.
class ClickUpBandFactsEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ClickUpBandFacts)
    QML_UNCREATABLE("Only the enumerations of ClickUpBandFacts values.")

public:
    /// The header's sync status, in the order the band decides it.
    enum class Status { Live, Syncing, Connect, Attention };
    Q_ENUM(Status)
    /// What stands below the header.
    enum class Content { NoContent, ConnectButton, LoadError, Data };
    Q_ENUM(Content)
    /// The line below the tiles.
    enum class Line { NoLine, AllClear, TaskRows, WorkspaceLine };
    Q_ENUM(Line)
};

/// What the ClickUp band shows at one moment.
struct ClickUpBandFacts {
    Q_GADGET
    QML_VALUE_TYPE(clickUpBandFacts)
    /// A ClickUpBandFacts.Status; see below.
    Q_PROPERTY(int status READ qmlStatus CONSTANT FINAL)
    /// The status as the header writes it: "LIVE", "SYNCING", "CONNECT" or "ATTENTION".
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT FINAL)
    Q_PROPERTY(bool neverLoaded MEMBER neverLoaded CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)
    /// A ClickUpBandFacts.Content; see below.
    Q_PROPERTY(int content READ qmlContent CONSTANT FINAL)
    Q_PROPERTY(QString errorText MEMBER errorText CONSTANT FINAL)
    Q_PROPERTY(QList<ClickUpBandTile> tiles MEMBER tiles CONSTANT FINAL)
    /// A ClickUpBandFacts.Line; see below.
    Q_PROPERTY(int line READ qmlLine CONSTANT FINAL)
    /// The most pressing tasks, as many as fit under the tiles (at most two).
    Q_PROPERTY(QList<ClickUpBandTask> rows MEMBER rows CONSTANT FINAL)
    Q_PROPERTY(QString workspaceText MEMBER workspaceText CONSTANT FINAL)

public:
    using Status = ClickUpBandFactsEnums::Status;
    using Content = ClickUpBandFactsEnums::Content;
    using Line = ClickUpBandFactsEnums::Line;

    Status status = Status::Live;
    QString statusText;
    bool neverLoaded = false;
    QString tooltip;
    Content content = Content::NoContent;
    QString errorText;
    QList<ClickUpBandTile> tiles;
    Line line = Line::NoLine;
    QList<ClickUpBandTask> rows;
    QString workspaceText;

    // The enumerations as numbers for QML, compared with `ClickUpBandFacts.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlStatus() const { return int(status); }
    [[nodiscard]] int qmlContent() const { return int(content); }
    [[nodiscard]] int qmlLine() const { return int(line); }

    friend bool operator==(const ClickUpBandFacts &, const ClickUpBandFacts &) = default;
};
