/*
 * Encodes an edited document into memory, then puts the bytes at the target path, on the calling
 * thread or on the application's pool.
 */
#include "PDFCopyWriter.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "CorvanePlatform/Files/AtomicFile.h"

#include "PDFEncoder.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFileInfo>
#include <QtCore/QFuture>
#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

bool PDFCopyWriter::write(const PDFEditDocument &document, const QString &path)
{
    const QByteArray bytes = PDFEncoder::encode(document);
    // Empty bytes mean the encoding failed; returning here leaves a file already at the path
    // untouched.
    if (bytes.isEmpty())
        return false;
    return AtomicFile::write(path, bytes).ok();
}

QCoro::Task<bool> PDFCopyWriter::writeInBackground(std::shared_ptr<const PDFEditDocument> document, QString path)
{
    // The captured shared pointer keeps the document alive until the worker is done.
    QFuture<bool> work =
        QtConcurrent::run(ApplicationPool::current(), [document, path] { return write(*document, path); });
    const bool written = co_await work;
    co_return written;
}

bool PDFCopyWriter::sameFile(const QString &source, const QString &target)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (!to.exists())
        return false;
    const QString a = from.canonicalFilePath();
    // A source that does not exist has an empty canonical path, which must not count as a match.
    return !a.isEmpty() && a == to.canonicalFilePath();
}
