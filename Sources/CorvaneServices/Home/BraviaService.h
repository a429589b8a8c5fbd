#pragma once

#include "BraviaError.h"

#include "CorvaneModels/Home/TVApp.h"
#include "CorvaneModels/Home/TVStatus.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

/// The client of a Sony BRAVIA television's IP control on the local network: JSON-RPC posted
/// to "/sony/<service>" and IR codes posted as SOAP to "/sony/IRCC", both carrying the
/// pre-shared key in "X-Auth-PSK". A plain value that keeps nothing between calls; every
/// operation copies what it needs, so the value may go while a call waits.
class BraviaService
{
public:
    BraviaService(QString host, QString psk);

    /// The normalised host, perhaps with ":port".
    [[nodiscard]] const QString &host() const { return m_host; }
    /// The pre-shared key; empty when none is saved.
    [[nodiscard]] const QString &psk() const { return m_psk; }

    /// What the user typed as the host the client uses: lower-cased, one "http://" and then
    /// one "https://" prefix and every trailing "/" dropped; none unless it is a host name or
    /// address (ASCII letters, digits, ".", "-", ":"; at most 253 characters) of the local
    /// network.
    [[nodiscard]] static std::optional<QString> normalizedHost(QStringView typed);
    /// Whether `code` may be sent as an IR code: 1 to 64 characters of the Base64 alphabet.
    [[nodiscard]] static bool isValidIRCC(QStringView code);

    /// The power state and, while on, the volume; a failed volume reading leaves it absent.
    [[nodiscard]] QCoro::Task<BraviaResult<TVStatus>> status() const;
    [[nodiscard]] QCoro::Task<BraviaResult<std::optional<QString>>> modelName() const;
    /// Remote key name to IRCC code; codes that may not be sent are left out.
    [[nodiscard]] QCoro::Task<BraviaResult<QMap<QString, QString>>> remoteKeys() const;
    [[nodiscard]] QCoro::Task<BraviaResult<QList<TVApp>>> apps() const;

    // Commands: none when the television accepted them.
    [[nodiscard]] QCoro::Task<std::optional<BraviaError>> setPower(bool on) const;
    [[nodiscard]] QCoro::Task<std::optional<BraviaError>> stepVolume(bool up) const;
    [[nodiscard]] QCoro::Task<std::optional<BraviaError>> setMute(bool muted) const;
    [[nodiscard]] QCoro::Task<std::optional<BraviaError>> launch(const TVApp &app) const;
    /// Sends one IR code; a code that fails isValidIRCC() is refused before anything is sent.
    [[nodiscard]] QCoro::Task<std::optional<BraviaError>> send(const QString &irccCode) const;

    friend bool operator==(const BraviaService &, const BraviaService &) = default;

private:
    QString m_host;
    QString m_psk;
};
