#include "doda/banking/pix/DODaPIXSchemasCobV.h"

#include <nlohmann/json.hpp>

namespace doda {

using namespace pixjson;

// ---- TDODaPIXCalendarioCobVBase ----

void TDODaPIXCalendarioCobVBase::Setcriacao(const QDateTime& value)
{
    if (value == Fcriacao)
        return;
    Fcriacao = value;
    if (Fcriacao.isValid())
        Fcriacao.setTime(QTime(0, 0));
}

void TDODaPIXCalendarioCobVBase::Clear()
{
    Fcriacao = {};
    criacaoBias = 0;
    FdataDeVencimento = {};
    validadeAposVencimento = 0;
}

bool TDODaPIXCalendarioCobVBase::IsEmpty() const
{
    return !Fcriacao.isValid() && criacaoBias == 0 && !FdataDeVencimento.isValid() && validadeAposVencimento == 0;
}

void TDODaPIXCalendarioCobVBase::DoWriteToJSon(TDODaJSONObject& j) const
{
    if (Fcriacao.isValid())
        AddDateTime(j, "criacao", Fcriacao, criacaoBias);
    if (FdataDeVencimento.isValid())
        AddDate(j, "dataDeVencimento", FdataDeVencimento);
    if (validadeAposVencimento >= 0)
        AddInt(j, "validadeAposVencimento", validadeAposVencimento);
}

void TDODaPIXCalendarioCobVBase::DoReadFromJSon(TDODaJSONObject& j)
{
    Fcriacao = ReadDateTime(j, "criacao", criacaoBias);
    FdataDeVencimento = ReadDate(j, "dataDeVencimento");
    validadeAposVencimento = ReadInt32(j, "validadeAposVencimento");
}

// ---- TDODaPIXModalidadeValor ----

void TDODaPIXModalidadeValor::Clear()
{
    modalidade = 0;
    valorPerc = {};
}

void TDODaPIXModalidadeValor::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddInt(j, "modalidade", modalidade, true);
    if (valorPerc > platform::Currency())
        AddAmount(j, "valorPerc", valorPerc);
}

void TDODaPIXModalidadeValor::DoReadFromJSon(TDODaJSONObject& j)
{
    modalidade = ReadIntAs<std::uint8_t>(j, "modalidade");
    valorPerc = ReadAmount(j, "valorPerc");
}

// ---- TDODaPIXDescontoDataFixa and its list ----

void TDODaPIXDescontoDataFixa::Clear()
{
    Fdata = {};
    valorPerc = {};
}

void TDODaPIXDescontoDataFixa::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddDate(j, "data", Fdata);
    AddAmount(j, "valorPerc", valorPerc);
}

void TDODaPIXDescontoDataFixa::DoReadFromJSon(TDODaJSONObject& j)
{
    Fdata = ReadDate(j, "data");
    valorPerc = ReadAmount(j, "valorPerc");
}

TDODaPIXDescontoDataFixa& TDODaPIXDescontosDataFixa::Add(std::unique_ptr<TDODaPIXDescontoDataFixa> item)
{
    if (Count() >= 3)
        throw EDODaPixException(QStringLiteral("Limite de descontoDataFixa atingido (3)"));
    return TDODaPIXSchemaArrayOf::Add(std::move(item));
}

// ---- TDODaPIXDesconto ----

void TDODaPIXDesconto::Clear()
{
    modalidade = 0;
    valorPerc = {};
    descontosDataFixa.Clear();
}

bool TDODaPIXDesconto::IsEmpty() const
{
    return modalidade == 0 && valorPerc == platform::Currency() && descontosDataFixa.IsEmpty();
}

void TDODaPIXDesconto::WriteDesconto(TDODaJSONObject& j, const char* modalityName, const char* valueName,
                                     bool valueAsNumber) const
{
    if (modalidade == 0)
        return;
    AddInt(j, modalityName, modalidade);
    if (modalidade < 3)
        descontosDataFixa.WriteToJSon(j);
    else if (valueAsNumber)
        AddNumber(j, valueName, valorPerc);
    else
        AddAmount(j, valueName, valorPerc);
}

void TDODaPIXDesconto::ReadDesconto(TDODaJSONObject& j, const char* modalityName, const char* valueName)
{
    modalidade = ReadIntAs<std::uint8_t>(j, modalityName);
    if (modalidade > 2)
        valorPerc = ReadAmount(j, valueName);
    else
        descontosDataFixa.ReadFromJSon(j);
}

void TDODaPIXDesconto::DoWriteToJSon(TDODaJSONObject& j) const
{
    WriteDesconto(j, "modalidade", "valorPerc", false);
}

void TDODaPIXDesconto::DoReadFromJSon(TDODaJSONObject& j)
{
    ReadDesconto(j, "modalidade", "valorPerc");
}

// ---- TDODaPIXCobVValor ----

void TDODaPIXCobVValor::Clear()
{
    ClearAll(abatimento, desconto, juros, multa);
    original = {};
}

bool TDODaPIXCobVValor::IsEmpty() const
{
    return original == platform::Currency() && AllEmpty(abatimento, desconto, juros, multa);
}

void TDODaPIXCobVValor::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddAmount(j, "original", original);
    WriteAll(j, abatimento, desconto, juros, multa);
}

void TDODaPIXCobVValor::DoReadFromJSon(TDODaJSONObject& j)
{
    original = ReadAmount(j, "original");
    ReadAll(j, abatimento, desconto, juros, multa);
}

// ---- TDODaPIXCobVSolicitada, TDODaPIXCobVRevisada ----

namespace {
void LoadModalidade(const platform::TCustomIniFile& ini, const QString& section, const QString& prefix,
                    std::uint8_t& modalidade, platform::Currency& valorPerc)
{
    modalidade = std::uint8_t(ini.ReadInteger(section, prefix + QStringLiteral("Modalidade"), 0));
    valorPerc = PixIniAmount(ini, section, prefix + QStringLiteral("ValorPercentual"));
}
} // namespace

void TDODaPIXCobVSolicitada::LoadDueSection(const platform::TCustomIniFile& ini, const QString& section,
                                            bool fullDebtor)
{
    auto text = [&](const char* key, const QString& current) {
        return ini.ReadString(section, QString::fromLatin1(key), current);
    };
    Setchave(text("chave", Fchave));
    SetsolicitacaoPagador(text("solicitacaoPagador", FsolicitacaoPagador));
    calendario.Setcriacao(ini.ReadDateTime(section, QStringLiteral("criacao"), QDateTime()));
    calendario.criacaoBias = ini.ReadInteger(section, QStringLiteral("criacaoBias"), 0);
    calendario.SetdataDeVencimento(ini.ReadDateTime(section, QStringLiteral("dataDeVencimento"), QDateTime()).date());
    calendario.validadeAposVencimento = ini.ReadInteger(section, QStringLiteral("validadeAposVencimento"), 0);
    valor.original = PixIniAmount(ini, section, QStringLiteral("valorOriginal"));
    LoadModalidade(ini, section, QStringLiteral("multa"), valor.multa.modalidade, valor.multa.valorPerc);
    LoadModalidade(ini, section, QStringLiteral("juros"), valor.juros.modalidade, valor.juros.valorPerc);
    LoadModalidade(ini, section, QStringLiteral("abatimento"), valor.abatimento.modalidade, valor.abatimento.valorPerc);
    LoadModalidade(ini, section, QStringLiteral("desconto"), valor.desconto.modalidade, valor.desconto.valorPerc);
    devedor.Setcpf(text("devedorCPF", devedor.cpf()));
    devedor.Setcnpj(text("devedorCNPJ", devedor.cnpj()));
    devedor.Setnome(text("devedorNome", devedor.nome()));
    if (!fullDebtor)
        return;
    devedor.Setemail(text("devedorEmail", devedor.email()));
    devedor.Setlogradouro(text("devedorLogradouro", devedor.logradouro()));
    devedor.Setcidade(text("devedorCidade", devedor.cidade()));
    devedor.Setuf(text("devedorUF", devedor.uf()));
    devedor.Setcep(text("devedorCEP", devedor.cep()));
}

void TDODaPIXCobVSolicitada::LoadSection(const platform::TCustomIniFile& ini, const QString& section)
{
    LoadDueSection(ini, section, true);
}

void TDODaPIXCobVSolicitada::LoadFromIni(const QString& iniOrFileName)
{
    LoadIniDocument(iniOrFileName, QStringLiteral("CobVSolicitada"));
}

void TDODaPIXCobVRevisada::LoadSection(const platform::TCustomIniFile& ini, const QString& section)
{
    LoadDueSection(ini, section, false);
    status = PixIniChargeStatus(ini, section);
}

void TDODaPIXCobVRevisada::LoadFromIni(const QString& iniOrFileName)
{
    LoadIniDocument(iniOrFileName, QStringLiteral("CobVRevisada"));
}

// ---- TDODaPIXCobVGerada ----

void TDODaPIXCobVGerada::Clear()
{
    TDODaPIXCobBaseCopiaCola::Clear();
    ClearAll(calendario, devedor, loc, recebedor);
    revisao = 0;
    status = TDODaPIXChargeStatus::csNone;
    txid.clear();
    valor.Clear();
}

bool TDODaPIXCobVGerada::IsEmpty() const
{
    return TDODaPIXCobBaseCopiaCola::IsEmpty() && AllEmpty(calendario, devedor, loc, recebedor, valor) && revisao == 0
           && status == TDODaPIXChargeStatus::csNone && txid.isEmpty();
}

void TDODaPIXCobVGerada::DoWriteToJSon(TDODaJSONObject& j) const
{
    TDODaPIXCobBaseCopiaCola::DoWriteToJSon(j);
    WriteAll(j, calendario, devedor, recebedor, loc, valor);
    AddString(j, "txid", txid);
    AddInt(j, "revisao", revisao);
    AddString(j, "status", ChargeStatusToText(status));
}

void TDODaPIXCobVGerada::DoReadFromJSon(TDODaJSONObject& j)
{
    TDODaPIXCobBaseCopiaCola::DoReadFromJSon(j);
    ReadAll(j, calendario, devedor, recebedor, loc, valor);
    txid = ReadString(j, "txid");
    revisao = ReadInt32(j, "revisao");
    status = TextToChargeStatus(ReadString(j, "status"));
}

} // namespace doda
