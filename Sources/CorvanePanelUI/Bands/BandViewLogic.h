#pragma once

#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneModels/Home/TuyaState.h"
#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// Which view draws a band module of the deck, and how tall it is. Stateless; the QML band
/// view reads it by module, and the panel sizes its window by the same rules.
class BandViewLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The band's height in points. A chosen step counts for the lyrics band only, which grows
    /// to the focus height in focus mode; a band with nothing set up yet (`unconfigured`) is as
    /// tall as its empty state; every other band has its fixed height (the PDF band a taller
    /// one while a document is open), and a module without a band view 0.
    [[nodiscard]] static qreal height(ModuleID module, std::optional<qreal> chosenHeight, bool lyricsFocus,
                                      bool pdfDocumentOpen, bool unconfigured = false);
    /// Whether the module's band shows its empty state: the smart home with no device and none
    /// loading, the big calendar without calendar access, the voice memo with no memo while
    /// nothing records.
    [[nodiscard]] static bool isUnconfigured(ModuleID module, const TuyaState &tuya, const CalendarState &calendar,
                                             bool hasRecordings, bool recording);
    /// The big calendar shows its access prompt: access not asked for yet, or refused.
    Q_INVOKABLE [[nodiscard]] static bool needsCalendarAccess(const CalendarState &calendar);
    /// The smart-home band shows its set-up prompt: no device, and none being loaded.
    [[nodiscard]] static bool needsSmartHomeSetup(const TuyaState &tuya);
    /// The QML type that draws the module's band; empty for none.
    [[nodiscard]] static QString viewName(ModuleID module);

    /// `chosenHeight` counts while `hasChosenHeight`; None or a number that is no module is 0 tall.
    Q_INVOKABLE [[nodiscard]] static double heightOf(Module::ID module, bool hasChosenHeight, double chosenHeight,
                                                     bool lyricsFocus, bool pdfDocumentOpen, bool unconfigured = false);
    /// isUnconfigured() for a module handed by a view; None is not.
    Q_INVOKABLE [[nodiscard]] static bool unconfiguredOf(Module::ID module, const TuyaState &tuya,
                                                         const CalendarState &calendar, bool hasRecordings,
                                                         bool recording);
    Q_INVOKABLE [[nodiscard]] static QString viewNameOf(Module::ID module);
};
