// The wait window: its look and its animation's life with the window.
#include "AppTests.h"
#include "app/FrmAguardeResposta.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

void TestWaitWindow::looksAsDesigned()
{
    TFrmAguardeResposta w;
    QCOMPARE(w.windowTitle(), u"Aguarde"_s);
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QVERIFY(w.findChild<QLabel*>(u"Label1"_s));
    QCOMPARE(w.findChild<QLabel*>(u"Label1"_s)->text(),
             u"Aguarde... Sistema processando e transferindo a informação."_s);
    QVERIFY(w.findChild<QLabel*>(u"Label1"_s)->wordWrap());
    QCOMPARE(w.Animate1()->size(), QSize(272, 60));

    w.showWait();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.frameGeometry().size(), QSize(TFrmAguardeResposta::kWidth, TFrmAguardeResposta::kHeight));
    const QPoint screenCentre = w.screen()->availableGeometry().center();
    QVERIFY((w.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
    QVERIFY(!w.isModal());
}

void TestWaitWindow::animatesWhileShown()
{
    TFrmAguardeResposta w;
    QVERIFY(!w.Animate1()->isRunning());
    w.showWait();
    QVERIFY(w.Animate1()->isRunning());
    QTRY_VERIFY(w.Animate1()->frame() > 2);
    const QImage painted = w.Animate1()->grab().toImage();
    QVERIFY(painted.pixelColor(30, 45) != painted.pixelColor(136, 58)); // a folder is drawn

    w.closeWait();
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Animate1()->isRunning());
    // Shown again for the next request: the animation starts over.
    w.showWait();
    QVERIFY(w.Animate1()->isRunning());
    QVERIFY(w.Animate1()->frame() <= 1);
    w.closeWait();
}
