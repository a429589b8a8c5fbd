#include "QtPositionProvider.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Bus/DBusCall.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QIODevice>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnection>
#include <QtPositioning/QGeoPositionInfoSource>
#include <QtPositioning/QNmeaPositionInfoSource>

using namespace Qt::StringLiterals;

namespace {

const QString geoclueSourceName = u"geoclue2"_s;
const QString geoclueServiceName = u"org.freedesktop.GeoClue2"_s;
/// The bus itself, which knows the names running and the ones it can start.
const DBusTarget busRegistry{u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s};

/// GeoClue knows applications by their desktop entry; without one it refuses the client.
QVariantMap geoclueParameters()
{
    QString desktopId;
    if (const QCoreApplication *application = QCoreApplication::instance())
        desktopId = application->property("desktopFileName").toString();
    if (desktopId.isEmpty())
        desktopId = QCoreApplication::applicationName();
    return {{u"desktopId"_s, desktopId}};
}

} // namespace

/// Owns the source and does all work with it, on the provider's thread.
class QtPositionProvider::Worker : public QObject
{
public:
    Worker(QtPositionProvider &provider, SourceFactory factory, bool isGeoclue, const QDBusConnection &registryBus)
        : m_provider(provider), m_factory(std::move(factory)), m_isGeoclue(isGeoclue), m_registryBus(registryBus)
    {
    }

    void requestLocation()
    {
        if (!m_source && !createSource()) {
            Q_EMIT m_provider.failed(unavailableErrorCode);
            return;
        }
        m_source->requestUpdate(updateTimeoutMs);
    }

private:
    bool createSource()
    {
        if (!m_factory)
            return false;
        m_source = std::exchange(m_factory, nullptr)();
        if (!m_source)
            return false;
        m_source->setParent(this);
        // The coarsest choice there is; a town's name needs no more. Set before listening, as
        // the source may already report an error while it looks at what it supports.
        m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
            const QGeoCoordinate coordinate = info.coordinate();
            if (coordinate.isValid())
                Q_EMIT m_provider.locationsUpdated({LocationFix{coordinate.latitude(), coordinate.longitude()}});
        });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
            if (error == QGeoPositionInfoSource::NoError)
                return;
            if (error != QGeoPositionInfoSource::AccessError)
                Q_EMIT m_provider.failed(100 + static_cast<int>(error));
            else if (m_isGeoclue)
                Async::detach(reportAccessError());
            else
                Q_EMIT m_provider.failed(unavailableErrorCode);
        });
        return true;
    }

    /// GeoClue gives the same error for a refusal and for a service that is not installed or
    /// not running; only the first is the user's answer.
    QCoro::Task<void> reportAccessError()
    {
        const LivenessToken alive = m_liveness.token();
        const QStringList methods{u"ListActivatableNames"_s, u"ListNames"_s};
        for (const QString &method : methods) {
            const DBusResult<QStringList> names = co_await DBusCall::call<QStringList>(m_registryBus, busRegistry,
                                                                                       method);
            if (!alive)
                co_return;
            if (names && names->contains(geoclueServiceName)) {
                Q_EMIT m_provider.failed(deniedErrorCode);
                co_return;
            }
        }
        Q_EMIT m_provider.failed(unavailableErrorCode);
    }

    QtPositionProvider &m_provider;
    SourceFactory m_factory;
    bool m_isGeoclue;
    QDBusConnection m_registryBus;
    QGeoPositionInfoSource *m_source = nullptr;
    LivenessGuard m_liveness; // last: the first member gone
};

QtPositionProvider::QtPositionProvider(QObject *parent)
    : QtPositionProvider([] { return QGeoPositionInfoSource::createSource(geoclueSourceName, geoclueParameters(), nullptr); },
                         QGeoPositionInfoSource::availableSources().contains(geoclueSourceName), true,
                         QDBusConnection::systemBus())
{
    setParent(parent);
}

QtPositionProvider::QtPositionProvider(SourceFactory factory, bool available, bool isGeoclue,
                                       const QDBusConnection &registryBus)
    : m_thread(new QThread(this)), m_available(available)
{
    m_thread->setObjectName(u"Corvane.location"_s);
    m_worker = new Worker(*this, std::move(factory), isGeoclue, registryBus);
    m_worker->moveToThread(m_thread);
    // The worker goes as its thread ends, on that thread, whether or not its event loop ever
    // ran: without an application object (at quit) posted events are never delivered, so a
    // queued or deferred delete would not run. The thread deletes its own copy of the pointer:
    // the provider's members are only ever touched by the provider's thread.
    connect(m_thread, &QThread::finished, m_thread, [worker = m_worker] { delete worker; }, Qt::DirectConnection);
    m_thread->start();
}

std::unique_ptr<QtPositionProvider> QtPositionProvider::forGeoclue(const QDBusConnection &registryBus)
{
    SourceFactory factory = [] { return QGeoPositionInfoSource::createSource(geoclueSourceName, geoclueParameters(), nullptr); };
    const bool available = QGeoPositionInfoSource::availableSources().contains(geoclueSourceName);
    return std::unique_ptr<QtPositionProvider>(new QtPositionProvider(std::move(factory), available, true, registryBus));
}

std::unique_ptr<QtPositionProvider> QtPositionProvider::fromNmea(std::unique_ptr<QIODevice> device)
{
    // The device goes to the source's thread ahead of it; whoever holds it last deletes it.
    auto held = std::make_shared<std::unique_ptr<QIODevice>>(std::move(device));
    SourceFactory factory = [held]() -> QGeoPositionInfoSource * {
        if (!*held)
            return nullptr;
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
        QIODevice *stream = held->release();
        stream->setParent(source);
        source->setDevice(stream);
        return source;
    };
    QIODevice *stream = held->get();
    auto provider = std::unique_ptr<QtPositionProvider>(
        new QtPositionProvider(std::move(factory), stream != nullptr, false, QDBusConnection(QString())));
    if (stream)
        stream->moveToThread(provider->m_thread);
    return provider;
}

QtPositionProvider::~QtPositionProvider()
{
    // The source is deleted on its own thread as it ends, and reports nothing once this returns.
    m_thread->quit();
    m_thread->wait();
    if (!m_thread->isFinished())
        delete m_worker; // the thread never ran, so nothing else deleted it
}

LocationAuthorization QtPositionProvider::authorization() const
{
    return m_available ? LocationAuthorization::authorizedAlways : LocationAuthorization::noSource;
}

void QtPositionProvider::requestAuthorization()
{
    // Never asked, as the status is never open here; GeoClue asks when a fix is requested.
    Q_EMIT authorizationChanged();
}

void QtPositionProvider::requestLocation()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->requestLocation(); });
}

#include "moc_QtPositionProvider.cpp"
