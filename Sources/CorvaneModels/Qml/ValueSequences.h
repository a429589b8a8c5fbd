/*
 * Registers lists of the models' value types with the QML type system. Each struct is only a
 * carrier for the registration macros and holds no data: one macro names the list type being
 * registered, another keeps it without a name in QML, and the last names the element type. The
 * element type must match the list's own, and its full definition has to be included above. A new
 * list type needs both its header and a carrier of the same shape.
 */
#pragma once

// Lists of value types as QML sequences. A registered sequence reads one element when QML
// indexes it; an unregistered list would be copied into a new JavaScript array on every read.
#include <QtCore/QList>
#include <QtQml/qqml.h>

#include "CorvaneModels/App/QuickLaunchApp.h"
#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/Clipboard/ClipboardClip.h"
#include "CorvaneModels/Information/DictionaryEntry.h"
#include "CorvaneModels/Information/FeedItem.h"
#include "CorvaneModels/Information/Fixture.h"
#include "CorvaneModels/Information/LeagueRow.h"
#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneModels/Information/TranslationLanguage.h"
#include "CorvaneModels/Links/ShortcutGroup.h"
#include "CorvaneModels/Markets/CryptoQuote.h"
#include "CorvaneModels/Markets/StockQuote.h"
#include "CorvaneModels/Media/AudioOutputDevice.h"
#include "CorvaneModels/Media/LyricLine.h"
#include "CorvaneModels/Media/M3UChannel.h"
#include "CorvaneModels/Prayer/PrayerTime.h"
#include "CorvaneModels/System/BluetoothDevice.h"

struct LyricLineSequence {
    // Makes moc process the struct; without it the QML macros below would have no meta-object to
    // record the registration in.
    Q_GADGET
    QML_FOREIGN(QList<LyricLine>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LyricLine)
};

struct CalendarEventSequence {
    Q_GADGET
    QML_FOREIGN(QList<CalendarEvent>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(CalendarEvent)
};

// Serves PrayerSchedule's `times` and `followingDayTimes`, which are both lists of PrayerTime.
// QmlValue::toQml also leaves such a list as it is, so its elements reach QML as gadgets with
// their own properties.
struct PrayerTimeSequence {
    Q_GADGET
    QML_FOREIGN(QList<PrayerTime>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(PrayerTime)
};

struct StockQuoteSequence {
    Q_GADGET
    QML_FOREIGN(QList<StockQuote>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(StockQuote)
};

struct CryptoQuoteSequence {
    Q_GADGET
    QML_FOREIGN(QList<CryptoQuote>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(CryptoQuote)
};

struct BluetoothDeviceSequence {
    Q_GADGET
    QML_FOREIGN(QList<BluetoothDevice>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(BluetoothDevice)
};

struct ShortcutGroupSequence {
    Q_GADGET
    QML_FOREIGN(QList<ShortcutGroup>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(ShortcutGroup)
};

struct QuickLaunchAppSequence {
    Q_GADGET
    QML_FOREIGN(QList<QuickLaunchApp>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(QuickLaunchApp)
};

struct ClipboardClipSequence {
    Q_GADGET
    QML_FOREIGN(QList<ClipboardClip>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(ClipboardClip)
};

struct DictionaryEntrySequence {
    Q_GADGET
    QML_FOREIGN(QList<DictionaryEntry>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DictionaryEntry)
};

struct FeedItemSequence {
    Q_GADGET
    QML_FOREIGN(QList<FeedItem>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(FeedItem)
};

struct FixtureSequence {
    Q_GADGET
    QML_FOREIGN(QList<Fixture>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(Fixture)
};

struct M3UChannelSequence {
    Q_GADGET
    QML_FOREIGN(QList<M3UChannel>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(M3UChannel)
};

struct LeagueRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<LeagueRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LeagueRow)
};

struct TodoItemSequence {
    Q_GADGET
    QML_FOREIGN(QList<TodoItem>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(TodoItem)
};

struct AudioOutputDeviceSequence {
    Q_GADGET
    QML_FOREIGN(QList<AudioOutputDevice>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(AudioOutputDevice)
};

// Registration goes by the exact C++ type: this covers QList<TranslationLanguage>, not a QSet or
// an optional list of the same element.
struct TranslationLanguageSequence {
    Q_GADGET
    QML_FOREIGN(QList<TranslationLanguage>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(TranslationLanguage)
};
