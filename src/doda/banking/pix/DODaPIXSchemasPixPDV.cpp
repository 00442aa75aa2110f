#include "doda/banking/pix/DODaPIXSchemasPixPDV.h"

#include "doda/banking/pix/DODaPIXCampos.h"
#include "doda/banking/pix/DODaPIXUtil.h"

#include <nlohmann/json.hpp>

namespace doda {

using namespace pixjson;

namespace {

const char* const PixPDVStatusTexts[] = {"",         "APPROVED", "CREATED",  "REFUNDED",   "REJECTED", "CANCELING",
                                         "CANCELED", "PARTIAL",  "EXPIRED",  "TIMEOUT",    "OVERFILLED",
                                         "UNFINISHED", "ERROR",  "FATAL_ERROR", "AUTHORIZED", "CAPTURED"};

QString DayFirst(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

// ISO text ("yyyy-MM-dd...") or, as sent by some answers, the day-first form.
QDateTime ReadDateTimeAnyForm(const TDODaJSONObject& j, const char* name)
{
    const QString text = ReadString(j, name).trimmed();
    if (text.isEmpty())
        return {};
    if (text.size() >= 10 && text.at(2) == u'/' && text.at(5) == u'/') {
        const QDate d = QDate::fromString(text.left(10), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    return PixTextToDateTime(text);
}

// 1234.56 -> "1.234,56"
QString BrazilianAmount(platform::Currency value)
{
    QString text = PixAmountToText(value);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    const qsizetype dot = text.indexOf(u'.');
    QString integer = text.left(dot);
    for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
        integer.insert(i, u'.');
    return (negative ? QStringLiteral("-") : QString()) + integer + u',' + text.mid(dot + 1);
}

// "dd/MM/yyyy"; read in that form or as an ISO date (anything else: no date).
struct FDataDiaPrimeiro {
    static bool Vazio(const QDate& v) { return !v.isValid(); }
    static void Escrever(TDODaJSONObject& j, const char* n, const QDate& v) { AddString(j, n, DayFirst(v)); }
    static void Ler(const TDODaJSONObject& j, const char* n, QDate& v)
    {
        const QString text = ReadString(j, n).trimmed();
        v = QDate::fromString(text.left(10), QStringLiteral("dd/MM/yyyy"));
        if (!v.isValid())
            v = ReadDate(j, n);
    }
};

// "dd/MM/yyyy", the day-zero date when unset; read as ReadDateTimeAnyForm.
struct FDataExtrato {
    static bool Vazio(const QDate& v) { return !v.isValid(); }
    static void Escrever(TDODaJSONObject& j, const char* n, const QDate& v)
    {
        AddString(j, n, DayFirst(v.isValid() ? v : QDate(1899, 12, 30)));
    }
    static void Ler(const TDODaJSONObject& j, const char* n, QDate& v) { v = ReadDateTimeAnyForm(j, n).date(); }
};

// The day of a date-time, "dd/MM/yyyy"; read in that form or as an ISO date-time.
struct FDiaDaDataHora {
    static bool Vazio(const QDateTime& v) { return !v.isValid(); }
    static void Escrever(TDODaJSONObject& j, const char* n, const QDateTime& v) { AddString(j, n, DayFirst(v.date())); }
    static void Ler(const TDODaJSONObject& j, const char* n, QDateTime& v) { v = ReadDateTimeAnyForm(j, n); }
};

// "1.234,56"; read with either decimal separator.
struct FValorBrasileiro {
    static bool Vazio(platform::Currency v) { return v == platform::Currency(); }
    static void Escrever(TDODaJSONObject& j, const char* n, platform::Currency v) { AddString(j, n, BrazilianAmount(v)); }
    static void Ler(const TDODaJSONObject& j, const char* n, platform::Currency& v) { v = ReadAmount(j, n); }
};

} // namespace

QString PixPDVStatusToText(TPixPDVStatus value)
{
    const auto i = std::size_t(value);
    return i < std::size(PixPDVStatusTexts) ? QString::fromLatin1(PixPDVStatusTexts[i]) : QString();
}

TPixPDVStatus TextToPixPDVStatus(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty())
        return TPixPDVStatus::pdvNone;
    for (std::size_t i = 1; i < std::size(PixPDVStatusTexts); ++i)
        if (t == QLatin1String(PixPDVStatusTexts[i]))
            return TPixPDVStatus(i);
    return TPixPDVStatus::pdvNone;
}

namespace {
const FEnum<TPixPDVStatus> kStatusPDV{PixPDVStatusToText, TextToPixPDVStatus};
} // namespace

// ---- TPixPDVError, TPixPDVStatusTokenDados ----

void TPixPDVError::Clear()
{
    code = 0;
    description.clear();
}

template <class V>
void TPixPDVError::Campos(V& v)
{
    v.Campo("code", code, FInteiro{}, Se(code > 0));
    v.Campo("description", description, FTexto{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TPixPDVError)

void TPixPDVStatusTokenDados::Clear()
{
    cnpj.clear();
    fantasia.clear();
    nome.clear();
}

template <class V>
void TPixPDVStatusTokenDados::Campos(V& v)
{
    v.Campo("cnpj", cnpj, FTexto{});
    v.Campo("nome", nome, FTexto{});
    v.Campo("fantasia", fantasia, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TPixPDVStatusTokenDados)

// ---- TPixPDVQrDinamico ----

void TPixPDVQrDinamico::Clear()
{
    tarifaPercentual = tarifaValor = 0;
    valor = {};
    minutos = 0;
    mensagem.clear();
    imagem = false;
}

bool TPixPDVQrDinamico::IsEmpty() const
{
    return tarifaPercentual == 0 && tarifaValor == 0 && valor == platform::Currency() && minutos == 0
           && mensagem.isEmpty() && !imagem;
}

template <class V>
void TPixPDVQrDinamico::Campos(V& v)
{
    v.Campo("valor", valor, FNumero{});
    v.Campo("tarifaValor", tarifaValor, FNumero{}, NaoVazio);
    v.Campo("tarifaPercentual", tarifaPercentual, FNumero{}, NaoVazio);
    v.Campo("minutos", minutos, FInteiro{}, NaoVazio);
    v.Campo("mensagem", mensagem, FTexto{}, NaoVazio);
    v.Campo("imagem", imagem, FLogico{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TPixPDVQrDinamico)

// ---- TPixPDVPagador ----

void TPixPDVPagador::Clear()
{
    TDODaPIXDevedorRecebedorBase::Clear();
    bairro.clear();
    telefone.clear();
}

bool TPixPDVPagador::IsEmpty() const
{
    return TDODaPIXDevedorRecebedorBase::IsEmpty() && bairro.isEmpty() && telefone.isEmpty();
}

void TPixPDVPagador::WritePagador(TDODaJSONObject& j) const
{
    TDODaJSONObject p = TDODaJSONObject::object();
    AddString(p, "nome", nome(), true);
    AddString(p, "fantasia", nomeFantasia(), true);
    AddString(p, "cpf_cnpj", cnpj().isEmpty() ? cpf() : cnpj(), true);
    AddString(p, "endereco", logradouro(), true);
    AddString(p, "bairro", bairro, true);
    AddString(p, "cidade", cidade(), true);
    AddString(p, "estado", uf(), true);
    AddString(p, "cep", cep(), true);
    AddString(p, "email", email(), true);
    AddString(p, "telefone", telefone, true);
    j["pagador"] = std::move(p);
}

void TPixPDVPagador::DoReadFromJSon(TDODaJSONObject& j)
{
    auto it = j.find("pagador");
    const TDODaJSONObject& p = (it != j.end() && it->is_object()) ? *it : j;
    bairro = ReadString(p, "bairro");
    telefone = ReadString(p, "telefone");
    Setnome(ReadString(p, "nome"));
    SetnomeFantasia(ReadString(p, "fantasia"));
    Setlogradouro(ReadString(p, "endereco"));
    Setcidade(ReadString(p, "cidade"));
    Setuf(ReadString(p, "estado"));
    Setcep(ReadString(p, "cep"));
    Setemail(ReadString(p, "email"));
    const QString doc = ReadString(p, "cpf_cnpj").trimmed();
    QString digits = doc;
    digits.remove(u'.').remove(u'-').remove(u'/');
    if (digits.size() == 11)
        Setcpf(doc);
    else if (!digits.isEmpty())
        Setcnpj(doc);
}

// ---- interest, fine, discount ----

void TPixPDVDesconto::DoWriteToJSon(TDODaJSONObject& j) const
{
    if (modalidade == 0)
        return;
    const bool dated = modalidade <= 2 && descontosDataFixa.Count() > 0;
    AddInt(j, "tipo", modalidade);
    AddNumber(j, "valor", dated ? descontosDataFixa.Items(0).valorPerc : valorPerc);
    if (dated)
        AddString(j, "data", DayFirst(descontosDataFixa.Items(0).data()));
}

void TPixPDVDesconto::DoReadFromJSon(TDODaJSONObject& j)
{
    modalidade = ReadIntAs<std::uint8_t>(j, "tipo");
    valorPerc = ReadAmount(j, "valor");
    const QString data = ReadString(j, "data").trimmed();
    if ((modalidade == 1 || modalidade == 2) && !data.isEmpty()) {
        TDODaPIXDescontoDataFixa& entry = descontosDataFixa.New();
        QDate d = QDate::fromString(data.left(10), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            d = QDate::fromString(data.left(10), QStringLiteral("yyyy-MM-dd"));
        entry.Setdata(d);
        entry.valorPerc = valorPerc;
    }
}

// ---- TPixPDVQrCobranca ----

void TPixPDVQrCobranca::Clear()
{
    tarifaPercentual = tarifaValor = 0;
    valor = {};
    vencimento = {};
    expira = 0;
    mensagem.clear();
    imagem = false;
    documento.clear();
    ClearAll(pagador, juros, multa, desconto);
}

bool TPixPDVQrCobranca::IsEmpty() const
{
    return tarifaPercentual == 0 && tarifaValor == 0 && valor == platform::Currency() && !vencimento.isValid()
           && expira == 0 && mensagem.isEmpty() && !imagem && documento.isEmpty()
           && AllEmpty(pagador, juros, multa, desconto);
}

template <class V>
void TPixPDVQrCobranca::Campos(V& v)
{
    v.Campo("documento", documento, FTexto{}, NaoVazio);
    v.Campo("expira", expira, FInteiro{}, NaoVazio);
    v.Campo("mensagem", mensagem, FTexto{}, NaoVazio);
    v.Campo("valor", valor, FNumero{}, NaoVazio);
    v.Campo("tarifaValor", tarifaValor, FNumero{}, NaoVazio);
    v.Campo("tarifaPercentual", tarifaPercentual, FNumero{}, NaoVazio);
    v.Campo("imagem", imagem, FLogico{}, NaoVazio);
    v.Campo("vencimento", vencimento, FDataDiaPrimeiro{}, NaoVazio);
    v.Especial([this](TDODaJSONObject& j) { pagador.WritePagador(j); },
               [this](TDODaJSONObject& j) { pagador.ReadFromJSon(j); });
    v.Documento(juros);
    v.Documento(multa);
    v.Documento(desconto);
}
DODA_PIX_CAMPOS_JSON(TPixPDVQrCobranca)

// ---- TPixPDVQrGerado ----

void TPixPDVQrGerado::Clear()
{
    qrcodeId.clear();
    qrcode.clear();
    qrcodeBase64.clear();
    url.clear();
}

bool TPixPDVQrGerado::IsEmpty() const
{
    return qrcodeId.isEmpty() && qrcode.isEmpty() && qrcodeBase64.isEmpty() && url.isEmpty();
}

template <class V>
void TPixPDVQrGerado::Campos(V& v)
{
    v.Campo("qrcodeId", qrcodeId, FTexto{}, NaoVazio);
    v.Campo("qrcode", qrcode, FTexto{}, NaoVazio);
    v.Campo("qrcodeBase64", qrcodeBase64, FTexto{}, NaoVazio);
    v.Campo("url", url, FTexto{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TPixPDVQrGerado)

// ---- TPixPDVQrStatusSender, TPixPDVQrStatus ----

void TPixPDVQrStatusSender::Clear()
{
    nome.clear();
    cpf_cnpj.clear();
    data = {};
    valor = {};
}

bool TPixPDVQrStatusSender::IsEmpty() const
{
    return nome.isEmpty() && cpf_cnpj.isEmpty() && !data.isValid() && valor == platform::Currency();
}

template <class V>
void TPixPDVQrStatusSender::Campos(V& v)
{
    v.Campo("nome", nome, FTexto{}, NaoVazio);
    v.Campo("cpf_cnpj", cpf_cnpj, FTexto{}, NaoVazio);
    v.Campo("data", data, FDiaDaDataHora{}, NaoVazio);
    v.Campo("valor", valor, FNumero{}, Se(valor > platform::Currency()));
}
DODA_PIX_CAMPOS_JSON(TPixPDVQrStatusSender)

void TPixPDVQrStatus::Clear()
{
    e2eId.clear();
    emissao = {};
    status = TPixPDVStatus::pdvNone;
    endToEndId.clear();
    identificadorId.clear();
    sender.Clear();
    taxa = 0;
    tipo.clear();
    validade = {};
    valor = 0;
}

bool TPixPDVQrStatus::IsEmpty() const
{
    return e2eId.isEmpty() && !emissao.isValid() && status == TPixPDVStatus::pdvNone && endToEndId.isEmpty()
           && identificadorId.isEmpty() && sender.IsEmpty() && taxa == 0 && tipo.isEmpty() && !validade.isValid()
           && valor == 0;
}

template <class V>
void TPixPDVQrStatus::Campos(V& v)
{
    v.Campo("endToEndId", endToEndId, FTexto{}, NaoVazio);
    v.Campo("identificadorId", identificadorId, FTexto{}, NaoVazio);
    v.Campo("valor", valor, FNumero{}, NaoVazio);
    v.Campo("taxa", taxa, FNumero{}, NaoVazio);
    v.Campo("tipo", tipo, FTexto{}, NaoVazio);
    v.Campo("e2eId", e2eId, FTexto{}, NaoVazio);
    v.Campo("status", status, kStatusPDV, NaoVazio);
    v.Campo("emissao", emissao, FIso8601{}, NaoVazio);
    v.Campo("validade", validade, FIso8601{}, NaoVazio);
    v.Documento(sender);
}
DODA_PIX_CAMPOS_JSON(TPixPDVQrStatus)

template <class V>
void TPixPDVQrRefund::Campos(V& v)
{
    v.Campo("refundId", refundId, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TPixPDVQrRefund)

// ---- TPixPDVQrResumoItem ----

void TPixPDVQrResumoItem::Clear()
{
    status = TPixPDVStatus::pdvNone;
    transacaoId.clear();
    transacaoTipo.clear();
    mensagem.clear();
    endToEndId.clear();
    identificadorId.clear();
    sender.Clear();
    expirou = {};
}

bool TPixPDVQrResumoItem::IsEmpty() const
{
    return status == TPixPDVStatus::pdvNone && transacaoId.isEmpty() && transacaoTipo.isEmpty();
}

template <class V>
void TPixPDVQrResumoItem::Campos(V& v)
{
    v.Campo("status", status, kStatusPDV);
    v.Campo("transacaoId", transacaoId, FTexto{});
    v.Campo("transacaoTipo", transacaoTipo, FTexto{});
    const bool expirado = status == TPixPDVStatus::pdvEXPIRED;
    const bool aprovado = status == TPixPDVStatus::pdvAPPROVED;
    v.Campo("expirou", expirou, FIso8601{}, SoSe(expirado));
    v.Campo("mensagem", mensagem, FTexto{}, SoSe(aprovado));
    v.Campo("endToEndId", endToEndId, FTexto{}, SoSe(aprovado));
    v.Campo("identificadorId", identificadorId, FTexto{}, SoSe(aprovado));
    v.Documento(sender, SoSe(aprovado));
}
DODA_PIX_CAMPOS_JSON(TPixPDVQrResumoItem)

// ---- TPixPDVSaldo, TPixPDVRetirada ----

void TPixPDVSaldo::Clear() { total = disponivel = bloqueado = {}; }

template <class V>
void TPixPDVSaldo::Campos(V& v)
{
    v.Campo("total", total, FNumero{});
    v.Campo("disponivel", disponivel, FNumero{});
    v.Campo("bloqueado", bloqueado, FNumero{});
}
DODA_PIX_CAMPOS_JSON(TPixPDVSaldo)

void TPixPDVRetirada::Clear() { *this = TPixPDVRetirada(); }

bool TPixPDVRetirada::IsEmpty() const
{
    return transacaoId.isEmpty() && endToEndId.isEmpty() && pspId.isEmpty() && pspNome.isEmpty() && agencia.isEmpty()
           && conta.isEmpty() && contaNome.isEmpty() && contaTipo.isEmpty();
}

template <class V>
void TPixPDVRetirada::Campos(V& v)
{
    v.Campo("transacaoId", transacaoId, FTexto{});
    v.Campo("endToEndId", endToEndId, FTexto{});
    v.Campo("pspId", pspId, FTexto{});
    v.Campo("pspNome", pspNome, FTexto{});
    v.Campo("agencia", agencia, FTexto{});
    v.Campo("conta", conta, FTexto{});
    v.Campo("contaNome", contaNome, FTexto{});
    v.Campo("contaTipo", contaTipo, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TPixPDVRetirada)

// ---- TPixPDVExtratoItem ----

void TPixPDVExtratoItem::Clear() { *this = TPixPDVExtratoItem(); }

bool TPixPDVExtratoItem::IsEmpty() const
{
    return transacaoId.isEmpty() && transacaoTipo.isEmpty() && descricao.isEmpty() && !data.isValid()
           && valor == platform::Currency() && tipo.isEmpty();
}

template <class V>
void TPixPDVExtratoItem::Campos(V& v)
{
    v.Campo("transacaoId", transacaoId, FTexto{});
    v.Campo("transacaoTipo", transacaoTipo, FTexto{});
    v.Campo("descricao", descricao, FTexto{});
    v.Campo("data", data, FDataExtrato{});
    v.Campo("valor", valor, FValorBrasileiro{});
    v.Campo("tipo", tipo, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TPixPDVExtratoItem)

} // namespace doda
