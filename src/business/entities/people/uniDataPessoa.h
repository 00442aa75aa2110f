#pragma once
// The customers and suppliers: the case of table PESSOA (screen definition "pessoa.xml") with the
// protection of the default consumer, the restrictions on inactive persons and on persons linked
// to another employee, the fiscal consistency of taxpayer indicator, final-consumer flag and state
// registration, the city and country codes, the duplicate CPF/CNPJ check, the person actions and
// reports, the store-credit check of the selling screens and the phone and address texts used by
// documents. The registry look-up of a CPF/CNPJ, the vCard export, the receipts and the owners'
// statements are in uniDataPessoaDocumentos.cpp.
//
// CasePessoa() is the global person case; other modules create their own TCasePessoa for their
// look-ups. User-interface thread only.
#include "case/libCaseForm.h"
#include "platform/base/Currency.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ordavo {

class TCaseEmpresa;
class TCaseFuncionario;
class TCasePessoa;
class TOvReport;

// What the person case asks of modules outside it. Each hook has a neutral default until the
// owner of the service sets it.
struct TPessoaServices {
    // Whether the logged user is blocked for a permission key, optionally asking for an
    // authorising code; default: the settings' hook (AjusteServices().BlockedModule).
    std::function<bool(const QString& key, bool offerLogin)> BlockedModule;
    // FUN_UUID of the logged user; default: empty.
    std::function<QString()> LoggedEmployeeKey;
    // The master user is logged or its code was typed; default: false (the default consumer
    // stays closed to editing).
    std::function<bool()> LoginDesenvolvedor;
    // IBGE code of a city by name and state, 0 when unknown; default: the municipality table of
    // the program's folder.
    std::function<int(const QString& cidade, const QString& uf)> CodigoMunicipio;
    // Central-bank code of a country by name, 0 when unknown, and the country names; default:
    // only "BRASIL" (1058).
    std::function<int(const QString& pais)> CodigoPais;
    std::function<QStringList()> PaisesNomes;
    // The postal-code look-up of an address button: the case and its street, complement, postal
    // code, state, city and district fields. Default: the case engine's ConsultarCep.
    std::function<void(TCaseForm& caso, const QStringList& campos)> ConsultarCep;
    // The case of another module that an action opens: "SALDO" (balance movements), "LIGA",
    // "VISITA", "PREFERENCIA", "EQUIPAMENTO"; none while that module is not built. Default: none.
    std::function<TCaseForm*(const QString& modulo)> ModuleCase;
    // The points exchange dialog for a person key and its points. Default: nothing.
    std::function<void(const QString& chave, double pontos)> TrocaPontos;
    // The balance recount from the balance movements: one person's key, or every person for an
    // empty key. Default: nothing.
    std::function<void(const QString& chave)> RecontaSaldo;
    // The label printout of the case's records, the document from a template (case,
    // description, key) and the two receipts (case, "RELRECIBOPESSOA" or "RELRECIBOEMPRESA").
    // Defaults: nothing.
    std::function<void(TCaseForm& caso)> Etiquetas;
    std::function<void(TCaseForm& caso, const QString& descricao, const QString& chave)> Documento;
    std::function<void(TCasePessoa& caso, const QString& relatorio)> Recibo;
    // Shows a finished statement with the person's e-mail and phone list for sending. Default:
    // the report preview.
    std::function<void(TOvReport& report, const QString& email, const QString& fones)> Preview;
};
// Replaces the hooks; an empty hook keeps the one set before.
void SetPessoaServices(const TPessoaServices& services);
// Puts every hook back to its default.
void ResetPessoaServices();
const TPessoaServices& PessoaServices();

// One source's answer of the registry look-up: legal name, trade name, street, number,
// complement, district, city, state, postal code, telephone, CPF/CNPJ, state registration, e-mail.
struct TConsulta {
    QString RazaoSocial, Fantasia, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Telefone, Documento, IE,
        Email;
    // The thirteen texts in their order.
    QStringList Valores() const;
    bool Vazia() const;
};

class TCasePessoa : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCasePessoa(TCaseManager* manager = nullptr);
    ~TCasePessoa() override;

    void Start() override;

    std::unique_ptr<TCaseEmpresa> CompanyCase;
    std::unique_ptr<TCaseFuncionario> EmployeeCase;

    // Always "IDDEFAULT", the key of the default consumer.
    QString GetUUIDConsumidor() const;
    // The current row's address on one line; empty when the dataset is not open.
    QString GetEnderecoCompleto();
    // The current row's phones as digit strings separated by ";".
    QString GetFoneList();
    // The store-credit check: true when the person is no credit customer or `valor` is below the
    // balance plus the limit; shows why when not. False (and the error shown) when it cannot be
    // read.
    bool TemCredito(const QString& chave, platform::Currency valor);
    // PES_ENDMUNCOD / PES_ENDPAISCOD from the names; false when the name is unknown.
    bool UpdateCodigoCidade();
    bool UpdateCodigoPais();
    // The list restrictions on inactive and linked persons of the logged user.
    void AjustaFiltrosInativosVinculados();
    // The wording of the equipment action for the current segment.
    void AjusteOficina();
    // The balance recount action.
    void AcaoRecontaFiado();

    // ---- documents
    // The registry look-up of a CPF/CNPJ, started with the record's document and state.
    void CapturaCNPJSefaz(const QString& documento, const QString& uf);
    // Every listed person as a vCard into a file the user chooses.
    void GeravCard();
    void ReciboPessoa();
    void ReciboEmpresa();
    // The income statement of a base year (summary or detailed).
    void ExtratoRendimento(bool detalhado);
    // The transfer statement of a period by "itemContrato" or "itemCategoria".
    void ExtratoRecebeContrato(const QString& tipo);

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    void AccessRules(TCaseEventCode code);
    void SaveRules();
    void Action(const QString& name);
    void Report(const QString& name);
    void OpenRelated(const QString& modulo, const QString& tabela);
    // Writes a look-up value and teaches it to the field's list table.
    void WriteLookupValue(const QString& field, const QString& value, bool learn);

    TCaseManager* FManager;
};

// The global person case (created on first use, lives for the whole run).
TCasePessoa& CasePessoa();

} // namespace ordavo
