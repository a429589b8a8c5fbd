// Update checks: whether a newer release exists, the sentence the user reads about it, and
// opening its download page.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Identity/UpdateNoticeSource.h"

#include <QtCore/QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// The numbers of a version text: pieces between dots, empty pieces dropped, each read as a
/// signed 64-bit decimal ("+" or "-" then digits only); a piece that does not read is skipped.
QList<qint64> versionNumbers(QStringView version)
{
    QList<qint64> numbers;
    for (const QStringView piece : version.split(u'.', Qt::SkipEmptyParts)) {
        const qsizetype digitsFrom = (piece.front() == u'+' || piece.front() == u'-') ? 1 : 0;
        if (piece.size() == digitsFrom)
            continue;
        bool digitsOnly = true;
        for (const QChar c : piece.mid(digitsFrom))
            digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
        if (!digitsOnly)
            continue;
        bool ok = false;
        const qint64 number = piece.toLongLong(&ok);
        if (ok)
            numbers.append(number);
    }
    return numbers;
}

} // namespace

bool AppModel::isNewerVersion(QStringView candidate, QStringView current)
{
    const QList<qint64> offered = versionNumbers(candidate);
    const QList<qint64> running = versionNumbers(current);
    for (qsizetype i = 0; i < std::max(offered.size(), running.size()); ++i) {
        const qint64 a = offered.value(i, 0);
        const qint64 b = running.value(i, 0);
        if (a != b)
            return a > b;
    }
    return false;
}

UpdateNoticeSource &AppModel::updateNoticeSource()
{
    return m_factory->updateNoticeSource(firebaseInstallationService(), remoteFeatureFlagService());
}

QCoro::Task<void> AppModel::checkForUpdates(bool showIfCurrent)
{
    trace("checkForUpdates"_L1);
    // The only guard against overlap: a check asked for meanwhile says nothing.
    if (isCheckingForUpdates())
        co_return;
    setIsCheckingForUpdates(true);
    const QString current = AppVersion::marketing;
    const LivenessToken alive = m_liveness.token();
    const std::optional<AppUpdateInfo> notice = co_await updateNoticeSource().latestNotice();
    if (!alive)
        co_return;

    if (!notice) {
        // A failure keeps what an earlier check found.
        if (showIfCurrent)
            setUpdateCheckMessage(u"Couldn't check for updates right now."_s);
    } else if (isNewerVersion(notice->latestVersion, current)) {
        setAppUpdate(notice);
        setUpdateCheckMessage(u"Corvane %1 is available (you have %2)."_s.arg(notice->latestVersion, current));
    } else {
        setAppUpdate(std::nullopt);
        if (showIfCurrent)
            setUpdateCheckMessage(u"You're up to date — Corvane %1."_s.arg(current));
    }
    setIsCheckingForUpdates(false);
}

void AppModel::openAppUpdate()
{
    trace("openAppUpdate"_L1);
    const std::optional<AppUpdateInfo> &update = appUpdate();
    if (!update || !update->downloadURL)
        return;
    // The address is a server's word: only a web or mail link reaches the desktop.
    if (const std::optional<LinkOpener::Error> error = m_factory->linkOpener().open(*update->downloadURL))
        setUpdateCheckMessage(LinkOpener::message(*error));
}
