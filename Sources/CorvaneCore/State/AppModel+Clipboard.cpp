// The clipboard history and the picked colours: recording copies, the saved history, and the
// short list of colour codes.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Clipboard/ClipboardHistoryStore.h"
#include "CorvaneServices/Desktop/ColorPickerPortal.h"

#include <QtDBus/QDBusConnection>
#include <QtGui/QClipboard>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {


/// Replaces what the clipboard holds with `text`, as plain text only.
void putOnClipboard(const QString &text)
{
    // QClipboard needs a QGuiApplication; under a plain QCoreApplication, or with no application
    // object, nothing is copied.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// The liveness token comes in by value, so the coroutine can still ask it after the model is gone;
// the model is touched only after that check, as the picker may stay open for long.
QCoro::Task<void> pickWithPortal(AppModel *model, LivenessToken alive)
{
    const ColorPickerPortal::Pick pick = co_await ColorPickerPortal::pick(QDBusConnection::sessionBus());
    if (!alive)
        co_return;
    if (!pick.available) {
        model->setWorkspaceMessage(ColorPickerPortal::unavailableMessage());
        co_return;
    }
    // Cancelled, or a colour without an sRGB form: nothing happens.
    if (!pick.color)
        co_return;
    if (const std::optional<QString> code = AppModel::hex(*pick.color))
        model->applyPickedColor(*code);
}

} // namespace

// Runs the cheap checks first and reads the stored history before the first clip is added, so that
// the new clip joins the saved ones instead of replacing them.
void AppModel::recordClipboardChange()
{
    trace("recordClipboardChange"_L1);
    if (!enabledModules().contains(ModuleID::clipboardHistory))
        return;
    if (!m_clipboardHistoryLoaded) {
        // Before the credentials load has run, a copy is not worth a history read of its own;
        // the stored history stays as it is.
        if (!m_secretsLoaded)
            return;
        m_clipboardHistoryLoaded = true;
        setClipboardClips(ClipboardHistoryStore::load(m_factory->clipboardHistoryPath()));
    }
    const ClipboardChangeCounter &clipboard = m_factory->clipboardCounter();
    // Decided from the formats alone, before the text is read: a copy refused here never has its
    // text fetched.
    if (!ClipboardClip::shouldRecord(clipboard.formats()))
        return;
    const QString text = clipboard.text();
    if (text.isEmpty())
        return;
    const QList<ClipboardClip> clips = ClipboardClip::adding(text, clipboardClips(), clipboardHistoryLimit, now());
    // An unchanged list costs neither a model update nor a write.
    if (clips == clipboardClips())
        return;
    setClipboardClips(clips);
    writeClipboardHistory(clips);
}

// Reads the file once. Later calls return at the flag, so clips recorded since then are not
// overwritten by the stored list.
void AppModel::loadClipboardHistoryIfNeeded()
{
    trace("loadClipboardHistoryIfNeeded"_L1);
    if (m_clipboardHistoryLoaded)
        return;
    m_clipboardHistoryLoaded = true;
    setClipboardClips(ClipboardHistoryStore::load(m_factory->clipboardHistoryPath()));
}

void AppModel::copyClip(const ClipboardClip &clip)
{
    putOnClipboard(clip.text);
}

void AppModel::deleteClip(const ClipboardClip &clip)
{
    trace("deleteClip"_L1);
    // Saving a list never read would replace the stored history with it.
    loadClipboardHistoryIfNeeded();
    QList<ClipboardClip> clips = clipboardClips();
    // Matched by id, not by text, so another clip with the same text would stay.
    clips.removeIf([&clip](const ClipboardClip &candidate) { return candidate.id == clip.id; });
    setClipboardClips(clips);
    writeClipboardHistory(clips);
}

void AppModel::clearClipboardHistory()
{
    trace("clearClipboardHistory"_L1);
    setClipboardClips({});
    writeClipboardHistory(std::nullopt);
}

// No list means the stored history is cleared; an empty list, as after deleting the last clip, is
// still saved as a list. The job owns its path and clips and does not read the model when it runs.
void AppModel::writeClipboardHistory(std::optional<QList<ClipboardClip>> clips)
{
    m_clipboardWriter.start([path = m_factory->clipboardHistoryPath(), clips = std::move(clips)] {
        if (clips)
            ClipboardHistoryStore::save(*clips, path);
        else
            ClipboardHistoryStore::clear(path);
    });
}

// Fills the list only while it is empty, so colours already held are not replaced by the stored
// ones.
void AppModel::loadPickedColorsIfNeeded()
{
    if (!pickedColors().isEmpty())
        return;
    setPickedColors(defaults().stringList(SettingKeys::pickedColors).value_or(QStringList()));
}

void AppModel::pickColor()
{
    trace("pickColor"_L1);
    // A pick merges with the stored list.
    loadPickedColorsIfNeeded();
    Async::detach(pickWithPortal(this, m_liveness.token()));
}

// Puts the code first, drops its older copy and cuts the list at the limit: picking #222222 with
// #111111, #222222 held gives #222222, #111111. The stored list is overwritten, so it must have
// been loaded before, as pickColor does.
void AppModel::applyPickedColor(const QString &code)
{
    trace("applyPickedColor"_L1);
    QList<QString> colors{code};
    for (const QString &kept : pickedColors()) {
        if (colors.size() >= pickedColorLimit)
            break;
        if (kept != code)
            colors.append(kept);
    }
    setPickedColors(colors);
    defaults().set(SettingKeys::pickedColors, QStringList(colors));
    putOnClipboard(code);
    Q_EMIT colorPicked(code);
}

void AppModel::copyColor(const QString &code)
{
    putOnClipboard(code);
}

void AppModel::clearPickedColors()
{
    setPickedColors({});
    defaults().remove(SettingKeys::pickedColors);
}

std::optional<QString> AppModel::hex(const QColor &color)
{
    if (!color.isValid())
        return std::nullopt;
    // Extended-range components above 1 count as 1.
    const QColor srgb = color.toExtendedRgb();
    const auto digit = [](float component) {
        return int(std::lround(std::clamp(double(component), 0.0, 1.0) * 255.0));
    };
    return u"#%1%2%3"_s.arg(digit(srgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(digit(srgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(digit(srgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}
