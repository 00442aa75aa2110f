#include "banking/pix/DODaPIXSchemasCobV.h"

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
    validadeAposVencimento = int(ReadInt(j, "validadeAposVencimento"));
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
    modalidade = std::uint8_t(ReadInt(j, "modalidade"));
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

void TDODaPIXDesconto::DoWriteToJSon(TDODaJSONObject& j) const
{
    if (modalidade == 0)
        return;
    AddInt(j, "modalidade", modalidade);
    if (modalidade >= 3)
        AddAmount(j, "valorPerc", valorPerc);
    else
        descontosDataFixa.WriteToJSon(j);
}

void TDODaPIXDesconto::DoReadFromJSon(TDODaJSONObject& j)
{
    modalidade = std::uint8_t(ReadInt(j, "modalidade"));
    if (modalidade > 2)
        valorPerc = ReadAmount(j, "valorPerc");
    else
        descontosDataFixa.ReadFromJSon(j);
}

// ---- TDODaPIXCobVValor ----

void TDODaPIXCobVValor::Clear()
{
    abatimento.Clear();
    desconto.Clear();
    juros.Clear();
    multa.Clear();
    original = {};
}

bool TDODaPIXCobVValor::IsEmpty() const
{
    return original == platform::Currency() && abatimento.IsEmpty() && desconto.IsEmpty() && juros.IsEmpty()
           && multa.IsEmpty();
}

void TDODaPIXCobVValor::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddAmount(j, "original", original);
    abatimento.WriteToJSon(j);
    desconto.WriteToJSon(j);
    juros.WriteToJSon(j);
    multa.WriteToJSon(j);
}

void TDODaPIXCobVValor::DoReadFromJSon(TDODaJSONObject& j)
{
    original = ReadAmount(j, "original");
    abatimento.ReadFromJSon(j);
    desconto.ReadFromJSon(j);
    juros.ReadFromJSon(j);
    multa.ReadFromJSon(j);
}

// ---- TDODaPIXCobVSolicitada, TDODaPIXCobVRevisada ----

void TDODaPIXCobVSolicitada::Clear()
{
    TDODaPIXCobBaseCopiaCola::Clear();
    calendario.Clear();
    devedor.Clear();
    loc.Clear();
    valor.Clear();
}

bool TDODaPIXCobVSolicitada::IsEmpty() const
{
    return TDODaPIXCobBaseCopiaCola::IsEmpty() && calendario.IsEmpty() && devedor.IsEmpty() && loc.IsEmpty()
           && valor.IsEmpty();
}

void TDODaPIXCobVSolicitada::DoWriteToJSon(TDODaJSONObject& j) const
{
    TDODaPIXCobBaseCopiaCola::DoWriteToJSon(j);
    calendario.WriteToJSon(j);
    devedor.WriteToJSon(j);
    loc.WriteToJSon(j);
    valor.WriteToJSon(j);
}

void TDODaPIXCobVSolicitada::DoReadFromJSon(TDODaJSONObject& j)
{
    TDODaPIXCobBaseCopiaCola::DoReadFromJSon(j);
    calendario.ReadFromJSon(j);
    devedor.ReadFromJSon(j);
    loc.ReadFromJSon(j);
    valor.ReadFromJSon(j);
}

namespace {
void LoadInfoSections(const platform::TCustomIniFile& ini, TDODaPIXInfoAdicionalArray& list)
{
    for (int n = 1;; ++n) {
        const QString section = QStringLiteral("infoAdicionais%1").arg(n, 3, 10, QLatin1Char('0'));
        if (!ini.SectionExists(section))
            break;
        TDODaPIXInfoAdicional& item = list.New();
        item.Setnome(ini.ReadString(section, QStringLiteral("nome"), QString()));
        item.Setvalor(ini.ReadString(section, QStringLiteral("valor"), QString()));
    }
}

void LoadModalidade(const platform::TCustomIniFile& ini, const QString& section, const QString& prefix,
                    std::uint8_t& modalidade, platform::Currency& valorPerc)
{
    modalidade = std::uint8_t(ini.ReadInteger(section, prefix + QStringLiteral("Modalidade"), 0));
    valorPerc = PixIniAmount(ini, section, prefix + QStringLiteral("ValorPercentual"));
}
} // namespace

void TDODaPIXCobVSolicitada::LoadSection(const platform::TCustomIniFile& ini, const QString& section, bool fullDebtor)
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

void TDODaPIXCobVSolicitada::LoadFromIni(const QString& iniOrFileName)
{
    platform::TMemIniFile ini;
    PixLoadIni(iniOrFileName, ini);
    LoadSection(ini, QStringLiteral("CobVSolicitada"), true);
    LoadInfoSections(ini, infoAdicionais);
}

void TDODaPIXCobVRevisada::LoadFromIni(const QString& iniOrFileName)
{
    platform::TMemIniFile ini;
    PixLoadIni(iniOrFileName, ini);
    const QString section = QStringLiteral("CobVRevisada");
    LoadSection(ini, section, false);
    const int s = ini.ReadInteger(section, QStringLiteral("status"), 0);
    status = (s >= 0 && s <= int(TDODaPIXChargeStatus::csREMOVIDA_PELO_PSP)) ? TDODaPIXChargeStatus(s)
                                                                              : TDODaPIXChargeStatus::csNone;
    LoadInfoSections(ini, infoAdicionais);
}

void TDODaPIXCobVRevisada::Clear()
{
    TDODaPIXCobVSolicitada::Clear();
    status = TDODaPIXChargeStatus::csNone;
}

bool TDODaPIXCobVRevisada::IsEmpty() const
{
    return TDODaPIXCobVSolicitada::IsEmpty() && status == TDODaPIXChargeStatus::csNone;
}

void TDODaPIXCobVRevisada::DoWriteToJSon(TDODaJSONObject& j) const
{
    TDODaPIXCobVSolicitada::DoWriteToJSon(j);
    if (status != TDODaPIXChargeStatus::csNone)
        AddString(j, "status", ChargeStatusToText(status));
}

void TDODaPIXCobVRevisada::DoReadFromJSon(TDODaJSONObject& j)
{
    TDODaPIXCobVSolicitada::DoReadFromJSon(j);
    status = TextToChargeStatus(ReadString(j, "status"));
}

// ---- TDODaPIXCobVGerada, TDODaPIXCobVCompleta ----

void TDODaPIXCobVGerada::Clear()
{
    TDODaPIXCobBaseCopiaCola::Clear();
    calendario.Clear();
    devedor.Clear();
    loc.Clear();
    recebedor.Clear();
    revisao = 0;
    status = TDODaPIXChargeStatus::csNone;
    txid.clear();
    valor.Clear();
}

bool TDODaPIXCobVGerada::IsEmpty() const
{
    return TDODaPIXCobBaseCopiaCola::IsEmpty() && calendario.IsEmpty() && devedor.IsEmpty() && loc.IsEmpty()
           && recebedor.IsEmpty() && revisao == 0 && status == TDODaPIXChargeStatus::csNone && txid.isEmpty()
           && valor.IsEmpty();
}

void TDODaPIXCobVGerada::DoWriteToJSon(TDODaJSONObject& j) const
{
    TDODaPIXCobBaseCopiaCola::DoWriteToJSon(j);
    calendario.WriteToJSon(j);
    devedor.WriteToJSon(j);
    recebedor.WriteToJSon(j);
    loc.WriteToJSon(j);
    valor.WriteToJSon(j);
    AddString(j, "txid", txid);
    AddInt(j, "revisao", revisao);
    AddString(j, "status", ChargeStatusToText(status));
}

void TDODaPIXCobVGerada::DoReadFromJSon(TDODaJSONObject& j)
{
    TDODaPIXCobBaseCopiaCola::DoReadFromJSon(j);
    calendario.ReadFromJSon(j);
    devedor.ReadFromJSon(j);
    recebedor.ReadFromJSon(j);
    loc.ReadFromJSon(j);
    valor.ReadFromJSon(j);
    txid = ReadString(j, "txid");
    revisao = int(ReadInt(j, "revisao"));
    status = TextToChargeStatus(ReadString(j, "status"));
}

void TDODaPIXCobVCompleta::Clear()
{
    TDODaPIXCobVGerada::Clear();
    pix.Clear();
}

bool TDODaPIXCobVCompleta::IsEmpty() const { return TDODaPIXCobVGerada::IsEmpty() && pix.IsEmpty(); }

void TDODaPIXCobVCompleta::DoWriteToJSon(TDODaJSONObject& j) const
{
    TDODaPIXCobVGerada::DoWriteToJSon(j);
    pix.WriteToJSon(j);
}

void TDODaPIXCobVCompleta::DoReadFromJSon(TDODaJSONObject& j)
{
    TDODaPIXCobVGerada::DoReadFromJSon(j);
    pix.ReadFromJSon(j);
}

} // namespace doda
