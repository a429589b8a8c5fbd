/*
 * Maps recording state, errors and text to the labels and pill a card displays, and recolours the
 * end of the shown text. The functions keep no state and work from their arguments alone.
 * committedLength() yields the offset at which the still changing text begins, which is the kind
 * of start colourTail() takes. pill() and errorHint() read the same error independently, so an
 * unavailable recogniser gets both a pill and a hint.
 */
#include "TranscriptCardLogic.h"

#include "CorvaneModels/Media/TranscriberError.h"
#include "CorvaneModels/Media/TranscriptText.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtQuick/QQuickTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Looks the text up under a fixed translation context; translations are found by this name, so it
// must match the one in the translation files.
QString transcriptCardText(const char *text)
{
    return QCoreApplication::translate("TranscriptCardLogic", text);
}

} // namespace

TranscriptMainButton TranscriptCardLogic::mainButton(bool recording, bool hasText)
{
    if (recording)
        return {.title = transcriptCardText("Stop"), .symbol = u"stop.fill"_s, .stop = true};
    const QString title = hasText ? transcriptCardText("Continue") : transcriptCardText("Start");
    return {.title = title, .symbol = u"mic.fill"_s, .stop = false};
}

QString TranscriptCardLogic::placeholder(bool recording)
{
    return recording ? transcriptCardText("Listening… start speaking.") : transcriptCardText("Press Start and speak. Text appears here as you talk.");
}

QString TranscriptCardLogic::elapsedText(const QDateTime &startedAt, const QDateTime &now)
{
    // An invalid time on either side, or a start later than `now`, counts as zero seconds.
    const qint64 seconds = startedAt.isValid() && now.isValid() ? std::max<qint64>(0, startedAt.secsTo(now)) : 0;
    const qint64 hours = seconds / 3600;
    // Minutes wrap at the hour: 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown
    // as "1:02:05", while 65 seconds show as "1:05".
    const qint64 minutes = seconds / 60 % 60;
    const qint64 rest = seconds % 60;
    if (hours > 0)
        return u"%1:%2:%3"_s.arg(hours).arg(minutes, 2, 10, QChar(u'0')).arg(rest, 2, 10, QChar(u'0'));
    return u"%1:%2"_s.arg(minutes).arg(rest, 2, 10, QChar(u'0'));
}

TranscriptErrorPill TranscriptCardLogic::pill(const TranscriptState &state)
{
    const std::optional<TranscriberError> &value = state.error;
    if (!value)
        return {};
    // Tested first, so an error that needsSettings() accepts gets the privacy pill whatever the
    // next test says.
    if (needsSettings(*value))
        return {.title = transcriptCardText("Open Settings"), .privacy = true};
    if (*value == TranscriberError::onDeviceUnavailable || *value == TranscriberError::unavailable)
        return {.title = transcriptCardText("Settings"), .privacy = false};
    return {};
}

QString TranscriptCardLogic::errorHint(const TranscriptState &state, const QStringList &locales)
{
    // An empty optional differs from every error value, so having no error also returns here.
    if (state.error != TranscriberError::unavailable)
        return {};
    if (locales.isEmpty())
        return transcriptCardText("No speech model is installed. Install pocketsphinx-en-us to transcribe US English.");
    QStringList titles;
    for (const QString &locale : locales)
        titles.append(TranscriptText::languageTitle(locale));
    if (titles.size() == 1)
        return transcriptCardText("Choose %1 in Settings.").arg(titles.constFirst());
    return transcriptCardText("Choose one of %1 in Settings.").arg(titles.join(u", "_s));
}

QString TranscriptCardLogic::wordCountText(int count)
{
    return transcriptCardText("%1 words").arg(count);
}

QString TranscriptCardLogic::copyLabel(bool copied)
{
    return copied ? transcriptCardText("Copied") : transcriptCardText("Copy transcript");
}

int TranscriptCardLogic::committedLength(const QString &text, const QString &partial)
{
    // The extra character is the separator, present only between two non-empty parts: "hello" with
    // "wor" gives 6, "hello" alone gives 5.
    return int(text.size()) + (!text.isEmpty() && !partial.isEmpty() ? 1 : 0);
}

void TranscriptCardLogic::colourTail(QQuickTextDocument *document, int from, const QColor &color)
{
    if (!document || !document->textDocument())
        return;
    QTextDocument *text = document->textDocument();
    // characterCount() includes the final paragraph separator, so the last cursor position is one
    // less: "hi" counts 3 and ends at 2.
    const int end = text->characterCount() - 1;
    if (from >= end)
        return;
    QTextCursor cursor(text);
    // The first call sets the anchor and the second extends the selection from it; a negative
    // start is raised to 0, as positions begin there.
    cursor.setPosition(std::max(from, 0));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(color);
    // Merging changes the foreground alone and keeps the other character formatting.
    cursor.mergeCharFormat(format);
}

#include "moc_TranscriptCardLogic.cpp"
#include "moc_TranscriptErrorPill.cpp"
#include "moc_TranscriptMainButton.cpp"
