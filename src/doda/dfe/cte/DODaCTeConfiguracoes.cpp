#include "doda/dfe/cte/DODaCTeConfiguracoes.h"

#include "doda/dfe/base/DODaDFe.h"

#include <QDir>

namespace doda::cte {

namespace {

const QString kCTeConfSecao = QStringLiteral("CTe");

} // namespace

void TGeralConfCTe::SetModeloDF(TModeloCTe valor)
{
    FModeloDF = valor;
    FModeloDFCodigo = ModeloCTeToStr(valor).toInt();
}

void TGeralConfCTe::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TGeralConf::SalvarEmIni(ini);
    ini.WriteInteger(kCTeConfSecao, QStringLiteral("ModeloDF"), static_cast<int>(FModeloDF));
    ini.WriteInteger(kCTeConfSecao, QStringLiteral("VersaoDF"), static_cast<int>(VersaoDF));
}

void TGeralConfCTe::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TGeralConf::CarregarDeIni(ini);
    // An ordinal the program does not know keeps the current value.
    const int m = ini.ReadInteger(kCTeConfSecao, QStringLiteral("ModeloDF"), static_cast<int>(FModeloDF));
    if (m >= 0 && m <= static_cast<int>(TModeloCTe::moCTeSimp)) SetModeloDF(static_cast<TModeloCTe>(m));
    const int v = ini.ReadInteger(kCTeConfSecao, QStringLiteral("VersaoDF"), static_cast<int>(VersaoDF));
    if (v >= 0 && v <= static_cast<int>(TVersaoCTe::ve400)) VersaoDF = static_cast<TVersaoCTe>(v);
}

void TArquivosConfCTe::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TArquivosConf::SalvarEmIni(ini);
    ini.WriteBool(kCTeConfSecao, QStringLiteral("SalvarEvento"), SalvarEvento);
    ini.WriteBool(kCTeConfSecao, QStringLiteral("SalvarApenasCTeProcessados"), SalvarApenasCTeProcessados);
    ini.WriteBool(kCTeConfSecao, QStringLiteral("EmissaoPathCTe"), EmissaoPathCTe);
    ini.WriteBool(kCTeConfSecao, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    ini.WriteString(kCTeConfSecao, QStringLiteral("PathCTe"), PathCTe);
    ini.WriteString(kCTeConfSecao, QStringLiteral("PathInu"), PathInu);
    ini.WriteString(kCTeConfSecao, QStringLiteral("PathEvento"), PathEvento);
    ini.WriteString(kCTeConfSecao, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

void TArquivosConfCTe::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TArquivosConf::CarregarDeIni(ini);
    SalvarEvento = ini.ReadBool(kCTeConfSecao, QStringLiteral("SalvarEvento"), SalvarEvento);
    SalvarApenasCTeProcessados =
        ini.ReadBool(kCTeConfSecao, QStringLiteral("SalvarApenasCTeProcessados"), SalvarApenasCTeProcessados);
    EmissaoPathCTe = ini.ReadBool(kCTeConfSecao, QStringLiteral("EmissaoPathCTe"), EmissaoPathCTe);
    NormatizarMunicipios = ini.ReadBool(kCTeConfSecao, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    PathCTe = ini.ReadString(kCTeConfSecao, QStringLiteral("PathCTe"), PathCTe);
    PathInu = ini.ReadString(kCTeConfSecao, QStringLiteral("PathInu"), PathInu);
    PathEvento = ini.ReadString(kCTeConfSecao, QStringLiteral("PathEvento"), PathEvento);
    PathArquivoMunicipios = ini.ReadString(kCTeConfSecao, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

QString TArquivosConfCTe::PastaCTe(const QString& CNPJ, const QString& IE, const QDateTime& data, int modelo)
{
    QString nome;
    switch (modelo) {
    case 0: {
        TDODaDFe* dono = FConfiguracoes ? FConfiguracoes->Owner() : nullptr;
        nome = dono ? dono->NomeModeloDFe() : QStringLiteral("CTe");
        break;
    }
    case 57: nome = QStringLiteral("CTe"); break;
    case 64: nome = QStringLiteral("GTVe"); break;
    case 67: nome = QStringLiteral("CTeOS"); break;
    default: break;
    }
    return MontarPasta(PathCTe, nome, CNPJ, IE, data, nome);
}

QString TArquivosConfCTe::PastaInu(const QString& CNPJ, const QString& IE, const QDateTime& data)
{
    return MontarPasta(PathInu, QStringLiteral("Inu"), CNPJ, IE, data);
}

QString TArquivosConfCTe::PastaEvento(TDODaTipoEvento tipoEvento, const QString& CNPJ, const QString& IE,
                                      const QDateTime& data)
{
    QString dir = MontarPasta(PathEvento, QStringLiteral("Evento"), CNPJ, IE, data);
    if (AdicionarLiteral) {
        dir = PathWithDelim(dir) + TipoEventoToNome(tipoEvento);
        if (!QDir().mkpath(dir)) throw EDODaDFeException(QStringLiteral("Não foi possível criar a pasta: ") + dir);
    }
    return dir;
}

TConfiguracoesCTe::TConfiguracoesCTe(TDODaDFe* owner) : TConfiguracoes(owner)
{
    CriarGrupos(); // the base constructor could not reach the overrides
    SessaoIni = kCTeConfSecao;
    WebServices().RecursoServicos = QStringLiteral("DODaCTeServicos");
}

std::unique_ptr<TGeralConf> TConfiguracoesCTe::CriarGeralConf() { return std::make_unique<TGeralConfCTe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesCTe::CriarArquivosConf() { return std::make_unique<TArquivosConfCTe>(this); }

} // namespace doda::cte
