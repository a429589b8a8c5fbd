/*
 * Decides from the text alone, with no name lookup, whether a host belongs to the local network:
 * accepts() takes off a port, then tries the rest as an IPv4 address and after that as a local
 * name. Whatever matches none of these is refused, a bare name such as "tv" included.
 */
#include "LocalNetworkHost.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// The four parts of a dotted-quad address, or none for anything else ("10", "1.2.3",
/// "01.2.3.4" included, which other parsers read in octal or as shortened forms).
std::optional<std::array<int, 4>> dottedQuad(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> octets{};
    for (qsizetype i = 0; i < 4; ++i) {
        const QStringView part = parts.at(i);
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.startsWith(u'0')))
            return std::nullopt;
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value > 255)
            return std::nullopt;
        octets[size_t(i)] = value;
    }
    return octets;
}

bool isLocalAddress(const std::array<int, 4> &a)
{
    return a[0] == 10 || a[0] == 127 || (a[0] == 172 && a[1] >= 16 && a[1] <= 31) || (a[0] == 192 && a[1] == 168)
        || (a[0] == 169 && a[1] == 254);
}

} // namespace

bool LocalNetworkHost::accepts(QStringView host)
{
    QStringView name = host;
    if (const qsizetype colon = host.lastIndexOf(u':'); colon >= 0) {
        const QStringView port = host.mid(colon + 1);
        bool ok = false;
        const int number = port.toInt(&ok);
        // toInt() reads "+80" as 80, hence the separate test for the sign; an empty port, as in
        // "tv.local:", fails the conversion.
        if (!ok || port.startsWith(u'+') || number < 1 || number > 65535)
            return false;
        name = host.left(colon);
    }
    // A colon still left means an IPv6 form: "fe80::1" splits into "fe80:" and "1" and is refused
    // here.
    if (name.contains(u':') || name.isEmpty())
        return false;
    if (const std::optional<std::array<int, 4>> address = dottedQuad(name))
        return isLocalAddress(*address);
    if (name == u"localhost")
        return true;
    return name.endsWith(u".local") && name.size() > 6 && !name.startsWith(u'.') && !name.contains(u".."_s);
}
