// The MDF-e code tables, the model's defaults and the MDF-e settings.
#include "MDFeTeste.h"

#include "doda/dfe/mdfe/DODaMDFeConfiguracoes.h"
#include "platform/base/IniFile.h"

using namespace mdfeteste;

TEST(MDFeConversao, CodesBothWaysWithTheFlag)
{
    bool ok = true;
    EXPECT_EQ(TransportadorMDFeToStr(TTransportadorMDFe::ttNenhum), u"0");
    EXPECT_EQ(StrToTransportadorMDFe(ok, QStringLiteral("0")), TTransportadorMDFe::ttNenhum);
    EXPECT_TRUE(ok);

    EXPECT_EQ(tpValePedToStr(TtpValePed::tvpNenhum), QString());
    EXPECT_EQ(StrTotpValePed(ok, QString()), TtpValePed::tvpNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrTotpValePed(ok, QStringLiteral("05")), TtpValePed::tvpNenhum);
    EXPECT_FALSE(ok);

    EXPECT_EQ(categCombVeicToStr(TcategCombVeic::tcVeicCom3Eixos), u"04");
    for (const char* naoCodigo : {"03", "05", "09"}) {
        StrTocategCombVeic(ok, QString::fromLatin1(naoCodigo));
        EXPECT_FALSE(ok) << naoCodigo;
    }
    EXPECT_EQ(categCombVeicDescricao(TcategCombVeic::tcVeicComAcima10Eixos), U("Veículo Comercial Acima de 10 eixos"));

    // The MDF-e indicator has no "0": an unset indicator writes nothing.
    EXPECT_EQ(StrToIndicadorMDFe(ok, QStringLiteral("0")), TIndicador::tiSim);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToIndicadorMDFe(ok, QString()), TIndicador::tiNao);
    EXPECT_TRUE(ok);

    EXPECT_EQ(StrToTpEventoMDFe(ok, QStringLiteral("110110")), TDODaTipoEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToTpEventoMDFe(ok, QStringLiteral("-99999")), TDODaTipoEvento::teNaoMapeado);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTpEventoMDFe(ok, QStringLiteral("110118")), TDODaTipoEvento::teAlteracaoPagtoServMDFe);

    EXPECT_EQ(ServicoToLayOutMDFe(ok, QStringLiteral("mdferecepcaosinc")), TLayOutMDFe::LayMDFeRecepcaoSinc);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LayOutMDFeToServico(TLayOutMDFe::LayMDFeURLQRCode), QString());
    EXPECT_EQ(ServicoToLayOutMDFe(ok, QStringLiteral("URL-QRCode")), TLayOutMDFe::LayMDFeRecepcao);
    EXPECT_FALSE(ok);

    EXPECT_EQ(DblToVersaoMDFe(ok, 2), TVersaoMDFe::ve100);
    EXPECT_FALSE(ok);
    EXPECT_EQ(DblToVersaoMDFe(ok, 3), TVersaoMDFe::ve300);
    EXPECT_TRUE(ok);
    EXPECT_EQ(VersaoModalMDFe(TVersaoMDFe::ve300, TModalMDFe::moFerroviario), u"3.00");
    EXPECT_EQ(SchemaMDFeToStr(LayOutMDFeToSchema(TLayOutMDFe::LayMDFeConsulta)), u"consSitMDFe");
    EXPECT_EQ(SchemaMDFeToStr(TSchemaMDFe::schmdfeModalRodoviario), u"mdfeModalRodoviario");
    EXPECT_EQ(RspSegMDFeDescricao(TRspSegMDFe::rsTomadorServico), u"TOMADOR SERVICO");
}

TEST(MDFeConversao, TheEventConverterIsRegisteredOnceUnderMDFe)
{
    bool ok = false;
    EXPECT_EQ(StrToTipoEvento(ok, QStringLiteral("110112"), QStringLiteral("mdfe")), TDODaTipoEvento::teEncerramento);
    EXPECT_TRUE(ok);
    // A second registration under the same name does not replace the first.
    RegistraConversorTipoEvento([](bool& f, const QString&) { f = true; return TDODaTipoEvento::teCCe; },
                                QStringLiteral("MDFE"));
    EXPECT_EQ(StrToTipoEvento(ok, QStringLiteral("110112"), QStringLiteral("MDFe")), TDODaTipoEvento::teEncerramento);
}

TEST(MDFeModelo, ANewManifestHasEveryGroupAndItsDefaults)
{
    TMDFe m;
    EXPECT_TRUE(m.infMDFe && m.ide && m.emit && m.rodo && m.aereo && m.aquav && m.ferrov && m.infDoc && m.seg &&
                m.tot && m.lacres && m.autXML && m.infAdic && m.infRespTec && m.infMDFeSupl && m.prodPred &&
                m.procMDFe && m.Signature);
    EXPECT_EQ(m.ide->infMunCarrega->Count(), 0);
    EXPECT_EQ(m.infDoc->infMunDescarga->Count(), 0);
    EXPECT_EQ(m.ide->indCanalVerde, TIndicador::tiNao);
    EXPECT_EQ(m.ide->indCarregaPosterior, TIndicador::tiNao);
    TinfPagCollectionItem* pag = m.rodo->infANTT->infPag->New();
    EXPECT_EQ(pag->indAltoDesemp, TIndicador::tiNao);
    EXPECT_EQ(pag->indAntecipaAdiant, TIndicador::tiNao);
    EXPECT_TRUE(pag->infBanc);
    EXPECT_EQ(m.infDoc->infMunDescarga->New()->infCTe->New()->indPrestacaoParcial, TIndicadorEx::tieNenhum);
    EXPECT_EQ(m.procMDFe->TagProc, u"mdfeProc");
    // Items of the same class in different lists are independent.
    m.lacres->New()->nLacre = QStringLiteral("A");
    m.rodo->lacRodo->New()->nLacre = QStringLiteral("B");
    EXPECT_EQ(m.lacres->GetItem(0)->nLacre, u"A");
}

TEST(MDFeConfiguracoes, DefaultsAndTheVersionInTheMDFeSection)
{
    TDODaMDFe componente;
    TConfiguracoesMDFe& c = componente.Configuracoes();
    EXPECT_EQ(c.Geral().VersaoDF, TVersaoMDFe::ve300);
    EXPECT_FALSE(c.Arquivos().EmissaoPathMDFe || c.Arquivos().SalvarEvento || c.Arquivos().SalvarApenasMDFeProcessados ||
                 c.Arquivos().NormatizarMunicipios);
    EXPECT_TRUE(c.Arquivos().PathMDFe.isEmpty() && c.Arquivos().PathEvento.isEmpty());
    EXPECT_EQ(c.WebServices().RecursoServicos, u"DODaMDFeServicos");

    platform::TMemIniFile ini;
    c.Geral().VersaoDF = TVersaoMDFe::ve100;
    c.Arquivos().SalvarEvento = true;
    c.Geral().SalvarEmIni(ini);
    c.Arquivos().SalvarEmIni(ini);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("MDFe"), QStringLiteral("VersaoDF"), -1), 0);

    TDODaMDFe outro;
    outro.Configuracoes().Geral().CarregarDeIni(ini);
    outro.Configuracoes().Arquivos().CarregarDeIni(ini);
    EXPECT_EQ(outro.Configuracoes().Geral().VersaoDF, TVersaoMDFe::ve100);
    EXPECT_TRUE(outro.Configuracoes().Arquivos().SalvarEvento);

    platform::TMemIniFile vazio;
    outro.Configuracoes().Geral().CarregarDeIni(vazio);
    EXPECT_EQ(outro.Configuracoes().Geral().VersaoDF, TVersaoMDFe::ve100); // a missing key keeps the value
}

TEST(MDFeConfiguracoes, TheEventFolderEndsInTheEventKindWithTheLiteral)
{
    QTemporaryDir dir;
    TDODaMDFe componente;
    TArquivosConfMDFe& a = componente.Configuracoes().Arquivos();
    a.PathEvento = dir.path();
    a.AdicionarLiteral = true;
    const QString pasta = a.GetPathEvento(TDODaTipoEvento::teEncerramento, QStringLiteral("11222333000181"), QString(),
                                          Momento());
    EXPECT_TRUE(pasta.endsWith(QStringLiteral("Evento/Encerramento"))) << pasta.toStdString();
    EXPECT_TRUE(QDir(pasta).exists());
}
