#include "doda/banking/pix/DODaPIXSchemasPix.h"

#include "doda/banking/pix/DODaPIXCampos.h"
#include "doda/banking/pix/DODaPIXUtil.h"

#include <nlohmann/json.hpp>

namespace doda {

using namespace pixjson;

QDateTime PixDayZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }

namespace {
void PIXSchemasPixCheckOrRaise(const QString& message)
{
    if (!message.isEmpty())
        throw EDODaPixException(message);
}
} // namespace

// ---- TDODaPIXValor ----

template <class V>
void TDODaPIXValor::Campos(V& v)
{
    v.Campo("valor", valor, FValor{});
}
DODA_PIX_CAMPOS_JSON(TDODaPIXValor)

// ---- TDODaPIXSaqueTroco ----

TDODaPIXSaqueTroco::TDODaPIXSaqueTroco(const QString& objectName, const QString& providerMemberName)
    : TDODaPIXSchema(objectName), FProviderMemberName(providerMemberName), FProviderMemberUtf8(providerMemberName.toUtf8())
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

// An unreadable provider is -1 (not set).
struct FIspb {
    static bool Vazio(int v) { return v < 0; }
    static void Escrever(TDODaJSONObject& j, const char* n, int v)
    {
        AddString(j, n, QStringLiteral("%1").arg(v, 8, 10, QLatin1Char('0')));
    }
    static void Ler(const TDODaJSONObject& j, const char* n, int& v)
    {
        bool ok = false;
        const int ispb = ReadString(j, n).trimmed().toInt(&ok);
        v = ok ? ispb : -1;
    }
};

template <class V>
void TDODaPIXSaqueTroco::Campos(V& v)
{
    v.Campo("valor", valor, FValor{}, Se(valor >= platform::Currency()));
    v.Campo("modalidadeAlteracao", modalidadeAlteracao, FUmOuZero{});
    v.Campo("modalidadeAgente", modalidadeAgente, FEnum<TDODaPIXAgentMode>{AgentModeToText, TextToAgentMode}, NaoVazio);
    v.Campo(FProviderMemberUtf8.constData(), prestadorDoServicoDeSaque, FIspb{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXSaqueTroco)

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

template <class V>
void TDODaPIXComponentesValor::Campos(V& v)
{
    // "original" is read as an object or, from some answers, as the bare amount.
    v.Especial([this](TDODaJSONObject& j) { original.WriteToJSon(j); },
               [this](TDODaJSONObject& j) {
                   auto it = j.find("original");
                   if (it != j.end() && it->is_object())
                       original.ReadFromJSon(j);
                   else
                       original.valor = ReadAmount(j, "original");
               });
    v.Documento(saque);
    v.Documento(troco);
    v.Documento(juros);
    v.Documento(multa);
    v.Documento(abatimento);
    v.Documento(desconto);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXComponentesValor)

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

template <class V>
void TDODaPIXHorario::Campos(V& v)
{
    v.DataHora("solicitacao", solicitacao, solicitacaoBias, Sempre);
    v.DataHora("liquidacao", liquidacao, liquidacaoBias, Sempre);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXHorario)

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

template <class V>
void TDODaPIXDevolucaoSolicitada::Campos(V& v)
{
    v.Campo("descricao", Fdescricao, FTexto{}, NaoVazio);
    v.Campo("natureza", natureza, FEnum<TDODaPIXRefundNature>{RefundNatureToText, TextToRefundNature}, NaoVazio);
    v.Campo("valor", valor, FValor{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXDevolucaoSolicitada)

// ---- TDODaPIXDevolucao ----

void TDODaPIXDevolucao::Setid(const QString& value)
{
    if (value == Fid)
        return;
    const QString t = value.trimmed();
    if (!t.isEmpty() && PadraoBacen())
        PIXSchemasPixCheckOrRaise(ValidateTxId(t, 35, 1));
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

template <class V>
void TDODaPIXDevolucao::Campos(V& v)
{
    TDODaPIXDevolucaoSolicitada::Campos(v);
    v.Campo("id", Fid, FTexto{}, NaoVazio);
    v.Campo("motivo", Fmotivo, FTexto{}, NaoVazio);
    v.Campo("rtrId", rtrId, FTexto{}, NaoVazio);
    v.Campo("status", status, FEnum<TDODaPIXRefundStatus>{RefundStatusToText, TextToRefundStatus}, NaoVazio);
    v.Documento(horario);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXDevolucao)

// ---- TDODaPIX ----

void TDODaPIX::SetendToEndId(const QString& value)
{
    if (value == FendToEndId)
        return;
    if (PadraoBacen())
        PIXSchemasPixCheckOrRaise(ValidateEndToEndId(value));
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
        PIXSchemasPixCheckOrRaise(ValidateTxId(t, 35, 26));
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

template <class V>
void TDODaPIX::Campos(V& v)
{
    v.Campo("endToEndId", FendToEndId, FTexto{});
    v.Campo("txid", Ftxid, FTexto{}, NaoVazio);
    v.Campo("valor", valor, FValor{});
    v.Documento(componentesValor);
    v.Campo("chave", chave, FTexto{}, NaoVazio);
    v.DataHora("horario", horario, horarioBias, Sempre);
    v.Campo("infoPagador", FinfoPagador, FTexto{});
    v.Documento(devolucoes);
}
DODA_PIX_CAMPOS_JSON(TDODaPIX)

} // namespace doda
