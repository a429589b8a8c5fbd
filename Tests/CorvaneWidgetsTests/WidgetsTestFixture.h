#pragma once

#include "Corvane/Widgets/WidgetClock.h"

#include "CorvaneModels/Widget/WidgetSnapshotStore.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QString>

/// A clock that shows what the test sets.
class FixedWidgetClock : public WidgetClock
{
public:
    explicit FixedWidgetClock(QDateTime now)
        : m_now(std::move(now))
    {
    }
    [[nodiscard]] QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }

private:
    QDateTime m_now;
};

namespace WidgetsTestFixture {

/// An instant given as "2026-01-01T10:44:10Z".
inline QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

/// The whole snapshot file as the application writes it, with all three parts.
inline QByteArray fullSnapshot()
{
    return R"({"nextEvent":{"calendar":"Work","end":"2026-03-02T11:00:00Z","start":"2026-03-02T10:30:00Z",)"
           R"("title":"Design review"},"nextPrayer":{"date":"2026-03-02T12:15:00Z","name":"Dhuhr","time":"12:15"},)"
           R"("track":{"album":"Album","artist":"Nils Frahm","hasArtwork":false,"isPlaying":true,"source":"Spotify",)"
           R"("title":"Says"}})";
}

/// Puts `bytes` in the folder as the snapshot file, private like the application's.
inline bool putSnapshot(const QString &directory, const QByteArray &bytes)
{
    return WidgetSnapshotStore::write(bytes, directory);
}

} // namespace WidgetsTestFixture
