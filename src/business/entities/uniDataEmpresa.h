#pragma once
// The companies: the case of table EMPRESA (screen definition "empresa.xml"), positioning on the
// logged company or on a company by its CNPJ, the company-dependent names and data (certificate
// settings file, report logo and header lines, one-line address), the address validation on save
// and the multi-company sharing rules that restrict the SQL of lists, searches, counters and
// look-ups to the logged company's records.
//
// CaseEmpresa() is the global company case; other cases create their own TCaseEmpresa as
// company sub-cases, which behave the same way. User-interface thread only.
#include "case/libCaseForm.h"
#include "core/libDB.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ordavo {

// What the company case asks of services outside it: the logged company key (the login), whether
// the business segment shares people look-ups, and the municipality and country tables. Each hook
// has a neutral default until the owner of the service sets it.
struct TEmpresaServices {
    // EMP_UUID of the logged user's login; default: the users' session.
    std::function<QString()> EmpresaLogada;
    // The business segment shares people look-ups; default: seg_compartilhapessoa.
    std::function<bool()> CompartilhaPessoa;
    // IBGE code of a city by name and state (0 when unknown); default: the local municipality
    // file of the document library.
    std::function<int(const QString& cidade, const QString& uf)> CodigoMunicipio;
    // BACEN code of a country by its name (0 when unknown) and the country names; default: only
    // "BRASIL" (1058).
    std::function<int(const QString& pais)> CodigoPais;
    std::function<QStringList()> PaisesNomes;
    // The document from a template ("DOCUMENTO" report of the company screen): the case, the
    // description and the current record's key. Default: nothing (the template reports come later).
    std::function<void(TCaseForm& caso, const QString& descricao, const QString& chave)> Documento;
    // The postal-code look-up of the address button: the case and its street, complement,
    // district, city, state and postal-code fields. Default: nothing.
    std::function<void(TCaseForm& caso, const QStringList& campos)> ConsultarCep;
};
// Replaces the hooks; an empty hook keeps its default.
void SetEmpresaServices(const TEmpresaServices& services);
// The logged company key, through the hook.
QString EmpresaLogadaUUID();

class TCaseEmpresa : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseEmpresa(TCaseManager* manager = nullptr);
    ~TCaseEmpresa() override;

    void Start() override;

    // Positions the case on the logged company (nothing when it is already there).
    void OpenLogged();
    // Positions the case on the company whose EMP_DOCCNPJ is `cnpj` as written; the logged
    // company when there is none.
    void OpenCNPJ(const QString& cnpj);
    // "cert_" + CNPJ + ".ini" of the logged company, "certificado.ini" without CNPJ.
    QString GetCertFileName();
    // The logged company's logo written to "logoreport.<kind>" in the Temp folder; empty
    // without a logo.
    QString GetLogotipo();
    // The report header (logo and four lines) from the logged company.
    void AdjustReport();
    // The current record's address on one line.
    QString GetEnderecoCompleto();
    // Look up and store EMP_ENDMUNCOD, EMP_ICMS_MUNCOD, EMP_ENDPAISCOD; false when not found.
    bool UpdateCodigoCidade();
    bool UpdateCodigoCidadeICMS();
    bool UpdateCodigoPais();

    // ---- sharing between companies
    // The logged company's level is at least the case's required level / at least `nivel`
    // (wherever another routine left the case). False when the level cannot be read.
    bool PodeVerTudo(TCaseForm* aCase);
    bool PodeVerTudo(const QString& nivel);
    // "itemIsolado" .. "itemTotal" by the case's ID; "itemIsolado" for none.
    QString GetNivelRequeridoCompartilha(TCaseForm* aCase);
    // The extra term that keeps the built-in records visible; empty for none.
    QString GetSQLExtraCompartilha(TCaseForm* aCase);
    // `sql` restricted to the logged company's records of `tableName` unless its level is at
    // least `nivel`; with an empty `sql` the bare condition (" WHERE (...)"). On an error the
    // result is still restricted (empty when even that cannot be built), never the SQL unchanged.
    QString GetSQLCompartilha(const QString& sql, const QString& extra, const QString& nivel,
                              const QString& tableName);
    // The sharing hook of the case events (codes 1, 22 and 23, phase 0).
    void AdjustCompartilha(TCaseForm* aCase, TCaseEventCode code, int phase, TCaseObject* obj);
    // Rebuilds the case's list SQL and its searches' texts from their base texts.
    void AdjustFormVisibility(TCaseForm* aCase);
    // Rebuilds a look-up field's list SQL from its base text (unless it manages its own).
    void AdjustFieldVisibility(TCaseField* field);

    // ---- the active companies for a filter combo
    // The look-up of every active company by trade name (replacing a previous one); the dialog
    // binds its combo to it. None on failure.
    TMemoryLookup* CreateMemoryLookup();
    void DestroyMemoryLookup();
    QString GetMemoryLookupUUID();

private:
    // EMP_COMPARTILHA of the logged company: from the current record when it is that company,
    // else read from the table. Raises on errors.
    QString NivelLogado();
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    void FillComboLists();
    bool UpdateCodigo(const QString& cidadeField, const QString& ufField, const QString& codeField);

    TCaseManager* FManager;
    std::unique_ptr<TMemoryLookup> FMemoryLookup;
};

// The global company case (created on first use, lives for the whole run).
TCaseEmpresa& CaseEmpresa();

// The registry of look-up fields that rebuild their own SQL: "<case ID>.<field ID>;" each.
QString& EmpresaLookupRegistry();

} // namespace ordavo
