#pragma once

#include "TranscriptErrorPill.h"
#include "TranscriptMainButton.h"
#include "CorvaneModels/Media/TranscriptState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickTextDocument>

/// What the live transcript card shows, as the singleton `TranscriptCardLogic`: the main
/// button, the placeholder, the running timer, the error's settings pill and the full view's
/// word count.
class TranscriptCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The main button: "Stop" while recording, "Continue" over text, else "Start".
    Q_INVOKABLE [[nodiscard]] static TranscriptMainButton mainButton(bool recording, bool hasText);
    Q_INVOKABLE [[nodiscard]] static QString placeholder(bool recording);
    /// The time since `startedAt` as "m:ss", or "h:mm:ss" from an hour on; "0:00" before it.
    Q_INVOKABLE [[nodiscard]] static QString elapsedText(const QDateTime &startedAt, const QDateTime &now);
    /// The pill under the state's error; empty for an error the user cannot fix in settings, or none.
    Q_INVOKABLE [[nodiscard]] static TranscriptErrorPill pill(const TranscriptState &state);
    /// What to do about the state's error beyond its message: for a language without a model,
    /// which of the installed `locales` to choose, or that a model must be installed; empty otherwise.
    Q_INVOKABLE [[nodiscard]] static QString errorHint(const TranscriptState &state, const QStringList &locales);
    /// "12 words".
    Q_INVOKABLE [[nodiscard]] static QString wordCountText(int count);
    Q_INVOKABLE [[nodiscard]] static QString copyLabel(bool copied);
    /// The length of the committed part of the shown text: the committed text and, when both
    /// parts are there, the space between them.
    Q_INVOKABLE [[nodiscard]] static int committedLength(const QString &text, const QString &partial);
    /// Colours the shown text from `from` to its end: the tail recognition may still change.
    Q_INVOKABLE static void colourTail(QQuickTextDocument *document, int from, const QColor &color);
};
