#include "doda/banking/pix/DODaPIXSchemasCob.h"

#include "doda/banking/pix/DODaPIXUtil.h"
#include "doda/banking/pix/PixText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <nlohmann/json.hpp>

namespace doda {

using namespace pixjson;

namespace {
void CheckOrRaise(const QString& message)
{
    if (!message.isEmpty())
        throw EDODaPixException(message);
}
} // namespace

void PixLoadIni(const QString& iniOrFileName, platform::TCustomIniFile& target)
{
    static const QRegularExpression sectionLine(QStringLiteral(R"(^\s*\[[^\]]+\]\s*$)"),
                                                QRegularExpression::MultilineOption);
    const bool multiLine = iniOrFileName.contains(u'\n') || iniOrFileName.contains(u'\r');
    if (multiLine || sectionLine.match(iniOrFileName).hasMatch()) {
        if (!sectionLine.match(iniOrFileName).hasMatch())
            throw EDODaPixException(QStringLiteral("String INI informada não é válida."));
        target.SetStrings(iniOrFileName.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))));
        return;
    }
    const QString fileName = iniOrFileName.trimmed();
    if (fileName.isEmpty())
        throw EDODaPixException(QStringLiteral("String INI informada não é válida."));
    if (!QFileInfo::exists(fileName))
        throw EDODaPixException(QStringLiteral("Arquivo: %1 não encontrado.").arg(fileName));
    platform::TIniFile file(fileName);
    target.SetStrings(file.GetStrings());
}

platform::Currency PixIniAmount(const platform::TCustomIniFile& ini, const QString& section, const QString& key)
{
    return PixTextToAmount(ini.ReadString(section, key, QString()));
}

// ---- TDODaPIXCalendarioCobBase ----

void TDODaPIXCalendarioCobBase::Clear()
{
    apresentacao = {};
    apresentacaoBias = 0;
    criacao = {};
    criacaoBias = 0;
    dataDeVencimento = {};
    expiracao = 0;
}

bool TDODaPIXCalendarioCobBase::IsEmpty() const
{
    return !apresentacao.isValid() && apresentacaoBias == 0 && !criacao.isValid() && criacaoBias == 0
           && !dataDeVencimento.isValid() && expiracao == 0;
}

void TDODaPIXCalendarioCobBase::DoWriteToJSon(TDODaJSONObject& j) const
{
    if (criacao.isValid())
        AddDateTime(j, "criacao", criacao, criacaoBias);
    if (apresentacao.isValid())
        AddDateTime(j, "apresentacao", apresentacao, apresentacaoBias);
    if (dataDeVencimento.isValid())
        AddDate(j, "dataDeVencimento", dataDeVencimento);
    AddInt(j, "expiracao", expiracao, true);
}

void TDODaPIXCalendarioCobBase::DoReadFromJSon(TDODaJSONObject& j)
{
    criacao = ReadDateTime(j, "criacao", criacaoBias);
    apresentacao = ReadDateTime(j, "apresentacao", apresentacaoBias);
    dataDeVencimento = ReadDate(j, "dataDeVencimento");
    expiracao = ReadInt32(j, "expiracao");
}

// ---- TDODaPIXDevedorRecebedorBase ----

void TDODaPIXDevedorRecebedorBase::Setcnpj(const QString& value)
{
    if (value == Fcnpj)
        return;
    const QString v = doda::OnlyAlphaNum(value).toUpper();
    if (!v.isEmpty())
        CheckOrRaise(doda::ValidarCNPJ(v));
    Fcnpj = v;
}

void TDODaPIXDevedorRecebedorBase::Setcpf(const QString& value)
{
    if (value == Fcpf)
        return;
    const QString v = doda::OnlyAlphaNum(value).toUpper();
    if (!v.isEmpty())
        CheckOrRaise(doda::ValidarCPF(v));
    Fcpf = v;
}

void TDODaPIXDevedorRecebedorBase::Setcep(const QString& value)
{
    if (value == Fcep)
        return;
    QString v = doda::OnlyAlphaNum(value).toUpper();
    if (!v.isEmpty())
        v = v.rightJustified(8, u'0', true);
    Fcep = v;
}

void TDODaPIXDevedorRecebedorBase::Setemail(const QString& value)
{
    if (value == Femail)
        return;
    const QString v = value.trimmed();
    if (!v.isEmpty())
        CheckOrRaise(pixtext::ValidarEmail(v));
    Femail = v;
}

void TDODaPIXDevedorRecebedorBase::Setuf(const QString& value)
{
    if (value == Fuf)
        return;
    const QString v = value.trimmed().toUpper();
    if (!v.isEmpty())
        CheckOrRaise(pixtext::ValidarUF(v));
    Fuf = v;
}

void TDODaPIXDevedorRecebedorBase::Clear()
{
    Fcnpj.clear();
    Fcpf.clear();
    Fnome.clear();
    Fcep.clear();
    Fcidade.clear();
    Femail.clear();
    Flogradouro.clear();
    FnomeFantasia.clear();
    Fuf.clear();
}

bool TDODaPIXDevedorRecebedorBase::IsEmpty() const
{
    return Fcnpj.isEmpty() && Fcpf.isEmpty() && Fnome.isEmpty() && Fcep.isEmpty() && Fcidade.isEmpty() && Femail.isEmpty()
           && Flogradouro.isEmpty() && FnomeFantasia.isEmpty() && Fuf.isEmpty();
}

void TDODaPIXDevedorRecebedorBase::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "cnpj", Fcnpj, true);
    AddString(j, "cpf", Fcpf, true);
    AddString(j, "nome", Fnome, true);
    AddString(j, "nomeFantasia", FnomeFantasia, true);
    AddString(j, "email", Femail, true);
    AddString(j, "logradouro", Flogradouro, true);
    AddString(j, "cidade", Fcidade, true);
    AddString(j, "cep", Fcep, true);
    AddString(j, "uf", Fuf, true);
}

void TDODaPIXDevedorRecebedorBase::DoReadFromJSon(TDODaJSONObject& j)
{
    Fcnpj = ReadString(j, "cnpj");
    Fcpf = ReadString(j, "cpf");
    Fnome = ReadString(j, "nome");
    FnomeFantasia = ReadString(j, "nomeFantasia");
    Femail = ReadString(j, "email");
    Flogradouro = ReadString(j, "logradouro");
    Fcidade = ReadString(j, "cidade");
    Fcep = ReadString(j, "cep");
    Fuf = ReadString(j, "uf");
}

// ---- TDODaPIXLocationBase ----

void TDODaPIXLocationBase::Clear()
{
    criacao = {};
    criacaoBias = 0;
    id = 0;
    idRec.clear();
    location.clear();
    tipoCob = TDODaPIXChargeKind::ckNone;
    txid.clear();
}

bool TDODaPIXLocationBase::IsEmpty() const
{
    return !criacao.isValid() && criacaoBias == 0 && id == 0 && idRec.isEmpty() && location.isEmpty()
           && tipoCob == TDODaPIXChargeKind::ckNone && txid.isEmpty();
}

void TDODaPIXLocationBase::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddInt(j, "id", id, true);
    if (tipoCob != TDODaPIXChargeKind::ckNone)
        AddString(j, "tipoCob", ChargeKindToText(tipoCob));
    if (criacao.isValid())
        AddDateTime(j, "criacao", criacao, criacaoBias);
    AddString(j, "txid", txid, true);
    AddString(j, "location", location, true);
    AddString(j, "idRec", idRec, true);
}

void TDODaPIXLocationBase::DoReadFromJSon(TDODaJSONObject& j)
{
    id = ReadInt(j, "id");
    txid = ReadString(j, "txid");
    location = ReadString(j, "location");
    tipoCob = TextToChargeKind(ReadString(j, "tipoCob"));
    criacao = ReadDateTime(j, "criacao", criacaoBias);
    idRec = ReadString(j, "idRec");
}

// ---- TDODaPIXInfoAdicional and its list ----

void TDODaPIXInfoAdicional::Clear()
{
    Fnome.clear();
    Fvalor.clear();
}

void TDODaPIXInfoAdicional::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "nome", Fnome);
    AddString(j, "valor", Fvalor);
}

void TDODaPIXInfoAdicional::DoReadFromJSon(TDODaJSONObject& j)
{
    Fnome = ReadString(j, "nome");
    Fvalor = ReadString(j, "valor");
}

TDODaPIXInfoAdicional* TDODaPIXInfoAdicionalArray::Find(const QString& nome) const
{
    const QString wanted = nome.toLower();
    for (int i = 0; i < Count(); ++i)
        if (Items(i).nome().toLower() == wanted)
            return &Items(i);
    return nullptr;
}

TDODaPIXInfoAdicional& TDODaPIXInfoAdicionalArray::Add(std::unique_ptr<TDODaPIXInfoAdicional> item)
{
    if (Count() >= 50)
        throw EDODaPixException(QStringLiteral("Limite de infoAdicionais atingido (50)"));
    return TDODaPIXSchemaArrayOf::Add(std::move(item));
}

// ---- TDODaPIXRetirada, TDODaPIXCobValor ----

void TDODaPIXRetirada::Clear()
{
    ClearAll(saque, troco);
}

void TDODaPIXRetirada::DoWriteToJSon(TDODaJSONObject& j) const
{
    if (!saque.IsEmpty())
        saque.WriteToJSon(j);
    else if (!troco.IsEmpty())
        troco.WriteToJSon(j);
}

void TDODaPIXRetirada::DoReadFromJSon(TDODaJSONObject& j)
{
    ReadAll(j, saque, troco);
}

void TDODaPIXCobValor::Clear()
{
    modalidadeAlteracao = false;
    original = {};
    retirada.Clear();
}

void TDODaPIXCobValor::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddAmount(j, "original", original);
    if (modalidadeAlteracao)
        AddInt(j, "modalidadeAlteracao", 1);
    retirada.WriteToJSon(j);
}

void TDODaPIXCobValor::DoReadFromJSon(TDODaJSONObject& j)
{
    original = ReadAmount(j, "original");
    modalidadeAlteracao = ReadInt(j, "modalidadeAlteracao") == 1;
    retirada.ReadFromJSon(j);
}

// ---- TDODaPIXCobBase ----

void TDODaPIXCobBase::Setchave(const QString& value)
{
    CheckOrRaise(ValidateKey(value));
    Fchave = value;
}

void TDODaPIXCobBase::Clear()
{
    Fchave.clear();
    infoAdicionais.Clear();
    FsolicitacaoPagador.clear();
}

bool TDODaPIXCobBase::IsEmpty() const
{
    return Fchave.isEmpty() && FsolicitacaoPagador.isEmpty() && infoAdicionais.IsEmpty();
}

void TDODaPIXCobBase::DoWriteToJSon(TDODaJSONObject& j) const
{
    AddString(j, "chave", Fchave, true);
    AddString(j, "solicitacaoPagador", FsolicitacaoPagador, true);
    infoAdicionais.WriteToJSon(j);
}

void TDODaPIXCobBase::DoReadFromJSon(TDODaJSONObject& j)
{
    Fchave = ReadString(j, "chave");
    FsolicitacaoPagador = ReadString(j, "solicitacaoPagador");
    infoAdicionais.ReadFromJSon(j);
}

void TDODaPIXCobBase::LoadIniDocument(const QString& iniOrFileName, const QString& section)
{
    platform::TMemIniFile ini;
    PixLoadIni(iniOrFileName, ini);
    LoadSection(ini, section);
    for (int n = 1;; ++n) {
        const QString infoSection = QStringLiteral("infoAdicionais%1").arg(n, 3, 10, QLatin1Char('0'));
        if (!ini.SectionExists(infoSection))
            break;
        TDODaPIXInfoAdicional& item = infoAdicionais.New();
        item.Setnome(ini.ReadString(infoSection, QStringLiteral("nome"), QString()));
        item.Setvalor(ini.ReadString(infoSection, QStringLiteral("valor"), QString()));
    }
}

TDODaPIXChargeStatus PixIniChargeStatus(const platform::TCustomIniFile& ini, const QString& section)
{
    const int s = ini.ReadInteger(section, QStringLiteral("status"), 0);
    return (s >= 0 && s <= int(TDODaPIXChargeStatus::csREMOVIDA_PELO_PSP)) ? TDODaPIXChargeStatus(s)
                                                                           : TDODaPIXChargeStatus::csNone;
}

// ---- TDODaPIXCobSolicitada, TDODaPIXCobRevisada ----

void TDODaPIXCobSolicitada::LoadSection(const platform::TCustomIniFile& ini, const QString& section)
{
    Fchave = ini.ReadString(section, QStringLiteral("chave"), Fchave);
    FsolicitacaoPagador = ini.ReadString(section, QStringLiteral("solicitacaoPagador"), FsolicitacaoPagador);
    calendario.expiracao = ini.ReadInteger(section, QStringLiteral("expiracao"), 3600);
    valor.original = PixIniAmount(ini, section, QStringLiteral("valorOriginal"));
    valor.modalidadeAlteracao = ini.ReadBool(section, QStringLiteral("modalidadeAlteracao"), false);
    devedor.Setcpf(ini.ReadString(section, QStringLiteral("devedorCPF"), devedor.cpf()));
    devedor.Setcnpj(ini.ReadString(section, QStringLiteral("devedorCNPJ"), devedor.cnpj()));
    devedor.Setnome(ini.ReadString(section, QStringLiteral("devedorNome"), devedor.nome()));
}

void TDODaPIXCobSolicitada::LoadFromIni(const QString& iniOrFileName)
{
    LoadIniDocument(iniOrFileName, QStringLiteral("CobSolicitada"));
}

void TDODaPIXCobRevisada::LoadFromIni(const QString& iniOrFileName)
{
    LoadIniDocument(iniOrFileName, QStringLiteral("CobRevisada"));
}

// ---- TDODaPIXCobBaseCopiaCola ----

void TDODaPIXCobBaseCopiaCola::Clear()
{
    TDODaPIXCobBase::Clear();
    pixCopiaECola.clear();
}

bool TDODaPIXCobBaseCopiaCola::IsEmpty() const { return TDODaPIXCobBase::IsEmpty() && pixCopiaECola.isEmpty(); }

void TDODaPIXCobBaseCopiaCola::DoWriteToJSon(TDODaJSONObject& j) const
{
    TDODaPIXCobBase::DoWriteToJSon(j);
    AddString(j, "pixCopiaECola", pixCopiaECola, true);
}

void TDODaPIXCobBaseCopiaCola::DoReadFromJSon(TDODaJSONObject& j)
{
    TDODaPIXCobBase::DoReadFromJSon(j);
    pixCopiaECola = ReadString(j, "pixCopiaECola");
}

// ---- TDODaPIXCobGerada ----

void TDODaPIXCobGerada::Settxid(const QString& value)
{
    const QString t = value.trimmed();
    if (t == Ftxid)
        return;
    if (!t.isEmpty() && PadraoBacen())
        CheckOrRaise(ValidateTxId(t, 35, 26));
    Ftxid = t;
}

void TDODaPIXCobGerada::Clear()
{
    TDODaPIXCobPartsOf::Clear();
    location.clear();
    revisao = 0;
    status = TDODaPIXChargeStatus::csNone;
    Ftxid.clear();
}

bool TDODaPIXCobGerada::IsEmpty() const
{
    return TDODaPIXCobPartsOf::IsEmpty() && location.isEmpty() && revisao == 0
           && status == TDODaPIXChargeStatus::csNone && Ftxid.isEmpty();
}

void TDODaPIXCobGerada::DoWriteToJSon(TDODaJSONObject& j) const
{
    TDODaPIXCobPartsOf::DoWriteToJSon(j);
    AddString(j, "txid", Ftxid, true);
    AddInt(j, "revisao", revisao, true);
    AddString(j, "location", location, true);
    if (status != TDODaPIXChargeStatus::csNone)
        AddString(j, "status", ChargeStatusToText(status));
}

void TDODaPIXCobGerada::DoReadFromJSon(TDODaJSONObject& j)
{
    TDODaPIXCobPartsOf::DoReadFromJSon(j);
    Ftxid = ReadString(j, "txid");
    revisao = ReadInt32(j, "revisao");
    location = ReadString(j, "location");
    status = TextToChargeStatus(ReadString(j, "status"));
}

} // namespace doda
