import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.Features
import Corvane.PanelUI

// The GitLab project whose pipelines the delivery views follow: the member projects are loaded
// on request from the saved connection and offered in a menu; a choice is stored at once and
// starts a delivery refresh.
Column {
    id: pickerView
    objectName: "GitLabProjectPicker"

    required property DeliveryFeature delivery
    property bool dark: true
    property color textColor: palette.windowText
    property color secondaryColor: palette.placeholderText

    readonly property gitLabProjectPickerContent content: viewModel.content

    spacing: 6

    GitLabProjectPickerModel {
        id: viewModel
        state: pickerView.delivery.state
    }

    Item {
        width: pickerView.width
        height: loadButton.implicitHeight

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Pipeline project")
            textFormat: Text.PlainText
            color: pickerView.textColor
        }
        Button {
            id: loadButton
            objectName: "loadProjects"
            anchors.right: parent.right
            text: qsTr("Load projects")
            enabled: pickerView.content.canLoad
            onClicked: pickerView.delivery.loadDeliveryGitLabProjects()
        }
    }
    BusyIndicator {
        objectName: "projectsLoading"
        visible: pickerView.delivery.state.deliveryGitLabProjectsLoading
        running: visible
        width: 16
        height: 16
    }
    SettingsChoiceButtons {
        objectName: "projectMenu"
        visible: pickerView.content.loaded
        width: pickerView.width
        title: qsTr("Project")
        grid: false
        options: pickerView.content.options
        selection: String(pickerView.delivery.state.deliveryGitLabProjectID)
        onPicked: value => pickerView.delivery.setDeliveryGitLabProject(Number(value))
    }
    Text {
        objectName: "noProjects"
        visible: pickerView.content.empty
        text: qsTr("No member projects found.")
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: pickerView.textColor
    }
    Text {
        objectName: "projectCaption"
        visible: !pickerView.content.loaded
        width: pickerView.width
        text: pickerView.content.caption
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: pickerView.secondaryColor
    }
    Text {
        objectName: "projectError"
        visible: text.length > 0
        width: pickerView.width
        text: pickerView.content.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Appearance.systemColor("orange", pickerView.dark)
    }
}
