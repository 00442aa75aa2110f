#pragma once
// The data module's global entity-event hook: every event of every case passes TrataEvento first
// (through the case engine's SetTrataEvento), which applies the rules that hold for every entity
// alike: the user's permission, the protection of records with financial entries, the sharing
// between companies, the open point-of-sale session, the operation log, the speed log, the
// synchronisation field, time formats, the segment, the default values of "cfgValorPadrao" and
// the company and employee of new records.
//
// The services of other modules that the hook asks are settable, each with a default (the users
// module's session and permission test; neutral for the others). User-interface thread only.
#include "case/libCaseForm.h"

#include <QString>
#include <functional>

namespace ordavo {

struct TTrataEventoServices {
    // The users module: true when the logged user may not do this (it shows its own message).
    // Default: the logged user's blocked keys (CaseUsuario).
    std::function<bool(TCaseForm& sender, TCaseEventCode code, int phase, TCaseObject* obj)> EventBlocked;
    // The payments module: false when the current record has financial entries the user may not
    // touch. Default: true.
    std::function<bool(TCaseForm& sender)> PagamentoPodeAlterarExcluir;
    // The sales module: the case's records carry a point-of-sale session / require an open one
    // (raises the silent abort when there is none). Defaults: false / nothing.
    std::function<bool(TCaseForm& sender)> TemPDV;
    std::function<void(TCaseForm& sender)> TestaPDVAberto;
    // The point-of-sale sessions' list filtered by the condition ("WHERE PDV_UUID = ..."). Default:
    // nothing shown.
    std::function<void(const QString& where)> AbrirPDV;
    // The payment forms: the look-up SQL without / the condition that bars the special forms for
    // the logged user. Defaults: unchanged / empty.
    std::function<QString(const QString& sql)> RemoveFormasEspeciais;
    std::function<QString()> BloqFormasEspeciais;
    // The login: registers this connection's session again. Default: nothing.
    std::function<void()> LoginDatabase;
    // The session's employee key. Default: the logged user's employee.
    std::function<QString()> FuncionarioLogado;
};
// Replaces the services; an empty member keeps the one set before.
void SetTrataEventoServices(const TTrataEventoServices& services);
// Puts every service back to its neutral default.
void ResetTrataEventoServices();

// True when "blexp.ini" or "blexp.txt" exists in the "Configura" folder.
bool BloqueiaExportar();

namespace datamodule {
// The hook: true cancels the step (the entity's handler raises the silent abort).
bool TrataEvento(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
} // namespace datamodule

// Installs datamodule::TrataEvento as the case engine's global hook.
void InstallTrataEvento();

} // namespace ordavo
