#pragma once

#include <QString>
#include <functional>

// The one way this program talks to the operator: modal boxes with a single
// OK button. Tests replace the sink with a recorder, so no test ever waits on
// a real box.
namespace msg {

enum class Kind { Information, Warning, Error };

using Sink = std::function<void(Kind kind, const QString& text)>;

void information(const QString& text);
void warning(const QString& text);
void error(const QString& text);
void show(Kind kind, const QString& text);

// "Resposta inválida do servidor.": what the operator is told of an answer
// that breaks its script's format.
QString invalidAnswerText();

// Installs a sink and returns the one it replaces; an empty sink means real
// message boxes.
Sink setSink(Sink sink);

} // namespace msg
