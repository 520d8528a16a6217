#pragma once

#include <QString>

class SiteAccess;
struct Session;

// What a login leaves for the status bar: filled when both scripts accepted.
struct LoginPanels {
    QString caopNumero;  // panel 0
    QString responsavel; // panel 1, positions 61-110 of the login record
    QString perfil;      // panel 2, positions 11-60 of the login record
};

// Logs the operator in against the two login scripts. The card (15
// characters with its dots) and the password digest become the session's
// identity before anything is checked, so after a refusal the next request
// carries them. The first script's answer replaces the provider and legal
// entity codes, the card sequence and the merchant lines; the second's
// replaces them again with the permission lines. On false the operator has
// been told why.
bool LogarOperador(SiteAccess& site, Session& session, const QString& card, const QString& digest,
                   LoginPanels* panels);

// Characters `from` to `from + length - 1` (1-based) of a record; a position
// past the end reads as nothing.
QString recordField(const QString& record, int from, int length);
