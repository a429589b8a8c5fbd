#include "DeviceEditorTexts.h"

#include "CorvaneModels/Markets/ClockText.h"
#include "CorvaneServices/Input/KeyboardLockService.h"
#include "CorvaneServices/Prayer/Qibla.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<int, 4> lockSeconds{30, 60, 120, 300};

} // namespace

DeviceEditorTexts::DeviceEditorTexts(QObject *parent)
    : QObject(parent)
{
}

QString DeviceEditorTexts::chargeText(SystemStatusState *state)
{
    if (!state || !state->battery())
        return tr("Unavailable");
    return QString::number(state->battery()->level) + u'%';
}

QString DeviceEditorTexts::shelfCapacityText(int limit)
{
    return tr("%1 files").arg(limit);
}

QString DeviceEditorTexts::shelfFileName(const QUrl &url)
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? url.toString() : name;
}

QList<QUrl> DeviceEditorTexts::droppedFiles(const QList<QUrl> &urls)
{
    QList<QUrl> files;
    for (const QUrl &url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(url);
    }
    return files;
}

QString DeviceEditorTexts::qiblaBearingText(LocationState *state)
{
    if (!state || !state->currentLatitude() || !state->currentLongitude())
        return {};
    return Qibla::display(Qibla::bearing(*state->currentLatitude(), *state->currentLongitude()));
}

QString DeviceEditorTexts::qiblaDistanceText(LocationState *state)
{
    if (!state || !state->currentLatitude() || !state->currentLongitude())
        return {};
    return kilometresText(Qibla::distanceKilometres(*state->currentLatitude(), *state->currentLongitude()));
}

QString DeviceEditorTexts::kilometresText(double kilometres)
{
    // std::round takes halves away from zero.
    return QLocale().toString(static_cast<qlonglong>(std::round(kilometres))) + u" km"_s;
}

QList<int> DeviceEditorTexts::lockDurations()
{
    return {lockSeconds.cbegin(), lockSeconds.cend()};
}

int DeviceEditorTexts::lockDurationIndex(double seconds)
{
    if (!std::isfinite(seconds))
        return -1;
    const double whole = std::trunc(seconds);
    for (std::size_t index = 0; index < lockSeconds.size(); ++index) {
        if (lockSeconds[index] == whole)
            return static_cast<int>(index);
    }
    return -1;
}

double DeviceEditorTexts::lockDurationFor(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= lockSeconds.size())
        return KeyboardLockService::clampedDuration(lockSeconds[1]);
    return KeyboardLockService::clampedDuration(lockSeconds[static_cast<std::size_t>(index)]);
}

QString DeviceEditorTexts::lockStatus(KeyboardLockState *state)
{
    if (!state || !state->isKeyboardLocked())
        return tr("Ready");
    return tr("Locked · %1 left").arg(clockText(state->keyboardLockRemaining()));
}

#include "moc_DeviceEditorTexts.cpp"
