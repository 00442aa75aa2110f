// The component (queries after an emission with an injected clock, names, integrity, links), the
// document list, the writer and reader bases and the provider's helpers and code conversions.
#include "NFSeTeste.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <ctime>

using namespace doda;
using namespace nfseteste;

namespace {

struct Componente : ::testing::Test {
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    std::vector<unsigned> esperas;
    int enviados = 0;
    void SetUp() override
    {
        Preparar(nfse, dir.path());
        nfse.Configuracoes().Geral().SetCodigoMunicipio(3550308);
        ASSERT_NE(nfse.Provider(), nullptr);
        nfse.Esperar = [this](unsigned ms) { esperas.push_back(ms); };
        nfse.OnTransmit = [this](const QString&, const QString&, const QString&, const QString&, QString& r, int&, int&) {
            ++enviados;
            r = QStringLiteral("<Resposta><Protocolo>P9</Protocolo><Situacao>1</Situacao></Resposta>");
        };
    }
};

} // namespace

TEST_F(Componente, SituationIsQueriedTentativasTimesWithTheWaitsBetween)
{
    TProvedorTeste& p = Provedor(nfse);
    p.ConfigGeral.ConsultaSituacaoAposEnvio = true;
    p.ConfigGeral.PermiteConsultaLote = false;
    TWebServicesConf& ws = nfse.Configuracoes().WebServices();
    ws.SetTentativas(5);
    ws.AguardarConsultaRet = 2500;
    ws.SetIntervaloTentativas(500);
    nfse.Emitir(QStringLiteral("7"), TmodoEnvio::meLoteAssincrono);
    EXPECT_EQ(nfse.WebService().Emite.Protocolo, QStringLiteral("P9"));
    EXPECT_EQ(p.SituacoesConsultadas, 5);
    EXPECT_EQ(esperas, (std::vector<unsigned>{2500, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(enviados, 6);
}

TEST_F(Componente, LotQueryOnlyAfterAnAsynchronousLot)
{
    TProvedorTeste& p = Provedor(nfse);
    nfse.Configuracoes().WebServices().AguardarConsultaRet = 300;
    nfse.Emitir(QStringLiteral("7"), TmodoEnvio::meLoteSincrono);
    EXPECT_EQ(p.LotesConsultados, 0);
    nfse.Emitir(QStringLiteral("7"), TmodoEnvio::meLoteAssincrono);
    EXPECT_EQ(p.LotesConsultados, 1);
    EXPECT_EQ(esperas, (std::vector<unsigned>{300}));
}

TEST_F(Componente, IntegrityIsSha512OfThePrintableCharactersAndTheAccessKey)
{
    nfse.Configuracoes().Geral().Emitente.WSChaveAcesso = QStringLiteral("CHAVE");
    const QString r = nfse.GerarIntegridade(QStringLiteral("a b\r\nçc~"));
    const QString esperado =
        QString::fromLatin1(QCryptographicHash::hash("abc~CHAVE", QCryptographicHash::Sha512).toHex());
    EXPECT_EQ(r, esperado);
    EXPECT_EQ(r.size(), 128);
}

TEST_F(Componente, FileNameStemOfAnNFSe)
{
    TNFSe n;
    n.IdentificacaoRps.Numero = QStringLiteral("55");
    n.IdentificacaoRps.Serie = QStringLiteral("B");
    EXPECT_EQ(nfse.GerarNomeNFSe(&n), QStringLiteral("55B"));
    n.Numero = QStringLiteral("123");
    n.SeriePrestacao = QStringLiteral("A");
    EXPECT_EQ(nfse.GerarNomeNFSe(&n), QStringLiteral("123A"));
    n.infNFSe.nNFSe = QStringLiteral("123");
    n.infNFSe.ID = QStringLiteral("NFS3550308");
    EXPECT_EQ(nfse.GerarNomeNFSe(&n), QStringLiteral("3550308"));
    EXPECT_THROW(nfse.GerarNomeNFSe(nullptr), EDODaNFSeException);
}

TEST_F(Componente, DocumentListFindsByNumberAndRemembersTheFile)
{
    TNotasFiscaisNFSe& lista = nfse.NotasFiscais();
    for (const char* numero : {"030", "010", "x"})
        lista.New()->NFSe().IdentificacaoRps.Numero = QString::fromLatin1(numero);
    TNotaFiscal* achada = lista.LocalizarPorRps(QStringLiteral("10"));
    ASSERT_NE(achada, nullptr);
    EXPECT_EQ(achada->NFSe().IdentificacaoRps.Numero, QStringLiteral("010"));
    EXPECT_EQ(lista.LocalizarPorRps(QStringLiteral("0"))->NFSe().IdentificacaoRps.Numero, QStringLiteral("x"));
    EXPECT_EQ(lista.LocalizarPorNFSe(QStringLiteral("99")), nullptr);

    const QString arquivo = dir.filePath(QStringLiteral("x-nfse.xml"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF<CompNfse><Nfse><InfNfse><Numero>77</Numero></InfNfse></Nfse></CompNfse>");
    f.close();
    lista.Clear();
    ASSERT_TRUE(lista.CarregarDeArquivo(arquivo));
    EXPECT_EQ(lista.Items(0)->NomeArq, arquivo);
    EXPECT_TRUE(lista.Items(0)->NomeArqRps.isEmpty());
    EXPECT_TRUE(lista.Items(0)->XmlNfse().startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse>")));
}

// Writer and reader bases -------------------------------------------------------------------------

TEST_F(Componente, ProviderHelpers)
{
    TProvedorTeste& p = Provedor(nfse);
    EXPECT_EQ(p.IdLote(QStringLiteral("12")), QStringLiteral(" Id=\"Lote_12\""));
    p.ConfigGeral.NomeId.clear();
    EXPECT_TRUE(p.IdLote(QStringLiteral("12")).isEmpty());
    EXPECT_EQ(p.TagCpfCnpj(QStringLiteral("12.ABC.345/01DE-35"), QStringLiteral("ns:")),
              QStringLiteral("<ns:Cnpj>12ABC34501DE35</ns:Cnpj>"));
    EXPECT_EQ(p.TagCpfCnpj(QStringLiteral("123.456.789-01"), QString()), QStringLiteral("<Cpf>12345678901</Cpf>"));
    EXPECT_EQ(p.IncluirElementoRps(QStringLiteral("<Rps xmlns=\"urn:x\"><A/></Rps>")), QStringLiteral("<Rps><A/></Rps>"));
    p.ConfigMsgDados.PrefixoTS = QStringLiteral("ns2");
    EXPECT_EQ(p.IncluirElementoRps(QStringLiteral("<Rps xmlns=\"urn:x\"><A/></Rps>")), QStringLiteral("<ns2:Rps><A/></Rps>"));
    EXPECT_TRUE(p.GetWebServiceURL(TMetodo::tmTodos).isEmpty());
}

TEST(NFSeConversoes, BaseCodesOfTheProvider)
{
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    Preparar(nfse, dir.path());
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3550308);
    IDODaNFSeXProvider& p = *nfse.Provider();
    bool ok = false;
    EXPECT_EQ(p.StrToSimNao(ok, QString()), TnfseSimNao::snNao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(p.StrToSimNao(ok, QStringLiteral("3")), TnfseSimNao::snSim);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, QString()), TnfseRegimeEspecialTributacao::retNenhum);
    EXPECT_TRUE(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retFixo).isEmpty());
    EXPECT_TRUE(p.ResponsavelRetencaoToStr(static_cast<TnfseResponsavelRetencao>(1)).isEmpty());
    EXPECT_EQ(p.StrToResponsavelRetencao(ok, QStringLiteral("2")), static_cast<TnfseResponsavelRetencao>(2));
    EXPECT_EQ(p.TipoDeducaoToStr(static_cast<TTipoDeducao>(5)), QStringLiteral("3"));
    EXPECT_TRUE(p.TipoDeducaoToStr(static_cast<TTipoDeducao>(2)).isEmpty());
    EXPECT_EQ(p.CondicaoPagToStr(static_cast<TnfseCondicaoPagamento>(3)), QStringLiteral("5"));
    EXPECT_EQ(p.CondicaoPagToStr(static_cast<TnfseCondicaoPagamento>(4)), QStringLiteral("4"));
    for (const char* texto : {" 1", "01"}) {
        p.StrToSimNao(ok, QString::fromLatin1(texto));
        EXPECT_FALSE(ok) << texto;
    }
    EXPECT_EQ(p.StrToTributacao(ok, QStringLiteral("t")), static_cast<TTributacao>(5));
    EXPECT_EQ(p.tpDedRedToStr(TtpDedRed::drOutrasDeducoes), QStringLiteral("99"));
}

TEST(NFSeGravarLer, ItemCodeFormatsAndNormalisation)
{
    const struct {
        const char* codigo;
        int formato;
        const char* esperado;
    } casos[] = {{"14.01.05", 1, "140105"}, {"14.01.05", 0, "14.01.05"}, {"1.01", 0, "01.01"}, {"1.01", 1, "0101"},
                 {"1.01", 2, "1.01"},       {"1.01", 3, "101"},          {"0001", 2, "0.01"},  {"", 0, "00.00"},
                 {"A.b", 4, "A.b"}};
    for (const auto& c : casos)
        EXPECT_EQ(TNFSeWClass::FormatarItemServico(QString::fromLatin1(c.codigo), c.formato), QString::fromLatin1(c.esperado))
            << c.codigo << ' ' << c.formato;

    TNFSeRClass leitor(nullptr);
    EXPECT_EQ(leitor.NormatizarItemListaServico(QString()), QStringLiteral("00.01"));
    EXPECT_EQ(leitor.NormatizarItemListaServico(QStringLiteral("7")), QStringLiteral("07.01"));
    EXPECT_EQ(TNFSeRClass::NormatizarCodigoServico(QStringLiteral("0101")), QStringLiteral("0100001"));
    EXPECT_DOUBLE_EQ(TNFSeRClass::NormatizarAliquota(0.5), 50);
    EXPECT_EQ(leitor.DefinirTipoXml(QStringLiteral("<ns2:CompNfse><ns2:InfNFSe></ns2:InfNFSe></ns2:CompNfse>")),
              TtpXML::txmlNFSe);
    EXPECT_EQ(leitor.DefinirTipoXml(QStringLiteral("<x9:InfNfse></x9:InfNfse>")), TtpXML::txmlRPS);
    EXPECT_THROW(leitor.LerXml(), EDODaDFeException);
}

TEST_F(Componente, DescriptionBuiltFromItemsReadsBackToTheSameItems)
{
    for (const TFormatoDiscriminacao formato : {TFormatoDiscriminacao::fdTabulado, TFormatoDiscriminacao::fdJson}) {
        TNFSe n;
        const struct {
            const char* descricao;
            const char* item;
            double qtd, unit, total, aliq;
        } itens[] = {{"Consultoria \"técnica\" \\ ok", "01.01", 2, 10.5, 21, 5},
                     {"Linha 1\nLinha 2", "14.01", 1, 100, 100, 2.5}};
        for (const auto& i : itens) {
            TItemServicoCollectionItem* it = n.Servico.ItemServico.New();
            it->Descricao = QString::fromUtf8(i.descricao);
            it->ItemListaServico = QString::fromLatin1(i.item);
            it->Quantidade = i.qtd;
            it->ValorUnitario = i.unit;
            it->ValorTotal = i.total;
            it->BaseCalculo = i.total;
            it->Aliquota = i.aliq;
        }
        TGeradorTeste gerador(nfse.Provider());
        gerador.FNFSe = &n;
        gerador.FormatoDiscriminacao = formato;
        gerador.MontarDiscriminacao();
        if (formato == TFormatoDiscriminacao::fdJson) {
            QJsonParseError erro;
            QJsonDocument::fromJson(n.Servico.Discriminacao.toUtf8(), &erro);
            EXPECT_EQ(erro.error, QJsonParseError::NoError) << n.Servico.Discriminacao.toStdString();
        }

        TNFSe lido;
        TLeitorTeste leitor(nfse.Provider());
        leitor.FNFSe = &lido;
        leitor.LerDiscriminacao(n.Servico.Discriminacao);
        if (formato == TFormatoDiscriminacao::fdTabulado)
            continue; // the tabulated form cannot hold "]" nor line breaks; checked below
        ASSERT_EQ(lido.Servico.ItemServico.Count(), 2);
        for (int k = 0; k < 2; ++k) {
            const TItemServicoCollectionItem* it = lido.Servico.ItemServico.Items(k);
            EXPECT_EQ(it->Descricao, QString::fromUtf8(itens[k].descricao));
            EXPECT_EQ(it->ItemListaServico, QString::fromLatin1(itens[k].item));
            EXPECT_DOUBLE_EQ(it->ValorTotal, itens[k].total);
            EXPECT_DOUBLE_EQ(it->ValorIss, itens[k].total * itens[k].aliq / 100);
        }
    }

    TNFSe n;
    for (const char* d : {"Consultoria", "Suporte"}) {
        TItemServicoCollectionItem* it = n.Servico.ItemServico.New();
        it->Descricao = QString::fromLatin1(d);
        it->ItemListaServico = QStringLiteral("01.07");
        it->Quantidade = 3;
        it->ValorUnitario = 2.5;
        it->ValorTotal = 7.5;
        it->BaseCalculo = 7.5;
        it->Aliquota = 2;
    }
    TGeradorTeste gerador(nfse.Provider());
    gerador.FNFSe = &n;
    gerador.FormatoDiscriminacao = TFormatoDiscriminacao::fdTabulado;
    gerador.MontarDiscriminacao();
    TNFSe lido;
    TLeitorTeste leitor(nfse.Provider());
    leitor.FNFSe = &lido;
    leitor.LerDiscriminacao(n.Servico.Discriminacao);
    ASSERT_EQ(lido.Servico.ItemServico.Count(), 2);
    EXPECT_EQ(lido.Servico.ItemServico.Items(1)->Descricao, QStringLiteral("Suporte"));
    EXPECT_EQ(lido.Servico.ItemServico.Items(1)->ItemListaServico, QStringLiteral("01.07"));
    EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->Quantidade, 3);
    EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->ValorUnitario, 2.5);
    EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->ValorIss, 0.15);

    gerador.FormatoDiscriminacao = TFormatoDiscriminacao::fdConsolidado;
    gerador.MontarDiscriminacao();
    EXPECT_EQ(n.Servico.Discriminacao, QStringLiteral(";Consultoria;Suporte"));
}

TEST_F(Componente, TaxReformGroupWithManyReferencesWritesAllAndOneAlert)
{
    TNFSe n;
    for (int i = 0; i < 100; ++i)
        n.IBSCBS.gRefNFSe.New()->refNFSe = QString(50, QLatin1Char('0' + i % 10));
    n.IBSCBS.cIndOp = QStringLiteral("123456");
    n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
    TGeradorTeste gerador(nfse.Provider());
    gerador.FNFSe = &n;
    auto grupo = gerador.GerarXMLIBSCBS(n.IBSCBS);
    gerador.Documento().SetRaiz(std::move(grupo));
    const QString xml = gerador.Documento().GetTextoXml();
    EXPECT_EQ(xml.count(QStringLiteral("<refNFSe>")), 100);
    const QStringList bb02 = gerador.ListaDeAlertas.filter(QStringLiteral("BB02"));
    EXPECT_EQ(bb02.size(), 1) << gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_FALSE(xml.contains(QLatin1String("<dest>")));

    TNFSe lido;
    TLeitorTeste leitor(nfse.Provider());
    leitor.FNFSe = &lido;
    leitor.Documento().CarregarTexto(xml);
    leitor.LerXMLIBSCBS(leitor.Documento().Raiz(), lido.IBSCBS);
    EXPECT_EQ(lido.IBSCBS.gRefNFSe.Count(), 100);
    EXPECT_EQ(lido.IBSCBS.cIndOp, QStringLiteral("123456"));
    EXPECT_EQ(lido.IBSCBS.valores.trib.gIBSCBS.cClassTrib, QStringLiteral("000001"));
}

namespace {

// Switches the machine's time zone for one test and restores it.
struct FusoDaMaquina {
    QByteArray antes;
    bool havia;
    explicit FusoDaMaquina(const char* tz) : antes(qgetenv("TZ")), havia(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~FusoDaMaquina()
    {
        if (havia)
            qputenv("TZ", antes);
        else
            qunsetenv("TZ");
        tzset();
    }
};

} // namespace

TEST_F(Componente, WriterDatesTakeTheComponentsTimeZoneSettings)
{
    TNotaFiscal* nota = nfse.NotasFiscais().New();
    nota->NFSe().IdentificacaoRps.Numero = QStringLiteral("1");
    nota->NFSe().DataEmissao = QDateTime(QDate(2026, 1, 15), QTime(10, 20, 30));
    nota->NFSe().Prestador.Endereco.UF = QStringLiteral("AM");
    TTimeZoneConf& fuso = nfse.Configuracoes().WebServices().TimeZoneConf;
    const struct {
        const char* maquina;
        TTimeZoneModoDeteccao modo;
        const char* fixo;
        const char* esperado;
    } casos[] = {
        {"UTC-09", TTimeZoneModoDeteccao::tzManual, "-05:00", "-05:00"},
        {"UTC+03", TTimeZoneModoDeteccao::tzManual, "-05:00", "-05:00"},
        {"UTC-09", TTimeZoneModoDeteccao::tzPCN, "", "-04:00"}, // the provider's state
        {"UTC+03", TTimeZoneModoDeteccao::tzPCN, "", "-04:00"},
        {"UTC-09", TTimeZoneModoDeteccao::tzSistema, "", "+09:00"},
        {"UTC+03", TTimeZoneModoDeteccao::tzSistema, "", "-03:00"},
    };
    for (const auto& c : casos) {
        FusoDaMaquina maquina(c.maquina);
        fuso.ModoDeteccao = c.modo;
        fuso.TimeZoneStr = QString::fromLatin1(c.fixo);
        const QString xml = nota->GerarXML();
        EXPECT_TRUE(xml.contains(QStringLiteral("<DataEmissao>2026-01-15T10:20:30") + QString::fromLatin1(c.esperado) +
                                 QStringLiteral("</DataEmissao>")))
            << c.maquina << ' ' << static_cast<int>(c.modo) << ' ' << xml.toStdString();
    }
}

TEST_F(Componente, SendModeChoosesTheOperationAndTheLimits)
{
    QStringList acoes;
    nfse.OnTransmit = [&](const QString&, const QString&, const QString& acao, const QString&, QString& r, int&, int&) {
        acoes << acao;
        r = QStringLiteral("<Resposta><Protocolo>P9</Protocolo></Resposta>");
    };
    nfse.Configuracoes().Geral().ConsultaLoteAposEnvio = false;
    nfse.Emitir(QStringLiteral("1"), TmodoEnvio::meAutomatico);
    EXPECT_EQ(nfse.WebService().Emite.MaxRps, 50);
    nfse.Emitir(QStringLiteral("2"), TmodoEnvio::meUnitario);
    EXPECT_EQ(nfse.WebService().Emite.MaxRps, 1);
    nfse.Emitir(QStringLiteral("3"), TmodoEnvio::meLoteAssincrono);
    EXPECT_EQ(acoes, (QStringList{QStringLiteral("urn:teste/GerarNFSe"), QStringLiteral("urn:teste/GerarNFSe"),
                                  QStringLiteral("urn:teste/Recepcionar")}));
}

TEST_F(Componente, LotGenerationSavesTheLotAndSendsNothing)
{
    nfse.GerarLote(QStringLiteral("44"), TmodoEnvio::meLoteAssincrono);
    const TNFSeEmiteResponse& r = nfse.WebService().Gerar;
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(enviados, 0);
    EXPECT_EQ(r.NomeArq, dir.filePath(QStringLiteral("Docs/44-env-lot.xml")));
    EXPECT_TRUE(QFile::exists(r.NomeArq));
    EXPECT_EQ(nfse.Status(), 0);
}

TEST_F(Componente, LoadingSettingsWithoutMunicipalityKeepsTheProvider)
{
    IDODaNFSeXProvider* antes = nfse.Provider();
    platform::TMemIniFile ini(QStringLiteral("[NFSe]\nCodigoMunicipio=0\n"));
    nfse.Configuracoes().Geral().CarregarDeIni(ini);
    EXPECT_EQ(nfse.Provider(), antes);
    EXPECT_EQ(nfse.Configuracoes().Geral().Provedor, TnfseProvedor::proBetha);
}
