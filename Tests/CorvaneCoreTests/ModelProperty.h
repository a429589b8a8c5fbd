/*
 * Finds a property by name through Qt's meta-objects, so a test need not know which object holds
 * it. read() walks a fixed list, the model first and then the features' states, and the first
 * holder that declares the name answers. A companion flag property tells whether an optional value
 * is present. The outer optional keeps an unknown name apart from a known property without a
 * value.
 */
#pragma once

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"
#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"
#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Camera/CameraFeature.h"
#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneFeatures/Clock/ClockFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"
#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"
#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvaneFeatures/ImageConverter/ImageConverterFeature.h"
#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneFeatures/Knock/KnockFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/Notes/NotesFeature.h"
#include "CorvaneFeatures/OCR/OCRFeature.h"
#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/QuickToggles/QuickTogglesFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "CorvaneFeatures/Transcript/TranscriptFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"

#include <QtCore/QMetaProperty>

#include <optional>

/// Reads a property of the model's observable state by name, wherever it lives now: on the
/// model or on a feature's own state. None when none has it. An absent optional (its flag
/// has<Name> false) reads as an invalid variant, the form assign() takes for none.
namespace ModelProperty {

// Has three outcomes: nullopt when no holder declares the name, an invalid QVariant when the
// property is an optional that is empty now, and the property's value otherwise. A caller has to
// test the outer optional before it looks at the variant.
inline std::optional<QVariant> read(const AbstractAppModel &model, const QString &name)
{
    // Characters outside Latin-1 are replaced in the conversion, so a name containing them finds
    // nothing unless the replaced form happens to match.
    const QByteArray key = name.toLatin1();
    // Order matters when two holders declare the same name, as the earlier one hides the later. A
    // state that is not in this list is not searched, so a new feature's state has to be added
    // here. The casts give all elements one pointer type, which the braced list needs for its type
    // to be deduced.
    for (const QObject *holder :
         {static_cast<const QObject *>(&model), static_cast<const QObject *>(model.clickUp()->state()),
          static_cast<const QObject *>(model.weather()->state()), static_cast<const QObject *>(model.todo()->state()),
          static_cast<const QObject *>(model.notes()->state()), static_cast<const QObject *>(model.books()->state()),
          static_cast<const QObject *>(model.reminder()->state()), static_cast<const QObject *>(model.calendar()->state()),
          static_cast<const QObject *>(model.prayer()->state()), static_cast<const QObject *>(model.quran()->state()),
          static_cast<const QObject *>(model.markets()->state()),
          static_cast<const QObject *>(model.revenue()->state()),
          static_cast<const QObject *>(model.delivery()->state()),
          static_cast<const QObject *>(model.location()->state()),
          static_cast<const QObject *>(model.lyrics()->state()),
          static_cast<const QObject *>(model.transcript()->state()),
          static_cast<const QObject *>(model.dictionary()->state()), static_cast<const QObject *>(model.ocr()->state()),
          static_cast<const QObject *>(model.imageConverter()->state()),
          static_cast<const QObject *>(model.m3u()->state()),
          static_cast<const QObject *>(model.fileShelf()->state()),
          static_cast<const QObject *>(model.focusTimer()->state()),
          static_cast<const QObject *>(model.notchAppearance()->state()),
          static_cast<const QObject *>(model.compactWave()->state()),
          static_cast<const QObject *>(model.keyboardLock()->state()),
          static_cast<const QObject *>(model.knock()->state()),
          static_cast<const QObject *>(model.onboarding()->state()),
          static_cast<const QObject *>(model.clockSettings()->state()),
          static_cast<const QObject *>(model.screenTime()->state()),
          static_cast<const QObject *>(model.camera()->state()),
          static_cast<const QObject *>(model.generalSettings()->state()),
          static_cast<const QObject *>(model.panelBehavior()->state()),
          static_cast<const QObject *>(model.lockScreen()->state()),
          static_cast<const QObject *>(model.systemStatus()->state()),
          static_cast<const QObject *>(model.quickToggles()->state()),
          static_cast<const QObject *>(model.bluetooth()->state()),
          static_cast<const QObject *>(model.panelPresentation()->state()),
          static_cast<const QObject *>(model.audioSpectrum()->state())}) {
        // metaObject() is virtual, so the lookup sees the properties of the holder's real class,
        // inherited ones included. A name that QObject itself declares, such as objectName, is
        // therefore answered by the model.
        const QMetaObject *meta = holder->metaObject();
        const int index = meta->indexOfProperty(key.constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        // Builds the flag's name from the key: "adhanDownloadDetail" becomes
        // "hasAdhanDownloadDetail". An empty key does not get this far, because no property has an
        // empty name.
        const QByteArray flagName = "has" + key.left(1).toUpper() + key.mid(1);
        const int flag = meta->indexOfProperty(flagName.constData());
        // A has… property counts as the flag only if it shares the value's notify signal, so an
        // unrelated property that merely fits the naming is ignored. Two properties without a
        // notify signal both report -1 and so count as a pair.
        if (flag >= 0 && meta->property(flag).notifySignalIndex() == property.notifySignalIndex()
            && !meta->property(flag).read(holder).toBool())
            return QVariant();
        return property.read(holder);
    }
    // Reached only after every holder has been asked.
    return std::nullopt;
}

} // namespace ModelProperty
