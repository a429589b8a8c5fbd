#pragma once

#include "SpectrumSnapshot.h"

#include <QtCore/QList>
#include <QtCore/QObject>

/// Band levels a wave can follow: pulled with snapshot() on each of the wave's frames, or
/// pushed through bandsChanged(). GUI thread.
class SpectrumSource : public QObject
{
    Q_OBJECT

public:
    ~SpectrumSource() override = default;

    /// The bands last published and the playing flag; answers at once.
    Q_INVOKABLE [[nodiscard]] virtual SpectrumSnapshot snapshot() const = 0;

Q_SIGNALS:
    /// Every publication: the bands while sounding, one empty list when the levels fall quiet
    /// or the spectrum stops.
    void bandsChanged(const QList<double> &bands);

protected:
    explicit SpectrumSource(QObject *parent = nullptr) : QObject(parent) { }
};
