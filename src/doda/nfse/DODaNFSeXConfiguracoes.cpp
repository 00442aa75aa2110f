#include "doda/nfse/DODaNFSeXConfiguracoes.h"

#include "doda/dfe/base/DODaCamposIni.h"
#include "doda/dfe/base/DODaDFe.h"
#include "doda/nfse/DODaNFSeX.h"
#include "platform/base/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace doda {

// TGeralConfNFSe ----------------------------------------------------------------------------------

TGeralConfNFSe::TGeralConfNFSe(TConfiguracoes* owner) : TGeralConf(owner) {}

TDODaNFSeX* TGeralConfNFSe::Componente() const
{
    return FConfiguracoes ? dynamic_cast<TDODaNFSeX*>(FConfiguracoes->Owner()) : nullptr;
}

template <class V>
void TGeralConfNFSe::CamposNFSe(V& v)
{
    v.SecaoDocumento(FConfiguracoes->SessaoIni);
    v.Campo("CodigoMunicipio", FCodigoMunicipio, [this](int c) { SetCodigoMunicipio(c); });
    v.Campo("CNPJPrefeitura", CNPJPrefeitura);
    v.Campo("ConsultaLoteAposEnvio", ConsultaLoteAposEnvio);
    v.Campo("ConsultaAposCancelar", ConsultaAposCancelar);
    v.Campo("MontarPathSchema", MontarPathSchema);
    v.Faixa("LayoutNFSe", LayoutNFSe, TLayoutNFSe::lnfsPadraoNacionalv101);
    v.Faixa("Assinaturas", Assinaturas, TAssinaturas::taNaoAssinar);
    v.Faixa("FormatoDiscriminacao", FormatoDiscriminacao, TFormatoDiscriminacao::fdJson);
    v.Campo("APIPropria", FAPIPropria);
    v.Campo("GerarTodasSecoes", GerarTodasSecoes);
    v.Campo("Documentar", Documentar);
    v.Campo("Emitente.CNPJ", Emitente.CNPJ);
    v.Campo("Emitente.InscMun", Emitente.InscMun);
    v.Campo("Emitente.CodigoImobiliario", Emitente.CodigoImobiliario);
    v.Campo("Emitente.RazSocial", Emitente.RazSocial);
    v.Campo("Emitente.WSUser", Emitente.WSUser);
    // The credentials are kept enciphered; a value found in clear is taken as it is.
    for (auto [chave, membro] : {std::pair{"Emitente.WSSenha", &Emitente.WSSenha},
                                 std::pair{"Emitente.WSFraseSecr", &Emitente.WSFraseSecr},
                                 std::pair{"Emitente.WSChaveAcesso", &Emitente.WSChaveAcesso},
                                 std::pair{"Emitente.WSChaveAutoriz", &Emitente.WSChaveAutoriz}}) {
        const QString nome = QString::fromLatin1(chave);
        QString* valor = membro;
        v.Especial(
            [this, nome, valor](platform::TCustomIniFile& ini, const QString& s) {
                ini.WriteString(s, nome, valor->isEmpty() ? QString() : FConfiguracoes->CifrarSegredo(*valor));
            },
            [this, nome, valor](const platform::TCustomIniFile& ini, const QString& s) {
                if (ini.ValueExists(s, nome))
                    *valor = FConfiguracoes->DecifrarSegredo(ini.ReadString(s, nome, QString()), false);
            });
    }
    TDadosEmitente& d = Emitente.DadosEmitente;
    v.Campo("Emitente.Dados.NomeFantasia", d.NomeFantasia);
    v.Campo("Emitente.Dados.InscricaoEstadual", d.InscricaoEstadual);
    v.Campo("Emitente.Dados.Endereco", d.Endereco);
    v.Campo("Emitente.Dados.Numero", d.Numero);
    v.Campo("Emitente.Dados.CEP", d.CEP);
    v.Campo("Emitente.Dados.Bairro", d.Bairro);
    v.Campo("Emitente.Dados.Complemento", d.Complemento);
    v.Campo("Emitente.Dados.Municipio", d.Municipio);
    v.Campo("Emitente.Dados.UF", d.UF);
    v.Campo("Emitente.Dados.CodigoMunicipio", d.CodigoMunicipio);
    v.Campo("Emitente.Dados.Telefone", d.Telefone);
    v.Campo("Emitente.Dados.Email", d.Email);
}

void TGeralConfNFSe::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TGeralConf::SalvarEmIni(ini);
    TIniGravar g(ini);
    const_cast<TGeralConfNFSe*>(this)->CamposNFSe(g);
}

void TGeralConfNFSe::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TGeralConf::CarregarDeIni(ini);
    TIniCarregar c(ini);
    CamposNFSe(c);
}

void TGeralConfNFSe::SetCodigoMunicipio(int valor)
{
    FCodigoMunicipio = valor;
    if (valor != 0)
        CarregarParamsMunicipio();
}

void TGeralConfNFSe::SetVersao(TVersaoNFSe valor)
{
    TDODaNFSeX* c = Componente();
    IDODaNFSeXProvider* p = c ? c->Provider() : nullptr;
    if (!p) {
        FVersao = valor;
        return;
    }
    FVersao = p->PermiteVersao(valor) ? valor : TVersaoNFSe::ve100;
    p->AjustarVersao(FVersao);
}

void TGeralConfNFSe::CarregarParamsMunicipio()
{
    TDODaNFSeX* c = Componente();
    if (!c)
        return;
    c->CarregarIniServicos(true);
    FPIniParams.SetStrings(FConfiguracoes->WebServices().Params);
    const platform::TMemIniFile& ini = FPIniParams;

    // Everything is worked out first and stored only when the code can be bound.
    const QString cod = QString::number(FCodigoMunicipio);
    QString xMunicipio = ini.ReadString(cod, QStringLiteral("Nome"), QString());
    QString xUF = ini.ReadString(cod, QStringLiteral("UF"), QString());
    QString xProvedor = ini.ReadString(cod, QStringLiteral("Provedor"), QString());
    TnfseProvedor provedor = StrToProvedor(xProvedor);
    TVersaoNFSe versao = FVersao;
    bool ok = false;
    if (!xProvedor.isEmpty() && ini.SectionExists(xProvedor)) {
        const QString versaoProvedor = ini.ReadString(xProvedor, QStringLiteral("Versao"), QStringLiteral("1.00"));
        const QString versaoMunicipio = ini.ReadString(cod, QStringLiteral("Versao"), QString());
        if (versaoProvedor.isEmpty() || versaoMunicipio.isEmpty())
            versao = StrToVersaoNFSe(ok, versaoProvedor);
        else if (versaoMunicipio != QLatin1String("***"))
            versao = StrToVersaoNFSe(ok, versaoMunicipio);
    } else {
        const QString versaoMunicipio = ini.ReadString(cod, QStringLiteral("Versao"), QStringLiteral("1.00"));
        if (versaoMunicipio != QLatin1String("***"))
            versao = StrToVersaoNFSe(ok, versaoMunicipio);
    }
    QString params = ini.ReadString(cod, QStringLiteral("Params"), QString());
    if (!params.contains(u'*') && !xProvedor.isEmpty())
        params += ini.ReadString(xProvedor, QStringLiteral("Params"), QString());
    bool apiPropria = params.contains(QLatin1String("APIPropria:"));
    if (static_cast<int>(versao) > static_cast<int>(TVersaoNFSe::ve101))
        apiPropria = false;
    if (LayoutNFSe != TLayoutNFSe::lnfsProvedor) {
        xProvedor = QStringLiteral("PadraoNacional");
        provedor = TnfseProvedor::proPadraoNacional;
        versao = LayoutNFSe == TLayoutNFSe::lnfsPadraoNacionalv101 ? TVersaoNFSe::ve101 : TVersaoNFSe::ve100;
    }
    if (!xMunicipio.isEmpty() && xProvedor.isEmpty() && LayoutNFSe == TLayoutNFSe::lnfsProvedor)
        throw EDODaNFSeException(QStringLiteral("CodIBGE/Município: [") + cod + u'/' + xMunicipio +
                                 QStringLiteral("] não está associado a nenhum Provedor."));
    if (provedor == TnfseProvedor::proNenhum)
        throw EDODaNFSeException(QStringLiteral("Código do Município [") + cod + QStringLiteral("] não Encontrado."));

    FxMunicipio = xMunicipio;
    FxUF = xUF;
    FxProvedor = xProvedor;
    Provedor = provedor;
    FVersao = versao;
    FAPIPropria = apiPropria;
    c->CriarProvedor();
    if (IDODaNFSeXProvider* p = c->Provider())
        FLayout = p->GetConfigGeral().Layout;
}

// TArquivosConfNFSe -------------------------------------------------------------------------------

TArquivosConfNFSe::TArquivosConfNFSe(TConfiguracoes* owner) : TArquivosConf(owner) {}

template <class V>
void TArquivosConfNFSe::CamposNFSe(V& v)
{
    v.SecaoDocumento(FConfiguracoes->SessaoIni);
    v.Campo("EmissaoPathNFSe", EmissaoPathNFSe);
    v.Campo("PathGer", PathGer);
    v.Campo("PathRps", PathRPS);
    v.Campo("PathNFSe", PathNFSe);
    v.Campo("PathCan", PathCan);
    v.Campo("NomeLongoNFSe", NomeLongoNFSe);
    v.Campo("TabServicosExt", FTabServicosExt, [this](bool b) { SetTabServicosExt(b); });
}

void TArquivosConfNFSe::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TArquivosConf::SalvarEmIni(ini);
    TIniGravar g(ini);
    const_cast<TArquivosConfNFSe*>(this)->CamposNFSe(g);
}

void TArquivosConfNFSe::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TArquivosConf::CarregarDeIni(ini);
    TIniCarregar c(ini);
    CamposNFSe(c);
}

void TArquivosConfNFSe::SetTabServicosExt(bool valor)
{
    FTabServicosExt = valor;
    if (auto* c = FConfiguracoes ? dynamic_cast<TDODaNFSeX*>(FConfiguracoes->Owner()) : nullptr)
        if (IDODaNFSeXProvider* p = c->Provider())
            p->GetConfigGeral().TabServicosExt = valor;
}

QString TArquivosConfNFSe::IniTabServicos() const
{
    if (FIniTabServicos.isEmpty() && FConfiguracoes && FConfiguracoes->Owner())
        FIniTabServicos = PathWithDelim(QCoreApplication::applicationDirPath()) + QStringLiteral("TabServicos.ini");
    return FIniTabServicos;
}

QString TArquivosConfNFSe::Pasta(const QString& especifica, const QString& literal, const QDateTime& data,
                                 const QString& CNPJ, const QString& IE)
{
    if (!especifica.isEmpty())
        return MontarPasta(especifica, literal, CNPJ, IE, data);
    const QString dir = PathWithDelim(MontarPasta(PathGer, QStringLiteral("NFSe"), CNPJ, IE, data)) + literal;
    if (!QDir().mkpath(dir))
        throw EDODaDFeException(QStringLiteral("Não foi possível criar a pasta: ") + dir);
    return dir;
}

QString TArquivosConfNFSe::GetPathRPS(const QDateTime& data, const QString& CNPJ, const QString& IE)
{
    return Pasta(PathRPS, QStringLiteral("Recibos"), data, CNPJ, IE);
}

QString TArquivosConfNFSe::GetPathNFSe(const QDateTime& data, const QString& CNPJ, const QString& IE)
{
    return Pasta(PathNFSe, QStringLiteral("Notas"), data, CNPJ, IE);
}

QString TArquivosConfNFSe::GetPathCan(const QDateTime& data, const QString& CNPJ, const QString& IE)
{
    return Pasta(PathCan, QStringLiteral("Can"), data, CNPJ, IE);
}

QString TArquivosConfNFSe::GetPathEvento(const QDateTime& data, const QString& CNPJ, const QString& IE)
{
    return Pasta(PathNFSe, QStringLiteral("Eventos"), data, CNPJ, IE);
}

// TWebServicesConfNFSe ----------------------------------------------------------------------------

QString TWebServicesConfNFSe::LerParamsArquivo()
{
    const QString nome = FConfiguracoes->Arquivos().IniServicos().trimmed();
    if (nome.isEmpty() || !QFileInfo::exists(nome))
        return {};
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return platform::DecodeText(f.readAll());
}

// TConfiguracoesNFSe ------------------------------------------------------------------------------

TConfiguracoesNFSe::TConfiguracoesNFSe(TDODaNFSeX* owner) : TConfiguracoes(owner)
{
    CriarGrupos();
    SessaoIni = QStringLiteral("NFSe");
    WebServices().RecursoServicos = QStringLiteral("DODaNFSeXServicos");
}

std::unique_ptr<TGeralConf> TConfiguracoesNFSe::CriarGeralConf()
{
    return std::make_unique<TGeralConfNFSe>(this);
}

std::unique_ptr<TArquivosConf> TConfiguracoesNFSe::CriarArquivosConf()
{
    return std::make_unique<TArquivosConfNFSe>(this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoesNFSe::CriarWebServicesConf()
{
    return std::make_unique<TWebServicesConfNFSe>(this);
}

} // namespace doda
