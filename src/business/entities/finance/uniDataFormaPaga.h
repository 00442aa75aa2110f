#pragma once
// The payment forms: the case of table FORMAPAGA (screen definition "formapaga.xml") with the
// guards of the three built-in forms (cash, customer credit, voucher), the save checks, the
// look-ups every payment row uses, the special-forms filter and the Pix settings of a form.
//
// CaseFormaPaga() is the global instance; other cases create their own for their look-ups.
// User-interface thread only.
#include "case/libCaseForm.h"

#include <QString>
#include <functional>
#include <memory>

namespace ordavo {

class TCaseBoletoConta;
class TCaseEmpresa;

// The Pix settings of one form as the Pix engine takes them: file paths of the key, certificate
// and PFX written by ConfiguraPix, and the credentials (deciphered; held in memory only).
struct TFormaPagaPix {
    QString PSP, Ambiente, ChavePix, ClientID, ClientSecret, AccessKey, DevAppKey, ConsumerKey, ConsumerSecret,
        Token, CNPJ, PFXSenha;
    QString RecebedorNome, RecebedorCEP, RecebedorCidade, RecebedorUF;
    int RecebedorCCC = 0;
    int Expiracao = 0;
    QString ArquivoChavePrivada, ArquivoCertificado, ArquivoPFX;
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
};

class TCaseFormaPaga : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseFormaPaga(TCaseManager* manager = nullptr);
    ~TCaseFormaPaga() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCaseBoletoConta> CaseBoletoContaLookup;

    QString GetUUIDDinheiro();
    QString GetUUIDCredito();
    QString GetUUIDVale();
    // The form picker of the ordinary forms (the cash form preselected); empty when cancelled.
    QString SelectUUIDNormal();
    bool IsDinheiro(const QString& chave);
    // " AND ( FORMAPAGA.FOR_ESPECIAL = 0 )" for a user blocked on special forms, else empty.
    QString BloqFormasEspeciais();
    // The text without the first occurrence of that condition.
    static QString RemoveFormasEspeciais(const QString& text);

    // The current row's Pix settings. Its key, certificate and PFX files go to the owner-only
    // folder `pasta` (the private Pix folder of the temporary folder when empty); the caller
    // removes them after use (RemoveArquivosPix).
    TFormaPagaPix ConfiguraPix(const QString& pasta = QString());
    static void RemoveArquivosPix(const TFormaPagaPix& pix);
    // Checks the required Pix fields of the current row; false after focusing the first missing
    // one and showing why.
    bool ValidarPix();
    // The action "AGERAPIX": the bank key generations are not available yet.
    void AcaoGeraArquivosPIX();

    // The Pix credential columns, kept enciphered in the table.
    static const QStringList& ColunasSecretas();
    // The Pix key, certificate and PFX columns: files kept enciphered in the table (a file loaded
    // before they were enciphered is read as it is and enciphered on the form's next save).
    static const QStringList& ColunasArquivosSecretos();

private:
    void SaveChecks();
    void CifraArquivosPix();
    TCaseManager* FManager;
};

// The payment-form choice of the sale: every active form (the ordinary and courtesy ones with
// `normalCortesia`), searchable by name; empty when cancelled.
QString SelecionaFormaPagamento(bool normalCortesia);

TCaseFormaPaga& CaseFormaPaga();

} // namespace ordavo
