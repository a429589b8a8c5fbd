#include "CameraCardModel.h"

#include "CorvanePlatform/Localization/Localization.h"

using namespace Qt::StringLiterals;

void CameraCardModel::setPreview(bool preview)
{
    if (m_preview == preview)
        return;
    m_preview = preview;
    refresh();
}

void CameraCardModel::recompute()
{
    const CameraState *state = m_state.get();
    m_camera = state ? state->camera() : CameraSnapshot{};
}

QString CameraCardModel::statusText() const
{
    if (!m_camera.available)
        return u"NO CAMERA"_s;
    if (!m_camera.authorized)
        return u"BLOCKED"_s;
    return m_preview ? u"LIVE"_s : u"READY"_s;
}

CameraCardModel::Picture CameraCardModel::picture() const
{
    if (live())
        return Live;
    if (!m_camera.available)
        return NoCamera;
    if (!m_camera.authorized)
        return Blocked;
    return Idle;
}

CameraCardModel::Control CameraCardModel::control() const
{
    switch (picture()) {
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

CameraCardModel::StripAction CameraCardModel::stripAction() const
{
    if (!m_camera.available)
        return PulseOnly;
    return m_camera.authorized ? StartMirror : RequestAccess;
}

QString CameraCardModel::stripName() const
{
    return live() ? u"Live mirror preview"_s : status();
}

QString CameraCardModel::stripHint() const
{
    return live() ? localized(CORVANE_TR_NOOP("Expands the mirror"))
                  : localized(CORVANE_TR_NOOP("Starts the mirror preview"));
}

QString CameraCardModel::expandedName() const
{
    return localized(CORVANE_TR_NOOP("Mirror preview, %1")).arg(status());
}

#include "moc_CameraCardModel.cpp"
#include "moc_CameraCardLogic.cpp"
