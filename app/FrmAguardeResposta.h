#pragma once

#include "net/WaitIndicator.h"

#include <QPointer>
#include <QTimer>

#include <QWidget>
#include <functional>

class QKeyEvent;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Pages flying from one folder to another, painted frame by frame while the
// wait window is up.
class TransferAnimation : public QWidget {
    Q_OBJECT
public:
    explicit TransferAnimation(QWidget* parent = nullptr);

    static constexpr int kFrames = 35; // frames 0 to 34, then again
    static constexpr int kFrameMs = 60;

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawFolder(class QPainter& p, const QRectF& r) const;
    void drawPage(class QPainter& p, const QPointF& centre, qreal angle) const;

    QTimer m_timer;
    int m_frame = 0;
};

// The wait window: "Aguarde", no title-bar buttons and no window menu,
// centred on the screen, not modal. Site access shows it while the main
// request runs, above the window that was active (a modal dialog included);
// nothing but the end of the request closes it. After kCancelAfterMs a
// "Cancelar" button appears: it, or Escape, ends the request. When the
// window closes, the focus goes back where it was.
class TFrmAguardeResposta : public QWidget, public WaitIndicator {
    Q_OBJECT
public:
    explicit TFrmAguardeResposta(QWidget* parent = nullptr);

    static constexpr int kWidth = 312; // outer size
    static constexpr int kHeight = 130;
    static constexpr int kCancelAfterMs = 5000;
    static constexpr int kCaptionHeight = 20; // where the window draws its own caption

    void showWait(std::function<void()> cancel) override;
    void closeWait() override;

    TransferAnimation* Animate1() const { return m_animation; }
    // The caption the window draws itself, or null where the window
    // manager's title bar shows it.
    QLabel* caption() const { return m_caption; }
    QPushButton* BotCancelar() const { return m_cancel; }

protected:
    void FormShow();
    void FormClose();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createCaption(QVBoxLayout* layout);
    void centreOnScreen();
    void offerCancel();
    void cancelRequest();

    TransferAnimation* m_animation;
    QLabel* m_text;
    QLabel* m_caption = nullptr;
    QPushButton* m_cancel;
    QTimer m_cancelTimer;
    std::function<void()> m_cancelRequest;
    bool m_waiting = false; // from showWait() to closeWait()
    QPointer<QWidget> m_previousWindow;
    QPointer<QWidget> m_previousFocus;
};
