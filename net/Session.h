#pragma once

#include "net/ResponseLines.h"

#include <QString>
#include <QStringList>

// The login identity and the operator's line lists: replaced by each
// successful login, read by every request. One instance lives as long as the
// main window; everything that builds a request reads it.
struct Session {
    QString CaopNumero;     // operator card, 15 characters with its dots
    QString SenhaDigest;    // 32 lower-case hexadecimal characters
    QString PrseCodigo;     // 3 characters
    QString PejuCodigo;     // 5 characters
    QString CaopSequencial; // 3 characters
    QString PrefixoDiscagem;

    ResponseLines ListaResposta;  // scratch list for answers of reports and searches (emptied after use)
    QStringList ListaConveniados; // merchant lines of the operator
    QStringList ListaPermissoes;  // menu item names granted to the operator

    bool Conectado = false; // result of the last connectivity probe
    bool FalhaHttp = false; // the last GET failed
};
