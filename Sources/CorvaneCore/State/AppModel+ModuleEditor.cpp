// What the module editor's sections ask of the model beyond the cards' own actions: the focus
// length in minutes.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Calendar/FocusTimeline.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

using namespace Qt::StringLiterals;

void AppModel::setFocusLength(double minutes)
{
    trace("setFocusLength"_L1);
    const double seconds = FocusTimeline::clampedDuration(minutes);
    if (seconds == focusDuration())
        return;
    // A new length ends the running period; the next one starts from the button.
    setFocusEnd(std::nullopt);
    m_focusTask.cancel();
    m_focusTask = {};
    storeFocusDuration(seconds);
}
