import QtQuick
import Corvane.SharedUI

// The animated borders and the artwork tile on the black panel, for the screenshot test.
Rectangle {
    width: 620
    height: 160
    color: "black"

    AnimatedPerimeterBorder {
        objectName: "beam"
        x: 12; y: 20
        width: 240; height: 96
        bleed: 8
        cornerRadius: 22
        colors: spectrum.colors
        mode: "processing"
        lineWidth: 2
        glowRadius: 14
        baseLineWidth: 1
        duration: 3

        HoverBeamPalette {
            id: spectrum
            gradient: "spectrum"
        }
    }

    Rectangle {
        x: 280; y: 28
        width: 200; height: 80
        radius: 20
        color: "#050505"

        PulsingBorder {
            objectName: "welcome"
            anchors.fill: parent
            cornerRadius: 20
            colors: ["#ff2d55", "#5e5ce6", "#64d2ff", "#30d158"]
        }
    }

    Row {
        x: 506; y: 30
        spacing: 24

        ArtworkView {
            objectName: "artwork"
            size: 64
            source: "image://appicon/" + "org.corvane.TestArtwork"
            badgeBundleID: "org.corvane.TestPlayer"
        }
    }

    ArtworkView {
        objectName: "placeholder"
        x: 506; y: 112
        size: 44
        badgeBundleID: "org.corvane.NotInstalled"
    }
}
