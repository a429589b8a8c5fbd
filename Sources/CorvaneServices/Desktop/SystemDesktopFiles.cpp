/*
 * Opens local files and shows them in the file manager. open() answers at once through the
 * injected function, while reveal() starts showItem() as a task and reports nothing back.
 * showItem() asks the file manager over the bus first and falls back to opening the containing
 * folder.
 */
#include "SystemDesktopFiles.h"

#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Bus/DBusCall.h"

#include <QtCore/QFileInfo>
#include <QtGui/QDesktopServices>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcDesktopFiles, "DesktopFiles")

namespace {

const DBusTarget fileManager{u"org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s,
                             u"org.freedesktop.FileManager1"_s};

} // namespace

DesktopFiles::~DesktopFiles() = default;

SystemDesktopFiles::SystemDesktopFiles()
    : SystemDesktopFiles(QDBusConnection::sessionBus(), [](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

SystemDesktopFiles::SystemDesktopFiles(QDBusConnection bus, OpenFunction open)
    : m_bus(std::move(bus))
    , m_open(std::move(open))
{
}

bool SystemDesktopFiles::open(const QUrl &file)
{
    // Only "file:" addresses pass, so a web link handed in by mistake never reaches the desktop's
    // handler.
    if (!file.isLocalFile())
        return false;
    return m_open(file);
}

void SystemDesktopFiles::reveal(const QUrl &file)
{
    if (!file.isLocalFile())
        return;
    // Holds copies only, so the answer may come after this object is gone.
    (void)TaskHandle::start([bus = m_bus, file, open = m_open](CancellationToken) -> QCoro::Task<void> {
        co_await showItem(bus, file, open);
    });
}

// The parameters are taken by value because the coroutine goes on after its first wait, when a
// caller's references may be gone.
QCoro::Task<bool> SystemDesktopFiles::showItem(QDBusConnection bus, QUrl file, OpenFunction open)
{
    const QString method = u"ShowItems"_s;
    const QVariantList arguments{QStringList{file.toString(QUrl::FullyEncoded)}, QString()};
    const DBusResult<DBusDone> shown = co_await DBusCall::call<DBusDone>(bus, fileManager, method, arguments);
    if (shown)
        co_return true;
    qCDebug(lcDesktopFiles) << "no file manager showed the file; opening its folder:" << shown.error().message;
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
    if (!open(folder))
        qCWarning(lcDesktopFiles) << "no application opened the folder" << folder.toLocalFile();
    // False even when the folder did open: the result tells only whether the file manager took the
    // file.
    co_return false;
}
