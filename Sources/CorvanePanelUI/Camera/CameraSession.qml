import QtQuick
import QtMultimedia

// A camera preview's capture session: the default camera, running while `wanted`, drawn into
// `output`. The preview makes one only while it has a camera.
Item {
    id: holder

    required property VideoOutput output
    required property bool wanted
    readonly property CaptureSession session: capture

    MediaDevices {
        id: devices
    }
    CaptureSession {
        id: capture
        videoOutput: holder.output
        camera: Camera {
            cameraDevice: devices.defaultVideoInput
            // Never started without a device: Qt's capture pipeline, started on none and torn
            // down soon after, corrupts the heap now and then.
            active: holder.wanted && devices.videoInputs.length > 0
        }
    }
}
