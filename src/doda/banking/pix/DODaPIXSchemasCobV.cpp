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

template <class V>
void TDODaPIXCalendarioCobVBase::Campos(V& v)
{
    v.DataHora("criacao", Fcriacao, criacaoBias);
    v.Campo("dataDeVencimento", FdataDeVencimento, FData{}, NaoVazio);
    v.Campo("validadeAposVencimento", validadeAposVencimento, FInteiro{}, Se(validadeAposVencimento >= 0));
}
DODA_PIX_CAMPOS_JSON(TDODaPIXCalendarioCobVBase)

// ---- TDODaPIXModalidadeValor ----

void TDODaPIXModalidadeValor::Clear()
{
    modalidade = 0;
    valorPerc = {};
}

template <class V>
void TDODaPIXModalidadeValor::Campos(V& v)
{
    v.Campo("modalidade", modalidade, FInteiro{}, NaoVazio);
    v.Campo("valorPerc", valorPerc, FValor{}, Se(valorPerc > platform::Currency()));
}
DODA_PIX_CAMPOS_JSON(TDODaPIXModalidadeValor)

// ---- TDODaPIXDescontoDataFixa and its list ----

void TDODaPIXDescontoDataFixa::Clear()
{
    Fdata = {};
    valorPerc = {};
}

template <class V>
void TDODaPIXDescontoDataFixa::Campos(V& v)
{
    v.Campo("data", Fdata, FData{});
    v.Campo("valorPerc", valorPerc, FValor{});
}
DODA_PIX_CAMPOS_JSON(TDODaPIXDescontoDataFixa)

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

template <class V>
void TDODaPIXCobVValor::Campos(V& v)
{
    v.Campo("original", original, FValor{});
    v.Documento(abatimento);
    v.Documento(desconto);
    v.Documento(juros);
    v.Documento(multa);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXCobVValor)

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

template <class V>
void TDODaPIXCobVGerada::Campos(V& v)
{
    TDODaPIXCobBaseCopiaCola::Campos(v);
    v.Documento(calendario);
    v.Documento(devedor);
    v.Documento(recebedor);
    v.Documento(loc);
    v.Documento(valor);
    v.Campo("txid", txid, FTexto{});
    v.Campo("revisao", revisao, FInteiro{});
    v.Campo("status", status, FEnum<TDODaPIXChargeStatus>{ChargeStatusToText, TextToChargeStatus});
}
DODA_PIX_CAMPOS_JSON(TDODaPIXCobVGerada)

} // namespace doda
