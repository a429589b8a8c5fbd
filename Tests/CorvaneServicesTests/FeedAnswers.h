#pragma once

#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

/// Answers a feed client must turn into an empty result, as rows of a data-driven test: the
/// test routes `path` on its server with the row's answer (and the redirect's HTML page).
namespace FeedAnswers {

inline constexpr QStringView htmlPage = u"/maintenance.html";

/// Adds the column "answer" and one row per failing answer.
inline void addFailingRows(const LoopbackHttpServer &server)
{
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::newRow("404") << LoopbackResponse{.status = 404, .body = "{}"};
    QTest::newRow("500") << LoopbackResponse{.status = 500, .body = "{}"};
    QTest::newRow("201 with a body") << LoopbackResponse{.status = 201, .body = "{}"};
    QTest::newRow("redirect to an HTML page")
        << LoopbackResponse{.status = 302, .headers = {{"Location", server.url(htmlPage).toEncoded()}}};
    QTest::newRow("not JSON") << LoopbackResponse{.body = "<html><body>Service unavailable</body></html>"};
    QTest::newRow("empty body") << LoopbackResponse{.body = ""};
    QTest::newRow("connection closed") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
}

/// Routes the HTML page a redirect row points to.
inline void routeHtmlPage(LoopbackHttpServer &server)
{
    server.route("GET", htmlPage.toString(),
                 LoopbackResponse{.headers = {{"Content-Type", "text/html"}}, .body = "<html>Down</html>"});
}

inline LoopbackResponse hanging()
{
    return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang};
}

} // namespace FeedAnswers

