#include "doda/banking/pix/DODaPIXSchemasPix.h"

#include "doda/banking/pix/DODaPIXUtil.h"

#include <nlohmann/json.hpp>

namespace doda {

using namespace pixjson;

QDateTime PixDayZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }

namespace {
const QDateTime& OrDayZero(const QDateTime& value)
{
    static const QDateTime zero = PixDayZero();
    return value.isValid() ? value : zero;
}
void CheckOrRaise(const QString& message)
{
    if (!message.isEmpty())
        throw EDODaPixException(message);
}
} // namespace

// ---- TDODaPIXValor ----

void TDODaPIXValor::DoWriteToJSon(TDODaJSONObject& j) const { AddAmount(j, "valor", valor); }
void TDODaPIXValor::DoReadFromJSon(TDODaJSONObject& j) { valor = ReadAmount(j, "valor"); }

// ---- TDODaPIXSaqueTroco ----

TDODaPIXSaqueTroco::TDODaPIXSaqueTroco(const QString& objectName, const QString& providerMemberName)
    : TDODaPIXSchema(objectName), FProviderMemberName(providerMemberName)
{
    Clear();
}

TDODaPIXSaqueTroco& TDODaPIXSaqueTroco::operator=(const TDODaPIXSaqueTroco& source)
{
    modalidadeAgente = source.modalidadeAgente;
    modalidadeAlteracao = source.modalidadeAlteracao;
    prestadorDoServicoDeSaque = source.prestadorDoServicoDeSaque;
    valor = source.valor;
    return *this;
}

void TDODaPIXSaqueTroco::Clear()
{
    modalidadeAgente = TDODaPIXAgentMode::amNone;
    modalidadeAlteracao = false;
    prestadorDoServicoDeSaque = -1;
    valor = platform::Currency(-1);
}

void TDODaPIXSaqueTroco::DoWriteToJSon(TDODaJSONObject& j) const
{
    if (valor >= platform::Currency())
        AddAmount(j, "valor", valor);
    AddInt(j, "modalidadeAlteracao", modalidadeAlteracao ? 1 : 0);
    if (modalidadeAgente != TDODaPIXAgentMode::amNone)
        AddString(j, "modalidadeAgente", AgentModeToText(modalidadeAgente));
    if (prestadorDoServicoDeSaque >= 0)
        AddString(j, FProviderMemberName.toUtf8().constData(),
                  QStringLiteral("%1").arg(prestadorDoServicoDeSaque, 8, 10, QLatin1Char('0')));
}

void TDODaPIXSaqueTroco::DoReadFromJSon(TDODaJSONObject& j)
{
    valor = ReadAmount(j, "valor");
    modalidadeAlteracao = ReadInt(j, "modalidadeAlteracao") == 1;
    modalidadeAgente = TextToAgentMode(ReadString(j, "modalidadeAgente"));
    bool ok = false;
    const int ispb = ReadString(j, FProviderMemberName.toUtf8().constData()).trimmed().toInt(&ok);
    prestadorDoServicoDeSaque = ok ? ispb : -1;
}

// ---- TDODaPIXComponentesValor ----

TDODaPIXComponentesValor::TDODaPIXComponentesValor(const QString& objectName) : TDODaPIXSchema(objectName) {}

void TDODaPIXComponentesValor::Clear()
{
    ClearAll(abatimento, desconto, juros, multa, original, saque, troco);
}

bool TDODaPIXComponentesValor::IsEmpty() const
{
    return AllEmpty(abatimento, desconto, juros, multa, original, saque, troco);
}

void TDODaPIXComponentesValor::DoWriteToJSon(TDODaJSONObject& j) const
{
    WriteAll(j, original, saque, troco, juros, multa, abatimento, desconto);
}

void TDODaPIXComponentesValor::DoReadFromJSon(TDODaJSONObject& j)
{
    auto it = j.find("original");
    if (it != j.end() && it->is_object())
        original.ReadFromJSon(j);
    else
        original.valor = ReadAmount(j, "original");
    ReadAll(j, saque, troco, juros, multa, abatimento, desconto);
}

// ---- TDODaPIXHorario ----

void TDODaPIXHorario::Clear()
{
    liquidacao = {};
    liquidacaoBias = 0;
    solicitacao = {};
    solicitacaoBias = 0;
}

bool TDODaPIXHorario::IsEmpty() const
{
    return !liquidacao.isValid() && !solicitacao.isValid() && liquidacaoBias == 0 && solicitacaoBias == 0;
}

void TDODaPIXHorario::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddDateTime(j, "solicitacao", OrDayZero(solicitacao), solicitacaoBias);
    AddDateTime(j, "liquidacao", OrDayZero(liquidacao), liquidacaoBias);
}

void TDODaPIXHorario::DoReadFromJSon(TDODaJSONObject& j)
{
    liquidacao = ReadDateTime(j, "liquidacao", liquidacaoBias);
    solicitacao = ReadDateTime(j, "solicitacao", solicitacaoBias);
}

// ---- TDODaPIXDevolucaoSolicitada ----

void TDODaPIXDevolucaoSolicitada::Clear()
{
    Fdescricao.clear();
    natureza = TDODaPIXRefundNature::rnNone;
    valor = {};
}

bool TDODaPIXDevolucaoSolicitada::IsEmpty() const
{
    return Fdescricao.isEmpty() && natureza == TDODaPIXRefundNature::rnNone && valor == platform::Currency();
}

void TDODaPIXDevolucaoSolicitada::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "descricao", Fdescricao, true);
    if (natureza != TDODaPIXRefundNature::rnNone)
        AddString(j, "natureza", RefundNatureToText(natureza));
    if (valor != platform::Currency())
        AddAmount(j, "valor", valor);
}

void TDODaPIXDevolucaoSolicitada::DoReadFromJSon(TDODaJSONObject& j)
{
    Fdescricao = ReadString(j, "descricao");
    natureza = TextToRefundNature(ReadString(j, "natureza"));
    valor = ReadAmount(j, "valor");
}

// ---- TDODaPIXDevolucao ----

void TDODaPIXDevolucao::Setid(const QString& value)
{
    if (value == Fid)
        return;
    const QString t = value.trimmed();
    if (!t.isEmpty() && PadraoBacen())
        CheckOrRaise(ValidateTxId(t, 35, 1));
    Fid = t;
}

void TDODaPIXDevolucao::Clear()
{
    TDODaPIXDevolucaoSolicitada::Clear();
    horario.Clear();
    Fid.clear();
    Fmotivo.clear();
    rtrId.clear();
    status = TDODaPIXRefundStatus::rsNone;
}

bool TDODaPIXDevolucao::IsEmpty() const
{
    return TDODaPIXDevolucaoSolicitada::IsEmpty() && horario.IsEmpty() && Fid.isEmpty() && Fmotivo.isEmpty()
           && rtrId.isEmpty() && status == TDODaPIXRefundStatus::rsNone;
}

void TDODaPIXDevolucao::DoWriteToJSon(TDODaJSONObject& j) const
{
    TDODaPIXDevolucaoSolicitada::DoWriteToJSon(j);
    AddString(j, "id", Fid, true);
    AddString(j, "motivo", Fmotivo, true);
    AddString(j, "rtrId", rtrId, true);
    if (status != TDODaPIXRefundStatus::rsNone)
        AddString(j, "status", RefundStatusToText(status));
    horario.WriteToJSon(j);
}

void TDODaPIXDevolucao::DoReadFromJSon(TDODaJSONObject& j)
{
    TDODaPIXDevolucaoSolicitada::DoReadFromJSon(j);
    Fid = ReadString(j, "id");
    Fmotivo = ReadString(j, "motivo");
    rtrId = ReadString(j, "rtrId");
    status = TextToRefundStatus(ReadString(j, "status"));
    horario.ReadFromJSon(j);
}

// ---- TDODaPIX ----

void TDODaPIX::SetendToEndId(const QString& value)
{
    if (value == FendToEndId)
        return;
    if (PadraoBacen())
        CheckOrRaise(ValidateEndToEndId(value));
    FendToEndId = value;
}

void TDODaPIX::Settxid(const QString& value)
{
    if (value == Ftxid)
        return;
    if (value == QStringLiteral("***")) {
        Ftxid.clear();
        return;
    }
    const QString t = value.trimmed();
    if (!t.isEmpty() && PadraoBacen())
        CheckOrRaise(ValidateTxId(t, 35, 26));
    Ftxid = t;
}

void TDODaPIX::Clear()
{
    chave.clear();
    ClearAll(componentesValor, devolucoes);
    FendToEndId.clear();
    horario = {};
    horarioBias = 0;
    FinfoPagador.clear();
    Ftxid.clear();
    valor = {};
}

bool TDODaPIX::IsEmpty() const
{
    return chave.isEmpty() && FendToEndId.isEmpty() && FinfoPagador.isEmpty() && Ftxid.isEmpty() && !horario.isValid()
           && horarioBias == 0 && valor == platform::Currency() && componentesValor.IsEmpty() && devolucoes.IsEmpty();
}

void TDODaPIX::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "endToEndId", FendToEndId);
    AddString(j, "txid", Ftxid, true);
    AddAmount(j, "valor", valor);
    componentesValor.WriteToJSon(j);
    AddString(j, "chave", chave, true);
    AddDateTime(j, "horario", OrDayZero(horario), horarioBias);
    AddString(j, "infoPagador", FinfoPagador);
    devolucoes.WriteToJSon(j);
}

void TDODaPIX::DoReadFromJSon(TDODaJSONObject& j)
{
    FendToEndId = ReadString(j, "endToEndId");
    Ftxid = ReadString(j, "txid");
    valor = ReadAmount(j, "valor");
    chave = ReadString(j, "chave");
    horario = ReadDateTime(j, "horario", horarioBias);
    FinfoPagador = ReadString(j, "infoPagador");
    ReadAll(j, devolucoes, componentesValor);
}

} // namespace doda
