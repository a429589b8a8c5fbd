/*
 * Checks, one row at a time, which machines count as having only software OpenGL: the answer is no
 * just for the row where nothing is forced and both a render node and direct rendering are there.
 */
#include "Corvane/App/RendererChoice.h"

#include <QtTest/QTest>

namespace RendererChoiceTest {

// Where OpenGL can only be a software rasterizer, Qt Quick's own software renderer draws the
// windows instead.
class RendererChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void softwareOpenGL_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("renderNode");
        QTest::addColumn<bool>("serverDirect");
        QTest::addColumn<bool>("software");

        QTest::newRow("desktop with a graphics card") << false << true << true << false;
        QTest::newRow("software asked for") << true << true << true << true;
        QTest::newRow("no render node (virtual machine, container)") << false << false << true << true;
        QTest::newRow("X server without direct rendering (Xvfb, VNC)") << false << true << false << true;
        QTest::newRow("nothing at all") << false << false << false << true;
    }

    void softwareOpenGL()
    {
        QFETCH(bool, forced);
        QFETCH(bool, renderNode);
        QFETCH(bool, serverDirect);
        QFETCH(bool, software);
        // The braces fill the argument by position, in the order forced, renderNode, serverDirect;
        // the three are of one type, so a swap would still compile and test another case.
        QCOMPARE(RendererChoice::softwareOpenGL({forced, renderNode, serverDirect}), software);
    }
};

} // namespace RendererChoiceTest

QTEST_MAIN(RendererChoiceTest::RendererChoiceTest)
#include "tst_RendererChoice.moc"
