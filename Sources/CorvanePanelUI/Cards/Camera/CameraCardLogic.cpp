#include "CameraCardLogic.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"

using namespace Qt::StringLiterals;

namespace {

/// No reading yet counts as no camera.
CameraSnapshot cameraSnapshotOf(const QVariant &camera)
{
    return camera.canConvert<CameraSnapshot>() ? camera.value<CameraSnapshot>() : CameraSnapshot{};
}

} // namespace

bool CameraCardLogic::isReady(const QVariant &camera)
{
    const CameraSnapshot snapshot = cameraSnapshotOf(camera);
    return snapshot.available && snapshot.authorized;
}

bool CameraCardLogic::isLive(const QVariant &camera, bool preview)
{
    return preview && isReady(camera);
}

QString CameraCardLogic::statusText(const QVariant &camera, bool preview)
{
    const CameraSnapshot snapshot = cameraSnapshotOf(camera);
    if (!snapshot.available)
        return u"NO CAMERA"_s;
    if (!snapshot.authorized)
        return u"BLOCKED"_s;
    return preview ? u"LIVE"_s : u"READY"_s;
}

QString CameraCardLogic::status(const QVariant &camera)
{
    return cameraSnapshotOf(camera).status();
}

CameraCardLogic::Picture CameraCardLogic::picture(const QVariant &camera, bool preview)
{
    const CameraSnapshot snapshot = cameraSnapshotOf(camera);
    if (isLive(camera, preview))
        return Live;
    if (!snapshot.available)
        return NoCamera;
    if (!snapshot.authorized)
        return Blocked;
    return Idle;
}

CameraCardLogic::Control CameraCardLogic::control(const QVariant &camera, bool preview)
{
    switch (picture(camera, preview)) {
    case Live:
        return Stop;
    case NoCamera:
        return NoControl;
    case Blocked:
        return AllowAccess;
    case Idle:
        break;
    }
    return Start;
}

CameraCardLogic::StripAction CameraCardLogic::stripAction(const QVariant &camera)
{
    const CameraSnapshot snapshot = cameraSnapshotOf(camera);
    if (!snapshot.available)
        return PulseOnly;
    return snapshot.authorized ? StartMirror : RequestAccess;
}

QString CameraCardLogic::stripName(const QVariant &camera, bool preview)
{
    return isLive(camera, preview) ? u"Live mirror preview"_s : status(camera);
}

QString CameraCardLogic::stripHint(const QVariant &camera, bool preview)
{
    return isLive(camera, preview) ? localized(CORVANE_TR_NOOP("Expands the mirror"))
                                   : localized(CORVANE_TR_NOOP("Starts the mirror preview"));
}

QString CameraCardLogic::expandedName(const QVariant &camera)
{
    return localized(CORVANE_TR_NOOP("Mirror preview, %1")).arg(status(camera));
}
