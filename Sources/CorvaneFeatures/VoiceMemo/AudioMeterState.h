#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The voice recorder's live meter: views that draw it watch this object, not the model, so
/// the ticks of a recording redraw the meter alone. Writes of an equal value (exact
/// floating-point equality) notify nobody. GUI thread.
class AudioMeterState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The voice memo feature owns the recorder's meter.")
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged FINAL)
    Q_PROPERTY(double elapsed READ elapsed WRITE setElapsed NOTIFY elapsedChanged FINAL)

public:
    explicit AudioMeterState(QObject *parent = nullptr);

    /// The input level as the meter draws it, 0 to 1.
    [[nodiscard]] double level() const { return m_level; }
    void setLevel(double level);
    /// Seconds recorded so far.
    [[nodiscard]] double elapsed() const { return m_elapsed; }
    void setElapsed(double elapsed);

Q_SIGNALS:
    void levelChanged();
    void elapsedChanged();

private:
    double m_level = 0;
    double m_elapsed = 0;
};
