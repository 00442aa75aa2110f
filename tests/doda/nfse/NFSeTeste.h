#pragma once
// A small municipal system for the NFS-e tests: a SOAP 1.1 client, a writer and a reader of a
// tiny layout, and a provider that builds and reads its messages; plus the fixture municipality
// table written out with the address of the local server. The provider is registered under the
// class names the tests bind (no real provider unit is built yet).
#include "doda/dfe/base/DODaXml.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXProviderBase.h"
#include "doda/nfse/DODaNFSeXProviderManager.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include "support/test_paths.h"

namespace nfseteste {

using namespace doda;

class TClienteTeste : public TDODaNFSeXWebserviceSoap11 {
public:
    using TDODaNFSeXWebserviceSoap11::TDODaNFSeXWebserviceSoap11;

    QString Servico(const QString& acao, const QString& msg)
    {
        MsgDados = msg;
        return Executar(QStringLiteral("urn:teste/") + acao, QStringLiteral("<Dados>") + msg + QStringLiteral("</Dados>"),
                        {QStringLiteral("Resposta")}, {QStringLiteral("xmlns:t=\"urn:teste\"")});
    }
    QString Recepcionar(const QString&, const QString& m) override { return Servico(QStringLiteral("Recepcionar"), m); }
    QString GerarNFSe(const QString&, const QString& m) override { return Servico(QStringLiteral("GerarNFSe"), m); }
    QString ConsultarSituacao(const QString&, const QString& m) override
    {
        return Servico(QStringLiteral("ConsultarSituacao"), m);
    }
    QString ConsultarLote(const QString&, const QString& m) override { return Servico(QStringLiteral("ConsultarLote"), m); }
};

class TGeradorTeste : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;
    QString NomeClasse() const override { return QStringLiteral("TGeradorTeste"); }
    bool GerarXml() override
    {
        if (FormatoDiscriminacao != TFormatoDiscriminacao::fdNenhum)
            MontarDiscriminacao();
        auto rps = CriarElemento(QStringLiteral("Rps"));
        Anexar(*rps, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("Numero"), 1, 15, 1, FNFSe->IdentificacaoRps.Numero));
        Anexar(*rps, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("Discriminacao"), 1, 2000, 1,
                           FNFSe->Servico.Discriminacao));
        if (FNFSe->DataEmissao.isValid())
            Anexar(*rps, Campo(TTipoCampoXml::tcxTexto, QStringLiteral("DataEmissao"), 25, 25, 1,
                               DataHoraFuso(FNFSe->DataEmissao, FNFSe->Prestador.Endereco.UF)));
        Documento().SetRaiz(std::move(rps));
        return ListaDeAlertas.isEmpty();
    }
};

class TLeitorTeste : public TNFSeRClass {
public:
    using TNFSeRClass::TNFSeRClass;
    QString NomeClasse() const override { return QStringLiteral("TLeitorTeste"); }
    bool LerXml() override
    {
        tpXML = DefinirTipoXml(Arquivo);
        Documento().CarregarTexto(RemoverPrefixosNamespace(Arquivo));
        const TDODaXmlNode* raiz = Documento().Raiz();
        FNFSe->Clear();
        FNFSe->IdentificacaoRps.Numero = Texto(raiz, QStringLiteral("NumeroRps"));
        FNFSe->Numero = Texto(raiz, QStringLiteral("Numero"));
        return true;
    }
};

class TProvedorTeste : public TDODaNFSeXProvider {
public:
    using TDODaNFSeXProvider::TDODaNFSeXProvider;

    void Configuracao() override
    {
        TDODaNFSeXProvider::Configuracao();
        ConfigSchemas.Validar = false;
        ConfigGeral.ServicosDisponibilizados.EnviarLoteAssincrono = true;
    }
    bool PermiteVersao(TVersaoNFSe) override { return true; }
    void AjustarVersao(TVersaoNFSe) override {}
    std::unique_ptr<TNFSeWClass> NovoGeradorXml(TNFSe&) override { return std::make_unique<TGeradorTeste>(this); }
    std::unique_ptr<TNFSeRClass> NovoLeitorXml(TNFSe&) override { return std::make_unique<TLeitorTeste>(this); }
    std::unique_ptr<TDODaNFSeXWebservice> NovoClienteWebService(TMetodo metodo) override
    {
        return std::make_unique<TClienteTeste>(AOwner, metodo, URLObrigatoria(metodo));
    }

    int SituacoesConsultadas = 0;
    int LotesConsultados = 0;

protected:
    void PrepararEmitir(TNFSeEmiteResponse& r) override
    {
        r.ArquivoEnvio = QStringLiteral("<EnviarLoteRpsEnvio xmlns=\"urn:teste\"><LoteRps") + IdLote(r.Lote) +
                         QStringLiteral("><NumeroLote>") + r.Lote + QStringLiteral("</NumeroLote></LoteRps></EnviarLoteRpsEnvio>");
    }
    void TratarRetornoEmitir(TNFSeEmiteResponse& r) override { LerErros(r, r.Protocolo); }
    void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& r) override
    {
        r.ArquivoEnvio = QStringLiteral("<ConsultarSituacaoLoteRpsEnvio><Protocolo>") + r.Protocolo +
                         QStringLiteral("</Protocolo></ConsultarSituacaoLoteRpsEnvio>");
    }
    void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& r) override
    {
        ++SituacoesConsultadas;
        r.Situacao = ExtrairConteudoTag(r.ArquivoRetorno, QStringLiteral("Situacao"), false, false);
    }
    void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) override
    {
        r.ArquivoEnvio = QStringLiteral("<ConsultarLoteRpsEnvio><Protocolo>") + r.Protocolo +
                         QStringLiteral("</Protocolo></ConsultarLoteRpsEnvio>");
    }
    void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse&) override { ++LotesConsultados; }

private:
    static void LerErros(TNFSeWebserviceResponse& r, QString& protocolo)
    {
        protocolo = ExtrairConteudoTag(r.ArquivoRetorno, QStringLiteral("Protocolo"), false, false);
        const QString erro = ExtrairConteudoTag(r.ArquivoRetorno, QStringLiteral("Erro"), false, false);
        if (!erro.isEmpty())
            r.Erros.Adicionar(QStringLiteral("E1"), erro);
    }
};

// Registers the test provider under the class names the tests bind (once per program).
inline void RegistrarProvedores()
{
    static const bool feito = [] {
        for (const char* nome : {"TDODaNFSeProviderBetha", "TDODaNFSeProviderFiorilliAPIPropria101",
                                 "TDODaNFSeProviderPadraoNacional"})
            TDODaNFSeXProviderManager::Registrar(QString::fromLatin1(nome), [](TDODaNFSeX* c) {
                return std::unique_ptr<IDODaNFSeXProvider>(TDODaNFSeXProvider::Novo<TProvedorTeste>(c));
            });
        return true;
    }();
    (void)feito;
}

// The fixture table written into the folder with the server address; returns its path.
inline QString EscreverTabela(const QString& pasta, const QString& url)
{
    QFile origem(testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfse/municipios.ini"));
    if (!origem.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromUtf8(origem.readAll());
    texto.replace(QStringLiteral("%URL%"), url);
    const QString caminho = pasta + QStringLiteral("/municipios.ini");
    QFile destino(caminho);
    if (!destino.open(QIODevice::WriteOnly))
        return {};
    destino.write(texto.toUtf8());
    return caminho;
}

// A component whose settings read the fixture table; files go into the folder.
inline void Preparar(TDODaNFSeX& nfse, const QString& pasta, const QString& url = QStringLiteral("https://127.0.0.1:9"))
{
    RegistrarProvedores();
    TConfiguracoesNFSe& c = nfse.Configuracoes();
    c.Arquivos().SetIniServicos(EscreverTabela(pasta, url));
    c.Arquivos().SetPathSalvar(pasta + QStringLiteral("/Docs"));
    c.Arquivos().PathGer = pasta + QStringLiteral("/Ger");
    c.Arquivos().SetPathSchemas(pasta + QStringLiteral("/Schemas"));
    c.WebServices().Ambiente = TDODaTipoAmbiente::taProducao;
    c.WebServices().Salvar = false;
    c.Geral().Salvar = false;
}

inline TProvedorTeste& Provedor(TDODaNFSeX& nfse)
{
    return dynamic_cast<TProvedorTeste&>(*nfse.Provider());
}

} // namespace nfseteste
