/*
 * Derives a device's power state and symbol from its status and category. switchCode picks the
 * data point and isOn reads that same one, so the two agree.
 */
#include "TuyaDevice.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

const QList<QString> &TuyaDevice::powerCodes()
{
    static const QList<QString> codes{u"switch_led"_s, u"switch_1"_s, u"switch"_s, u"switch_on"_s, u"power"_s};
    return codes;
}

std::optional<QString> TuyaDevice::switchCode() const
{
    for (const QString &code : powerCodes()) {
        const auto found = status.constFind(code);
        // asBool returns a pointer, so this tests the type, not the state: with "switch_led" held
        // as text and "switch_1" as false, the result is "switch_1".
        if (found != status.cend() && found->asBool())
            return code;
    }
    return std::nullopt;
}

std::optional<bool> TuyaDevice::isOn() const
{
    const std::optional<QString> code = switchCode();
    if (!code)
        return std::nullopt;
    // switchCode has just found a Boolean under this code, so the pointer is not null; the
    // temporary it points into lives until the bool is copied.
    return *status.value(*code).asBool();
}

QString TuyaDevice::symbol() const
{
    static const std::array<std::pair<QList<QString>, QString>, 10> symbols{{
        {{u"dj"_s, u"dd"_s, u"xdd"_s, u"fwd"_s, u"dc"_s, u"tgq"_s, u"tgkg"_s}, u"lightbulb.fill"_s},
        {{u"cz"_s, u"pc"_s}, u"powerplug.fill"_s},
        {{u"fs"_s, u"fsd"_s}, u"fanblades.fill"_s},
        {{u"kg"_s, u"tdq"_s, u"qjdcz"_s}, u"switch.2"_s},
        {{u"kt"_s, u"ktkzq"_s}, u"air.conditioner.horizontal.fill"_s},
        {{u"wsdcg"_s}, u"thermometer.medium"_s},
        {{u"cl"_s, u"clkg"_s}, u"blinds.horizontal.closed"_s},
        {{u"mcs"_s}, u"door.left.hand.closed"_s},
        {{u"pir"_s}, u"figure.walk.motion"_s},
        {{u"sp"_s}, u"video.fill"_s},
    }};
    for (const auto &[codes, name] : symbols) {
        if (codes.contains(category))
            return name;
    }
    return u"house.fill"_s;
}
#include "moc_TVApp.cpp"
#include "moc_TVRemoteState.cpp"
#include "moc_TVStatus.cpp"
