#pragma once

// Fills a stores state with what QML cannot make for the access and reviews cards: rosters,
// problems, beta groups and reviews, by the card and the name of a case.
#include "CorvaneFeatures/Stores/StoresState.h"

#include <QtCore/QObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>

class StoreAccessFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Where the picture `name` is saved: the screenshot folder when one is set, else a folder
    /// of this run's own.
    Q_INVOKABLE QString picturePath(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
        return (folder.isEmpty() ? m_folder.path() : folder) + u'/' + name + QStringLiteral(".png");
    }

    /// The size of the saved picture and how many of every other pixel, on every other row, are
    /// bright (text, symbols, tints): a blank or black picture has none.
    Q_INVOKABLE static QVariantMap picture(const QString &path)
    {
        const QImage image(path);
        int bright = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alphaF() > 0.5 && pixel.redF() + pixel.greenF() + pixel.blueF() > 1.0)
                    ++bright;
            }
        }
        return {{QStringLiteral("width"), image.width()}, {QStringLiteral("height"), image.height()},
                {QStringLiteral("bright"), bright}};
    }

    /// Access cases (`card` "access"): "lines" (an App Store roster and a Google Play problem),
    /// "loading", "groupsOnly" (beta groups, nothing connected). Reviews cases (`card`
    /// "reviews"): "reviews" (three, the second answered), "one", "replied", "loading", "failed".
    Q_INVOKABLE static void fill(StoresState *state, const QString &card, const QString &name)
    {
        using namespace Qt::StringLiterals;
        if (card == u"access"_s) {
            StoreOpsState ops;
            if (name != u"groupsOnly"_s) {
                state->setAscAccounts({ASCAccount::make(u"Main"_s, u"i"_s, u"k"_s)});
                state->setGpAccounts({GooglePlayAccount::make(u"Play"_s, {})});
            }
            if (name == u"lines"_s) {
                ops.ascRoster = TeamRoster({
                    TeamMember{u"Ada Admin"_s, u"ada@example.com"_s, {u"ADMIN"_s}, true, false},
                    TeamMember{u"Ben Builder"_s, u"ben@example.com"_s, {u"DEVELOPER"_s, u"MARKETING"_s}, false, false},
                    TeamMember{u"Cy Finance"_s, u"cy@example.com"_s, {u"FINANCE"_s}, false, false},
                    TeamMember{u"pia@example.com"_s, u"pia@example.com"_s, {u"ADMIN"_s}, true, true},
                });
                ops.playRoster = TeamRoster({
                    TeamMember{u"Cleo Console"_s, u"cleo@play.example"_s, {u"CAN_MANAGE_PERMISSIONS_GLOBAL"_s}, true, false},
                    TeamMember{u"Dan Draft"_s, u"dan@play.example"_s, {u"CAN_VIEW_FINANCIAL_DATA_GLOBAL"_s}, false, true},
                });
                ops.accessUpdatedAt = QDateTime::currentDateTimeUtc().addSecs(-120);
                ops.betaGroups = {BetaGroup{u"g1"_s, u"Friends"_s, false}, BetaGroup{u"g2"_s, u"Press"_s, false}};
                ops.betaAppName = u"Notch"_s;
            } else if (name == u"problem"_s) {
                ops.ascRoster = TeamRoster({TeamMember{u"Ada Admin"_s, u"ada@example.com"_s, {u"ADMIN"_s}, true, false}});
                ops.playAccessProblem = u"Needs an Admin service account"_s;
                ops.accessUpdatedAt = QDateTime::currentDateTimeUtc().addSecs(-3600);
            } else if (name == u"loading"_s) {
                ops.accessBusy = true;
            } else if (name == u"groupsOnly"_s) {
                ops.betaGroups = {BetaGroup{u"g1"_s, u"Friends"_s, false}};
            }
            state->setStoreOps(ops);
        } else if (card == u"reviews"_s) {
            StoreOpsState ops;
            state->setGpAccounts({GooglePlayAccount::make(u"Play"_s, {})});
            const QDateTime now = QDateTime::currentDateTimeUtc();
            const auto review = [&](const QString &id, StoreKind store, qint64 rating, const QString &title,
                                    const QString &body, bool replied, int days) {
                StoreReview made;
                made.store = store;
                made.reviewID = id;
                made.appID = u"com.example.notch"_s;
                made.appName = u"Notch"_s;
                made.rating = rating;
                if (!title.isEmpty())
                    made.title = title;
                made.body = body;
                made.author = u"Sam"_s;
                made.date = now.addDays(-days);
                made.hasReply = replied;
                return made;
            };
            if (name == u"reviews"_s) {
                ops.reviews = {
                    review(u"r1"_s, StoreKind::googlePlay, 2, {}, u"The panel flickers when I switch screens and the battery drains fast."_s, false, 1),
                    review(u"r2"_s, StoreKind::appStore, 5, u"Love it"_s, u"Exactly what I wanted."_s, true, 3),
                    review(u"r3"_s, StoreKind::appGallery, 1, u"Crash"_s, {}, false, 6),
                };
            } else if (name == u"one"_s) {
                ops.reviews = {review(u"r1"_s, StoreKind::appStore, 4, u"Nice"_s, u"Works well."_s, false, 2)};
            } else if (name == u"replied"_s) {
                ops.reviews = {review(u"r2"_s, StoreKind::appStore, 5, u"Love it"_s, u"Exactly what I wanted."_s, true, 3)};
            } else if (name == u"loading"_s) {
                ops.reviewsBusy = true;
            } else if (name == u"failed"_s) {
                ops.reviewsStatus = u"Couldn't load reviews. Check the store keys in Settings."_s;
                ops.reviewsStale = true;
            }
            state->setStoreOps(ops);
        }
    }

private:
    QTemporaryDir m_folder;
};
