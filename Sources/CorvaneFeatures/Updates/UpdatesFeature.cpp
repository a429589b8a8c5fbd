// Update checks: whether a newer release exists, the sentence the user reads about it, and
// opening its download page.
#include "CorvaneFeatures/Updates/UpdatesFeature.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Identity/UpdateNoticeSource.h"

#include <QtCore/QList>

#include <algorithm>
#include <utility>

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

UpdatesFeature::UpdatesFeature(FeatureContext context, UpdatesServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new UpdatesState(this))
{
}

UpdatesFeature::~UpdatesFeature()
{
    m_liveness.end();
    // The cancelled loop sees its token on its next step and ends by itself.
    m_updateCheckTask.cancel();
}

bool UpdatesFeature::isNewerVersion(QStringView candidate, QStringView current)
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

QCoro::Task<void> UpdatesFeature::checkForUpdates(bool showIfCurrent)
{
    m_context.traceOperation("checkForUpdates"_L1);
    // The only guard against overlap: a check asked for meanwhile says nothing.
    if (m_state->isCheckingForUpdates())
        co_return;
    m_state->setIsCheckingForUpdates(true);
    const QString current = AppVersion::marketing;
    const LivenessToken alive = m_liveness.token();
    const std::optional<AppUpdateInfo> notice = co_await m_services.notices().latestNotice();
    if (!alive)
        co_return;

    if (!notice) {
        // A failure keeps what an earlier check found.
        if (showIfCurrent)
            m_state->setUpdateCheckMessage(u"Couldn't check for updates right now."_s);
    } else if (isNewerVersion(notice->latestVersion, current)) {
        m_state->setAppUpdate(notice);
        m_state->setUpdateCheckMessage(u"Corvane %1 is available (you have %2)."_s.arg(notice->latestVersion, current));
    } else {
        m_state->setAppUpdate(std::nullopt);
        if (showIfCurrent)
            m_state->setUpdateCheckMessage(u"You're up to date — Corvane %1."_s.arg(current));
    }
    m_state->setIsCheckingForUpdates(false);
}

void UpdatesFeature::openAppUpdate()
{
    m_context.traceOperation("openAppUpdate"_L1);
    const std::optional<AppUpdateInfo> &update = m_state->appUpdate();
    if (!update || !update->downloadURL)
        return;
    // The address is a server's word: only a web or mail link reaches the desktop.
    if (const std::optional<LinkOpener::Error> error = m_services.links().open(*update->downloadURL))
        m_state->setUpdateCheckMessage(LinkOpener::message(*error));
}

void UpdatesFeature::dismissUpdate()
{
    m_state->setAppUpdate(std::nullopt);
}

void UpdatesFeature::startUpdateChecks()
{
    m_context.traceOperation("startUpdateChecks"_L1);
    m_updateCheckTask.cancel();
    m_updateCheckTask = TaskHandle::start([this](CancellationToken token) { return updateCheckLoop(token); });
}

QCoro::Task<void> UpdatesFeature::updateCheckLoop(CancellationToken token)
{
    const LivenessToken alive = m_liveness.token();
    co_await NextTurn();
    while (alive && !token.isCancelled()) {
        // Silent: only a newer version is announced.
        co_await checkForUpdates(false);
        if (!alive)
            co_return;
        co_await Async::sleep(updateCheckPause, token, m_context.clock);
    }
}

#include "moc_UpdatesFeature.cpp"
