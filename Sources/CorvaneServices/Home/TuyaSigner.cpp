#include "TuyaSigner.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

QString TuyaSigner::stringToSign(const QString &method, const QString &path, const QMap<QString, QString> &query,
                                 const std::optional<QByteArray> &body, const Headers &signedHeaders)
{
    const QByteArray digest = QCryptographicHash::hash(body.value_or(QByteArray()), QCryptographicHash::Sha256).toHex();
    QString headers;
    for (const auto &[name, value] : signedHeaders)
        headers += name + u':' + value + u'\n';
    QString url = path;
    if (!query.isEmpty()) {
        // QMap keeps its keys in ascending order, the order the cloud expects.
        QStringList pairs;
        for (auto it = query.cbegin(); it != query.cend(); ++it)
            pairs.append(it.key() + u'=' + it.value());
        url += u'?' + pairs.join(u'&');
    }
    return method + u'\n' + QString::fromLatin1(digest) + u'\n' + headers + u'\n' + url;
}

QString TuyaSigner::sign(const QString &clientID, const QString &secret, const std::optional<QString> &accessToken,
                         const QString &t, const QString &nonce, const QString &method, const QString &path,
                         const QMap<QString, QString> &query, const std::optional<QByteArray> &body,
                         const Headers &signedHeaders)
{
    const QString message = clientID + accessToken.value_or(QString()) + t + nonce
        + stringToSign(method, path, query, body, signedHeaders);
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message.toUtf8(), secret.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper());
}
