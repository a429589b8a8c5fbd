/*
 * Decides from a module which QML view draws its band, how tall that band is and whether it stands
 * in its empty state. The table in viewName() is the gate: height() gives 0 for a module without
 * an entry there. height() does not work out the empty state itself but takes it as a flag, which
 * isUnconfigured() can supply. The variants ending in Of take the module as views hand it over,
 * resolve it through Module::known() and then call the plain ones.
 */
#include "BandViewLogic.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvanePlatform/Json/RawEnum.h"

#include <algorithm>

using namespace Qt::StringLiterals;

qreal BandViewLogic::height(ModuleID module, std::optional<qreal> chosenHeight, bool lyricsFocus,
                            bool pdfDocumentOpen, bool unconfigured)
{
    // Comes first, so a module missing from viewName() is 0 tall whatever the other arguments say.
    if (viewName(module).isEmpty())
        return 0;
    // The flag alone does not decide: when the metrics give no empty-state height above 0, the
    // module falls through to its ordinary height.
    if (const qreal empty = unconfigured ? DisplayMetrics::unconfiguredBandHeight(module) : 0; empty > 0)
        return empty;
    // Focus mode only raises a chosen height. Were the focus height 300, a chosen 200 would become
    // 300 and a chosen 400 would stay. Without a chosen height the metrics below decide.
    if (module == ModuleID::lyrics && chosenHeight)
        return lyricsFocus ? std::max(*chosenHeight, DisplayMetrics::lyricsFocusBandHeight) : *chosenHeight;
    return DisplayMetrics::bandHeight(module, lyricsFocus, pdfDocumentOpen);
}

bool BandViewLogic::isUnconfigured(ModuleID module, const TuyaState &tuya, const CalendarState &calendar,
                                   bool hasRecordings, bool recording)
{
    switch (module) {
    case ModuleID::smartHome:
        return needsSmartHomeSetup(tuya);
    case ModuleID::bigCalendar:
        return needsCalendarAccess(calendar);
    case ModuleID::audioRecorder:
        return !hasRecordings && !recording;
    default:
        return false;
    }
}

bool BandViewLogic::needsCalendarAccess(const CalendarState &calendar)
{
    // Every other state counts as access granted for the prompt's purposes.
    return std::holds_alternative<CalendarState::NotDetermined>(calendar.value)
        || std::holds_alternative<CalendarState::Denied>(calendar.value);
}

bool BandViewLogic::needsSmartHomeSetup(const TuyaState &tuya)
{
    // Being busy hides the prompt only together with being connected. A single known device hides
    // it in any connection state.
    return tuya.devices.isEmpty() && !(tuya.connected && tuya.busy);
}

QString BandViewLogic::viewName(ModuleID module)
{
    switch (module) {
    case ModuleID::shortcuts: return u"ShortcutsBand"_s;
    case ModuleID::aiUsage: return u"AIBalanceBand"_s;
    case ModuleID::workflows: return u"DeliveryBand"_s;
    case ModuleID::clickUp: return u"ClickUpBand"_s;
    case ModuleID::dictionary: return u"DictionaryBand"_s;
    case ModuleID::lyrics: return u"LyricsBand"_s;
    case ModuleID::devTools: return u"DevToolsBand"_s;
    case ModuleID::ocr: return u"OCRBand"_s;
    case ModuleID::speedtest: return u"SpeedTestBand"_s;
    case ModuleID::translate: return u"TranslateBand"_s;
    case ModuleID::imageConverter: return u"ImageConverterBand"_s;
    case ModuleID::pdfEditor: return u"PDFQuickEditBand"_s;
    case ModuleID::audioRecorder: return u"RecorderBand"_s;
    case ModuleID::airdrop: return u"AirDropBand"_s;
    case ModuleID::rss: return u"RSSBand"_s;
    case ModuleID::bigCalendar: return u"BigCalendarBand"_s;
    case ModuleID::googleAnalytics: return u"GoogleAnalyticsBand"_s;
    case ModuleID::smartHome: return u"SmartHomeBand"_s;
    default: return {};
    }
}

double BandViewLogic::heightOf(Module::ID module, bool hasChosenHeight, double chosenHeight, bool lyricsFocus,
                               bool pdfDocumentOpen, bool unconfigured)
{
    const std::optional<ModuleID> id = Module::known(module);
    if (!id)
        return 0;
    // Joins the flag and the number into the optional that height() expects; the number is ignored
    // while the flag is false.
    const std::optional<qreal> chosen = hasChosenHeight ? std::optional<qreal>(chosenHeight) : std::nullopt;
    return height(*id, chosen, lyricsFocus, pdfDocumentOpen, unconfigured);
}

bool BandViewLogic::unconfiguredOf(Module::ID module, const TuyaState &tuya, const CalendarState &calendar,
                                   bool hasRecordings, bool recording)
{
    const std::optional<ModuleID> id = Module::known(module);
    return id && isUnconfigured(*id, tuya, calendar, hasRecordings, recording);
}

QString BandViewLogic::viewNameOf(Module::ID module)
{
    const std::optional<ModuleID> id = Module::known(module);
    return id ? viewName(*id) : QString();
}

#include "moc_BandViewLogic.cpp"
