#pragma once

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// What every desktop widget's view shows besides its own content: its family (size), and a
/// problem sentence when the snapshot was refused. A tap asks for a corvane:// link through
/// openRequested(); the program opens it, a test records it.
class DesktopWidgetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the widget states")
    Q_PROPERTY(Family family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(QSize size READ size NOTIFY familyChanged)
    Q_PROPERTY(QString problem READ problem WRITE setProblem NOTIFY problemChanged)

public:
    enum Family { Small, Medium, Large };
    Q_ENUM(Family)

    using QObject::QObject;

    [[nodiscard]] Family family() const { return m_family; }
    void setFamily(Family family);
    [[nodiscard]] QSize size() const { return sizeOf(m_family); }
    [[nodiscard]] const QString &problem() const { return m_problem; }
    void setProblem(const QString &problem);

    /// The window size of a family, in device-independent pixels.
    [[nodiscard]] static QSize sizeOf(Family family);

    /// Asks for one of the widgets' links ("corvane://open", "corvane://toggle", ...).
    Q_INVOKABLE void open(const QString &link);

signals:
    void familyChanged();
    void problemChanged();
    void openRequested(const QUrl &link);

private:
    Family m_family = Small;
    QString m_problem;
};
