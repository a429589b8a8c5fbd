#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The system monitor card's two histories, from the model's recent samples (as
/// SystemMonitorCardLogic reads them), for the sparklines to bind to.
class SystemSampleHistory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The model's samples, as the card's state holds them.
    Q_PROPERTY(QVariant samples READ samples WRITE setSamples NOTIFY samplesChanged FINAL)
    /// Processor load in per cent, oldest first.
    Q_PROPERTY(QList<double> cpu READ cpu NOTIFY samplesChanged FINAL)
    /// Download rates, oldest first.
    Q_PROPERTY(QList<double> down READ down NOTIFY samplesChanged FINAL)
    /// The download sparkline's top: the largest rate, at least 1.
    Q_PROPERTY(double downCeiling READ downCeiling NOTIFY samplesChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QVariant samples() const { return m_samples; }
    void setSamples(const QVariant &samples);
    [[nodiscard]] QList<double> cpu() const;
    [[nodiscard]] QList<double> down() const;
    [[nodiscard]] double downCeiling() const;

signals:
    void samplesChanged();

private:
    QVariant m_samples;
};
