// Small actions the panel, the Dashboard, the hot keys and the knock sensor start: the search
// palette, the camera question, knock gestures, launching a module and the desktop's settings
// panels.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "CorvaneServices/Desktop/DesktopFiles.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Devices/CameraService.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcModelActions, "Actions")

namespace {

/// The desktop's settings program, opened on one of its panels.
constexpr QLatin1StringView actionsSettingsProgram{"gnome-control-center"};

/// How long the camera question waits, so the windows have made way for the prompt.
constexpr double cameraPromptDelay = 0.15;

} // namespace

void AppModel::openSearch()
{
    if (searchPresented())
        return;
    setSearchPresented(true);
    Q_EMIT searchOpened();
}

void AppModel::closeSearch()
{
    if (!searchPresented())
        return;
    setSearchPresented(false);
    Q_EMIT searchClosed();
}

void AppModel::toggleSearch()
{
    if (searchPresented())
        closeSearch();
    else
        openSearch();
}

void AppModel::requestCameraAccess()
{
    trace("requestCameraAccess"_L1);
    // Bringing the windows forward is the shell's part of the callback.
    Q_EMIT permissionRequestWillBegin();
    m_cameraRequestTask = TaskHandle::start([this](CancellationToken) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // Not cancellable: the windows are always told the question is over.
        static_cast<void>(co_await Async::sleep(cameraPromptDelay, {}, m_clock));
        if (!alive)
            co_return;
        // The answer shows in the camera reading the refresh takes.
        static_cast<void>(CameraService().requestAccess());
        refreshSystem();
        Q_EMIT permissionRequestDidEnd();
    });
}

void AppModel::executeKnockAction(KnockAction action)
{
    trace("executeKnockAction"_L1);
    std::visit(
        [this](const auto &gesture) {
            using Case = std::decay_t<decltype(gesture)>;
            if constexpr (std::is_same_v<Case, KnockAction::ExpandNotch>)
                requestExpand(true);
            else if constexpr (std::is_same_v<Case, KnockAction::CollapseNotch>)
                requestExpand(false);
            else if constexpr (std::is_same_v<Case, KnockAction::ToggleNotch>)
                requestExpand(std::nullopt);
            else if constexpr (std::is_same_v<Case, KnockAction::PlayPause>)
                m_media->send(PlayerCommand{PlayerCommand::Toggle{}});
            else if constexpr (std::is_same_v<Case, KnockAction::NextTrack>)
                m_media->send(PlayerCommand{PlayerCommand::Next{}});
            else if constexpr (std::is_same_v<Case, KnockAction::PreviousTrack>)
                m_media->send(PlayerCommand{PlayerCommand::Previous{}});
            else if constexpr (std::is_same_v<Case, KnockAction::LaunchExtension>)
                launchModule(gesture.module);
        },
        action.value);
}

void AppModel::launchModule(ModuleID module)
{
    trace("launchModule"_L1);
    if (moduleOrder().contains(module)) {
        if (!enabledModules().contains(module))
            setModule(module, true);
    } else {
        installModule(module);
    }
    requestExpand(true);
    if (module == ModuleID::camera)
        setCameraPreviewExpanded(true);
    else if (module == ModuleID::quran)
        m_quran->setQuranExpanded(true);
}

void AppModel::openBatterySettings()
{
    if (!m_factory->launchProgram(actionsSettingsProgram, {u"power"_s}))
        qCWarning(lcModelActions) << "the power settings could not be opened";
}

void AppModel::openStorage()
{
    if (!desktopFiles().open(QUrl::fromLocalFile(QDir::homePath())))
        qCWarning(lcModelActions) << "the home folder could not be opened";
}
