#include "doda/dfe/mdfe/DODaMDFeConfiguracoes.h"

#include "doda/dfe/base/DODaDFe.h"

#include <QDir>

namespace doda {

namespace {

const QString kMDFeConfSecao = QStringLiteral("MDFe");

} // namespace

void TGeralConfMDFe::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TGeralConf::SalvarEmIni(ini);
    ini.WriteInteger(kMDFeConfSecao, QStringLiteral("VersaoDF"), static_cast<int>(VersaoDF));
}

void TGeralConfMDFe::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TGeralConf::CarregarDeIni(ini);
    const int v = ini.ReadInteger(kMDFeConfSecao, QStringLiteral("VersaoDF"), static_cast<int>(VersaoDF));
    // An ordinal the program does not know keeps the current version.
    if (v >= 0 && v <= static_cast<int>(TVersaoMDFe::ve300)) VersaoDF = static_cast<TVersaoMDFe>(v);
}

void TArquivosConfMDFe::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TArquivosConf::SalvarEmIni(ini);
    ini.WriteBool(kMDFeConfSecao, QStringLiteral("SalvarEvento"), SalvarEvento);
    ini.WriteBool(kMDFeConfSecao, QStringLiteral("SalvarApenasMDFeProcessados"), SalvarApenasMDFeProcessados);
    ini.WriteBool(kMDFeConfSecao, QStringLiteral("EmissaoPathMDFe"), EmissaoPathMDFe);
    ini.WriteBool(kMDFeConfSecao, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    ini.WriteString(kMDFeConfSecao, QStringLiteral("PathMDFe"), PathMDFe);
    ini.WriteString(kMDFeConfSecao, QStringLiteral("PathEvento"), PathEvento);
    ini.WriteString(kMDFeConfSecao, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

void TArquivosConfMDFe::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TArquivosConf::CarregarDeIni(ini);
    SalvarEvento = ini.ReadBool(kMDFeConfSecao, QStringLiteral("SalvarEvento"), SalvarEvento);
    SalvarApenasMDFeProcessados =
        ini.ReadBool(kMDFeConfSecao, QStringLiteral("SalvarApenasMDFeProcessados"), SalvarApenasMDFeProcessados);
    EmissaoPathMDFe = ini.ReadBool(kMDFeConfSecao, QStringLiteral("EmissaoPathMDFe"), EmissaoPathMDFe);
    NormatizarMunicipios = ini.ReadBool(kMDFeConfSecao, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    PathMDFe = ini.ReadString(kMDFeConfSecao, QStringLiteral("PathMDFe"), PathMDFe);
    PathEvento = ini.ReadString(kMDFeConfSecao, QStringLiteral("PathEvento"), PathEvento);
    PathArquivoMunicipios = ini.ReadString(kMDFeConfSecao, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

QString TArquivosConfMDFe::GetPathMDFe(const QDateTime& data, const QString& CNPJ, const QString& IE)
{
    return MontarPasta(PathMDFe, QStringLiteral("MDFe"), CNPJ, IE, data, QStringLiteral("MDFe"));
}

QString TArquivosConfMDFe::GetPathEvento(TDODaTipoEvento tipoEvento, const QString& CNPJ, const QString& IE,
                                         const QDateTime& data)
{
    QString dir = MontarPasta(PathEvento, QStringLiteral("Evento"), CNPJ, IE, data, QString());
    if (AdicionarLiteral) {
        dir = PathWithDelim(dir) + TipoEventoToNome(tipoEvento);
        if (!QDir().mkpath(dir)) throw EDODaDFeException(QStringLiteral("Não foi possível criar a pasta: ") + dir);
    }
    return dir;
}

TConfiguracoesMDFe::TConfiguracoesMDFe(TDODaDFe* owner) : TConfiguracoes(owner)
{
    CriarGrupos(); // the base constructor could not reach the overrides
    SessaoIni = kMDFeConfSecao;
    WebServices().RecursoServicos = QStringLiteral("DODaMDFeServicos");
}

std::unique_ptr<TGeralConf> TConfiguracoesMDFe::CriarGeralConf() { return std::make_unique<TGeralConfMDFe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesMDFe::CriarArquivosConf()
{
    return std::make_unique<TArquivosConfMDFe>(this);
}

} // namespace doda
