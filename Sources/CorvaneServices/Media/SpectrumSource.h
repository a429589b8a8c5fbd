#pragma once

#include "SpectrumSnapshot.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>

/// Band levels a wave can follow: pulled with snapshot() on each of the wave's frames, or
/// pushed through bandsChanged(). GUI thread.
///
/// A view that shows the levels says so with watch(); a source may rest while nobody watches.
class SpectrumSource : public QObject
{
    Q_OBJECT

public:
    ~SpectrumSource() override = default;

    /// The bands last published and the playing flag; answers at once.
    Q_INVOKABLE [[nodiscard]] virtual SpectrumSnapshot snapshot() const = 0;

    /// Whether `viewer` shows the levels now. A viewer stops watching before it goes.
    void watch(const QObject *viewer, bool watching)
    {
        const bool before = isWatched();
        if (watching)
            m_viewers.insert(viewer);
        else
            m_viewers.remove(viewer);
        if (before != isWatched())
            Q_EMIT watchedChanged(isWatched());
    }
    /// Whether any view shows the levels.
    [[nodiscard]] bool isWatched() const { return !m_viewers.isEmpty(); }

Q_SIGNALS:
    /// Every publication: the bands while sounding, one empty list when the levels fall quiet
    /// or the spectrum stops.
    void bandsChanged(const QList<double> &bands);
    /// The first view began showing the levels, or the last one stopped.
    void watchedChanged(bool watched);

protected:
    explicit SpectrumSource(QObject *parent = nullptr) : QObject(parent) { }

private:
    QSet<const QObject *> m_viewers;
};
