@doc The camera section of the module editor: whether the camera can be used, asking for it
@doc and the desktop's camera privacy settings.
@include CorvaneServices/Devices/CameraSnapshot.h

camera

@action requestCameraAccess()
@action openPrivacySettings(const QString &anchor)
