#pragma once
// The till shifts: the case of table PDV (screen definition "pdv.xml"), one row per shift an
// employee opens on a numbered cash register with an opening change fund, and closes. The gate
// that decides whether the logged user may work without an open shift (UsuarioAutorizado), the
// opening and closing, the totals refresh, the finders the point of sale uses, the suggestions
// for a new shift, the shortcuts to a shift's records and its five reports.
//
// Money that is compared is platform::Currency. CasePDV() is the global instance. User-interface
// thread only.
#include "case/libCaseForm.h"
#include "platform/base/Currency.h"

#include <QString>
#include <functional>

namespace ordavo {

class TCasePDV;

// What the shifts ask of the rest of the program. Each hook has a working default.
struct TPDVServices {
    // Whether the logged user is blocked for a permission key (optionally offering another
    // login). Default: the users' case.
    std::function<bool(const QString& key, bool offerLogin)> BlockedModule;
    // The logged user's key, employee and company. Defaults: the users' case.
    std::function<QString()> LoggedUserKey;
    std::function<QString()> LoggedEmployeeKey;
    std::function<QString()> LoggedCompanyKey;
    // The start word of the command line (first parameter). Default: the process's arguments.
    std::function<QString()> StartWord;
    // The opening dialog bound to the case. Default: TFormPDVAbre.
    std::function<void(TCasePDV& pdv)> AbreDialogo;
    // Registers the connection's login row again (it then names the open shift). Default: the
    // data module's, set by the program; nothing until then.
    std::function<void()> LoginDatabase;
    // Ends the program at once (exit code 0). Default: std::exit(0).
    std::function<void()> Encerrar;
    // The shortcuts that belong to modules built later (cash book, contracts, fleet): the shift's
    // key. Defaults: "not available yet".
    std::function<void(const QString& pdv)> ShowCaixa;
    std::function<void(const QString& pdv)> ShowContrato;
    std::function<void(const QString& pdv, const QString& kind)> ShowFrota;
};
void SetPDVServices(const TPDVServices& services);
void ResetPDVServices();
const TPDVServices& PDVServices();

// The refusal of a second open shift of one employee.
extern const QString kPDVJaAberto;

class TCasePDV : public TCaseForm {
public:
    explicit TCasePDV(TCaseManager* manager = nullptr);
    void Start() override;

    // True when the last interactive gate check closed a stale shift and opened a new one.
    bool PDVSubstituido = false;
    // The last message of the gate (empty when it let the user through).
    QString Mensagem;

    bool UsuarioAutorizado(bool silent);
    bool UsuarioAutorizadoWebPDV(const QString& funcionario, QString& message);
    // The gate, not silent; a refusal ends the program (start-up and re-login only).
    void TestaPDVAberto();
    // True when the case's table is not PDV and one of its fields' names contains "PDV_UUID".
    static bool TemPDV(TCaseForm& caso);

    void AbrePDV();
    void FechaPDV();
    void AtualizaPDV();
    bool TemMovimento();
    bool OpenAtual(const QString& funcionario);
    bool OpenLast(int numeroCaixa);
    bool OpenLastFuncionario(const QString& funcionario);
    bool OpenLogado();
    // The suggested change fund of a new shift of that register, in 1/10000 units.
    qint64 CapturaTroco(int numeroCaixa);
    int CapturaCaixa(const QString& funcionario);

    void Gaveta();
    void ShowLog();
    void ShowVenda(const QString& status);
    void ShowCancela();
    void ShowCaixa();
    void ShowContrato();
    void ShowFrotaDespesa();
    void ShowFrotaSaida();
    void ShowFrotaPneu();

    void RelatorioExtrato();
    void RelatorioVenda();
    void RelatorioFiado();
    void RelatorioFechamento();
    void RelatorioProdutos();

private:
    void TrataEvento(const QString& name, TCaseEventCode code, int phase);
    bool TentaAbrir(bool silent);
    bool Selecionado();
    QString Cabecalho();
    void RelatorioProcedure(const QString& titulo, const QString& procedure, bool extrato);
    TCaseManager* FManager;
};

TCasePDV& CasePDV();

// A stored decimal as a count of 1/10000 units, rounded to the nearest with ties to even.
qint64 PDVDezMilesimos(double value);
// The first column of the query's first row as an exact amount (a sum of money columns); zero
// when there is no row or the value is null.
platform::Currency PDVValorExato(TCaseManager& manager, const QString& sql);

} // namespace ordavo
