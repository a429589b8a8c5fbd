#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The presentation state of one notch panel: which content is up, the screen's camera
/// housing, the size the content is laid out for and the two switches that tone motion down.
/// Its controller is the only writer; the panel's root view reads it (a test makes one of its
/// own for the view). A write of the value a property already holds notifies nobody. GUI thread.
class NotchPanelState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setExpanded NOTIFY isExpandedChanged FINAL)
    Q_PROPERTY(bool welcomePresented READ welcomePresented WRITE setWelcomePresented NOTIFY welcomePresentedChanged FINAL)
    Q_PROPERTY(bool agentPresented READ agentPresented WRITE setAgentPresented NOTIFY agentPresentedChanged FINAL)
    Q_PROPERTY(bool searchPresented READ searchPresented WRITE setSearchPresented NOTIFY searchPresentedChanged FINAL)
    Q_PROPERTY(bool lockScreenActive READ lockScreenActive WRITE setLockScreenActive NOTIFY lockScreenActiveChanged FINAL)
    Q_PROPERTY(double lockScreenTopInset READ lockScreenTopInset WRITE setLockScreenTopInset NOTIFY lockScreenTopInsetChanged FINAL)
    Q_PROPERTY(double hardwareNotchWidth READ hardwareNotchWidth WRITE setHardwareNotchWidth NOTIFY hardwareNotchWidthChanged FINAL)
    Q_PROPERTY(double hardwareNotchHeight READ hardwareNotchHeight WRITE setHardwareNotchHeight NOTIFY hardwareNotchHeightChanged FINAL)
    Q_PROPERTY(double targetWidth READ targetWidth WRITE setTargetWidth NOTIFY targetWidthChanged FINAL)
    Q_PROPERTY(double targetHeight READ targetHeight WRITE setTargetHeight NOTIFY targetHeightChanged FINAL)
    Q_PROPERTY(bool animatesGeometry READ animatesGeometry WRITE setAnimatesGeometry NOTIFY animatesGeometryChanged FINAL)
    Q_PROPERTY(bool conservesEnergy READ conservesEnergy WRITE setConservesEnergy NOTIFY conservesEnergyChanged FINAL)

public:
    /// `conservesEnergy` is the creator's reading of the power and thermal state.
    explicit NotchPanelState(bool conservesEnergy = false, QObject *parent = nullptr);

    /// The panel shows its expanded content; false is the compact notch.
    [[nodiscard]] bool isExpanded() const { return m_isExpanded; }
    /// Leaving the expanded state always ends the welcome.
    void setExpanded(bool expanded);
    [[nodiscard]] bool welcomePresented() const { return m_welcomePresented; }
    void setWelcomePresented(bool presented);
    [[nodiscard]] bool agentPresented() const { return m_agentPresented; }
    void setAgentPresented(bool presented);
    [[nodiscard]] bool searchPresented() const { return m_searchPresented; }
    void setSearchPresented(bool presented);
    [[nodiscard]] bool lockScreenActive() const { return m_lockScreenActive; }
    void setLockScreenActive(bool active);
    /// Points kept free above the lock-screen content.
    [[nodiscard]] double lockScreenTopInset() const { return m_lockScreenTopInset; }
    void setLockScreenTopInset(double inset);
    /// The camera housing of the panel's screen, points; 0 on a screen without one.
    [[nodiscard]] double hardwareNotchWidth() const { return m_hardwareNotchWidth; }
    void setHardwareNotchWidth(double width);
    [[nodiscard]] double hardwareNotchHeight() const { return m_hardwareNotchHeight; }
    void setHardwareNotchHeight(double height);
    /// The size, in points, the content was last laid out for; the chassis animates to it.
    [[nodiscard]] double targetWidth() const { return m_targetWidth; }
    void setTargetWidth(double width);
    [[nodiscard]] double targetHeight() const { return m_targetHeight; }
    void setTargetHeight(double height);
    /// Size and shape changes animate.
    [[nodiscard]] bool animatesGeometry() const { return m_animatesGeometry; }
    void setAnimatesGeometry(bool animates);
    /// Decorative motion is off to save energy.
    [[nodiscard]] bool conservesEnergy() const { return m_conservesEnergy; }
    void setConservesEnergy(bool conserves);

    /// Starts the welcome when nothing is expanded or presented; tells whether it did.
    Q_INVOKABLE bool beginWelcome();

signals:
    void isExpandedChanged();
    void welcomePresentedChanged();
    void agentPresentedChanged();
    void searchPresentedChanged();
    void lockScreenActiveChanged();
    void lockScreenTopInsetChanged();
    void hardwareNotchWidthChanged();
    void hardwareNotchHeightChanged();
    void targetWidthChanged();
    void targetHeightChanged();
    void animatesGeometryChanged();
    void conservesEnergyChanged();

private:
    bool m_isExpanded = false;
    bool m_welcomePresented = false;
    bool m_agentPresented = false;
    bool m_searchPresented = false;
    bool m_lockScreenActive = false;
    double m_lockScreenTopInset = 32;
    double m_hardwareNotchWidth = 0;
    double m_hardwareNotchHeight = 0;
    double m_targetWidth = 0;
    double m_targetHeight = 0;
    bool m_animatesGeometry = false;
    bool m_conservesEnergy = false;
};
