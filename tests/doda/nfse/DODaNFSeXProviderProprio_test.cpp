// The own-layout family base: the checks and the record handed to the message builder of the
// emission and the substitution, the query dispatch by kind, and the "not implemented" defaults.
#include "NFSeTeste.h"
#include "doda/nfse/DODaNFSeXProviderProprio.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace doda;

namespace {

class TProprioTeste : public TDODaNFSeProviderProprio {
public:
    using TDODaNFSeProviderProprio::TDODaNFSeProviderProprio;
    using TDODaNFSeProviderProprio::PrepararConsultaNFSe;
    using TDODaNFSeProviderProprio::PrepararEmitir;
    using TDODaNFSeProviderProprio::PrepararSubstituiNFSe;

    bool PermiteVersao(TVersaoNFSe) override { return true; }
    void AjustarVersao(TVersaoNFSe) override {}
    std::unique_ptr<TNFSeWClass> NovoGeradorXml(TNFSe&) override { return std::make_unique<nfseteste::TGeradorTeste>(this); }
    std::unique_ptr<TNFSeRClass> NovoLeitorXml(TNFSe&) override { return std::make_unique<nfseteste::TLeitorTeste>(this); }
    std::unique_ptr<TDODaNFSeXWebservice> NovoClienteWebService(TMetodo m) override
    {
        return std::make_unique<nfseteste::TClienteTeste>(AOwner, m, URLObrigatoria(m));
    }

    int Mensagens = 0;
    TNFSeParamsResponse Recebido;

protected:
    void GerarMsgDadosEmitir(TNFSeEmiteResponse&, TNFSeParamsResponse& p) override
    {
        ++Mensagens;
        Recebido = p;
    }
    void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse&, TNFSeParamsResponse& p) override
    {
        ++Mensagens;
        Recebido = p;
    }
};

struct Proprio : ::testing::Test {
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    std::unique_ptr<TProprioTeste> p;
    void SetUp() override
    {
        nfseteste::Preparar(nfse, dir.path());
        nfse.Configuracoes().Geral().SetCodigoMunicipio(3550308);
        ASSERT_NE(nfse.Provider(), nullptr);
        p = TDODaNFSeXProvider::Novo<TProprioTeste>(&nfse);
    }
    TNotaFiscal& Nota(const QString& numero)
    {
        TNotaFiscal* n = nfse.NotasFiscais().New();
        n->NFSe().IdentificacaoRps.Numero = numero;
        return *n;
    }
    static QStringList Codigos(const TNFSeWebserviceResponse& r)
    {
        QStringList c;
        for (const TNFSeEventoCollectionItem* e : r.Erros)
            c << e->Codigo;
        return c;
    }
};

TEST_F(Proprio, EmissionChecksComeTogetherAndStopBeforeTheMessage)
{
    EXPECT_EQ(p->ConfigGeral.Layout, TLayout::loProprio);
    TNFSeEmiteResponse r;
    r.MaxRps = 50;
    r.MinRps = 1;
    r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    p->PrepararEmitir(r);
    // Every check is evaluated (no document is also under the minimum of one).
    EXPECT_EQ(Codigos(r), (QStringList{QStringLiteral("X111"), QStringLiteral("X002"), QStringLiteral("X005")}));
    EXPECT_EQ(p->Mensagens, 0);

    Nota(QStringLiteral("1"));
    r.Erros.Clear();
    r.Lote = QStringLiteral("9");
    r.MinRps = 2;
    p->PrepararEmitir(r);
    ASSERT_EQ(Codigos(r), QStringList{QStringLiteral("X005")});
    EXPECT_EQ(r.Erros.Items(0)->Descricao, QStringLiteral("Conjunto de RPS transmitidos (mínimo de 2 RPS). Quantidade atual: 1"));

    // One document under the minimum is fine for a single-document emission.
    r.Erros.Clear();
    r.ModoEnvio = TmodoEnvio::meUnitario;
    p->PrepararEmitir(r);
    EXPECT_TRUE(Codigos(r).isEmpty());
    EXPECT_EQ(p->Mensagens, 1);
}

TEST_F(Proprio, LotNumbersAndNamespaceTexts)
{
    Nota(QStringLiteral("1")).NFSe().NumeroLote = QStringLiteral("7");
    Nota(QStringLiteral("2"));
    p->ConfigMsgDados.Prefixo = QStringLiteral("nfse");
    p->ConfigMsgDados.LoteRps.xmlns = QStringLiteral("urn:a");
    p->ConfigMsgDados.Rps.xmlns = QStringLiteral("urn:a");
    p->ConfigWebServices.NomeAtributoVersao = QStringLiteral("versao");
    p->ConfigWebServices.VersaoMensagem = QStringLiteral("2.04");
    TNFSeEmiteResponse r;
    r.Lote = QStringLiteral("9");
    r.MaxRps = 50;
    r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    p->PrepararEmitir(r);
    ASSERT_TRUE(Codigos(r).isEmpty());
    EXPECT_EQ(nfse.NotasFiscais().Items(0)->NFSe().NumeroLote, QStringLiteral("7"));
    EXPECT_EQ(nfse.NotasFiscais().Items(1)->NFSe().NumeroLote, QStringLiteral("9"));
    EXPECT_EQ(p->Recebido.TagEnvio, QStringLiteral("EnviarLoteRpsEnvio"));
    EXPECT_EQ(p->Recebido.NameSpace, QStringLiteral(" xmlns:nfse=\"urn:a\""));
    EXPECT_EQ(p->Recebido.Prefixo, QStringLiteral("nfse:"));
    EXPECT_EQ(p->Recebido.Versao, QStringLiteral(" versao=\"2.04\""));
    EXPECT_EQ(p->Recebido.IdAttr, QStringLiteral(" Id=\"Lote_9\""));
    EXPECT_EQ(p->Recebido.Xml.count(QLatin1String("<Rps>")), 2) << p->Recebido.Xml.toStdString();

    // The RPS in a namespace of its own gets its declaration with the types prefix.
    p->ConfigMsgDados.Rps.xmlns = QStringLiteral("urn:b");
    p->ConfigMsgDados.PrefixoTS = QStringLiteral("tipos");
    p->PrepararEmitir(r);
    EXPECT_EQ(p->Recebido.NameSpace, QStringLiteral(" xmlns:nfse=\"urn:a\" xmlns:tipos=\"urn:b\""));
    EXPECT_EQ(p->Recebido.Prefixo2, QStringLiteral("tipos:"));
}

TEST_F(Proprio, SubstitutionTakesOneDocumentAndAPedido)
{
    TNFSeSubstituiNFSeResponse r;
    p->PrepararSubstituiNFSe(r);
    EXPECT_EQ(Codigos(r), QStringList{QStringLiteral("X107")});

    Nota(QStringLiteral("1"));
    Nota(QStringLiteral("2"));
    r.Erros.Clear();
    r.PedidoCanc = QStringLiteral("<Pedido/>");
    p->PrepararSubstituiNFSe(r);
    ASSERT_EQ(Codigos(r), QStringList{QStringLiteral("X003")});
    EXPECT_EQ(r.Erros.Items(0)->Descricao,
              QStringLiteral("Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2"));
    EXPECT_EQ(p->Mensagens, 0);
}

TEST_F(Proprio, QueryKindsAndServicesNotOffered)
{
    TNFSeConsultaNFSeResponse r;
    r.InfConsultaNFSe->tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
    p->PrepararConsultaNFSe(r);
    EXPECT_EQ(Codigos(r), QStringList{QStringLiteral("X001")});

    r.InfConsultaNFSe->tpConsulta = TtpConsulta::tcPorChave;
    try {
        p->PrepararConsultaNFSe(r);
        ADD_FAILURE();
    } catch (const EDODaDFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Serviço Prepara Consulta NFSe por Chave não implementado para este provedor."));
    }
    EXPECT_EQ(r.Metodo, TMetodo::tmConsultarNFSePorChave);

    nfse.SetStatus(4);
    try {
        p->CancelaNFSe();
        ADD_FAILURE();
    } catch (const EDODaDFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Serviço Preparar Cancela NFSe não implementado para este provedor."));
    }
    EXPECT_EQ(nfse.Status(), 0);
    EXPECT_TRUE(p->PermiteModoEnvio(TmodoEnvio::meTeste));
}

} // namespace
