#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

/// The clipboard history the views are handed in their tests, on the desktop's clipboard, its
/// history file in a folder of its own and already read, so the clips set from `fields` (the
/// state's property names, in the form QML reads them) stay when a view asks for the read.
/// `called` tells each operation; a link to open is told as "openWebPage:<text>".
class ClipboardFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(ClipboardFeature *feature READ feature CONSTANT)
    Q_PROPERTY(ClipboardState *state READ state CONSTANT)

public:
    ClipboardFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), ClipboardServices{
              .clipboard = m_clipboard,
              .historyPath = m_folder.filePath(QStringLiteral("clipboard-history.json")),
              .recording = [] { return true; },
              .secretsLoaded = [] { return true; },
          })
    {
        m_feature.loadClipboardHistoryIfNeeded();
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_context.requests, &FeatureRequests::webPageRequested, this,
                [this](const QString &text) { Q_EMIT called(QStringLiteral("openWebPage:") + text); });
    }

    [[nodiscard]] ClipboardFeature *feature() { return &m_feature; }
    [[nodiscard]] ClipboardState *state() { return m_feature.state(); }

    /// The desktop clipboard's text now, to see what a copy put there.
    Q_INVOKABLE static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, listOf<ClipboardClip>(value));
    }

    QTemporaryDir m_folder;
    ClipboardChangeCounter m_clipboard;
    ClipboardFeature m_feature;
};

/// Makes the fixtures, as the singleton ClipboardFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class ClipboardFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE ClipboardFeatureFixture *make(const QVariantMap &fields) { return new ClipboardFeatureFixture(fields, this); }
};
