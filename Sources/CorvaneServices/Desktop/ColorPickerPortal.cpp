/*
 * Asks the desktop portal to let the user pick a screen colour. The result comes as a Response
 * signal on a separate request object, not in the reply to the call. pick() therefore makes a
 * token, works out the request object's path from it, subscribes there, calls PickColor and then
 * awaits the signal, which a small relay object passes on. A failed call gives a Pick whose first
 * value is false; once the call succeeds it is true, with or without a colour.
 */
#include "ColorPickerPortal.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Bus/DBusCall.h"

#include <QCoro/QCoroSignal>
#include <QtCore/QRandomGenerator>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusObjectPath>

#include <memory>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcColorPicker, "ColorPicker")

namespace {

const DBusTarget screenshot{u"org.freedesktop.portal.Desktop"_s, u"/org/freedesktop/portal/desktop"_s,
                            u"org.freedesktop.portal.Screenshot"_s};
const QString requestInterface = u"org.freedesktop.portal.Request"_s;

/// The red, green and blue of the answer's "color": a (ddd) structure, or a list of three.
std::optional<QColor> colorOf(const QVariant &value)
{
    QList<double> components;
    // Structures and arrays nested in a D-Bus map arrive still packed as QDBusArgument, so the
    // type is checked before the matching way of unpacking is chosen.
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::StructureType) {
            double red = 0, green = 0, blue = 0;
            argument.beginStructure();
            argument >> red >> green >> blue;
            argument.endStructure();
            components = {red, green, blue};
        } else if (argument.currentType() == QDBusArgument::ArrayType) {
            argument >> components;
        }
    } else if (value.canConvert<QVariantList>()) {
        for (const QVariant &component : value.toList())
            components.append(component.toDouble());
    }
    // A value of any other type leaves the list empty and ends here as no colour.
    if (components.size() != 3)
        return std::nullopt;
    return QColor::fromRgbF(float(components[0]), float(components[1]), float(components[2]));
}

} // namespace

/// Hears the portal's one Response on a request object.
class ColorPickerResponse : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public Q_SLOTS:
    // D-Bus signals are connected to a slot by its signature; emitting again as a Qt signal gives
    // pick() something to await.
    void response(uint code, const QVariantMap &results) { Q_EMIT answered(code, results); }

Q_SIGNALS:
    void answered(uint code, const QVariantMap &results);
};

QString ColorPickerPortal::unavailableMessage()
{
    return u"Picking a colour needs the desktop's portal, which is not available here."_s;
}

QString ColorPickerPortal::requestPath(const QDBusConnection &bus, const QString &token)
{
    // The unique bus name becomes one path element: ":1.42" turns into "1_42", giving
    // .../request/1_42/ followed by the token.
    QString sender = bus.baseService();
    if (sender.startsWith(u':'))
        sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return u"/org/freedesktop/portal/desktop/request/"_s + sender + u'/' + token;
}

// The connection is taken by value so that it lives in the coroutine's frame across both awaits.
QCoro::Task<ColorPickerPortal::Pick> ColorPickerPortal::pick(QDBusConnection bus)
{
    // A random token gives each pick its own request path, keeping answers to different picks
    // apart.
    const QString token = u"corvane"_s + QString::number(QRandomGenerator::global()->generate());
    // Listening before asking: the answer may come before the call's own reply.
    const auto listener = std::make_unique<ColorPickerResponse>();
    const auto listen = [&](const QString &path) {
        bus.connect(screenshot.service, path, requestInterface, u"Response"_s, listener.get(),
                    SLOT(response(uint, QVariantMap)));
    };
    const QString expected = requestPath(bus, token);
    listen(expected);
    QVariantList arguments{QString(), QVariantMap{{u"handle_token"_s, token}}};
    const DBusResult<QDBusMessage> reply = co_await DBusCall::message(bus, screenshot, u"PickColor"_s, arguments);
    if (!reply) {
        qCInfo(lcColorPicker) << "no colour picker:" << reply.error().message;
        co_return Pick{false, std::nullopt};
    }
    // Older portals name the request object themselves.
    if (!reply->arguments().isEmpty()) {
        const QString handle = reply->arguments().constFirst().value<QDBusObjectPath>().path();
        if (!handle.isEmpty() && handle != expected)
            listen(handle);
    }
    const auto answer = co_await qCoro(listener.get(), &ColorPickerResponse::answered, answerTimeout);
    // The wait is limited, and an empty result means the time ran out; it is reported like a
    // cancelled pick.
    if (!answer)
        co_return Pick{true, std::nullopt};
    const auto &[code, results] = *answer;
    // 0: picked; 1: cancelled; 2: failed.
    if (code != 0)
        co_return Pick{true, std::nullopt};
    // An answer without a usable "color" entry still counts as answered, only with no colour.
    co_return Pick{true, colorOf(results.value(u"color"_s))};
}

#include "ColorPickerPortal.moc"
