#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

/// Keeps its pictures in a folder of its own and fetches no page: every link stays without a
/// preview unless a test gives it one.
class QuietLinkPreviews final : public LinkPreviewService
{
public:
    explicit QuietLinkPreviews(const QString &directory) : LinkPreviewService(directory) {}

    QCoro::Task<std::optional<LinkPreview>> fetch(QUrl) override { co_return std::nullopt; }
};

/// The link shortcuts the views are handed in their tests, on the desktop's clipboard and on
/// settings in memory, their state set from `fields` (the state's property names, in the form
/// QML reads them: links as texts, titles as an object). `called` tells each operation, and a
/// link handed to the desktop as "open:<link>" (nothing is opened).
class LinkShortcutsFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(LinkShortcutsFeature *feature READ feature CONSTANT)
    Q_PROPERTY(LinkShortcutsState *state READ state CONSTANT)

public:
    LinkShortcutsFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_opener([this](const QUrl &url) {
            Q_EMIT called(QStringLiteral("open:") + url.toString());
            return true;
        })
        , m_feature(context(), LinkShortcutsServices{
              .clipboard = m_clipboard,
              .links = [this]() -> const LinkOpener & { return m_opener; },
              .previews = std::make_unique<QuietLinkPreviews>(m_folder.path()),
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] LinkShortcutsFeature *feature() { return &m_feature; }
    [[nodiscard]] LinkShortcutsState *state() { return m_feature.state(); }

    /// The desktop clipboard's text now, to see what a copy put there.
    Q_INVOKABLE static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    /// Puts `text` on the desktop clipboard, for an add from it.
    Q_INVOKABLE static void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("shortcuts"))
            return m_feature.state()->assign(name, listOf<QUrl>(value));
        if (name == QLatin1StringView("shortcutGroups"))
            return m_feature.state()->assign(name, listOf<ShortcutGroup>(value));
        if (name == QLatin1StringView("shortcutTitles") && value.metaType() == QMetaType::fromType<QVariantMap>()) {
            QMap<QString, QString> titles;
            const QVariantMap given = value.toMap();
            for (auto title = given.cbegin(); title != given.cend(); ++title)
                titles.insert(title.key(), title.value().toString());
            return m_feature.state()->assign(name, QVariant::fromValue(titles));
        }
        return m_feature.state()->assign(name, value);
    }

    QTemporaryDir m_folder;
    ClipboardChangeCounter m_clipboard;
    LinkOpener m_opener;
    LinkShortcutsFeature m_feature;
};

/// Makes the fixtures, as the singleton LinkShortcutsFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class LinkShortcutsFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE LinkShortcutsFeatureFixture *make(const QVariantMap &fields)
    {
        return new LinkShortcutsFeatureFixture(fields, this);
    }
};
