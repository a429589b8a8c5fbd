#pragma once

#include "AirDropTile.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// The AirDrop band's staged files for the view that holds it: the files go in, their tiles,
/// the summary and the send button's spoken name from ToolBandsLogic come out, worked out
/// again whenever they change.
class AirDropStaged : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> files READ files WRITE setFiles NOTIFY stagedChanged FINAL)
    Q_PROPERTY(QList<AirDropTile> tiles READ tiles NOTIFY stagedChanged FINAL)
    /// "3 items · 1.2 MB".
    Q_PROPERTY(QString summary READ summary NOTIFY stagedChanged FINAL)
    Q_PROPERTY(QString sendName READ sendName NOTIFY stagedChanged FINAL)

public:
    /// What the band shows: its drop prompt, the staged files, or the confirmation of a send.
    enum class Content { Idle, Staged, Sent };
    Q_ENUM(Content)

    using QObject::QObject;

    [[nodiscard]] QList<QUrl> files() const { return m_files; }
    void setFiles(const QList<QUrl> &files);
    [[nodiscard]] QList<AirDropTile> tiles() const { return m_tiles; }
    [[nodiscard]] QString summary() const { return m_summary; }
    [[nodiscard]] QString sendName() const { return m_sendName; }

signals:
    void stagedChanged();

private:
    QList<QUrl> m_files;
    QList<AirDropTile> m_tiles;
    QString m_summary;
    QString m_sendName;
};
