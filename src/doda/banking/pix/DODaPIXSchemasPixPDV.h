#pragma once
// JSON documents of the PixPDV interface: QR creation and status, refunds, summaries, balance,
// withdrawals and statements. Amounts are mostly JSON numbers; some dates are day-first.
#include "doda/banking/pix/DODaPIXCampos.h"
#include "doda/banking/pix/DODaPIXSchemasCobV.h"

namespace doda {

enum class TPixPDVStatus {
    pdvNone, pdvAPPROVED, pdvCREATED, pdvREFUNDED, pdvREJECTED, pdvCANCELING, pdvCANCELED, pdvPARTIAL, pdvEXPIRED,
    pdvTIMEOUT, pdvOVERFILLED, pdvUNFINISHED, pdvERROR, pdvFATAL_ERROR, pdvAUTHORIZED, pdvCAPTURED
};
QString PixPDVStatusToText(TPixPDVStatus value);
TPixPDVStatus TextToPixPDVStatus(const QString& text);

class TPixPDVError : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVError)
    explicit TPixPDVError(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    int code = 0;
    QString description;
    void Clear() override;
    bool IsEmpty() const override { return code == 0 && description.isEmpty(); }
    DODA_PIX_CAMPOS
};

class TPixPDVStatusTokenDados : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVStatusTokenDados)
    explicit TPixPDVStatusTokenDados(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString cnpj, fantasia, nome;
    void Clear() override;
    bool IsEmpty() const override { return cnpj.isEmpty() && fantasia.isEmpty() && nome.isEmpty(); }
    DODA_PIX_CAMPOS
};

class TPixPDVQrDinamico : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVQrDinamico)
    explicit TPixPDVQrDinamico(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    double tarifaPercentual = 0;
    double tarifaValor = 0;
    platform::Currency valor;
    int minutos = 0;
    QString mensagem;
    bool imagem = false;
    DODA_PIX_CAMPOS_OVERRIDES
};

// Payer of a charge QR. Written always, as the member "pagador" of the object given (an empty
// object when there is no payer data); read from "pagador" when present, otherwise from the
// object itself, through the checking setters.
class TPixPDVPagador : public TDODaPIXDevedorRecebedorBase {
    DODA_PIX_SCHEMA(TPixPDVPagador)
    explicit TPixPDVPagador(const QString& objectName = {}) : TDODaPIXDevedorRecebedorBase(objectName) {}
    QString bairro, telefone;
    void Clear() override;
    bool IsEmpty() const override;
    void WritePagador(TDODaJSONObject& j) const;

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override { WritePagador(j); }
    void DoReadFromJSon(TDODaJSONObject& j) override;
};

struct TPixPDVTipoValorNames {
    static constexpr const char* Modalidade = "tipo";
    static constexpr const char* Valor = "valor";
};

class TPixPDVJuros : public TDODaPIXModalidadeNumeroOf<TDODaPIXJuros, TPixPDVTipoValorNames> {
    DODA_PIX_SCHEMA(TPixPDVJuros)
    explicit TPixPDVJuros(const QString& objectName) : TDODaPIXModalidadeNumeroOf(objectName) {}
};

class TPixPDVMulta : public TDODaPIXModalidadeNumeroOf<TDODaPIXModalidadeValor, TPixPDVTipoValorNames> {
    DODA_PIX_SCHEMA(TPixPDVMulta)
    explicit TPixPDVMulta(const QString& objectName) : TDODaPIXModalidadeNumeroOf(objectName) {}
};

// "tipo", "valor" and, for modality 1 or 2, "data": amount and date of the first dated entry
// (the discount's own amount and no date when it has no entry). Reading stores "valor" in the
// discount's amount and, for modality 1 or 2, a dated entry with "data" and that amount.
class TPixPDVDesconto : public TDODaPIXDesconto {
    DODA_PIX_SCHEMA(TPixPDVDesconto)
    using TDODaPIXDesconto::TDODaPIXDesconto;
    DODA_PIX_SCHEMA_IO
};

class TPixPDVQrCobranca : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVQrCobranca)
    explicit TPixPDVQrCobranca(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    double tarifaPercentual = 0;
    double tarifaValor = 0;
    platform::Currency valor;
    QDate vencimento;
    int expira = 0;
    QString mensagem;
    bool imagem = false;
    QString documento;
    TPixPDVPagador pagador;
    TPixPDVJuros juros{QStringLiteral("juros")};
    TPixPDVMulta multa{QStringLiteral("multa")};
    TPixPDVDesconto desconto{QStringLiteral("desconto")};
    DODA_PIX_CAMPOS_OVERRIDES
};

class TPixPDVQrGerado : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVQrGerado)
    explicit TPixPDVQrGerado(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString qrcodeId, qrcode, qrcodeBase64, url;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TPixPDVQrStatusSender : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVQrStatusSender)
    explicit TPixPDVQrStatusSender(const QString& objectName) : TDODaPIXSchema(objectName) {}
    QString nome, cpf_cnpj;
    QDateTime data;
    platform::Currency valor;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TPixPDVQrStatus : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVQrStatus)
    explicit TPixPDVQrStatus(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString e2eId;
    QDateTime emissao;
    TPixPDVStatus status = TPixPDVStatus::pdvNone;
    QString endToEndId, identificadorId;
    TPixPDVQrStatusSender sender{QStringLiteral("sender")};
    double taxa = 0;
    QString tipo;
    QDateTime validade;
    double valor = 0;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TPixPDVQrRefund : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVQrRefund)
    explicit TPixPDVQrRefund(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString refundId;
    void Clear() override { refundId.clear(); }
    bool IsEmpty() const override { return refundId.isEmpty(); }
    DODA_PIX_CAMPOS
};

class TPixPDVQrResumoItem : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TPixPDVQrResumoItem)
    explicit TPixPDVQrResumoItem(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    TPixPDVStatus status = TPixPDVStatus::pdvNone;
    QString transacaoId, transacaoTipo;
    QString mensagem, endToEndId, identificadorId;
    TPixPDVQrStatusSender sender{QStringLiteral("sender")};
    QDateTime expirou;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TPixPDVQrResumoItemArray : public TDODaPIXSchemaArrayOf<TPixPDVQrResumoItem> {
public:
    explicit TPixPDVQrResumoItemArray(const QString& arrayName = QStringLiteral("resumo")) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TPixPDVQrResumoItemArray"); }
};

class TPixPDVQrResumo : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVQrResumo)
    explicit TPixPDVQrResumo(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    TPixPDVQrResumoItemArray resumo;
    void Clear() override { resumo.Clear(); }
    bool IsEmpty() const override { return resumo.IsEmpty(); }

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override { resumo.WriteToJSon(j); }
    void DoReadFromJSon(TDODaJSONObject& j) override { resumo.ReadFromJSon(j); }
};

// No members: neither its JSON form nor Clear is implemented.
class TPixPDVQrSimulaPagar : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVQrSimulaPagar)
    explicit TPixPDVQrSimulaPagar(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
};

// Never empty.
class TPixPDVSaldo : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVSaldo)
    explicit TPixPDVSaldo(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    platform::Currency total, disponivel, bloqueado;
    void Clear() override;
    DODA_PIX_CAMPOS
};

class TPixPDVRetirada : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVRetirada)
    explicit TPixPDVRetirada(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString transacaoId, endToEndId, pspId, pspNome, agencia, conta, contaNome, contaTipo;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TPixPDVExtratoItem : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TPixPDVExtratoItem)
    explicit TPixPDVExtratoItem(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString transacaoId, transacaoTipo, descricao;
    QDate data;
    platform::Currency valor; // written as "1.234,56"
    QString tipo;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TPixPDVExtratoItemArray : public TDODaPIXSchemaArrayOf<TPixPDVExtratoItem> {
public:
    explicit TPixPDVExtratoItemArray(const QString& arrayName = QStringLiteral("extrato")) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TPixPDVExtratoItemArray"); }
};

class TPixPDVExtrato : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TPixPDVExtrato)
    explicit TPixPDVExtrato(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    TPixPDVExtratoItemArray extrato;
    void Clear() override { extrato.Clear(); }
    bool IsEmpty() const override { return extrato.IsEmpty(); }

protected:
    void DoWriteToJSon(TDODaJSONObject& j) const override { extrato.WriteToJSon(j); }
    void DoReadFromJSon(TDODaJSONObject& j) override { extrato.ReadFromJSon(j); }
};

} // namespace doda
