#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"
#include "FakeDesktopFiles.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

/// The file shelf the views are handed in their tests, its state set from `fields` (the state's
/// property names, in the form QML reads them), the desktop's file actions recorded instead of
/// carried out. `called` tells each operation; opened(), revealed() and copied() name the files
/// it handed on.
class FileShelfFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(FileShelfFeature *feature READ feature CONSTANT)
    Q_PROPERTY(FileShelfState *state READ state CONSTANT)

public:
    FileShelfFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [this]() -> DesktopFiles & { return m_files; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] FileShelfFeature *feature() { return &m_feature; }
    [[nodiscard]] FileShelfState *state() { return m_feature.state(); }

    /// The names of the files opened, in order.
    Q_INVOKABLE [[nodiscard]] QStringList opened() const { return names(m_files.opened); }
    /// The names of the files shown in the file manager, in order.
    Q_INVOKABLE [[nodiscard]] QStringList revealed() const { return names(m_files.revealed); }
    /// The names of the files the clipboard holds as addresses now.
    Q_INVOKABLE [[nodiscard]] static QStringList copied()
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data ? names(data->urls()) : QStringList();
    }

private:
    static QStringList names(const QList<QUrl> &files)
    {
        QStringList result;
        for (const QUrl &file : files)
            result.append(QFileInfo(file.toLocalFile()).fileName());
        return result;
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, listOf<QUrl>(value));
    }

    FakeDesktopFiles m_files;
    FileShelfFeature m_feature;
};

/// Makes the fixtures, as the singleton FileShelfFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class FileShelfFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE FileShelfFeatureFixture *make(const QVariantMap &fields) { return new FileShelfFeatureFixture(fields, this); }
};
