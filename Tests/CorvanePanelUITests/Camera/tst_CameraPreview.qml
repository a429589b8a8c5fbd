import QtQuick
import QtTest
import Corvane.PanelUI

Item {
    id: host
    width: 320
    height: 200

    Component {
        id: previewComponent
        CameraPreview {
            width: 160
            height: 120
        }
    }

    TestCase {
        name: "CameraPreview"
        when: windowShown

        function mirror(preview) {
            return findChild(preview, "mirror")
        }

        function test_withoutCameraNoSessionAndAnEmptyItem() {
            const preview = createTemporaryObject(previewComponent, host, { available: false })
            verify(preview)
            compare(preview.session, null)
            compare(preview.width, 160)
            compare(preview.height, 120)
        }

        function test_noVideoInputMeansNoSession() {
            const preview = createTemporaryObject(previewComponent, host)
            if (preview.available)
                skip("this computer has a camera")
            compare(preview.session, null)
            verify(!preview.wanted || preview.session === null)
        }

        function test_mirroredByDefault() {
            const preview = createTemporaryObject(previewComponent, host, { available: false })
            verify(preview.mirrored)
            compare(mirror(preview).xScale, -1)
        }

        function test_cameraRunsOnlyWhileShown() {
            const preview = createTemporaryObject(previewComponent, host, { available: true, visible: false })
            verify(preview.session !== null)
            verify(!preview.wanted)
            compare(preview.session.camera.active, false)
            preview.visible = true
            verify(preview.wanted)
            // Hidden again before anything started: the camera is asked to stop at once.
            preview.visible = false
            verify(!preview.wanted)
            compare(preview.session.camera.active, false)
        }

        // Hidden, so no camera is asked to start: this machine may have none, and starting the
        // assumed one hangs the media backend now and then as the test tears it down.
        function test_mirroringChangesWithoutANewSession() {
            const preview = createTemporaryObject(previewComponent, host, { available: true, visible: false })
            const session = preview.session
            verify(session !== null)
            preview.mirrored = false
            compare(mirror(preview).xScale, 1)
            verify(preview.session === session)
            preview.mirrored = true
            compare(mirror(preview).xScale, -1)
            verify(preview.session === session)
        }
    }
}
