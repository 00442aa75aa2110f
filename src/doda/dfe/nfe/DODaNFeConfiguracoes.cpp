#include "doda/dfe/nfe/DODaNFeConfiguracoes.h"

#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/dfeConversao.h"

#include <QDir>

namespace doda {

namespace {
const QString kSecao = QStringLiteral("NFe");

template <class E>
E Ordinal(const platform::TCustomIniFile& ini, const QString& chave, E atual, E maximo)
{
    const int v = ini.ReadInteger(kSecao, chave, static_cast<int>(atual));
    return v < 0 || v > static_cast<int>(maximo) ? atual : static_cast<E>(v);
}
} // namespace

// TGeralConfNFe -----------------------------------------------------------------------------------

void TGeralConfNFe::SetModeloDF(TdfeModeloDF valor)
{
    FModeloDF = valor;
    FModeloDFCodigo = valor == TdfeModeloDF::moNFCe ? 65 : 55;
}

void TGeralConfNFe::SetIdCSC(const QString& valor)
{
    if (valor == FIdCSC)
        return;
    bool ok = false;
    const qint64 n = valor.trimmed().toLongLong(&ok);
    FIdCSC = QString::number(ok && n >= 0 ? n : 0).rightJustified(6, QLatin1Char('0'));
}

void TGeralConfNFe::SetCSC(const QString& valor)
{
    if (valor != FCSC)
        FCSC = valor.trimmed();
}

void TGeralConfNFe::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TGeralConf::SalvarEmIni(ini);
    ini.WriteString(kSecao, QStringLiteral("IdCSC"), FIdCSC);
    ini.WriteString(kSecao, QStringLiteral("CSC"), FConfiguracoes->CifrarSegredo(FCSC));
    ini.WriteInteger(kSecao, QStringLiteral("ModeloDF"), static_cast<int>(FModeloDF));
    ini.WriteInteger(kSecao, QStringLiteral("VersaoDF"), static_cast<int>(FVersaoDF));
    ini.WriteBool(kSecao, QStringLiteral("AtualizarXMLCancelado"), AtualizarXMLCancelado);
    ini.WriteInteger(kSecao, QStringLiteral("VersaoQRCode"), static_cast<int>(VersaoQRCode));
    ini.WriteBool(kSecao, QStringLiteral("CamposFatObrigatorios"), CamposFatObrigatorios);
    ini.WriteInteger(kSecao, QStringLiteral("TagNT2018005"), static_cast<int>(ForcarGerarTagRejeicao938));
    ini.WriteInteger(kSecao, QStringLiteral("ForcarGerarTagRejeicao906"), static_cast<int>(ForcarGerarTagRejeicao906));
}

void TGeralConfNFe::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TGeralConf::CarregarDeIni(ini);
    SetIdCSC(ini.ReadString(kSecao, QStringLiteral("IdCSC"), FIdCSC));
    if (ini.ValueExists(kSecao, QStringLiteral("CSC")))
        SetCSC(FConfiguracoes->DecifrarSegredo(ini.ReadString(kSecao, QStringLiteral("CSC"), QString()), false));
    SetModeloDF(Ordinal(ini, QStringLiteral("ModeloDF"), FModeloDF, TdfeModeloDF::moNFCe));
    SetVersaoDF(Ordinal(ini, QStringLiteral("VersaoDF"), FVersaoDF, TdfeVersaoDF::ve400));
    AtualizarXMLCancelado = ini.ReadBool(kSecao, QStringLiteral("AtualizarXMLCancelado"), AtualizarXMLCancelado);
    VersaoQRCode = Ordinal(ini, QStringLiteral("VersaoQRCode"), VersaoQRCode, TdfeVersaoQrCode::veqr300);
    CamposFatObrigatorios = ini.ReadBool(kSecao, QStringLiteral("CamposFatObrigatorios"), CamposFatObrigatorios);
    ForcarGerarTagRejeicao938 =
        Ordinal(ini, QStringLiteral("TagNT2018005"), ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtSempre);
    ForcarGerarTagRejeicao906 =
        Ordinal(ini, QStringLiteral("ForcarGerarTagRejeicao906"), ForcarGerarTagRejeicao906, TForcarGeracaoTag::fgtSempre);
}

// TArquivosConfNFe --------------------------------------------------------------------------------

void TArquivosConfNFe::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TArquivosConf::SalvarEmIni(ini);
    ini.WriteBool(kSecao, QStringLiteral("SalvarEvento"), SalvarEvento);
    ini.WriteBool(kSecao, QStringLiteral("SalvarApenasNFeProcessadas"), SalvarApenasNFeProcessadas);
    ini.WriteBool(kSecao, QStringLiteral("EmissaoPathNFe"), EmissaoPathNFe);
    ini.WriteBool(kSecao, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    ini.WriteString(kSecao, QStringLiteral("PathNFe"), PathNFe);
    ini.WriteString(kSecao, QStringLiteral("PathInu"), PathInu);
    ini.WriteString(kSecao, QStringLiteral("PathEvento"), PathEvento);
    ini.WriteString(kSecao, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

void TArquivosConfNFe::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TArquivosConf::CarregarDeIni(ini);
    SalvarEvento = ini.ReadBool(kSecao, QStringLiteral("SalvarEvento"), SalvarEvento);
    SalvarApenasNFeProcessadas =
        ini.ReadBool(kSecao, QStringLiteral("SalvarApenasNFeProcessadas"), SalvarApenasNFeProcessadas);
    EmissaoPathNFe = ini.ReadBool(kSecao, QStringLiteral("EmissaoPathNFe"), EmissaoPathNFe);
    NormatizarMunicipios = ini.ReadBool(kSecao, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    PathNFe = ini.ReadString(kSecao, QStringLiteral("PathNFe"), PathNFe);
    PathInu = ini.ReadString(kSecao, QStringLiteral("PathInu"), PathInu);
    PathEvento = ini.ReadString(kSecao, QStringLiteral("PathEvento"), PathEvento);
    PathArquivoMunicipios = ini.ReadString(kSecao, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

QString TArquivosConfNFe::PastaNFe(const QString& CNPJ, const QString& IE, const QDateTime& data, int modelo)
{
    QString texto;
    if (modelo == 0)
        texto = FConfiguracoes->Owner() ? FConfiguracoes->Owner()->NomeModeloDFe() : QStringLiteral("NFe");
    else if (modelo == 55)
        texto = QStringLiteral("NFe");
    else if (modelo == 65)
        texto = QStringLiteral("NFCe");
    return MontarPasta(PathNFe, texto, CNPJ, IE, data, texto);
}

QString TArquivosConfNFe::PastaInu(const QString& CNPJ, const QString& IE, const QString& modelo)
{
    return MontarPasta(PathInu, QStringLiteral("Inu"), CNPJ, IE, QDateTime(), modelo);
}

QString TArquivosConfNFe::PastaEventoNFe(TDODaTipoEvento tipoEvento, const QString& CNPJ, const QString& IE,
                                         const QDateTime& data)
{
    QString dir = MontarPasta(PathEvento, QStringLiteral("Evento"), CNPJ, IE, data, QString());
    if (AdicionarLiteral) {
        dir = PathWithDelim(dir) + dfeConversao::TipoEventoToNome(tipoEvento);
        if (!QDir().mkpath(dir))
            throw EDODaDFeException(QStringLiteral("Não foi possível criar a pasta: ") + dir);
    }
    return dir;
}

// TConfiguracoesNFe -------------------------------------------------------------------------------

TConfiguracoesNFe::TConfiguracoesNFe(TDODaDFe* owner) : TConfiguracoes(owner)
{
    CriarGrupos(); // the base constructor could not reach the overrides
    SessaoIni = kSecao;
    WebServices().RecursoServicos = QStringLiteral("DODaNFeServicos");
}

std::unique_ptr<TGeralConf> TConfiguracoesNFe::CriarGeralConf() { return std::make_unique<TGeralConfNFe>(this); }
std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CriarArquivosConf()
{
    return std::make_unique<TArquivosConfNFe>(this);
}

} // namespace doda
