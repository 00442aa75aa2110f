#include "doda/dfe/base/DODaDFe.h"

#include "doda/dfe/base/DODaDFeUtil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace doda {

namespace {

const QChar Q = QLatin1Char('"');
const QString kDFeCRLF = QStringLiteral("\r\n");
const QString kDFeDeclaracaoUTF8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString FormatarVersao(double versao)
{
    return QString::number(versao, 'f', 2);
}

// The XML declaration at the very start of the text ("<?xml" followed by a blank), or empty.
QString DeclaracaoInicial(const QString& xml)
{
    if (!xml.startsWith(QLatin1String("<?xml")) || xml.size() < 6 || !xml.at(5).isSpace())
        return {};
    const qsizetype fim = xml.indexOf(QLatin1String("?>"));
    return fim < 0 ? QString() : xml.left(fim + 2);
}

bool DeclaraUTF8(const QString& xml)
{
    const QString inicio = DeclaracaoInicial(xml).toLower();
    const qsizetype enc = inicio.indexOf(QLatin1String("encoding"));
    return enc >= 0 && inicio.indexOf(QLatin1String("utf-8"), enc) > enc;
}

// True when a part of the path is "..".
bool SobePasta(const QString& caminho)
{
    static const QRegularExpression separadores(QStringLiteral("[/\\\\]"));
    const QStringList partes = caminho.split(separadores);
    return partes.contains(QStringLiteral(".."));
}

} // namespace

QString PathWithDelim(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

QString ConverteXMLtoUTF8(const QString& xml)
{
    if (DeclaraUTF8(xml))
        return xml;
    return kDFeDeclaracaoUTF8 + xml.mid(DeclaracaoInicial(xml).size());
}

QString LetraAmbiente(TDODaTipoAmbiente ambiente)
{
    return ambiente == TDODaTipoAmbiente::taProducao ? QStringLiteral("P") : QStringLiteral("H");
}

TDODaDFe::TDODaDFe() : FSSL(std::make_unique<platform::TDFeSSL>()) {}

TDODaDFe::~TDODaDFe() = default;

TConfiguracoes& TDODaDFe::Configuracoes()
{
    if (!FConfiguracoes) {
        FCriandoConfiguracoes = true;
        FConfiguracoes = CriarConfiguracoes();
        FCriandoConfiguracoes = false;
        SincronizarSSL();
    }
    return *FConfiguracoes;
}

std::unique_ptr<TConfiguracoes> TDODaDFe::CriarConfiguracoes()
{
    return std::make_unique<TConfiguracoes>(this);
}

void TDODaDFe::SincronizarSSL()
{
    if (!FConfiguracoes || FCriandoConfiguracoes)
        return;
    const TConfiguracoes& c = *FConfiguracoes;
    platform::TDFeSSL& s = *FSSL;
    // The certificate setters unload a loaded certificate: only changed values are passed on.
    if (s.URLPFX() != c.Certificados().URLPFX())
        s.SetURLPFX(c.Certificados().URLPFX());
    if (s.ArquivoPFX() != c.Certificados().ArquivoPFX())
        s.SetArquivoPFX(c.Certificados().ArquivoPFX());
    if (s.DadosPFX() != c.Certificados().DadosPFX())
        s.SetDadosPFX(c.Certificados().DadosPFX());
    if (s.NumeroSerie() != c.Certificados().NumeroSerie())
        s.SetNumeroSerie(c.Certificados().NumeroSerie());
    const QString senha = c.Certificados().Senha();
    if (s.Senha() != senha)
        s.SetSenha(senha);
    s.SetNameSpaceURI(UriNamespace());
    s.SetProxyHost(c.WebServices().ProxyHost());
    s.SetProxyPass(c.WebServices().ProxyPass());
    s.SetProxyPort(c.WebServices().ProxyPort());
    s.SetProxyUser(c.WebServices().ProxyUser());
    s.SetTimeOut(c.WebServices().TimeOut());
    s.SetTimeOutPorThread(c.WebServices().TimeOutPorThread());
    s.SetSSLType(c.WebServices().SSLType());
    s.SetSSLCryptLib(c.Geral().SSLCryptLib());
    s.SetSSLHttpLib(c.Geral().SSLHttpLib());
    s.SetSSLXmlSignLib(c.Geral().SSLXmlSignLib());
}

QString TDODaDFe::CNPJCertificado()
{
    try {
        return FSSL->CertCNPJ();
    } catch (const std::exception&) {
        return {};
    }
}

// ---- service table ---------------------------------------------------------------------------------

void TDODaDFe::CarregarIniServicos(bool apenasSeNaoCarregado)
{
    if (apenasSeNaoCarregado && FIniServicosCarregado)
        return;
    TWebServicesConf& ws = Configuracoes().WebServices();
    if (ws.Params.isEmpty() || (ws.Params.size() == 1 && ws.Params.first().isEmpty()))
        ws.LerParams();
    FIniServicos.SetStrings(ws.Params);
    FIniServicosCarregado = true;
}

void TDODaDFe::BuscarChaveServico(const QString& secao, const QString& servico, QString& url, double& versao)
{
    double versaoAchada = 0;
    url.clear();
    const double versaoPedida = versao;
    CarregarIniServicos(true);
    if (!FIniServicos.SectionExists(secao))
        return;

    const QString prefixo = servico.toUpper() + QLatin1Char('_');
    QString chave = prefixo + FormatarVersao(versaoPedida);
    if (!FIniServicos.ReadString(secao, chave, QString()).isEmpty()) {
        versaoAchada = versaoPedida;
    } else {
        for (const QString& k : FIniServicos.ReadSection(secao)) {
            const QString ku = k.toUpper();
            if (!ku.startsWith(prefixo))
                continue;
            bool ok = false;
            double v = ku.mid(prefixo.size()).toDouble(&ok);
            if (!ok)
                v = 0;
            if (v > versaoAchada && v <= versaoPedida) {
                versaoAchada = v;
                chave = k;
            }
        }
    }
    versao = versaoAchada;
    url = versaoAchada > 0 ? FIniServicos.ReadString(secao, chave, QString())
                           : FIniServicos.ReadString(secao, servico, QString());
}

void TDODaDFe::BuscarURLServico(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente,
                                const QString& servico, double& versao, QString& url, QString& wsdl,
                                QString& soapAction)
{
    if (modelo.isEmpty())
        throw EDODaDFeException(QStringLiteral("ModeloDFe não pode ser vazio"));
    if (uf.isEmpty())
        throw EDODaDFeException(QStringLiteral("UF não pode ser vazia"));

    CarregarIniServicos(true);
    const QString tabela = Configuracoes().WebServices().RecursoServicos;
    QString secao = modelo + QLatin1Char('_') + uf + QLatin1Char('_') + LetraAmbiente(ambiente);
    double versaoServico = versao;

    auto lerSecao = [&]() {
        BuscarChaveServico(secao, servico, url, versaoServico);
        const QString secaoWSDL = FIniServicos.ReadString(secao, QStringLiteral("WSDL"), QString());
        BuscarChaveServico(secaoWSDL, servico, wsdl, versaoServico);
        const QString secaoAction = FIniServicos.ReadString(secao, QStringLiteral("SoapAction"), QString());
        BuscarChaveServico(secaoAction, servico, soapAction, versaoServico);
    };
    lerSecao();

    QString visitadas;
    while (url.isEmpty()) {
        if (!secao.isEmpty()) {
            if (visitadas.contains(secao))
                throw EDODaDFeException(QStringLiteral("Redirecionamento circular detectado: Sessão ") + Q + secao + Q +
                                        QStringLiteral(" no arquivo ") + Q + tabela + Q);
            visitadas += QLatin1Char(';') + secao;
        }
        if (!FIniServicos.SectionExists(secao))
            throw EDODaDFeException(QStringLiteral("Sessão ") + Q + secao + Q +
                                    QStringLiteral(", não encontrada no arquivo ") + Q + tabela + Q);
        const QString usar = FIniServicos.ReadString(secao, QStringLiteral("Usar"), QString());
        if (usar.isEmpty())
            throw EDODaDFeException(QStringLiteral("URL para o serviço ") + Q + servico + Q +
                                    QStringLiteral(" não encontrada na sessão ") + Q + secao + Q +
                                    QStringLiteral(" no arquivo ") + Q + tabela + Q);
        secao = usar;
        versaoServico = versao;
        lerSecao();
    }

    const QString nomeSchema = NomeSchemaDoServico(servico);
    if (!nomeSchema.isEmpty()) {
        double versaoSchema = versao;
        QString arquivo;
        AcharArquivoSchema(nomeSchema, versaoSchema, arquivo);
        if (versaoSchema > 0)
            versaoServico = versaoSchema;
    }
    if (versaoServico > 0)
        versao = versaoServico;
}

void TDODaDFe::BuscarURLServicoSimples(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente,
                                       const QString& servico, double& versao, QString& url)
{
    QString wsdl, soapAction;
    BuscarURLServico(modelo, uf, ambiente, servico, versao, url, wsdl, soapAction);
}

double TDODaDFe::ObterVersaoServico(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente,
                                    const QString& servico, double versaoBase)
{
    double versao = versaoBase;
    QString url;
    BuscarURLServicoSimples(modelo, uf, ambiente, servico, versao, url);
    return versao;
}

QString TDODaDFe::ObterURLServico(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente,
                                  const QString& servico, double versao)
{
    QString url;
    BuscarURLServicoSimples(modelo, uf, ambiente, servico, versao, url);
    return url;
}

// ---- schema files ------------------------------------------------------------------------------

QString TDODaDFe::NomeSchemaDoServico(const QString&) const { return {}; }
QString TDODaDFe::NomeModeloDFe() const { return {}; }
QString TDODaDFe::UriNamespace() const { return {}; }

QString TDODaDFe::VersaoDoArquivoSchema(const QString& arquivoSchema) const
{
    const int p = arquivoSchema.indexOf(FSeparadorVersao);
    if (p < 0)
        return {};
    const int inicio = p + FSeparadorVersao.size();
    const int fim = arquivoSchema.indexOf(QLatin1String(".xsd"), inicio);
    return fim < 0 ? arquivoSchema.mid(inicio) : arquivoSchema.mid(inicio, fim - inicio);
}

QString TDODaDFe::VersaoParaTexto(double versao) const
{
    return versao <= 0 ? QString() : FormatarVersao(versao);
}

double TDODaDFe::TextoParaVersao(const QString& texto) const
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

void TDODaDFe::AcharArquivoSchema(const QString& nomeSchema, double& versao, QString& arquivoSchema)
{
    if (nomeSchema.isEmpty())
        return;
    double versaoAchada = 0;
    arquivoSchema.clear();

    const QString pasta = Configuracoes().Arquivos().PathSchemas();
    if (pasta != FPathArquivos) {
        FListaDeArquivos.clear();
        FPathArquivos = pasta;
    }
    if (FListaDeArquivos.isEmpty()) {
        const QDir dir(pasta);
        for (const QString& nome : dir.entryList(QDir::Files))
            if (nome.endsWith(QLatin1String(".xsd"), Qt::CaseInsensitive))
                FListaDeArquivos << nome;
        FListaDeArquivos.sort(Qt::CaseInsensitive);
        if (FListaDeArquivos.isEmpty())
            throw EDODaDFeException(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: ") + kDFeCRLF + pasta);
    }

    QString procurado = nomeSchema + QStringLiteral(".xsd");
    if (versao != 0)
        procurado = nomeSchema + FSeparadorVersao + VersaoParaTexto(versao) + QStringLiteral(".xsd");
    const auto igual = std::find_if(FListaDeArquivos.cbegin(), FListaDeArquivos.cend(), [&](const QString& nome) {
        return nome.compare(procurado, Qt::CaseInsensitive) == 0;
    });
    if (igual != FListaDeArquivos.cend()) {
        arquivoSchema = *igual; // the name as the folder spells it
        versaoAchada = versao;
    } else if (versao > 0) {
        const QString prefixo = nomeSchema + FSeparadorVersao;
        for (const QString& nome : FListaDeArquivos) {
            if (!nome.startsWith(prefixo))
                continue;
            const double v = TextoParaVersao(VersaoDoArquivoSchema(nome));
            if (v > 0 && v > versaoAchada && v <= versao) {
                versaoAchada = v;
                arquivoSchema = nome;
            }
        }
    }
    versao = versaoAchada;
    if (!arquivoSchema.isEmpty())
        arquivoSchema = PathWithDelim(FPathArquivos) + arquivoSchema;
}

// ---- files, log and errors -------------------------------------------------------------------------

bool TDODaDFe::GravarArquivoXml(const QString& nomeArquivo, const QString& conteudoXml, const QString& pasta,
                                bool conteudoEhUTF8)
{
    try {
        const int barra = std::max(nomeArquivo.lastIndexOf(QLatin1Char('/')), nomeArquivo.lastIndexOf(QLatin1Char('\\')));
        const QString soNome = nomeArquivo.mid(barra + 1);
        if (soNome.isEmpty())
            throw EDODaDFeException(QStringLiteral("Nome de arquivo não informado"));
        // Names may carry parts of received documents: none may climb out of its folder.
        if (SobePasta(nomeArquivo) || soNome == QLatin1String("."))
            throw EDODaDFeException(QStringLiteral("Nome de arquivo inválido: ") + nomeArquivo);
        QString dir = barra >= 0 ? nomeArquivo.left(barra + 1) : QString();
        if (dir.isEmpty())
            dir = pasta;
        if (dir.isEmpty())
            dir = Configuracoes().Arquivos().PathSalvar();
        else if (QDir::isRelativePath(dir))
            dir = PathWithDelim(Configuracoes().Arquivos().PathSalvar()) + dir;
        dir = PathWithDelim(dir);

        QString xml = conteudoXml;
        xml.remove(QStringLiteral("<-><->"));
        // The file is written in UTF-8 under one UTF-8 declaration, whatever the text declared.
        const QString texto = ConverteXMLtoUTF8(xml);

        if (!QDir().mkpath(dir))
            throw platform::Exception(QStringLiteral("Não foi possível criar a pasta: ") + dir);
        QSaveFile f(dir + soNome);
        if (!f.open(QIODevice::WriteOnly))
            throw platform::Exception(f.errorString());
        f.write(texto.toUtf8());
        if (!f.commit())
            throw platform::Exception(f.errorString());
        return true;
    } catch (const EDODaDFeException& e) {
        bool tratado = false;
        EmitirLog(QStringLiteral("ERRO: ") + e.message(), tratado);
        if (!tratado)
            throw;
    } catch (const std::exception& e) {
        GerarExcecao(QStringLiteral("Erro ao salvar."), &e);
    }
    return false;
}

void TDODaDFe::EmitirLog(const QString& texto, bool& tratado)
{
    tratado = false;
    if (!texto.isEmpty() && OnGerarLog)
        OnGerarLog(texto, tratado);
}

void TDODaDFe::EmitirLog(const QString& texto)
{
    bool tratado = false;
    EmitirLog(texto, tratado);
}

void TDODaDFe::GerarExcecao(const QString& msg, const std::exception* e)
{
    QString texto = msg;
    if (e) {
        const QString erro = QString::fromUtf8(e->what());
        texto = texto.isEmpty() ? erro : texto + kDFeCRLF + erro;
    }
    bool tratado = false;
    EmitirLog(QStringLiteral("ERRO: ") + texto, tratado);
    if (!tratado)
        throw EDODaDFeException(texto);
}

} // namespace doda
