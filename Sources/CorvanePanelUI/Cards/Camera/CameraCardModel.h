#pragma once

#include "CorvaneFeatures/Camera/CameraState.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The camera mirror card's states from the camera feature's reading and the deck's preview
/// flag: the badge, what the picture area shows, the expanded form's one control and what a
/// click on the collapsed strip does. No reading yet counts as no camera.
class CameraCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CameraState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The live picture is wanted.
    Q_PROPERTY(bool preview READ preview WRITE setPreview NOTIFY changed FINAL)

    /// A camera exists and may be used.
    Q_PROPERTY(bool ready READ ready NOTIFY changed FINAL)
    /// Ready, and the live picture is wanted; whether another program uses it plays no part.
    Q_PROPERTY(bool live READ live NOTIFY changed FINAL)
    /// "NO CAMERA", "BLOCKED", "LIVE" or "READY".
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    /// The camera's sentence: "No camera detected", "Permission needed", "In use" or "Ready".
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    Q_PROPERTY(Picture picture READ picture NOTIFY changed FINAL)
    Q_PROPERTY(Control control READ control NOTIFY changed FINAL)
    Q_PROPERTY(StripAction stripAction READ stripAction NOTIFY changed FINAL)
    /// The strip's accessible name and hint.
    Q_PROPERTY(QString stripName READ stripName NOTIFY changed FINAL)
    Q_PROPERTY(QString stripHint READ stripHint NOTIFY changed FINAL)
    /// "Mirror preview, Ready".
    Q_PROPERTY(QString expandedName READ expandedName NOTIFY changed FINAL)

public:
    /// What the picture area shows, in the order it is decided.
    enum Picture { Live, NoCamera, Blocked, Idle };
    Q_ENUM(Picture)
    /// The expanded form's one control.
    enum Control { Stop, NoControl, Start, AllowAccess };
    Q_ENUM(Control)
    /// What a click on the collapsed card's picture strip does beside its pulse.
    enum StripAction { PulseOnly, RequestAccess, StartMirror };
    Q_ENUM(StripAction)

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] CameraState *state() const { return m_state.get(); }
    void setState(CameraState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] bool preview() const { return m_preview; }
    void setPreview(bool preview);

    [[nodiscard]] bool ready() const { return m_camera.available && m_camera.authorized; }
    [[nodiscard]] bool live() const { return m_preview && ready(); }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString status() const { return m_camera.status(); }
    [[nodiscard]] Picture picture() const;
    [[nodiscard]] Control control() const;
    [[nodiscard]] StripAction stripAction() const;
    [[nodiscard]] QString stripName() const;
    [[nodiscard]] QString stripHint() const;
    [[nodiscard]] QString expandedName() const;

protected:
    void recompute() override;

private:
    FollowedInput<CameraState> m_state;
    bool m_preview = false;
    CameraSnapshot m_camera;
};
