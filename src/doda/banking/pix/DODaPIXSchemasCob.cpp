#include "doda/banking/pix/DODaPIXSchemasCob.h"

#include "doda/banking/pix/DODaPIXCampos.h"
#include "doda/banking/pix/DODaPIXUtil.h"
#include "doda/banking/pix/PixText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <nlohmann/json.hpp>

namespace doda {

using namespace pixjson;

namespace {
void PIXSchemasCobCheckOrRaise(const QString& message)
{
    if (!message.isEmpty())
        throw EDODaPixException(message);
}
const FEnum<TDODaPIXChargeStatus> kStatusCobranca{ChargeStatusToText, TextToChargeStatus};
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

template <class V>
void TDODaPIXCalendarioCobBase::Campos(V& v)
{
    v.DataHora("criacao", criacao, criacaoBias);
    v.DataHora("apresentacao", apresentacao, apresentacaoBias);
    v.Campo("dataDeVencimento", dataDeVencimento, FData{}, NaoVazio);
    v.Campo("expiracao", expiracao, FInteiro{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXCalendarioCobBase)

// ---- TDODaPIXDevedorRecebedorBase ----

void TDODaPIXDevedorRecebedorBase::Setcnpj(const QString& value)
{
    if (value == Fcnpj)
        return;
    const QString v = doda::OnlyAlphaNum(value).toUpper();
    if (!v.isEmpty())
        PIXSchemasCobCheckOrRaise(doda::ValidarCNPJ(v));
    Fcnpj = v;
}

void TDODaPIXDevedorRecebedorBase::Setcpf(const QString& value)
{
    if (value == Fcpf)
        return;
    const QString v = doda::OnlyAlphaNum(value).toUpper();
    if (!v.isEmpty())
        PIXSchemasCobCheckOrRaise(doda::ValidarCPF(v));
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
        PIXSchemasCobCheckOrRaise(pixtext::ValidarEmail(v));
    Femail = v;
}

void TDODaPIXDevedorRecebedorBase::Setuf(const QString& value)
{
    if (value == Fuf)
        return;
    const QString v = value.trimmed().toUpper();
    if (!v.isEmpty())
        PIXSchemasCobCheckOrRaise(pixtext::ValidarUF(v));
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

// Read as received (the setters check what a program sets).
template <class V>
void TDODaPIXDevedorRecebedorBase::Campos(V& v)
{
    v.Campo("cnpj", Fcnpj, FTexto{}, NaoVazio);
    v.Campo("cpf", Fcpf, FTexto{}, NaoVazio);
    v.Campo("nome", Fnome, FTexto{}, NaoVazio);
    v.Campo("nomeFantasia", FnomeFantasia, FTexto{}, NaoVazio);
    v.Campo("email", Femail, FTexto{}, NaoVazio);
    v.Campo("logradouro", Flogradouro, FTexto{}, NaoVazio);
    v.Campo("cidade", Fcidade, FTexto{}, NaoVazio);
    v.Campo("cep", Fcep, FTexto{}, NaoVazio);
    v.Campo("uf", Fuf, FTexto{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXDevedorRecebedorBase)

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

template <class V>
void TDODaPIXLocationBase::Campos(V& v)
{
    v.Campo("id", id, FInteiro{}, NaoVazio);
    v.Campo("tipoCob", tipoCob, FEnum<TDODaPIXChargeKind>{ChargeKindToText, TextToChargeKind}, NaoVazio);
    v.DataHora("criacao", criacao, criacaoBias);
    v.Campo("txid", txid, FTexto{}, NaoVazio);
    v.Campo("location", location, FTexto{}, NaoVazio);
    v.Campo("idRec", idRec, FTexto{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXLocationBase)

// ---- TDODaPIXInfoAdicional and its list ----

void TDODaPIXInfoAdicional::Clear()
{
    Fnome.clear();
    Fvalor.clear();
}

template <class V>
void TDODaPIXInfoAdicional::Campos(V& v)
{
    v.Campo("nome", Fnome, FTexto{});
    v.Campo("valor", Fvalor, FTexto{});
}
DODA_PIX_CAMPOS_JSON(TDODaPIXInfoAdicional)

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

// Only one part is written: the withdrawal when set, otherwise the change.
template <class V>
void TDODaPIXRetirada::Campos(V& v)
{
    v.Documento(saque);
    v.Documento(troco, Se(saque.IsEmpty()));
}
DODA_PIX_CAMPOS_JSON(TDODaPIXRetirada)

void TDODaPIXCobValor::Clear()
{
    modalidadeAlteracao = false;
    original = {};
    retirada.Clear();
}

template <class V>
void TDODaPIXCobValor::Campos(V& v)
{
    v.Campo("original", original, FValor{});
    v.Campo("modalidadeAlteracao", modalidadeAlteracao, FUmOuZero{}, NaoVazio);
    v.Documento(retirada);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXCobValor)

// ---- TDODaPIXCobBase ----

void TDODaPIXCobBase::Setchave(const QString& value)
{
    PIXSchemasCobCheckOrRaise(ValidateKey(value));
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

template <class V>
void TDODaPIXCobBase::Campos(V& v)
{
    v.Campo("chave", Fchave, FTexto{}, NaoVazio);
    v.Campo("solicitacaoPagador", FsolicitacaoPagador, FTexto{}, NaoVazio);
    v.Documento(infoAdicionais);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXCobBase)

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

template <class V>
void TDODaPIXCobBaseCopiaCola::Campos(V& v)
{
    TDODaPIXCobBase::Campos(v);
    v.Campo("pixCopiaECola", pixCopiaECola, FTexto{}, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXCobBaseCopiaCola)

// ---- TDODaPIXCobGerada ----

void TDODaPIXCobGerada::Settxid(const QString& value)
{
    const QString t = value.trimmed();
    if (t == Ftxid)
        return;
    if (!t.isEmpty() && PadraoBacen())
        PIXSchemasCobCheckOrRaise(ValidateTxId(t, 35, 26));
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

template <class V>
void TDODaPIXCobGerada::Campos(V& v)
{
    TDODaPIXCobPartsOf::Campos(v);
    v.Campo("txid", Ftxid, FTexto{}, NaoVazio);
    v.Campo("revisao", revisao, FInteiro{}, NaoVazio);
    v.Campo("location", location, FTexto{}, NaoVazio);
    v.Campo("status", status, kStatusCobranca, NaoVazio);
}
DODA_PIX_CAMPOS_JSON(TDODaPIXCobGerada)

} // namespace doda
