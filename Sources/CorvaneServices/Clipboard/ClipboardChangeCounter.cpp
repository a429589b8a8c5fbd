/*
 * Counts change signals of the system clipboard and reads its text and formats on demand, through
 * one helper that gives null without a GUI application.
 */
#include "ClipboardChangeCounter.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

QClipboard *clipboard()
{
    // The cast also gives null when no application object exists yet.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

ClipboardChangeCounter::ClipboardChangeCounter(QObject *parent)
    : QObject(parent)
{
    QClipboard *board = clipboard();
    if (!board)
        return;
    connect(board, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard)
            return;
        // Raised before the signal goes out, so a slot that calls changeCount() gets the new
        // number.
        ++m_changes;
        Q_EMIT changed();
    });
}

ClipboardChangeCounter::~ClipboardChangeCounter() = default;

QString ClipboardChangeCounter::text() const
{
    const QClipboard *board = clipboard();
    return board ? board->text(QClipboard::Clipboard) : QString();
}

QStringList ClipboardChangeCounter::formats() const
{
    const QClipboard *board = clipboard();
    const QMimeData *data = board ? board->mimeData(QClipboard::Clipboard) : nullptr;
    return data ? data->formats() : QStringList();
}

#include "moc_ClipboardChangeCounter.cpp"
