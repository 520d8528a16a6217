// The wait window: its look and its animation's life with the window.
#include "AppTests.h"
#include "app/FrmAguardeResposta.h"
#include "net/WindowEventPump.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

void TestWaitWindow::looksAsDesigned()
{
    TFrmAguardeResposta w;
    QCOMPARE(w.windowTitle(), u"Aguarde"_s);
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    // Off Windows no window manager draws a title bar without buttons: the
    // window takes none from it (no frame, no buttons, no window menu) and
    // draws its caption itself.
    if (QGuiApplication::platformName() != u"windows"_s) {
        QCOMPARE(Qt::WindowType(int(flags & Qt::WindowType_Mask)), Qt::SplashScreen);
        QVERIFY(w.caption());
        QCOMPARE(w.caption()->text(), u"Aguarde"_s);
    }
    QVERIFY(w.findChild<QLabel*>(u"Label1"_s));
    QCOMPARE(w.findChild<QLabel*>(u"Label1"_s)->text(),
             u"Aguarde... Sistema processando e transferindo a informação."_s);
    QVERIFY(w.findChild<QLabel*>(u"Label1"_s)->wordWrap());
    QCOMPARE(w.Animate1()->size(), QSize(272, 60));

    w.showWait({});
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
    w.showWait({});
    QVERIFY(w.Animate1()->isRunning());
    QTRY_VERIFY(w.Animate1()->frame() > 2);
    const QImage painted = w.Animate1()->grab().toImage();
    QVERIFY(painted.pixelColor(30, 45) != painted.pixelColor(136, 58)); // a folder is drawn

    w.closeWait();
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Animate1()->isRunning());
    // Shown again for the next request: the animation starts over.
    w.showWait({});
    QVERIFY(w.Animate1()->isRunning());
    QVERIFY(w.Animate1()->frame() <= 1);
    w.closeWait();
}

void TestWaitWindow::staysAboveTheDialogAndGivesTheFocusBack()
{
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    new QLineEdit(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();

    TFrmAguardeResposta w;
    w.showWait({});
    QVERIFY(w.windowHandle());
    QCOMPARE(w.windowHandle()->transientParent(), dialog.windowHandle());
    w.closeWait();
    QVERIFY(!w.windowHandle()->transientParent());
    QTRY_COMPARE(QApplication::focusWidget(), field);
}

void TestWaitWindow::cancelAppearsAfterAWhile()
{
    TFrmAguardeResposta w;
    int cancels = 0;
    w.showWait([&cancels] { ++cancels; });
    QVERIFY(!w.BotCancelar()->isVisible());
    QTest::keyClick(&w, Qt::Key_Escape); // nothing to take back yet
    QCOMPARE(cancels, 0);
    QTRY_VERIFY_WITH_TIMEOUT(w.BotCancelar()->isVisible(), TFrmAguardeResposta::kCancelAfterMs + 2000);
    QCOMPARE(w.BotCancelar()->text(), u"Cancelar"_s);
    QTest::mouseClick(w.BotCancelar(), Qt::LeftButton);
    QCOMPARE(cancels, 1);
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(cancels, 2);
    w.closeWait();
    // The next request starts without the button.
    w.showWait({});
    QVERIFY(!w.BotCancelar()->isVisible());
    w.closeWait();
}

void TestWaitWindow::onlyTheEndOfTheRequestClosesIt()
{
    // A close asked for while the request runs (a window manager's shortcut)
    // leaves the window up and animated; the end of the request closes it.
    TFrmAguardeResposta w;
    w.showWait([] {});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QVERIFY(w.Animate1()->isRunning());
    w.closeWait();
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Animate1()->isRunning());
}

void TestWaitWindow::inputWaitsExceptForTheWaitWindow()
{
    TFrmAguardeResposta w;
    QWidget other;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QPaintEvent paint(QRect(0, 0, 1, 1));
    QCloseEvent programClose;
    QVERIFY(InputGate::holdsBack(&other, &key));
    QVERIFY(InputGate::holdsBack(&other, &click));
    QVERIFY(!InputGate::holdsBack(&other, &paint));
    QVERIFY(!InputGate::holdsBack(&other, &programClose));
    QVERIFY(!InputGate::holdsBack(&w, &key));
    QVERIFY(!InputGate::holdsBack(w.BotCancelar(), &click));
}
