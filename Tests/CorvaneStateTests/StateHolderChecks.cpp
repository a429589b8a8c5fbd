/*
 * Checks state holders through their meta-object, as QML would reach them. Values given in C++
 * types pass through qmlForm(), which makes a QmlReading of them, a value with a mark of presence,
 * and read() and write() move such readings out of and into a property. An optional takes up two
 * properties, the value and a bool flag on the same signal, which ownProperties() counts as one.
 * samples() supplies two values for each type, so that a write can be chosen that changes
 * something. A failed check returns only from the helper it is in, and the calling test function
 * runs on.
 */
#include "StateHolderChecks.h"

#include <QtCore/QDateTime>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "CorvaneModels/App/AppUpdateInfo.h"
#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneModels/App/QuickLaunchApp.h"
#include "CorvaneModels/App/SpeedTestPhase.h"
#include "CorvaneModels/Appearance/CompactWaveStyle.h"
#include "CorvaneModels/Appearance/CompactWaveTint.h"
#include "CorvaneModels/Appearance/GlowPalette.h"
#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "CorvaneModels/Appearance/NotchAnimationStyle.h"
#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneModels/Input/KeyCombo.h"
#include "CorvaneModels/Knock/KnockGesture.h"
#include "CorvaneModels/Links/ShortcutGroup.h"
#include "CorvaneModels/Markets/CryptoQuote.h"
#include "CorvaneModels/Markets/StockQuote.h"
#include "CorvaneModels/Media/LyricLine.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvaneModels/Prayer/PrayerTime.h"
#include "CorvaneModels/System/BatterySnapshot.h"
#include "CorvaneModels/System/BluetoothDevice.h"
#include "CorvaneModels/System/SystemEvent.h"
#include "CorvaneModels/Qml/QmlValue.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace StateHolderChecks {

// Starts at propertyOffset(), so inherited properties such as objectName are left out, and skips
// constants, which no write can change. A flag is recognised only while its optional is the last
// property kept, so it has to be declared right after it; elsewhere it would count as a property
// of its own.
QList<QMetaProperty> ownProperties(const QObject &holder)
{
    const QMetaObject *meta = holder.metaObject();
    QList<QMetaProperty> properties;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isConstant())
            continue;
        // A flag `hasName` on the signal of the property just before it belongs to that optional.
        if (!properties.isEmpty() && presenceFlag(holder, properties.last()).propertyIndex() == i)
            continue;
        properties.append(property);
    }
    return properties;
}

// For `note` this looks up `hasNote`. It counts as a flag only if it is a bool with the same
// change signal; otherwise the result is an invalid QMetaProperty, which the callers take to mean
// that the property is not optional.
QMetaProperty presenceFlag(const QObject &holder, const QMetaProperty &property)
{
    QByteArray name = property.name();
    // toupper() is undefined for negative values other than EOF, and char can be signed, hence the
    // cast.
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    const QMetaObject *meta = holder.metaObject();
    const int index = meta->indexOfProperty("has" + name);
    if (index < 0 || meta->property(index).notifySignalIndex() != property.notifySignalIndex()
        || meta->property(index).metaType() != QMetaType::fromType<bool>())
        return {};
    return meta->property(index);
}

// A property without a flag always counts as present; with one, the flag decides.
QmlReading read(const QObject &holder, const QMetaProperty &property)
{
    const QMetaProperty flag = presenceFlag(holder, property);
    return {property.read(&holder), !flag.isValid() || flag.read(&holder).toBool()};
}

// An absent reading is written by setting the flag to false, and its value is ignored. A property
// without a flag cannot be made absent, so that write returns false. True says only that the
// meta-object carried out the write, not that the holder took the value.
bool write(QObject &holder, const QMetaProperty &property, const QmlReading &reading)
{
    if (reading.present)
        return property.write(&holder, reading.value);
    const QMetaProperty flag = presenceFlag(holder, property);
    return flag.isValid() && flag.write(&holder, false);
}

bool identical(const QmlReading &a, const QmlReading &b)
{
    // Absent, the value is its type's default, which for a structure with an identity of its
    // own is no value a case can write out.
    if (!a.present || !b.present)
        return a.present == b.present && a.value.metaType() == b.value.metaType();
    return identical(a.value, b.value);
}

namespace {

using Converter = QmlReading (*)(const QVariant &);

/// QML's form of each C++ type the samples hold, keyed by metatype id.
QHash<int, Converter> &converters()
{
    // Filled by samples() while it builds its own table, and read by qmlForm(), which therefore
    // calls samples() first.
    static QHash<int, Converter> table;
    return table;
}

} // namespace

// The converter is found by the exact C++ type, so QString and std::optional<QString> have
// different ones. A type that has no sample is passed on unchanged with a warning.
QmlReading qmlForm(const QVariant &value)
{
    (void)samples(); // fills the converters
    const Converter convert = converters().value(value.metaType().id());
    if (!convert) {
        qWarning("no QML form for %s", value.metaType().name());
        return {value};
    }
    return convert(value);
}

// Stricter than ==, because the checks must see which of two equal values a holder has kept.
bool identical(const QVariant &a, const QVariant &b)
{
    // QVariant's own == converts between number types, so a whole number 2 would otherwise equal
    // the double 2.0.
    if (a.metaType() != b.metaType())
        return false;
    // By their bits 0.0 and -0.0 differ and a NaN matches a copy of itself; == would give the
    // opposite answer both times.
    const auto sameBits = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (a.metaType() == QMetaType::fromType<double>())
        return sameBits(a.toDouble(), b.toDouble());
    if (a.metaType() == QMetaType::fromType<std::optional<double>>()) {
        const auto x = a.value<std::optional<double>>();
        const auto y = b.value<std::optional<double>>();
        // Two empty optionals match, and the values are only read once both sides are known to
        // hold one.
        return x.has_value() == y.has_value() && (!x || sameBits(*x, *y));
    }
    if (a.metaType() == QMetaType::fromType<QList<double>>()) {
        const auto x = a.value<QList<double>>();
        const auto y = b.value<QList<double>>();
        // The sizes come first because this form of std::equal reads as many elements from y as x
        // has.
        return x.size() == y.size() && std::equal(x.cbegin(), x.cend(), y.cbegin(), sameBits);
    }
    if (a.metaType() == QMetaType::fromType<QString>())
        return a.toString() == b.toString(); // code units, not canonical equivalence
    return a == b;
}

// Gives two different values for each C++ type, keyed by metatype id, so whatever a holder has
// stored, at least one of them is a change. For optionals and containers the second value is none
// or empty, so emptying is tried as well. A type used by a property of a checked holder needs an
// entry here.
const QHash<int, std::pair<QVariant, QVariant>> &samples()
{
    // Runs once, on the first call. The lambda must not call qmlForm(), which would enter
    // samples() again while its table is still being built.
    static const auto table = [] {
        QHash<int, std::pair<QVariant, QVariant>> t;
        // Registers a type in both tables at once, so a type with samples has a converter too.
        // Both arguments must be of the same type T; for that reason the empty optionals and lists
        // below are spelled out in full.
        const auto add = [&t]<typename T>(const T &a, const T &b) {
            t.insert(QMetaType::fromType<T>().id(), {value(a), value(b)});
            // The lambda captures nothing and so converts to the plain function pointer the table
            // stores, with T fixed inside it.
            converters().insert(QMetaType::fromType<T>().id(), [](const QVariant &v) {
                const T cpp = v.value<T>();
                if constexpr (QmlValue::Optional<T>) {
                    using Value = typename QmlValue::OptionalTraits<T>::Value;
                    using Shown = QmlValue::QmlType<Value>;
                    // An empty optional becomes a default value marked as absent. For
                    // std::optional<qint64>() the mark, not the number, separates none from a real
                    // 0.
                    return QmlReading{QVariant::fromValue(cpp ? QmlValue::toQml(*cpp) : Shown{}), cpp.has_value()};
                } else {
                    return QmlReading{QVariant::fromValue(QmlValue::toQml(cpp))};
                }
            });
        };
        // Instant, address and identifier are fixed, so each run writes the same ones.
        const QDateTime instant = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
        const QUrl address(u"https://example.com/a"_s);
        const QUuid uuid = QUuid::fromString(u"0F5C2C58-6B7C-4A0E-9E1B-2D3F4A5B6C7D"_s);
        const PrayerTime fajr{u"Fajr"_s, u"05:40"_s, std::nullopt};
        SystemEvent event;
        event.title = u"Volume"_s;

        add(true, false);
        add(qint64(41), qint64(42));
        add(1.5, 2.5);
        add(u"one"_s, u"two"_s);
        add(instant, instant.addSecs(60));
        add(std::optional<QString>(u"one"_s), std::optional<QString>());
        add(std::optional<QDateTime>(instant), std::optional<QDateTime>());
        add(std::optional<QUrl>(address), std::optional<QUrl>());
        add(std::optional<qint64>(7), std::optional<qint64>());
        add(std::optional<double>(3.25), std::optional<double>());
        add(std::optional<QUuid>(uuid), std::optional<QUuid>());
        add(std::optional<PrayerSchedule>(PrayerSchedule{u"2024-03-05"_s, {fajr}}),
            std::optional<PrayerSchedule>());
        add(std::optional<BatterySnapshot>(BatterySnapshot{80, true, true}),
            std::optional<BatterySnapshot>());
        add(std::optional<AppUpdateInfo>(AppUpdateInfo{u"1.2.0"_s, address, u"Fixes"_s, false}),
            std::optional<AppUpdateInfo>());
        add(std::optional<DashboardSection>(DashboardSection::settings), std::optional<DashboardSection>());
        add(std::optional<KnockGesture>(KnockGesture::double_), std::optional<KnockGesture>());
        add(std::optional<SystemEvent>(event), std::optional<SystemEvent>());
        add(std::optional<PrayerTime>(fajr), std::optional<PrayerTime>());
        add(QList<LyricLine>{{0, 1.5, u"Hello"_s}}, QList<LyricLine>());
        add(CalendarState{CalendarState::Denied{}}, CalendarState{CalendarState::Clear{}});
        add(QList<CalendarEvent>{{u"Stand-up"_s, instant, instant.addSecs(900), u"Work"_s}},
            QList<CalendarEvent>());
        add(QList<QString>{u"x"_s}, QList<QString>());
        add(QList<StockQuote>{{u"AAPL"_s, 170.5, 1.2, 0.7}}, QList<StockQuote>());
        add(QList<CryptoQuote>{{u"bitcoin"_s, u"Bitcoin"_s, u"BTC"_s, 64000, 2.5}}, QList<CryptoQuote>());
        add(QList<double>{0.25, 0.5}, QList<double>());
        add(QList<BluetoothDevice>{{u"AA:BB:CC:DD:EE:FF"_s, u"Keyboard"_s, true, 60, u"keyboard"_s}},
            QList<BluetoothDevice>());
        add(QList<QUrl>{address}, QList<QUrl>());
        add(QMap<QString, QString>{{u"https://example.com/a"_s, u"Example"_s}}, QMap<QString, QString>());
        add(QList<ShortcutGroup>{{uuid, u"Work"_s, {u"https://example.com/a"_s}}}, QList<ShortcutGroup>());
        add(QList<ModuleID>{ModuleID::clock}, QList<ModuleID>());
        add(QSet<ModuleID>{ModuleID::clock}, QSet<ModuleID>());
        add(QSet<QString>{u"Fajr"_s}, QSet<QString>());
        add(QList<QuickLaunchApp>{{u"Files"_s, u"org.gnome.Nautilus"_s}}, QList<QuickLaunchApp>());
        add(SpeedTestPhase::done, SpeedTestPhase::failed);
        add(NotchAnimationStyle::zoom, NotchAnimationStyle::flip);
        add(GlowPalette::ember, GlowPalette::candy);
        add(HoverBeamGradient::neon, HoverBeamGradient::royal);
        add(HoverBeamAnimation::pulse, HoverBeamAnimation::spark);
        add(CompactWaveStyle::orbit, CompactWaveStyle::ribbon);
        add(CompactWaveTint::ocean, CompactWaveTint::pearl);
        add(KeyCombo{0, KeyCombo::commandBit}, KeyCombo{1, KeyCombo::commandBit});
        return t;
    }();
    return table;
}

// Matches rows and properties by name, one to one. A repeated row fails, a property without a row
// fails, and names left over at the end belong to no property. A row for a skipped property is
// left over too, so skipped names must not have rows.
void verifyEveryPropertyIsExpected(const QObject &holder, const QList<Expectation> &expected,
                                   const QList<QByteArray> &skipped)
{
    QSet<QByteArray> names;
    for (const Expectation &row : expected) {
        QVERIFY2(!names.contains(row.name), row.name);
        names.insert(row.name);
    }
    for (const QMetaProperty &property : ownProperties(holder)) {
        if (skipped.contains(property.name()))
            continue;
        QVERIFY2(names.remove(property.name()),
                 qPrintable(u"no expected value for "_s + QLatin1StringView(property.name())));
    }
    const QList<QByteArray> strangers(names.cbegin(), names.cend());
    QVERIFY2(strangers.isEmpty(),
             qPrintable(u"not properties of the holder: "_s + QString::fromLatin1(strangers.join(", "))));
}

// Writes each property once with a value that differs from its current one and, after each write,
// looks at the signals of all properties. The holder is left with the values written.
void verifyEachWriteNotifiesOnlyItsOwnSignal(QObject &holder, const QList<Expectation> &expected)
{
    // The meta-object shows only the QML type of an optional, so the type is taken from the row to
    // find the optional's samples. A property without a row falls back to its meta-object type.
    QHash<QByteArray, QMetaType> cppTypes;
    for (const Expectation &row : expected)
        cppTypes.insert(row.name, row.value.metaType());
    const QList<QMetaProperty> properties = ownProperties(holder);
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spy at an
    // index belongs to the property at the same index, which the counting below relies on.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QSet<int> signalIndexes;
    for (const QMetaProperty &property : properties) {
        QVERIFY2(property.hasNotifySignal(), property.name());
        QVERIFY2(property.isWritable() && property.isFinal(), property.name());
        signalIndexes.insert(property.notifySignalIndex());
        spies.push_back(std::make_unique<QSignalSpy>(&holder, property.notifySignal()));
    }
    QCOMPARE(signalIndexes.size(), properties.size()); // no two properties share a signal

    for (qsizetype i = 0; i < properties.size(); ++i) {
        const QMetaProperty &property = properties.at(i);
        const QMetaType cppType = cppTypes.value(property.name(), property.metaType());
        const auto sample = samples().constFind(cppType.id());
        QVERIFY2(sample != samples().cend(),
                 qPrintable(u"no sample values for "_s + QLatin1StringView(cppType.name())));
        const QmlReading current = read(holder, property);
        // An equal value could rightly emit nothing, so the write has to be a change. If a bool
        // holds true, the first sample is identical to it and the second, false, is written.
        const QmlReading next = identical(current, qmlForm(sample->first)) ? qmlForm(sample->second) : qmlForm(sample->first);
        // Drops the signals of earlier rounds, so the counts below belong to this write alone.
        for (const auto &spy : spies)
            spy->clear();

        QVERIFY2(write(holder, property, next), property.name());

        // A holder can refuse a value although the write reports success, so the property is read
        // back.
        QVERIFY2(identical(read(holder, property), next), property.name());
        for (qsizetype j = 0; j < properties.size(); ++j) {
            const qsizetype count = spies[size_t(j)]->count();
            // With three properties, writing the second must give the counts 0, 1 and 0.
            QVERIFY2(count == (i == j ? 1 : 0),
                     qPrintable(u"writing %1 emitted %2 %3 time(s)"_s.arg(
                         QLatin1StringView(property.name()),
                         QLatin1StringView(properties.at(j).notifySignal().name()), QString::number(count))));
        }
    }
}

// Writes `stored`, then `written`, and expects the second write to emit the property's signal
// `notifications` times. Unlike ownProperties(), the lookup by name would also find inherited
// properties.
void verifyChangeTest(QObject &holder, const QByteArray &name, const QVariant &stored,
                      const QVariant &written, int notifications)
{
    const QMetaObject *meta = holder.metaObject();
    const int index = meta->indexOfProperty(name.constData());
    QVERIFY2(index >= 0, name.constData());
    const QMetaProperty property = meta->property(index);
    // None and a text, for example, must both be given as std::optional<QString>; a plain QString
    // on one side would use another converter.
    QCOMPARE(stored.metaType(), written.metaType());
    const QmlReading storedForm = qmlForm(stored);
    const QmlReading writtenForm = qmlForm(written);
    // Writing through the meta-object converts between types where it can, which could hide a row
    // of the wrong type. A property declared as QVariant takes any form and has no type to
    // compare.
    if (property.metaType() != QMetaType::fromType<QVariant>())
        QCOMPARE(writtenForm.value.metaType(), property.metaType());

    QVERIFY(write(holder, property, storedForm));
    // Created after the first write, so that putting the old value in place is not counted.
    QSignalSpy spy(&holder, property.notifySignal());
    QVERIFY(write(holder, property, writtenForm));

    QCOMPARE(spy.count(), notifications);
    // A write without a signal must still replace the value: -0.0 over 0.0 emits nothing, but the
    // comparison by bits fails if 0.0 is read back.
    QVERIFY2(identical(read(holder, property), writtenForm), "the written value is stored, equal or not");
}

} // namespace StateHolderChecks
