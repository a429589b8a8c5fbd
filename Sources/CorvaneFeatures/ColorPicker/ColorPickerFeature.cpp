// The colour picker: picking through the desktop's picker and the short list of colour codes.
#include "CorvaneFeatures/ColorPicker/ColorPickerFeature.h"

#include "CorvaneFeatures/Kit/PlainClipboard.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QColor>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

ColorPickerFeature::ColorPickerFeature(FeatureContext context, Pick pick, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_pick(std::move(pick))
    , m_state(new ColorPickerState(this))
{
}

// The desktop's picker may still be open; its answer then finds the token ended and is dropped.
ColorPickerFeature::~ColorPickerFeature()
{
    m_liveness.end();
}

void ColorPickerFeature::loadPickedColorsIfNeeded()
{
    m_context.traceOperation("loadPickedColorsIfNeeded"_L1);
    loadStoredColors();
}

// An empty list counts as not loaded yet. applyPickedColor() writes the whole list back, so stored
// codes not read before a pick would be lost.
void ColorPickerFeature::loadStoredColors()
{
    if (!m_state->pickedColors().isEmpty())
        return;
    m_state->setPickedColors(m_context.settings.stringList(SettingKeys::pickedColors).value_or(QStringList()));
}

void ColorPickerFeature::pickColor()
{
    m_context.traceOperation("pickColor"_L1);
    // A pick merges with the stored list.
    loadStoredColors();
    Async::detach(pickAndApply(m_liveness.token()));
}

QCoro::Task<void> ColorPickerFeature::pickAndApply(LivenessToken alive)
{
    const ColorPickerPortal::Pick pick = co_await m_pick();
    if (!alive)
        co_return;
    if (!pick.available) {
        m_context.requests.reportFailure(ModuleID::colorPicker, ColorPickerPortal::unavailableMessage());
        co_return;
    }
    // Cancelled, or a colour without an sRGB form: nothing happens.
    if (!pick.color)
        co_return;
    if (const std::optional<QString> code = hex(*pick.color))
        applyPickedColor(*code);
}

// Puts the new code in front and drops its older copy: picking B with A, B, C kept gives B, A, C.
void ColorPickerFeature::applyPickedColor(const QString &code)
{
    m_context.traceOperation("applyPickedColor"_L1);
    QList<QString> colors{code};
    for (const QString &kept : m_state->pickedColors()) {
        // The new code counts towards the limit, so a new colour on a full list pushes out the
        // last one.
        if (colors.size() >= pickedColorLimit)
            break;
        if (kept != code)
            colors.append(kept);
    }
    m_state->setPickedColors(colors);
    m_context.settings.set(SettingKeys::pickedColors, QStringList(colors));
    PlainClipboard::copy(code);
    // Sent last, when the list, the store and the clipboard already hold the code.
    Q_EMIT colorPicked(code);
}

void ColorPickerFeature::copyColor(const QString &code)
{
    m_context.traceOperation("copyColor"_L1);
    PlainClipboard::copy(code);
}

void ColorPickerFeature::clearPickedColors()
{
    m_context.traceOperation("clearPickedColors"_L1);
    m_state->setPickedColors({});
    // Without this, the next load would find the state empty and bring the stored colours back.
    m_context.settings.remove(SettingKeys::pickedColors);
}

std::optional<QString> ColorPickerFeature::hex(const QColor &color)
{
    if (!color.isValid())
        return std::nullopt;
    // Extended-range components above 1 count as 1.
    const QColor srgb = color.toExtendedRgb();
    // Halves round up: 0.5 gives 127.5 and so 128. A component of 1.2 gives 255, and a negative
    // one 0.
    const auto digit = [](float component) {
        return int(std::lround(std::clamp(double(component), 0.0, 1.0) * 255.0));
    };
    // Each part is padded to two digits, so the code is always seven characters long: 0, 128 and
    // 255 give "#0080FF". Capitals throughout let applyPickedColor() find repeats by plain
    // comparison.
    return u"#%1%2%3"_s.arg(digit(srgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(digit(srgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(digit(srgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

#include "moc_ColorPickerFeature.cpp"
