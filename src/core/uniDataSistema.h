#pragma once
// The version of the database structure kept in the one row of the table SISTEMA, the check that
// the program matches it, the announcement of an update running on the server, the start-word
// questions of the desktop and self-checkout modes, and the data the card-payment component is
// configured with.
//
// The program's own version is in core/libversion.h. Every routine works on the given manager or,
// when none is given, on the data module's main manager (DBMainManager); errors are reported to
// the trace facility and give 0, an empty text or false.
#include "core/libversion.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace ordavo {

class TOvAbstractManager;

// "2026.186.1262" as stored in the database; empty when it cannot be read.
QString SisVersaoStr(TOvAbstractManager* manager = nullptr);
// Part 1, 2 or 3 of the database's version; 0 for any other part or when it cannot be read.
int SisVersaoNum(int part, TOvAbstractManager* manager = nullptr);
// Writes the database's version; each part that is 0 takes the program's own part.
void SisUpdateVersaoDB(int versao1 = 0, int versao2 = 0, int versao3 = 0, TOvAbstractManager* manager = nullptr);
// Mends the build numbers of four old releases.
void SisCorrige(TOvAbstractManager* manager = nullptr);
// The message of an update announced as running on the server at `now` (strictly between the
// announced start and end); empty when none.
QString SisAtualizando(TOvAbstractManager* manager = nullptr, const QDateTime& now = QDateTime::currentDateTime());
// The start-up's version check: true when the program may go on. Otherwise the message has been
// shown in the error dialog and the application asked to end (the managers' Terminate hook, else
// QCoreApplication::quit), and the caller stops its sequence. A database of another build is
// refused with the message naming both versions; no installer is downloaded or run.
bool SisPodeExecutar(TOvAbstractManager* manager = nullptr, const QDateTime& now = QDateTime::currentDateTime());
// Whether the start word "TOOLS" was not given / "CHECKOUT" was given.
bool SisDesktop();
bool SisCheckout();

// What the card-payment component is configured with.
struct TSisTefConfig {
    QString Terminal;  // the session's terminal name, "CAIXA" when empty
    QString Versao;    // SisVersaoTef
    QString CNPJ;      // EMP_DOCCNPJ of the logged company
    QString Nome;      // EMP_RAZAO, or EMP_FANTASIA when the legal name is empty
};
// The configuration for the logged company (the company key of this connection's session row in
// USUARIOLOGADO) and the given terminal name.
TSisTefConfig SisTefDados(const QString& terminal, TOvAbstractManager* manager = nullptr);
// The card-payment component's configuration, installed by the payment layer; SisConfigurarTef
// hands it SisTefDados. The session's terminal name comes from the users layer's hook.
void SetSisTefConfigurator(std::function<void(const TSisTefConfig&)> configurator);
void SetSisTerminalName(std::function<QString()> terminalName);
void SisConfigurarTef();

} // namespace ordavo
