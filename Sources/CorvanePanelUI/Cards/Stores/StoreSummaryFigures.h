#pragma once

#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "StoreSummaryApp.h"
#include "StoreSummaryLine.h"
#include "StoreSummaryPage.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// What one store summary card shows, from the stores' state for `store` ("asc", "gp", "hw"
/// or "fb"): the header and
/// no-account texts, the app menu's items, one page per account (live view, status sentence,
/// cached summary or placeholder) and the carousel's ids. Recomputed whenever the state
/// changes; the two switches go to the stores feature.
class StoreSummaryFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresFeature *stores READ stores WRITE setStores NOTIFY storesChanged FINAL)
    Q_PROPERTY(QString store READ store WRITE setStore NOTIFY storeChanged FINAL)
    /// The moment the Firebase times are measured from; the current time when not set.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)

    Q_PROPERTY(QString symbol READ symbol NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString noAccountTitle READ noAccountTitle NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString noAccountHint READ noAccountHint NOTIFY storeChanged FINAL)

    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    /// The apps of the selected account, in the model's order.
    Q_PROPERTY(QList<StoreSummaryApp> apps READ apps NOTIFY changed FINAL)
    /// The number of apps in the menu, written in the user's locale.
    Q_PROPERTY(QString appCountText READ appCountText NOTIFY changed FINAL)
    Q_PROPERTY(QStringList accountIDs READ accountIDs NOTIFY changed FINAL)
    /// The selected account's id as text; empty when none.
    Q_PROPERTY(QString selectedAccountID READ selectedAccountID NOTIFY changed FINAL)
    /// One page per account, in list order.
    Q_PROPERTY(QList<StoreSummaryPage> pages READ pages NOTIFY changed FINAL)
    /// The first account's page; an empty page (kind None) when there is no account.
    Q_PROPERTY(StoreSummaryPage firstPage READ firstPage NOTIFY changed FINAL)

public:
    using Line = StoreSummaryLine;
    /// The live view of the tracked app; absent parts are left out.
    struct Live {
        QString title;
        bool showsIcon = false;
        QString iconURL; ///< http or https only, else empty
        std::optional<Line> upper;  ///< below the title (App Store build, Google Play release)
        QList<Line> lower;          ///< at the bottom of the page, above the footer
        std::optional<Line> footer; ///< the last line's leading text
        QString rating;             ///< "%.1f"; empty when none
    };
    struct Cached {
        QString appName;
        QString primary;
        QString secondary;
        QString rating;
    };
    struct Page {
        QString id;
        QString name;
        StoreSummaryPageKind kind = StoreSummaryPageKind::none;
        std::optional<Live> live;
        std::optional<Cached> cached;
    };

    explicit StoreSummaryFigures(QObject *parent = nullptr);

    [[nodiscard]] StoresFeature *stores() const { return m_stores; }
    void setStores(StoresFeature *stores);
    [[nodiscard]] QString store() const { return m_store; }
    void setStore(const QString &store);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString noAccountTitle() const;
    [[nodiscard]] QString noAccountHint() const;

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] QList<StoreSummaryApp> apps() const { return m_apps; }
    [[nodiscard]] QString appCountText() const;
    [[nodiscard]] QStringList accountIDs() const;
    [[nodiscard]] QString selectedAccountID() const { return m_selectedID; }
    [[nodiscard]] QList<StoreSummaryPage> pages() const;
    [[nodiscard]] StoreSummaryPage firstPage() const;
    [[nodiscard]] const QList<Page> &pageList() const { return m_pages; }

    Q_INVOKABLE void selectAccount(const QString &id);
    Q_INVOKABLE void selectApp(const QString &id);

    /// The colour name of an App Store version state, by its raw text.
    [[nodiscard]] static QString versionColor(const QString &appStoreState);
    /// Each word's first letter upper case, the rest lower case ("production" is "Production").
    [[nodiscard]] static QString capitalised(const QString &text);
    /// An icon address the card may load: http and https only.
    [[nodiscard]] static QString loadableIcon(const std::optional<QUrl> &url);

signals:
    void storesChanged();
    void storeChanged();
    void changed();

private slots:
    void recompute();

private:
    void rewatch();
    /// The store the card shows: `store`, the App Store for any text but "gp", "hw" and "fb".
    [[nodiscard]] QString storeKey() const;

    QPointer<StoresFeature> m_stores;
    QString m_store;
    QDateTime m_now;
    QList<QMetaObject::Connection> m_connections;

    bool m_busy = false;
    QString m_status;
    QList<StoreSummaryApp> m_apps;
    QString m_selectedID;
    QList<Page> m_pages;
};
