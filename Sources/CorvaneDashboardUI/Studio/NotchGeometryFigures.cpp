/*
 * Supplies the sliders, summary tiles, display picker and preset buttons for the notch's size
 * settings, and carries edits back to the appearance feature. Fixed tables drive it: the slider
 * rows, the sections that cut those rows into index ranges, and the presets. Texts and ranges come
 * from sections() and current numbers from values(), joined by a row's index, while edits return
 * through write() by key or applyPreset() by title. The feature is kept for writing and its state
 * is followed for reading; setAppearance() sets both. The display picker depends only on the
 * separate panel behavior state.
 */
#include "NotchGeometryFigures.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// One slider row: the setting it shows (its key names the property, its range the slider's),
/// its texts and its write.
struct GeometryRow {
    // Its name is the key that findRow() looks up, so no two rows may share a setting: the later
    // one would never be found.
    const NumberSetting *setting;
    const char *title;
    /// Empty: built from the title ("Expanded top left corner radius").
    const char *accessibleName;
    // True where the value is an adjustment around zero and not a size; only the compact height
    // row sets it.
    bool isSigned;
    // Getter and setter sit side by side so that value() and write() need no branch per setting.
    // Both must belong to the setting named above, or a slider would show one value and change
    // another.
    double (NotchAppearanceState::*read)() const;
    void (*write)(NotchAppearanceFeature &, double);
};

// A run of neighbouring entries in the rows table: first is the index of its first row, count how
// many follow from there.
struct GeometrySection {
    const char *title;
    const char *subtitle;
    qsizetype first;
    qsizetype count;
    /// A line under the sliders; empty for none.
    const char *caption;
};

// The corner is a template argument because GeometryRow::write takes only the feature and a
// number; each instantiation gives a plain function of that shape with its corner built in.
template <ExpandedCorner corner>
void writeCorner(NotchAppearanceFeature &appearance, double radius)
{
    appearance.updateExpandedCornerRadius(radius, corner);
}

// The order matters twice: sectionTable addresses these rows by position, and values() lists its
// numbers in the same order. Inserting a row means moving the first index of the sections after
// it.
const std::array<GeometryRow, 12> rows{{
    {&SettingKeys::compactWidth, CORVANE_TR_NOOP("Width"), CORVANE_TR_NOOP("Compact width"), false,
     &NotchAppearanceState::compactWidth, [](NotchAppearanceFeature &s, double v) { s.updateCompactWidth(v); }},
    {&SettingKeys::expandedHeightPadding, CORVANE_TR_NOOP("Height"), CORVANE_TR_NOOP("Compact height adjustment"), true,
     &NotchAppearanceState::expandedHeightPadding, [](NotchAppearanceFeature &s, double v) { s.updateHeightPadding(v); }},
    {&SettingKeys::cornerRadius, CORVANE_TR_NOOP("Corner radius"), CORVANE_TR_NOOP("Corner radius"), false,
     &NotchAppearanceState::cornerRadius, [](NotchAppearanceFeature &s, double v) { s.updateCornerRadius(v); }},
    {&SettingKeys::expandedWidth, CORVANE_TR_NOOP("Width"), CORVANE_TR_NOOP("Expanded width"), false,
     &NotchAppearanceState::expandedWidth, [](NotchAppearanceFeature &s, double v) { s.updateWidth(v); }},
    {&SettingKeys::expandedTopLeadingRadius, CORVANE_TR_NOOP("Top left"), "", false,
     &NotchAppearanceState::expandedTopLeadingRadius, &writeCorner<ExpandedCorner::topLeading>},
    {&SettingKeys::expandedTopTrailingRadius, CORVANE_TR_NOOP("Top right"), "", false,
     &NotchAppearanceState::expandedTopTrailingRadius, &writeCorner<ExpandedCorner::topTrailing>},
    {&SettingKeys::expandedBottomLeadingRadius, CORVANE_TR_NOOP("Bottom left"), "", false,
     &NotchAppearanceState::expandedBottomLeadingRadius, &writeCorner<ExpandedCorner::bottomLeading>},
    {&SettingKeys::expandedBottomTrailingRadius, CORVANE_TR_NOOP("Bottom right"), "", false,
     &NotchAppearanceState::expandedBottomTrailingRadius, &writeCorner<ExpandedCorner::bottomTrailing>},
    {&SettingKeys::shoulderWidth, CORVANE_TR_NOOP("Width"), CORVANE_TR_NOOP("Shoulder width"), false,
     &NotchAppearanceState::shoulderWidth, [](NotchAppearanceFeature &s, double v) { s.updateShoulderWidth(v); }},
    {&SettingKeys::shoulderHeight, CORVANE_TR_NOOP("Height"), CORVANE_TR_NOOP("Shoulder height"), false,
     &NotchAppearanceState::shoulderHeight, [](NotchAppearanceFeature &s, double v) { s.updateShoulderHeight(v); }},
    {&SettingKeys::shoulderRadius, CORVANE_TR_NOOP("Radius"), CORVANE_TR_NOOP("Shoulder radius"), false,
     &NotchAppearanceState::shoulderRadius, [](NotchAppearanceFeature &s, double v) { s.updateShoulderRadius(v); }},
    {&SettingKeys::shoulderInset, CORVANE_TR_NOOP("Inset"), CORVANE_TR_NOOP("Shoulder inset"), false,
     &NotchAppearanceState::shoulderInset, [](NotchAppearanceFeature &s, double v) { s.updateShoulderInset(v); }},
}};

// The ranges 0 to 2, 3, 4 to 7 and 8 to 11 cover the 12 rows once each, without gaps or overlap.
constexpr std::array<GeometrySection, 4> sectionTable{{
    // A negative height is not self-explanatory: the line says what it does, and its limit.
    {CORVANE_TR_NOOP("Compact view"), CORVANE_TR_NOOP("The collapsed notch footprint"), 0, 3,
     CORVANE_TR_NOOP("Height is added to the notch's standard height, collapsed and open: a negative value makes "
                     "it shorter, by 6 pt at most; a positive one makes it taller.")},
    {CORVANE_TR_NOOP("Expanded view"), CORVANE_TR_NOOP("The open workspace footprint"), 3, 1, ""},
    {CORVANE_TR_NOOP("Expanded corner radius"), CORVANE_TR_NOOP("Tune each corner independently"), 4, 4, ""},
    {CORVANE_TR_NOOP("Shoulders"), CORVANE_TR_NOOP("The chamfered transition beside compact notch"), 8, 4, ""},
}};

/// A preset's sizes; "Balanced" alone also sets the shoulders.
struct HardwareFitPreset {
    const char *title;
    const char *symbol;
    double compactWidth;
    double expandedWidth;
    // Added to the standard height, so a negative number makes the notch shorter.
    double heightPadding;
    double cornerRadius;
    bool setsShoulders;
};

// Titles double as lookup keys in applyPreset(). "Balanced" and "Reset" hold the same four sizes
// and differ in that "Reset" leaves the shoulders as they are.
constexpr std::array<HardwareFitPreset, 4> presetTable{{
    {"Balanced", "circle.grid.2x2", 280, 520, -6, 28, true},
    {"Compact", "rectangle.compress.vertical", 240, 440, -12, 22, false},
    {"Roomy", "rectangle.expand.vertical", 320, 600, 12, 32, false},
    {"Reset", "arrow.counterclockwise", 280, 520, -6, 28, false},
}};

/// The shoulders "Balanced" sets: width, height, radius, inset.
constexpr std::array<double, 4> balancedShoulders{10, 4, 6, 0};

// Returns null for an unknown key, which value() and write() both check for.
const GeometryRow *findRow(const QString &key)
{
    for (const GeometryRow &row : rows) {
        if (key == row.setting->name)
            return &row;
    }
    return nullptr;
}

QString accessibleName(const GeometryRow &row)
{
    if (*row.accessibleName != '\0')
        return localized(row.accessibleName);
    // The title is translated first and then lowercased into the sentence: "Top left" gives
    // "Expanded top left corner radius".
    return localized(CORVANE_TR_NOOP("Expanded %1 corner radius")).arg(localized(row.title).toLower());
}

} // namespace

NotchGeometryFigures::NotchGeometryFigures(QObject *parent)
    : FollowingViewModel(parent)
{
}

void NotchGeometryFigures::setBehavior(PanelBehaviorState *behavior)
{
    if (follow(m_behavior.slot(), behavior))
        Q_EMIT behaviorChanged();
}

void NotchGeometryFigures::setAppearance(NotchAppearanceFeature *appearance)
{
    if (m_appearance.slot() == appearance)
        return;
    // Stored apart from the followed state because write() and applyPreset() need the feature
    // itself, while the getters need only its state.
    m_appearance.slot() = appearance;
    // The feature lives as long as its state, so following the state also tells of its end.
    if (!follow(m_look.slot(), appearance ? appearance->state() : nullptr))
        refresh();
    Q_EMIT appearanceChanged();
}

// Built from the tables alone, so it gives the same rows with or without an appearance feature.
QList<NotchGeometrySection> NotchGeometryFigures::sections()
{
    QList<NotchGeometrySection> sections;
    for (const GeometrySection &section : sectionTable) {
        NotchGeometrySection shown{.title = localized(section.title),
                                   .subtitle = localized(section.subtitle),
                                   .caption = *section.caption != '\0' ? localized(section.caption) : QString()};
        // The index runs through the whole table and does not restart per section: "Top left" is
        // the first row of its section but has index 4, which is also its place in values().
        for (qsizetype index = section.first; index < section.first + section.count; ++index) {
            const GeometryRow &row = rows.at(index);
            shown.rows.append({.key = QString(row.setting->name),
                               .index = int(index),
                               .title = localized(row.title),
                               .accessibleName = accessibleName(row),
                               .from = double(row.setting->low),
                               .to = double(row.setting->high),
                               .isSigned = row.isSigned});
        }
        sections.append(shown);
    }
    return sections;
}

// Empty while no state is followed, so a reader must check the length before using a row's index.
QList<double> NotchGeometryFigures::values() const
{
    QList<double> values;
    const NotchAppearanceState *look = m_look.get();
    if (!look)
        return values;
    values.reserve(qsizetype(rows.size()));
    for (const GeometryRow &row : rows)
        values.append((look->*row.read)());
    return values;
}

double NotchGeometryFigures::value(const QString &key) const
{
    const NotchAppearanceState *look = m_look.get();
    const GeometryRow *row = findRow(key);
    // The 0 for an unknown key or a missing state cannot be told from a setting that really is 0,
    // such as the shoulder inset "Balanced" sets.
    return look && row ? (look->*row->read)() : 0;
}

QList<NotchGeometryTile> NotchGeometryFigures::summary() const
{
    const NotchAppearanceState *look = m_look.get();
    if (!look)
        return {};
    // Only the signed tile, the height, gets a detail line; the sizes speak for themselves.
    const auto tile = [](const char *title, double value, bool isSigned, const char *symbol) {
        return NotchGeometryTile{.title = QString::fromLatin1(title),
                                 .value = measurement(value, isSigned),
                                 .symbol = QString::fromLatin1(symbol),
                                 .detail = isSigned ? heightMeaning(value) : QString()};
    };
    return {
        tile("COMPACT", look->compactWidth(), false, "rectangle.compress.vertical"),
        tile("WIDTH", look->expandedWidth(), false, "arrow.left.and.right"),
        tile("HEIGHT", look->expandedHeightPadding(), true, "arrow.up.and.down"),
        tile("RADIUS", look->cornerRadius(), false, "rectangle.roundedtop"),
    };
}

QString NotchGeometryFigures::heightMeaning(double value)
{
    // Rounded before the sign is tested, so -0.4 counts as the standard height and never reads as
    // "0 pt shorter".
    const qint64 points = std::llround(value);
    if (points == 0)
        return localized(CORVANE_TR_NOOP("Standard height"));
    if (points > 0)
        return localized(CORVANE_TR_NOOP("%1 pt taller than standard")).arg(points);
    // The panel takes the adjustment no lower than its floor.
    const qint64 shorter = std::min<qint64>(-points, std::llround(-DisplayMetrics::lowestHeightPadding));
    return localized(CORVANE_TR_NOOP("%1 pt shorter than standard")).arg(shorter);
}

// Each value is a display number as text, the form displaySelection() returns and displayIndex()
// turns back into a number. The two negative entries are choices that name no single display.
QList<SettingsChoice> NotchGeometryFigures::displayOptions() const
{
    QList<SettingsChoice> options{
        {u"-1"_s, localized(CORVANE_TR_NOOP("Auto · hardware notch"))},
        {u"-2"_s, localized(CORVANE_TR_NOOP("All connected displays"))},
    };
    if (const PanelBehaviorState *behavior = m_behavior.get()) {
        for (const ConnectedDisplay &display : behavior->connectedDisplays())
            options.append({QString::number(display.index), display.name});
    }
    return options;
}

QString NotchGeometryFigures::displaySelection() const
{
    const PanelBehaviorState *behavior = m_behavior.get();
    // Without a behavior state the picker rests on the "Auto" entry, -1.
    return QString::number(behavior ? behavior->selectedDisplay() : -1);
}

// Text that is no number, or one too large for 64 bits, falls back to -1, the "Auto" choice. A
// number that parses is returned as it is, without a check that such a display is connected.
qint64 NotchGeometryFigures::displayIndex(const QString &value)
{
    bool ok = false;
    const qint64 index = value.toLongLong(&ok);
    return ok ? index : -1;
}

QList<HardwareFitPresetButton> NotchGeometryFigures::presets()
{
    QList<HardwareFitPresetButton> presets;
    // The reset has a button of its own at the row's end.
    for (const HardwareFitPreset &preset : presetTable) {
        if (QLatin1StringView(preset.title) == "Reset"_L1)
            continue;
        // Left untranslated, since applyPreset() compares it with the table's own title; only the
        // sentence around it in the accessible name is translated.
        const QString title = QString::fromLatin1(preset.title);
        presets.append({.title = title,
                        .symbol = QString::fromLatin1(preset.symbol),
                        .accessibleName = localized(CORVANE_TR_NOOP("Use %1 hardware fit preset")).arg(title)});
    }
    return presets;
}

// With isSigned, 12 gives "+12 pt", 0 gives "+0 pt" and -6 gives "-6 pt"; without it, 280 gives
// "280 pt".
QString NotchGeometryFigures::measurement(double value, bool isSigned)
{
    // std::llround takes halves away from zero; a negative value brings its own minus sign.
    const QString sign = isSigned && value >= 0 ? u"+"_s : QString();
    return u"%1%2 pt"_s.arg(sign).arg(std::llround(value));
}

QString NotchGeometryFigures::accessibleValue(double value)
{
    return localized(CORVANE_TR_NOOP("%1 points")).arg(std::llround(value));
}

// Hands the value on as it came, without holding it to the row's range here. An unknown key or a
// missing feature makes the call do nothing.
void NotchGeometryFigures::write(const QString &key, double value)
{
    NotchAppearanceFeature *appearance = m_appearance.get();
    if (!appearance)
        return;
    if (const GeometryRow *row = findRow(key))
        row->write(*appearance, value);
}

// Unlike presets(), this accepts "Reset" too, so the separate reset button can use the same path.
// A title not in the table changes nothing.
void NotchGeometryFigures::applyPreset(const QString &title)
{
    NotchAppearanceFeature *appearance = m_appearance.get();
    if (!appearance)
        return;
    for (const HardwareFitPreset &preset : presetTable) {
        if (title != QLatin1StringView(preset.title))
            continue;
        // Each setter returns early on an unchanged value, so a repeated press lays out nothing.
        appearance->updateCompactWidth(preset.compactWidth);
        appearance->updateWidth(preset.expandedWidth);
        appearance->updateHeightPadding(preset.heightPadding);
        appearance->updateCornerRadius(preset.cornerRadius);
        // Presets without this flag keep whatever shoulders are set: "Compact" after "Balanced"
        // still has a shoulder width of 10.
        if (preset.setsShoulders) {
            // The positions follow the order width, height, radius, inset; all four are plain
            // doubles, so a swap would compile unnoticed.
            appearance->updateShoulderWidth(balancedShoulders[0]);
            appearance->updateShoulderHeight(balancedShoulders[1]);
            appearance->updateShoulderRadius(balancedShoulders[2]);
            appearance->updateShoulderInset(balancedShoulders[3]);
        }
        return;
    }
}

#include "moc_NotchGeometryFigures.cpp"
