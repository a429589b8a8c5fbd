#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// What every desktop widget's view shows besides its own content: its family (size) and the
/// families it comes in, and a problem sentence when the snapshot was refused. A tap asks for a
/// corvane:// link through openRequested(), a size picked on the widget through familyChosen();
/// the program opens the link and keeps the size, a test records them.
class DesktopWidgetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the widget states")
    Q_PROPERTY(Family family READ family WRITE setFamily NOTIFY familyChanged FINAL)
    Q_PROPERTY(QSize size READ size NOTIFY familyChanged FINAL)
    /// The families the widget comes in, smallest first, as Family values.
    Q_PROPERTY(QList<int> families READ families NOTIFY familiesChanged FINAL)
    Q_PROPERTY(QString problem READ problem WRITE setProblem NOTIFY problemChanged FINAL)

public:
    enum Family { Small, Medium, Large };
    Q_ENUM(Family)

    using QObject::QObject;

    [[nodiscard]] Family family() const { return m_family; }
    void setFamily(Family family);
    [[nodiscard]] QSize size() const { return sizeOf(m_family); }
    [[nodiscard]] QList<int> families() const;
    void setFamilies(const QList<Family> &families);
    [[nodiscard]] const QString &problem() const { return m_problem; }
    void setProblem(const QString &problem);

    /// The window size of a family, in device-independent pixels.
    [[nodiscard]] static QSize sizeOf(Family family);

    /// Asks for one of the widgets' links ("corvane://open", "corvane://toggle", ...).
    Q_INVOKABLE void open(const QString &link);
    /// Asks for the widget to be shown at `family` from now on; ignored unless it comes in it.
    Q_INVOKABLE void choose(Family family);

signals:
    void familyChanged();
    void familiesChanged();
    void familyChosen(Family family);
    void problemChanged();
    void openRequested(const QUrl &link);

private:
    Family m_family = Small;
    QList<Family> m_families{Small};
    QString m_problem;
};
