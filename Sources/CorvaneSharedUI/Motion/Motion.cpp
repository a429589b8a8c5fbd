/*
 * Settles one flag from two desktop settings. The constructor either takes a forced value and
 * stops there, or subscribes to the portal's change signal and then starts one asynchronous read
 * per source. Replies and signals both go through unwrapped() and apply(), which stores that
 * source's verdict, and update() joins the two and announces a change.
 */
#include "Motion.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Bus/DBusCall.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusVariant>

CORVANE_LOGGING_CATEGORY(lcMotion, "Motion")

using namespace Qt::StringLiterals;

namespace {

/// The desktop portal's settings.
const DBusTarget portalSettings{QString::fromLatin1(Motion::portalService), QString::fromLatin1(Motion::portalPath),
                                QString::fromLatin1(Motion::settingsInterface)};

// The portal wraps the value in one variant (ReadOne, and Read on newer portals) or two
// (Read on older ones); unwrap them all.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // A value can also arrive still marshalled; just a variant is extracted here, and arrays or
    // structures are returned as they are.
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::VariantType) {
            QDBusVariant inner;
            argument >> inner;
            return unwrapped(inner.variant());
        }
    }
    return value;
}

} // namespace

Motion::Motion(const QDBusConnection &bus, std::optional<bool> forced, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (forced) {
        // Set without a signal, as nothing can be connected to the object yet; no portal traffic
        // follows.
        m_reduce = *forced;
        return;
    }
    if (!m_bus.isConnected())
        return;
    // Subscribed before the reads start, so a change made while they are in flight is not missed.
    // The slot is matched by its text at run time, so its signature must change together with this
    // line.
    m_bus.connect(portalSettings.service, portalSettings.path, portalSettings.interface, u"SettingChanged"_s, this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(Source::gnome);
    read(Source::kde);
}

Motion::~Motion()
{
    // A read may still be suspended; its token is what tells it not to touch the members
    // afterwards.
    m_liveness.end();
}

Motion *Motion::create(QQmlEngine *, QJSEngine *)
{
    return new Motion(QDBusConnection::sessionBus(), overrideFromEnvironment());
}

std::optional<bool> Motion::overrideFromEnvironment()
{
    // " TRUE " counts as "true", and a value of blanks alone is treated as unset, without a
    // warning.
    const QByteArray value = qgetenv(overrideVariable).trimmed().toLower();
    if (value == "1" || value == "true")
        return true;
    if (value == "0" || value == "false")
        return false;
    if (!value.isEmpty())
        qCWarning(lcMotion) << overrideVariable << "is neither 1, 0, true nor false; ignored";
    return std::nullopt;
}

QCoro::Task<> Motion::read(Source source)
{
    const bool gnome = source == Source::gnome;
    QVariantList arguments{QString::fromLatin1(gnome ? gnomeNamespace : kdeNamespace),
                           QString::fromLatin1(gnome ? gnomeKey : kdeKey)};
    const LivenessToken alive = m_liveness.token();
    const DBusResult<QVariant> value = co_await DBusCall::call<QVariant>(m_bus, portalSettings, u"Read"_s, arguments);
    // Must come before any member is used, since the object may have been destroyed during the
    // wait.
    if (!alive)
        co_return;
    if (!value) {
        // No portal, or a desktop without this key: that source asks for nothing.
        qCDebug(lcMotion) << "portal setting unavailable:" << value.error().message;
        co_return;
    }
    // The flags are never cleared, so once a source has signalled, a reply to read() for it is
    // always dropped.
    if (gnome ? m_gnomeChanged : m_kdeChanged)
        co_return;
    apply(source, unwrapped(*value));
}

void Motion::onSettingChanged(const QString &settingNamespace, const QString &key, const QDBusVariant &value)
{
    if (settingNamespace == QLatin1String(gnomeNamespace) && key == QLatin1String(gnomeKey)) {
        m_gnomeChanged = true;
        apply(Source::gnome, unwrapped(value.variant()));
    } else if (settingNamespace == QLatin1String(kdeNamespace) && key == QLatin1String(kdeKey)) {
        m_kdeChanged = true;
        apply(Source::kde, unwrapped(value.variant()));
    }
}

void Motion::apply(Source source, const QVariant &value)
{
    if (source == Source::gnome) {
        // Only a real Boolean false turns animations off; anything else leaves them on.
        m_gnomeReduces = value.metaType() == QMetaType::fromType<bool>() && !value.toBool();
    } else {
        bool ok = false;
        // Text converts too: "0" gives 0 and reduces, 0.5 does not, and unreadable text leaves
        // `ok` false and motion on.
        const double factor = value.toDouble(&ok);
        m_kdeReduces = ok && factor == 0.0;
    }
    update();
}

void Motion::update()
{
    // With both sources reducing, switching one back leaves the result true and emits nothing.
    const bool reduce = m_gnomeReduces || m_kdeReduces;
    if (reduce == m_reduce)
        return;
    m_reduce = reduce;
    emit reduceChanged();
}

#include "moc_Motion.cpp"
