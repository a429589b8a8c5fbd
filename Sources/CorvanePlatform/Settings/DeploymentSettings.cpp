#include "DeploymentSettings.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStandardPaths>

QVariant DeploymentSettings::valueIn(const QString &filePath, const QString &key)
{
    if (filePath.isEmpty())
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.read(maxFileBytes + 1));
    if (!document.isObject() || !document.object().contains(key))
        return {};
    return document.object().value(key).toVariant();
}

QVariant DeploymentSettings::value(const QString &key)
{
    return valueIn(QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativePath.toString()), key);
}
