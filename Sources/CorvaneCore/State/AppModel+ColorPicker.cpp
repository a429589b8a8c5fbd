// The colour picker: picking through the desktop's portal and the short list of colour codes.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneFeatures/Kit/PlainClipboard.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/ColorPickerPortal.h"

#include <QtDBus/QDBusConnection>
#include <QtGui/QColor>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Waits for the portal and checks the liveness token before touching the model, which may be gone
// by then. Only a missing picker is reported.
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

void AppModel::loadPickedColorsIfNeeded()
{
    // An empty list is read again on each call; after clearPickedColors that finds nothing,
    // because the stored key is removed too.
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

// Expects the stored list to be loaded, since it writes the merged list over it. The new code
// leads, and an older copy of it is skipped, so picking a held colour again only moves it to the
// front.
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
    PlainClipboard::copy(code);
    // Sent last, when the list, the settings and the clipboard already have the new code.
    Q_EMIT colorPicked(code);
}

void AppModel::copyColor(const QString &code)
{
    PlainClipboard::copy(code);
}

void AppModel::clearPickedColors()
{
    setPickedColors({});
    defaults().remove(SettingKeys::pickedColors);
}

std::optional<QString> AppModel::hex(const QColor &color)
{
    // An invalid colour gives no code, so pickWithPortal leaves list and clipboard alone.
    if (!color.isValid())
        return std::nullopt;
    // Extended-range components above 1 count as 1.
    const QColor srgb = color.toExtendedRgb();
    // Clamps, then rounds to the nearest step: 0.02 gives 5.1, so 5, written 05 by the zero
    // padding; 1.2 counts as 1 and gives FF.
    const auto digit = [](float component) {
        return int(std::lround(std::clamp(double(component), 0.0, 1.0) * 255.0));
    };
    return u"#%1%2%3"_s.arg(digit(srgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(digit(srgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(digit(srgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}
