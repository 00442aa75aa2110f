#pragma once
// Documents of a received Pix and of its refunds: the amount breakdown, the Pix itself and its
// list, the refund request and answer with their times, and the withdrawal-or-change part that
// the immediate-charge amount reuses.
#include "doda/banking/pix/DODaPIXBase.h"
#include "doda/banking/pix/DODaPIXCampos.h"

namespace doda {

class TDODaPIXValor : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXValor)
    explicit TDODaPIXValor(const QString& objectName) : TDODaPIXSchema(objectName) {}
    platform::Currency valor;
    void Clear() override { valor = {}; }
    bool IsEmpty() const override { return valor == platform::Currency(); }
    DODA_PIX_CAMPOS
};

// Withdrawal or change; the provider's ISPB travels under ProviderMemberName. Empty (never
// written) whenever the agent mode is amNone.
class TDODaPIXSaqueTroco : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXSaqueTroco)
    TDODaPIXSaqueTroco(const QString& objectName, const QString& providerMemberName);
    TDODaPIXSaqueTroco& operator=(const TDODaPIXSaqueTroco& source);

    TDODaPIXAgentMode modalidadeAgente = TDODaPIXAgentMode::amNone;
    bool modalidadeAlteracao = false;
    int prestadorDoServicoDeSaque = -1; // ISPB, -1 when not set
    platform::Currency valor = platform::Currency(-1);

    const QString& ProviderMemberName() const { return FProviderMemberName; }
    void Clear() override;
    bool IsEmpty() const override { return modalidadeAgente == TDODaPIXAgentMode::amNone; }
    DODA_PIX_CAMPOS

private:
    QString FProviderMemberName;
    QByteArray FProviderMemberUtf8;
};

class TDODaPIXComponentesValor : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXComponentesValor)
    explicit TDODaPIXComponentesValor(const QString& objectName);
    TDODaPIXValor abatimento{QStringLiteral("abatimento")};
    TDODaPIXValor desconto{QStringLiteral("desconto")};
    TDODaPIXValor juros{QStringLiteral("juros")};
    TDODaPIXValor multa{QStringLiteral("multa")};
    TDODaPIXValor original{QStringLiteral("original")};
    TDODaPIXSaqueTroco saque{QStringLiteral("saque"), QStringLiteral("prestadorDeServicoDeSaque")};
    TDODaPIXSaqueTroco troco{QStringLiteral("troco"), QStringLiteral("prestadorDeServicoDeSaque")};
    DODA_PIX_CAMPOS_OVERRIDES
};

class TDODaPIXHorario : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXHorario)
    explicit TDODaPIXHorario(const QString& objectName) : TDODaPIXSchema(objectName) {}
    QDateTime liquidacao;
    int liquidacaoBias = 0;
    QDateTime solicitacao;
    int solicitacaoBias = 0;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TDODaPIXDevolucaoSolicitada : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXDevolucaoSolicitada)
    explicit TDODaPIXDevolucaoSolicitada(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    const QString& descricao() const { return Fdescricao; }
    void Setdescricao(const QString& value) { Fdescricao = value.left(140); } // first 140 characters
    TDODaPIXRefundNature natureza = TDODaPIXRefundNature::rnNone;
    platform::Currency valor;
    DODA_PIX_CAMPOS_OVERRIDES
    QString Fdescricao;
};

class TDODaPIXDevolucao : public TDODaPIXDevolucaoSolicitada {
    DODA_PIX_SCHEMA_ITEM(TDODaPIXDevolucao)
    explicit TDODaPIXDevolucao(const QString& objectName = {}) : TDODaPIXDevolucaoSolicitada(objectName) {}
    TDODaPIXHorario horario{QStringLiteral("horario")};
    const QString& id() const { return Fid; }
    // Trimmed; with PadraoBacen set, 1 to 35 letters and digits or EDODaPixException.
    void Setid(const QString& value);
    const QString& motivo() const { return Fmotivo; }
    void Setmotivo(const QString& value) { Fmotivo = value.left(140); }
    QString rtrId;
    TDODaPIXRefundStatus status = TDODaPIXRefundStatus::rsNone;
    DODA_PIX_CAMPOS_OVERRIDES

private:
    QString Fid;
    QString Fmotivo;
};

class TDODaPIXDevolucoes : public TDODaPIXSchemaArrayOf<TDODaPIXDevolucao> {
public:
    explicit TDODaPIXDevolucoes(const QString& arrayName = QStringLiteral("devolucoes")) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TDODaPIXDevolucoes"); }
};

class TDODaPIX : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TDODaPIX)
    explicit TDODaPIX(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString chave;
    TDODaPIXComponentesValor componentesValor{QStringLiteral("componentesValor")};
    TDODaPIXDevolucoes devolucoes;
    const QString& endToEndId() const { return FendToEndId; }
    // With PadraoBacen set, 32 letters and digits (or empty) or EDODaPixException.
    void SetendToEndId(const QString& value);
    QDateTime horario;
    int horarioBias = 0;
    const QString& infoPagador() const { return FinfoPagador; }
    void SetinfoPagador(const QString& value) { FinfoPagador = value.left(140); }
    const QString& txid() const { return Ftxid; }
    // "***" stores the empty text; otherwise trimmed and, with PadraoBacen set, 26 to 35 characters.
    void Settxid(const QString& value);
    platform::Currency valor;
    DODA_PIX_CAMPOS_OVERRIDES

private:
    QString FendToEndId;
    QString FinfoPagador;
    QString Ftxid;
};

class TDODaPIXArray : public TDODaPIXSchemaArrayOf<TDODaPIX> {
public:
    explicit TDODaPIXArray(const QString& arrayName = QStringLiteral("pix")) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TDODaPIXArray"); }
};

} // namespace doda
