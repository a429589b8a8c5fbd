/*
 * Maps the functions of a device's spec to panel controls, and its status values to a short text.
 * For controls, build() drops power and housekeeping codes, then control() picks the kind by the
 * point's declared type, takes label and symbol from the lookup tables and the current value from
 * the status, with a default when none is reported. The text instead follows a fixed table of
 * readings and uses the spec just to refine scale and unit. The tables are filled on first use and
 * stay constant; nothing else is kept between calls.
 */
#include "TuyaControls.h"

#include "CorvaneModels/Home/TuyaNumbers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// How a known integer point is presented; its range, step and scale come from the spec instead.
// `percent` ends up in TuyaLevel::showsPercent.
struct LevelInfo {
    QString label;
    QString symbol;
    bool percent;
};

struct ChoiceInfo {
    QString label;
    QString symbol;
};

// One quantity of the readout. `codes` are alternative names for it, tried in order; `scale` and
// `unit` are defaults that a spec definition can replace.
struct Reading {
    QList<QString> codes;
    qint64 scale;
    QString unit;
};

// Every call returns the same static table, which is what lets control() compare an iterator from
// one call with cend() from another. A code not listed here still gets a level, with a label made
// from the code and a general symbol.
const QHash<QString, LevelInfo> &levelInfo()
{
    static const QHash<QString, LevelInfo> table{
        {u"bright_value"_s, {u"Brightness"_s, u"sun.max.fill"_s, true}},
        {u"bright_value_v2"_s, {u"Brightness"_s, u"sun.max.fill"_s, true}},
        {u"bright_value_1"_s, {u"Brightness"_s, u"sun.max.fill"_s, true}},
        {u"temp_value"_s, {u"Warmth"_s, u"thermometer.sun.fill"_s, true}},
        {u"temp_value_v2"_s, {u"Warmth"_s, u"thermometer.sun.fill"_s, true}},
        {u"temp_set"_s, {u"Temperature"_s, u"thermometer.medium"_s, false}},
        {u"fan_speed"_s, {u"Speed"_s, u"fanblades.fill"_s, false}},
        {u"fan_speed_percent"_s, {u"Speed"_s, u"fanblades.fill"_s, true}},
        {u"percent_control"_s, {u"Position"_s, u"blinds.horizontal.open"_s, true}},
        {u"position"_s, {u"Position"_s, u"blinds.horizontal.open"_s, true}},
        {u"volume_set"_s, {u"Volume"_s, u"speaker.wave.2.fill"_s, true}},
        {u"humidity_set"_s, {u"Humidity"_s, u"humidity.fill"_s, false}},
    };
    return table;
}

// "fan_speed" is in this table and in levelInfo(), since the declared type decides which one is
// consulted: an integer point becomes a level, an enumeration a choice.
const QHash<QString, ChoiceInfo> &choiceInfo()
{
    static const QHash<QString, ChoiceInfo> table{
        {u"work_mode"_s, {u"Mode"_s, u"paintpalette.fill"_s}},
        {u"mode"_s, {u"Mode"_s, u"dial.medium.fill"_s}},
        {u"control"_s, {u"Curtain"_s, u"blinds.horizontal.closed"_s}},
        {u"fan_speed_enum"_s, {u"Speed"_s, u"fanblades.fill"_s}},
        {u"fan_speed"_s, {u"Speed"_s, u"fanblades.fill"_s}},
        {u"level"_s, {u"Level"_s, u"dial.medium.fill"_s}},
        {u"windspeed"_s, {u"Speed"_s, u"wind"_s}},
    };
    return table;
}

// The order of the entries is the order of the parts in the readout.
const std::array<Reading, 5> &readings()
{
    static const std::array<Reading, 5> table{{
        {{u"va_temperature"_s, u"temp_current"_s, u"temp_indoor"_s}, 1, u"°C"_s},
        {{u"va_humidity"_s, u"humidity_value"_s, u"humidity_indoor"_s}, 0, u"%"_s},
        {{u"cur_power"_s}, 1, u"W"_s},
        {{u"percent_state"_s}, 0, u"%"_s},
        {{u"battery_percentage"_s}, 0, u"%"_s},
    }};
    return table;
}

/// Housekeeping points (timers, scene data, wiring) that no one sets from the panel.
bool isHousekeeping(const QString &code)
{
    static const std::array<QString, 17> fragments{
        u"countdown"_s, u"relay_status"_s, u"light_mode"_s, u"cycle_time"_s, u"random_time"_s, u"inching"_s,
        u"scene_data"_s, u"music_data"_s, u"control_data"_s, u"flash_scene"_s, u"remote_switch"_s,
        u"do_not_disturb"_s, u"switch_type"_s, u"overcharge"_s, u"power_memory"_s, u"factory"_s, u"time_"_s};
    // Matches anywhere in the code, so "countdown" also covers "countdown_1". A new fragment
    // should be specific enough not to hide a settable point whose code happens to contain it.
    return std::any_of(fragments.cbegin(), fragments.cend(),
                       [&code](const QString &fragment) { return code.contains(fragment); });
}

// The English label is itself the lookup key; translate() returns it unchanged when no translation
// is found, so a label built from an unknown code still shows.
QString localized(const QString &label)
{
    const QByteArray key = label.toUtf8();
    return QCoreApplication::translate("TuyaControls", key.constData());
}

std::optional<TuyaControl> colorControl(const TuyaDevice &device, const QString &code)
{
    if (!code.startsWith(u"colour_data"_s))
        return std::nullopt;
    // The plain "colour_data" code uses a scale of 255, and any longer code with that prefix uses
    // 1000. The other values are where the control starts when no colour can be read: hue 0 at
    // full saturation and brightness.
    TuyaColor color{.code = code, .hue = 0, .saturation = 1, .brightness = 1,
                    .maxSV = code == u"colour_data"_s ? 255 : 1000};
    const QString *text = device.status.value(code).asString();
    if (text && device.status.contains(code)) {
        const QJsonDocument parsed = QJsonDocument::fromJson(text->toUtf8());
        if (parsed.isObject()) {
            const QJsonObject object = parsed.object();
            // Reads one component, counting a boolean as 1 or 0 and using the fallback for a
            // missing member or any other type. The fallback for "s" and "v" is the full scale, so
            // a missing one becomes 1 after the division; 500 on a scale of 1000 becomes 0.5.
            const auto member = [&object](const QString &name, double fallback) {
                const QJsonValue value = object.value(name);
                if (value.isDouble())
                    return value.toDouble();
                if (value.isBool())
                    return value.toBool() ? 1.0 : 0.0;
                return fallback;
            };
            const double full = double(color.maxSV);
            color.hue = member(u"h"_s, 0);
            color.saturation = member(u"s"_s, full) / full;
            color.brightness = member(u"v"_s, full) / full;
        }
    }
    return TuyaControl{color};
}

std::optional<TuyaControl> control(const TuyaDevice &device, const TuyaFunction &function)
{
    const QString &code = function.code;
    const TuyaValue current = device.status.value(code, TuyaValue{QString()});
    // The lookup above gives a substitute for a missing code, so presence is kept separately and
    // tested before a value is used as the device's own.
    const bool present = device.status.contains(code);
    switch (function.type) {
    case TuyaPointType::boolean:
        return TuyaControl{TuyaToggle{code, localized(TuyaControls::defaultLabel(code)),
                                      present && current.asBool() ? *current.asBool() : false}};
    case TuyaPointType::integer: {
        // Without a real range there is nothing to adjust. The check also guarantees the ordered
        // bounds that std::clamp() requires below.
        if (function.min >= function.max)
            return std::nullopt;
        const auto info = levelInfo().constFind(code);
        const bool known = info != levelInfo().cend();
        TuyaLevel level;
        level.code = code;
        level.label = localized(known ? info->label : TuyaControls::defaultLabel(code));
        level.symbol = known ? info->symbol : u"slider.horizontal.3"_s;
        level.showsPercent = known && info->percent;
        level.min = function.min;
        level.max = function.max;
        // A reading outside the range is pulled to its nearest end: 1200 in a range of 10 to 1000
        // becomes 1000. A missing or non-integer reading starts at the minimum.
        level.value = present && current.asInt() ? std::clamp(*current.asInt(), function.min, function.max)
                                                 : function.min;
        // A step of 0 or less is raised to 1, so a level's step is never below 1.
        level.step = function.step > 1 ? function.step : 1;
        level.scale = function.scale;
        level.unit = function.unit;
        return TuyaControl{level};
    }
    case TuyaPointType::enumeration: {
        // One option leaves nothing to choose. Having at least two also makes options.first()
        // below valid when the device reports no current option.
        if (function.options.size() < 2)
            return std::nullopt;
        const auto info = choiceInfo().constFind(code);
        const bool known = info != choiceInfo().cend();
        return TuyaControl{TuyaChoice{code, localized(known ? info->label : TuyaControls::defaultLabel(code)),
                                      known ? info->symbol : u"list.bullet"_s,
                                      present && current.asString() ? *current.asString() : function.options.first(),
                                      function.options}};
    }
    // A JSON point gets a control only if its code marks it as a colour.
    case TuyaPointType::json:
        return colorControl(device, code);
    case TuyaPointType::string:
    case TuyaPointType::other:
        break;
    }
    return std::nullopt;
}

} // namespace

QString TuyaControls::defaultLabel(const QString &code)
{
    // Empty words from doubled or outer underscores are kept, so they remain as extra spaces.
    // Capitals after the first letter are lowered: "RGB_mode" reads "Rgb Mode".
    QStringList words = QString(code).replace(u'_', u' ').split(u' ');
    for (QString &word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

QList<TuyaControl> TuyaControls::build(const TuyaDevice &device, const TuyaSpec &spec)
{
    QList<TuyaControl> controls;
    for (const TuyaFunction &function : spec.functions) {
        // Power codes are matched whole, housekeeping codes by fragment.
        if (TuyaDevice::powerCodes().contains(function.code) || isHousekeeping(function.code))
            continue;
        if (std::optional<TuyaControl> made = control(device, function))
            controls.append(*made);
    }
    return controls;
}

std::optional<QString> TuyaControls::readout(const TuyaDevice &device, const std::optional<TuyaSpec> &spec)
{
    QStringList parts;
    for (const Reading &reading : readings()) {
        // Takes the first alternative the device reports, so a device with both "va_temperature"
        // and "temp_current" shows one temperature, the former.
        const auto code = std::find_if(reading.codes.cbegin(), reading.codes.cend(),
                                       [&device](const QString &candidate) { return device.status.contains(candidate); });
        if (code == reading.codes.cend())
            continue;
        const TuyaValue value = device.status.value(*code);
        if (!value.asInt())
            continue;
        qint64 scale = reading.scale;
        QString unit = reading.unit;
        if (spec) {
            if (const std::optional<TuyaFunction> defined = spec->definition(*code)) {
                // The spec's scale wins even when it is 0: a raw temperature of 21 then reads
                // "21°C", where the table's scale of 1 would give "2.1°C". A blank unit in the
                // spec keeps the table's.
                scale = defined->scale;
                if (!defined->unit.isEmpty())
                    unit = defined->unit;
            }
        }
        parts.append(format(*value.asInt(), scale) + unit);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u" · "_s);
}

QString TuyaControls::format(qint64 value, qint64 scale)
{
    if (scale < 1)
        return QString::number(value);
    // The same limited count sets both the divisor and the digits printed, so the two cannot
    // disagree: 1234 at scale 2 is divided by 100 and shown as "12.34".
    const int places = TuyaNumbers::scale(scale);
    return QString::asprintf("%.*f", places, double(value) / std::pow(10.0, places));
}
