#pragma once
// The items of an NF-e: table NFEDET (screen definition "nfedet.xml"), one row per product or
// service line. The item fills itself from the product register, enables only the tax fields its
// situation codes and the issuer's regime admit, locks the computed values while automatic
// calculation is on and refuses an item whose selective tax or IBS/CBS rates lack their codes.
//
// CaseNfeDet() is the global instance; the NF-e record owns one of its own. User-interface thread
// only.
#include "business/fiscal/records/nfe/uniDataNfeGrupos.h"

#include <memory>

namespace ordavo {

class TCaseProduto;
class TCaseProdutoGTIN;

class TCaseNfeDet : public TCaseForm {
public:
    explicit TCaseNfeDet(TCaseManager* manager = nullptr);
    ~TCaseNfeDet() override;
    void Start() override;

    std::unique_ptr<TCaseProdutoGTIN> CaseGTIN;
    std::unique_ptr<TCaseProduto> CaseProduto;
    std::unique_ptr<TCaseNfeDetRastro> CaseRastro;
    std::unique_ptr<TCaseNfeDetExport> CaseExport;
    std::unique_ptr<TCaseNfeDetDi> CaseDi;
    std::unique_ptr<TCaseNfeDetArma> CaseArma;
    std::unique_ptr<TCaseNfeDetGCred> CaseGCred;
    std::unique_ptr<TCaseNfeDetOrigComb> CaseOrigComb;

    void CapturaDadosProduto(bool forcar);
    void CapturaGTINProduto();
    void SetActiveFieldsImposto();
    void ControleCalculosAutomaticos();
    void AjustaControleImposto(const QString& campo, bool habilitado);
    bool IsRegimeSimples();
    int GetOrigemMercadoriaInt();

    // The computed value fields automatic calculation locks.
    static const QStringList& ColunasCalculadas();

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    // The save checks; false after showing the refusal.
    bool ValidaSalvar();
    // A column of the note this item belongs to (empty without one).
    QString ValorNota(const QString& coluna);

    TCaseManager* FManager;
};

TCaseNfeDet& CaseNfeDet();

} // namespace ordavo
