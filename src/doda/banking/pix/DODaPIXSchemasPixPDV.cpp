#include "doda/banking/pix/DODaPIXSchemasPixPDV.h"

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

// ---- TPixPDVError, TPixPDVStatusTokenDados ----

void TPixPDVError::Clear()
{
    code = 0;
    description.clear();
}

void TPixPDVError::DoWriteToJSon(TDODaJSONObject& j) const
{
    if (code > 0)
        AddInt(j, "code", code);
    AddString(j, "description", description, true);
}

void TPixPDVError::DoReadFromJSon(TDODaJSONObject& j)
{
    code = ReadInt32(j, "code");
    description = ReadString(j, "description");
}

void TPixPDVStatusTokenDados::Clear()
{
    cnpj.clear();
    fantasia.clear();
    nome.clear();
}

void TPixPDVStatusTokenDados::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "cnpj", cnpj);
    AddString(j, "nome", nome);
    AddString(j, "fantasia", fantasia);
}

void TPixPDVStatusTokenDados::DoReadFromJSon(TDODaJSONObject& j)
{
    cnpj = ReadString(j, "cnpj");
    nome = ReadString(j, "nome");
    fantasia = ReadString(j, "fantasia");
}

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

void TPixPDVQrDinamico::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddNumber(j, "valor", valor);
    if (tarifaValor != 0)
        AddNumber(j, "tarifaValor", tarifaValor);
    if (tarifaPercentual != 0)
        AddNumber(j, "tarifaPercentual", tarifaPercentual);
    AddInt(j, "minutos", minutos, true);
    AddString(j, "mensagem", mensagem, true);
    if (imagem)
        AddBool(j, "imagem", true);
}

void TPixPDVQrDinamico::DoReadFromJSon(TDODaJSONObject& j)
{
    valor = ReadAmount(j, "valor");
    tarifaValor = ReadFloat(j, "tarifaValor");
    tarifaPercentual = ReadFloat(j, "tarifaPercentual");
    minutos = ReadInt32(j, "minutos");
    mensagem = ReadString(j, "mensagem");
    imagem = ReadBool(j, "imagem");
}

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

void TPixPDVQrCobranca::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "documento", documento, true);
    AddInt(j, "expira", expira, true);
    AddString(j, "mensagem", mensagem, true);
    if (valor != platform::Currency())
        AddNumber(j, "valor", valor);
    if (tarifaValor != 0)
        AddNumber(j, "tarifaValor", tarifaValor);
    if (tarifaPercentual != 0)
        AddNumber(j, "tarifaPercentual", tarifaPercentual);
    if (imagem)
        AddBool(j, "imagem", true);
    if (vencimento.isValid())
        AddString(j, "vencimento", DayFirst(vencimento));
    pagador.WritePagador(j);
    WriteAll(j, juros, multa, desconto);
}

void TPixPDVQrCobranca::DoReadFromJSon(TDODaJSONObject& j)
{
    valor = ReadAmount(j, "valor");
    tarifaValor = ReadFloat(j, "tarifaValor");
    tarifaPercentual = ReadFloat(j, "tarifaPercentual");
    vencimento = ReadDate(j, "vencimento");
    expira = ReadInt32(j, "expira");
    mensagem = ReadString(j, "mensagem");
    imagem = ReadBool(j, "imagem");
    documento = ReadString(j, "documento");
    ReadAll(j, pagador, juros, multa, desconto);
}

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

void TPixPDVQrGerado::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "qrcodeId", qrcodeId, true);
    AddString(j, "qrcode", qrcode, true);
    AddString(j, "qrcodeBase64", qrcodeBase64, true);
    AddString(j, "url", url, true);
}

void TPixPDVQrGerado::DoReadFromJSon(TDODaJSONObject& j)
{
    qrcodeId = ReadString(j, "qrcodeId");
    qrcode = ReadString(j, "qrcode");
    qrcodeBase64 = ReadString(j, "qrcodeBase64");
    url = ReadString(j, "url");
}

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

void TPixPDVQrStatusSender::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "nome", nome, true);
    AddString(j, "cpf_cnpj", cpf_cnpj, true);
    if (data.isValid())
        AddString(j, "data", DayFirst(data.date()));
    if (valor > platform::Currency())
        AddNumber(j, "valor", valor);
}

void TPixPDVQrStatusSender::DoReadFromJSon(TDODaJSONObject& j)
{
    nome = ReadString(j, "nome");
    cpf_cnpj = ReadString(j, "cpf_cnpj");
    data = ReadDateTimeAnyForm(j, "data");
    valor = ReadAmount(j, "valor");
}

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

void TPixPDVQrStatus::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "endToEndId", endToEndId, true);
    AddString(j, "identificadorId", identificadorId, true);
    if (valor != 0)
        AddNumber(j, "valor", valor);
    if (taxa != 0)
        AddNumber(j, "taxa", taxa);
    AddString(j, "tipo", tipo, true);
    AddString(j, "e2eId", e2eId, true);
    if (status != TPixPDVStatus::pdvNone)
        AddString(j, "status", PixPDVStatusToText(status));
    if (emissao.isValid())
        AddString(j, "emissao", DateTimeToIso8601(emissao));
    if (validade.isValid())
        AddString(j, "validade", DateTimeToIso8601(validade));
    sender.WriteToJSon(j);
}

void TPixPDVQrStatus::DoReadFromJSon(TDODaJSONObject& j)
{
    status = TextToPixPDVStatus(ReadString(j, "status"));
    emissao = ReadIsoDateTime(j, "emissao");
    validade = ReadIsoDateTime(j, "validade");
    tipo = ReadString(j, "tipo");
    taxa = ReadFloat(j, "taxa");
    valor = ReadFloat(j, "valor");
    e2eId = ReadString(j, "e2eId");
    endToEndId = ReadString(j, "endToEndId");
    identificadorId = ReadString(j, "identificadorId");
    sender.ReadFromJSon(j);
}

void TPixPDVQrRefund::DoWriteToJSon(TDODaJSONObject& j) const { AddString(j, "refundId", refundId); }
void TPixPDVQrRefund::DoReadFromJSon(TDODaJSONObject& j) { refundId = ReadString(j, "refundId"); }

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

void TPixPDVQrResumoItem::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "status", PixPDVStatusToText(status));
    AddString(j, "transacaoId", transacaoId);
    AddString(j, "transacaoTipo", transacaoTipo);
    if (status == TPixPDVStatus::pdvEXPIRED)
        AddString(j, "expirou", DateTimeToIso8601(expirou));
    else if (status == TPixPDVStatus::pdvAPPROVED) {
        AddString(j, "mensagem", mensagem);
        AddString(j, "endToEndId", endToEndId);
        AddString(j, "identificadorId", identificadorId);
        sender.WriteToJSon(j);
    }
}

void TPixPDVQrResumoItem::DoReadFromJSon(TDODaJSONObject& j)
{
    status = TextToPixPDVStatus(ReadString(j, "status"));
    transacaoId = ReadString(j, "transacaoId");
    transacaoTipo = ReadString(j, "transacaoTipo");
    if (status == TPixPDVStatus::pdvEXPIRED)
        expirou = ReadIsoDateTime(j, "expirou");
    else if (status == TPixPDVStatus::pdvAPPROVED) {
        mensagem = ReadString(j, "mensagem");
        endToEndId = ReadString(j, "endToEndId");
        identificadorId = ReadString(j, "identificadorId");
        sender.ReadFromJSon(j);
    }
}

// ---- TPixPDVSaldo, TPixPDVRetirada ----

void TPixPDVSaldo::Clear() { total = disponivel = bloqueado = {}; }

void TPixPDVSaldo::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddNumber(j, "total", total);
    AddNumber(j, "disponivel", disponivel);
    AddNumber(j, "bloqueado", bloqueado);
}

void TPixPDVSaldo::DoReadFromJSon(TDODaJSONObject& j)
{
    total = ReadAmount(j, "total");
    disponivel = ReadAmount(j, "disponivel");
    bloqueado = ReadAmount(j, "bloqueado");
}

void TPixPDVRetirada::Clear() { *this = TPixPDVRetirada(); }

bool TPixPDVRetirada::IsEmpty() const
{
    return transacaoId.isEmpty() && endToEndId.isEmpty() && pspId.isEmpty() && pspNome.isEmpty() && agencia.isEmpty()
           && conta.isEmpty() && contaNome.isEmpty() && contaTipo.isEmpty();
}

void TPixPDVRetirada::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "transacaoId", transacaoId);
    AddString(j, "endToEndId", endToEndId);
    AddString(j, "pspId", pspId);
    AddString(j, "pspNome", pspNome);
    AddString(j, "agencia", agencia);
    AddString(j, "conta", conta);
    AddString(j, "contaNome", contaNome);
    AddString(j, "contaTipo", contaTipo);
}

void TPixPDVRetirada::DoReadFromJSon(TDODaJSONObject& j)
{
    transacaoId = ReadString(j, "transacaoId");
    endToEndId = ReadString(j, "endToEndId");
    pspId = ReadString(j, "pspId");
    pspNome = ReadString(j, "pspNome");
    agencia = ReadString(j, "agencia");
    conta = ReadString(j, "conta");
    contaNome = ReadString(j, "contaNome");
    contaTipo = ReadString(j, "contaTipo");
}

// ---- TPixPDVExtratoItem ----

void TPixPDVExtratoItem::Clear() { *this = TPixPDVExtratoItem(); }

bool TPixPDVExtratoItem::IsEmpty() const
{
    return transacaoId.isEmpty() && transacaoTipo.isEmpty() && descricao.isEmpty() && !data.isValid()
           && valor == platform::Currency() && tipo.isEmpty();
}

void TPixPDVExtratoItem::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "transacaoId", transacaoId);
    AddString(j, "transacaoTipo", transacaoTipo);
    AddString(j, "descricao", descricao);
    AddString(j, "data", DayFirst(data.isValid() ? data : QDate(1899, 12, 30)));
    AddString(j, "valor", BrazilianAmount(valor));
    AddString(j, "tipo", tipo);
}

void TPixPDVExtratoItem::DoReadFromJSon(TDODaJSONObject& j)
{
    transacaoId = ReadString(j, "transacaoId");
    transacaoTipo = ReadString(j, "transacaoTipo");
    descricao = ReadString(j, "descricao");
    data = ReadDateTimeAnyForm(j, "data").date();
    valor = ReadAmount(j, "valor");
    tipo = ReadString(j, "tipo");
}

} // namespace doda
