/*
 * Routes every operator message through one sink kept in a function-local static. When a sink is
 * set it gets the kind and the text. Otherwise a modal box with a single OK is shown, over the
 * active modal widget or else the active window. setSink() swaps the sink in and hands back the
 * old one so the caller can restore it.
 */
#include "util/Messages.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace msg {
namespace {

Sink& currentSink()
{
    // Built on first use, so a call made during static initialisation still finds it.
    static Sink sink;
    return sink;
}

void showBox(Kind kind, const QString& text)
{
    QWidget* parent = QApplication::activeModalWidget();
    // With neither present the box is shown without a parent.
    if (!parent)
        parent = QApplication::activeWindow();
    const QString title = QApplication::applicationDisplayName().isEmpty()
                              ? u"Qarn-Cliente"_s
                              : QApplication::applicationDisplayName();
    switch (kind) {
    case Kind::Information:
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
        break;
    case Kind::Warning:
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
        break;
    case Kind::Error:
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
        break;
    }
}

} // namespace

void show(Kind kind, const QString& text)
{
    // An empty std::function tests false, which selects the real box.
    if (currentSink())
        currentSink()(kind, text);
    else
        showBox(kind, text);
}

void information(const QString& text)
{
    show(Kind::Information, text);
}
void warning(const QString& text)
{
    show(Kind::Warning, text);
}
void error(const QString& text)
{
    show(Kind::Error, text);
}

Sink setSink(Sink sink)
{
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

QString invalidAnswerText()
{
    return QStringLiteral("Resposta inválida do servidor.");
}

} // namespace msg
