#pragma once
// The NF-e record: one row of table NFE (screen definition "NFE.xml") per NF-e (model 55) or NFC-e
// (model 65), with its items, references, trailers, volumes, instalments and payments in their own
// tables. The record fills its defaults, guards deletion and the print type, captures the issuer's
// and recipient's data from the registers, keeps the computed columns locked while automatic
// calculation is on, and copies a note into the NF-e document model and back.
//
// CaseNfe() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

#include <memory>

namespace doda {
class TDODaNFe;
} // namespace doda

namespace ordavo {

class TCaseEmpresa;
class TCasePessoa;
class TCaseNfeDet;
class TCaseNfeDetArma;
class TCaseNfeDetGCred;
class TCaseNfeDetDi;
class TCaseNfeDetDiAdi;
class TCaseNfeDetExport;
class TCaseNfeDetRastro;
class TCaseNfeDetOrigComb;
class TCaseNfeRef;
class TCaseNfeReboque;
class TCaseNfeVol;
class TCaseNfeDup;
class TCaseNfePag;
class TCaseFiscalNumero;

// The document states of a fiscal record, stored by identifier.
OV_ENUM(TNfeEstado, itemCriado, itemXMLGerado, itemTransmitido, itemDenegado, itemCancelado, itemErroConexao,
        itemErroXML, itemErroCertificado, itemErroRejeicao, itemErroOutro)

class TCaseNfe : public TCaseForm {
public:
    // The record over `manager`; none: the data module's database manager.
    explicit TCaseNfe(TCaseManager* manager = nullptr);
    ~TCaseNfe() override;
    void Start() override;

    bool EmProcessamentoMassa = false;
    std::unique_ptr<TCaseEmpresa> CaseEmpresa;
    std::unique_ptr<TCasePessoa> CasePessoa;
    std::unique_ptr<TCaseNfeDet> CaseDet;
    std::unique_ptr<TCaseNfeDetArma> CaseDetArma;
    std::unique_ptr<TCaseNfeDetGCred> CaseDetGCred;
    std::unique_ptr<TCaseNfeDetDi> CaseDetDi;
    std::unique_ptr<TCaseNfeDetDiAdi> CaseDetDiAdi;
    std::unique_ptr<TCaseNfeDetExport> CaseDetExport;
    std::unique_ptr<TCaseNfeDetRastro> CaseDetRastro;
    std::unique_ptr<TCaseNfeDetOrigComb> CaseDetOrigComb;
    std::unique_ptr<TCaseNfeRef> CaseRef;
    std::unique_ptr<TCaseNfeReboque> CaseReboque;
    std::unique_ptr<TCaseNfeVol> CaseVol;
    std::unique_ptr<TCaseNfeDup> CaseDup;
    std::unique_ptr<TCaseNfePag> CasePag;

    // The event handler Start installs.
    void TratarEvento(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);

    // The key of the last NFC-e sent ("nfce.ini", section "cupom", key "ultimo_envio").
    void GetUltimaNFCeEnviadaID(QString& chave);
    void SetUltimaNFCeEnviadaID(const QString& chave);

    // ---- the document model
    // The current note, its sub-rows and its items' sub-rows into the first document of `nfe` (one
    // is added when there is none), after the items are renumbered; then the software-house group.
    // Raises on any failure, with the component's documents cleared: a half-filled document is
    // never left behind to be signed.
    void DataSetToDoda(doda::TDODaNFe& nfe);
    // The current row (in insert or edit mode) from the first document of `nfe`: the defaults, the
    // single groups, key, protocol and receipt time; the note's sub-rows replaced in one transaction.
    // "Nenhuma nota carregada para importar!" without a document. Raises on failure (the sub-rows
    // are then as they were).
    void DodaToDataset(doda::TDODaNFe& nfe);
    // The access key, protocol and recipient e-mail of a note: from `xml` when given and it holds
    // one, else from the component's first document, else empty.
    QString GetChaveNFe(doda::TDODaNFe& nfe, const QString& xml = QString());
    QString GetProtocoloNFe(doda::TDODaNFe& nfe, const QString& xml = QString());
    QString GetEmailNFe(doda::TDODaNFe& nfe, const QString& xml = QString());

    // ---- data capture and automatic calculations
    void ControleCalculosAutomaticos();
    void RenumeraItens();
    void CapturaCodigosLocais(const QString& campo);
    void CapturaDadosEmpresa(bool sobrescrever);
    void CapturaDadosPessoa(bool sobrescrever);
    void AtualizaDadosEmpresa();
    void AtualizaDadosPessoa();
    void CapturaDadosTransportadora();
    void CalculaTributosAproximados();
    void RelatorioCFOP();

    // The 72 columns that automatic calculation locks.
    static const QStringList& ColunasCalculadas();

private:
    void DefaultValues();
    bool PodeExcluir();
    void AntesDeSalvar();
    void ExecutaAcao(const QString& name);
    void ExecutaRelatorio(const QString& name);
    void PreencheListas();

    TCaseManager* FManager;
    // the fiscal numbering on this record's database
    std::unique_ptr<TCaseFiscalNumero> FNumeracao;
    bool FCalculandoTributos = false;
};

TCaseNfe& CaseNfe();

} // namespace ordavo
