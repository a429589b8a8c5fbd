#pragma once

#include "WhatsNewNote.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

struct WhatsNewRelease;

/// The release notes of the running version, as the singleton `WhatsNewTexts`, for the What's
/// New sheet: its version and its notes in order.
class WhatsNewTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The running version has notes; without them the sheet has nothing to show.
    Q_PROPERTY(bool hasRelease READ hasRelease CONSTANT FINAL)
    /// The notes' version ("1.1.0"); empty without notes.
    Q_PROPERTY(QString version READ version CONSTANT FINAL)
    /// The notes in display order.
    Q_PROPERTY(QList<WhatsNewNote> notes READ notes CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static bool hasRelease();
    [[nodiscard]] static QString version();
    [[nodiscard]] static QList<WhatsNewNote> notes();
    /// The notes of `release` as the sheet reads them.
    [[nodiscard]] static QList<WhatsNewNote> notes(const WhatsNewRelease &release);
    /// "What's new in Corvane 1.1.0".
    Q_INVOKABLE [[nodiscard]] static QString title(const QString &version);
};
