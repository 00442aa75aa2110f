// The documents of the thin ABRASF 2.x profiles whose layout differs from the family's: the writer
// options and builders of each system, and what their readers make of them (XML and INI forms).
#include "ABRASFTeste.h"

#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXSoapPerfil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace doda;
using namespace abrasfteste;

namespace {

constexpr int kEloTech = 3101409;
constexpr int kfintelISS200 = 3101805;
constexpr int kfintelISS202 = 3101904;

struct Escrita {
    QString xml;
    QString alertas;
};

// The RPS as the provider of the municipality writes it.
Escrita EscreverNo(int municipio, const std::function<void(TNFSe&)>& ajustar)
{
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    Preparar(nfse, dir.path(), municipio);
    TNFSe n;
    PreencherRps(n);
    if (ajustar)
        ajustar(n);
    Escrita e;
    nfse.Provider()->GerarXml(n, e.xml, e.alertas);
    return e;
}

} // namespace

TEST(DODaNFSeXPerfisLeiaute, WriterOptionsAndBuildersOfEachSystem)
{
    struct Caso {
        const char* nome;
        int municipio;
        std::function<void(TNFSe&)> ajustar;
        std::vector<const char*> contem;
        std::vector<const char*> naoContem;
        const char* alerta = nullptr;
    };
    const Caso casos[] = {
        {"EloTech: no other withholding, flag \"no\"; no IBS/CBS group without anything to say",
         kEloTech,
         [](TNFSe& n) { PreencherItens(n, 1); },
         {"<Valores><ValorServicos>100.00</ValorServicos><RetidoPis>",
          "<RetidoOutrasRetencoes>2</RetidoOutrasRetencoes><ValorIss>5.00</ValorIss><Aliquota>5.0000</Aliquota>",
          "<ListaItensServico><ItemServico><ItemListaServico>0107</ItemListaServico><Descricao>Item 1</Descricao>"
          "<Tributavel>1</Tributavel><Quantidade>1.00000</Quantidade><ValorUnitario>10.00000</ValorUnitario>"
          "<ValorDesconto>0.00</ValorDesconto><ValorLiquido>10.00</ValorLiquido></ItemServico></ListaItensServico>",
          "<Discriminacao>Suporte tecnico</Discriminacao><CodigoMunicipio>3106200</CodigoMunicipio><ExigibilidadeISS>",
          "<InfDeclaracaoPrestacaoServico><Rps>"},
         {"<OutrasRetencoes>", "InfIbsCbs", "<OptanteSimplesNacional>", "<ItemListaServico>01.07",
          "<ResponsavelRetencao>", "<CodigoPais>", "<DadosDeducao>"}},
        {"EloTech: other withholdings, a deduction by CPF, the PIS/COFINS situation",
         kEloTech,
         [](TNFSe& n) {
             PreencherItens(n, 1);
             n.Servico.Valores.OutrasRetencoes = 2.5;
             n.Servico.Valores.tribFed.CST = TCST::cst01;
             TDadosDeducao& d = n.Servico.ItemServico.Items(0)->DadosDeducao;
             d.TipoDeducao = TTipoDeducao::tdMateriais;
             d.CpfCnpj = QStringLiteral("123.456.789-09");
             d.ValorTotalNotaFiscal = 40;
         },
         {"<OutrasRetencoes>2.50</OutrasRetencoes><RetidoOutrasRetencoes>1</RetidoOutrasRetencoes>",
          "<CSTPisCofins>01</CSTPisCofins></Valores>",
          "<DadosDeducao><TipoDeducao>", "<Cpf>12345678909</Cpf><ValorTotalNotaFiscal>40.00</ValorTotalNotaFiscal>"
          "</DadosDeducao>"},
         {}},
        {"EloTech: a recipient brings the IBS/CBS group, under its own names, at the declaration's end",
         kEloTech,
         [](TNFSe& n) {
             n.IBSCBS.dest.RazaoSocial = QStringLiteral("Destino Ltda");
             n.IBSCBS.dest.CNPJCPF = QStringLiteral("11222333000181");
             n.IBSCBS.dest.Endereco.Logradouro = QStringLiteral("Rua A");
         },
         {"<dest><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><cNaoNif>", "<XNome>Destino Ltda</XNome><end>Rua A</end></dest>",
          "</InfIbsCbs></InfDeclaracaoPrestacaoServico>", "<Cst>"},
         {"<CST>", "<xNome>"}},
        {"EloTech: more than ten items are all written, with one alert",
         kEloTech,
         [](TNFSe& n) { PreencherItens(n, 11); },
         {"<Descricao>Item 11</Descricao>"},
         {},
         "Máximo 10"},
        {"EloTech: an exportation requires the taker's country",
         kEloTech,
         [](TNFSe& n) {
             n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiExportacao;
             n.Tomador.Endereco.CodigoPais = 0;
         },
         {"<Uf>MG</Uf><CodigoPais"},
         {},
         "Nenhum valor informado"},
        {"fintelISS 2.02: three items, three \"Servico\" with the document's codes and their own values",
         kfintelISS202,
         [](TNFSe& n) {
             PreencherItens(n, 3);
             n.Servico.Valores.ValorLiquidoNfse = 60;
         },
         {"<Rps Id=\"rps101A1\">",
          "</Rps><ListaServicos><Servico><Valores><ValorServicos>10.00</ValorServicos><ValorDeducoes>0.00</ValorDeducoes>"
          "<ValorIss>0.50</ValorIss><Aliquota>5.0000</Aliquota><BaseCalculo>10.00</BaseCalculo></Valores>"
          "<IssRetido>2</IssRetido><ItemListaServico>01.07</ItemListaServico><Discriminacao>Item 1</Discriminacao>"
          "<CodigoMunicipio>3106200</CodigoMunicipio>",
          "<ValorServicos>30.00</ValorServicos>", "<Discriminacao>Item 3</Discriminacao>",
          "<ValoresServico><ValorPis>0.00</ValorPis><ValorCofins>0.00</ValorCofins><ValorInss>0.00</ValorInss>"
          "<ValorIr>0.00</ValorIr><ValorCsll>0.00</ValorCsll><ValorIss>5.00</ValorIss>"
          "<ValorLiquidoNfse>60.00</ValorLiquidoNfse><ValorServicos>100.00</ValorServicos></ValoresServico>"},
         {"<InfDeclaracaoPrestacaoServico Id", "<Competencia>2025-03-01T00:00:00</Competencia><Servico>"}},
        {"fintelISS 2.02: no items, an empty list",
         kfintelISS202,
         {},
         {"<ListaServicos></ListaServicos><Competencia>"},
         {"<Servico>"}},
        {"fintelISS 2.00: description and municipality once, after the national code",
         kfintelISS200,
         {},
         {"<ItemListaServico>01.07</ItemListaServico><Discriminacao>Suporte tecnico</Discriminacao>"
          "<CodigoMunicipio>3106200</CodigoMunicipio><CodigoPais"},
         {}},
        {"fintelISS 2.00: a classification brings the IBS/CBS group",
         kfintelISS200,
         [](TNFSe& n) { n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000; },
         {"</IBSCBS></InfDeclaracaoPrestacaoServico>"},
         {}},
        {"Futurize: the national code closes \"Servico\", whole even when not six long",
         3102209,
         [](TNFSe& n) { n.Servico.CodigoNBS = QStringLiteral("123456789"); },
         {"<ExigibilidadeISS>1</ExigibilidadeISS><MunicipioIncidencia>3106200</MunicipioIncidencia>"
          "<cTribNac>01.07</cTribNac><cNBS>123456789</cNBS></Servico>"},
         {"<ItemListaServico>"},
         "cTribNac"},
        {"Etherium 2.04: taker under its own name, NBS code and the NFS-e's IBS/CBS group",
         3101706,
         [](TNFSe& n) { n.Servico.CodigoNBS = QStringLiteral("123456789"); },
         {"<TomadorServico>", "<cNBS>123456789</cNBS></Servico>", "</IBSCBS></InfDeclaracaoPrestacaoServico>",
          "<Aliquota>5.00</Aliquota>"},
         {"<CodigoNbs>"}},
        {"GestaoISS: digits of the item code; a Simples Nacional provider writes a zero rate",
         3102308,
         [](TNFSe& n) {
             n.OptanteSimplesNacional = TnfseSimNao::snSim;
             n.Servico.Valores.Aliquota = 0;
         },
         {"<Aliquota>0.0000</Aliquota>", "<ItemListaServico>0107</ItemListaServico>"},
         {}},
        {"eReceita: two-place rate, dotted item code without its leading zero",
         3101508,
         {},
         {"<Aliquota>5.00</Aliquota>", "<ItemListaServico>1.07</ItemListaServico>"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Escrita e = EscreverNo(c.municipio, c.ajustar);
        for (const char* t : c.contem) {
            EXPECT_TRUE(e.xml.contains(QString::fromUtf8(t))) << t << "\n" << e.xml.toStdString();
        }
        for (const char* t : c.naoContem) {
            EXPECT_FALSE(e.xml.contains(QString::fromUtf8(t))) << t << "\n" << e.xml.toStdString();
        }
        if (c.alerta) {
            EXPECT_TRUE(e.alertas.contains(QString::fromUtf8(c.alerta))) << e.alertas.toStdString();
        }
    }
}

TEST(DODaNFSeXPerfisLeiaute, EloTechReadsBackItsItemsDeductionsAndSituation)
{
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    Preparar(nfse, dir.path(), kEloTech);
    TNFSe escrita;
    PreencherRps(escrita);
    PreencherItens(escrita, 2);
    escrita.Servico.Valores.tribFed.CST = TCST::cst01;
    TItemServicoCollectionItem& item = *escrita.Servico.ItemServico.Items(1);
    item.Tributavel = TnfseSimNao::snNao;
    item.DadosDeducao.TipoDeducao = TTipoDeducao::tdMateriais;
    item.DadosDeducao.CpfCnpj = QStringLiteral("11222333000181");
    item.DadosDeducao.NumeroNotaFiscalReferencia = QStringLiteral("77");
    item.DadosDeducao.ValorTotalNotaFiscal = 40;
    item.DadosDeducao.ValorADeduzir = 12.5;
    QString xml, alertas;
    ASSERT_TRUE(nfse.Provider()->GerarXml(escrita, xml, alertas));

    TNFSe lida;
    TtpXML tipo{};
    QString tratado;
    ASSERT_TRUE(nfse.Provider()->LerXml(xml, lida, tipo, tratado)) << xml.toStdString();
    ASSERT_EQ(lida.Servico.ItemServico.Count(), 2);
    EXPECT_EQ(lida.Servico.Valores.tribFed.CST, TCST::cst01);
    const TItemServicoCollectionItem& l = *lida.Servico.ItemServico.Items(1);
    EXPECT_EQ(l.Descricao, QStringLiteral("Item 2"));
    EXPECT_EQ(l.Tributavel, TnfseSimNao::snNao);
    EXPECT_DOUBLE_EQ(l.Quantidade, 2);
    EXPECT_DOUBLE_EQ(l.ValorTotal, 20);
    EXPECT_EQ(l.DadosDeducao.TipoDeducao, TTipoDeducao::tdMateriais);
    EXPECT_EQ(l.DadosDeducao.CpfCnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(l.DadosDeducao.NumeroNotaFiscalReferencia, QStringLiteral("77"));
    EXPECT_DOUBLE_EQ(l.DadosDeducao.ValorADeduzir, 12.5);
    EXPECT_EQ(lida.Servico.ItemServico.Items(0)->DadosDeducao.TipoDeducao, TTipoDeducao{});
}

TEST(DODaNFSeXPerfisLeiaute, IniItemsEndAtTheFirstMissingOrFinalSection)
{
    QTemporaryDir dir;
    {
        // fintelISS 2.02: the second section is missing, so the third is not read.
        TDODaNFSeX nfse;
        Preparar(nfse, dir.path(), kfintelISS202);
        TNFSe n;
        ASSERT_TRUE(nfse.Provider()->LerIni(QStringLiteral("[IdentificacaoRps]\nNumero=5\n"
                                                           "[Itens001]\nDescricao=Primeiro\nValorTotal=10,50\nValorISS=0.53\n"
                                                           "[Itens003]\nDescricao=Terceiro\nValorTotal=30\n"),
                                            n));
        ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
        EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, QStringLiteral("Primeiro"));
        EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorTotal, 10.5);
        EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->ValorIss, 0.53);
    }
    {
        // EloTech: "FIM" ends the list; a deduction section of the same number belongs to its item.
        TDODaNFSeX nfse;
        Preparar(nfse, dir.path(), kEloTech);
        TNFSe n;
        ASSERT_TRUE(nfse.Provider()->LerIni(QStringLiteral("[IdentificacaoRps]\nNumero=5\n"
                                                           "[Itens001]\nDescricao=Primeiro\nQuantidade=2\n"
                                                           "[DadosDeducao001]\nTipoDeducao=1\nCpfCnpj=12345678909\n"
                                                           "ValorADeduzir=3\n"
                                                           "[Itens002]\nDescricao=FIM\n"
                                                           "[Itens003]\nDescricao=Terceiro\n"),
                                            n));
        ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
        const TItemServicoCollectionItem& i = *n.Servico.ItemServico.Items(0);
        EXPECT_DOUBLE_EQ(i.Quantidade, 2);
        EXPECT_EQ(i.Tributavel, TnfseSimNao::snSim);
        EXPECT_EQ(i.DadosDeducao.CpfCnpj, QStringLiteral("12345678909"));
        EXPECT_DOUBLE_EQ(i.DadosDeducao.ValorADeduzir, 3);
    }
}

TEST(DODaNFSeXPerfisLeiaute, LibreReadsTheProviderIdentificationBesideItsParty)
{
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    Preparar(nfse, dir.path(), 3103405);
    const QString xml = QStringLiteral(
        "<CompNfse xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><Nfse><InfNfse><Numero>55</Numero>"
        "<PrestadorServico><RazaoSocial>Oficina &amp;amp; Cia</RazaoSocial><NomeFantasia>Oficina</NomeFantasia>"
        "</PrestadorServico><Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
        "<InscricaoMunicipal>12345</InscricaoMunicipal></Prestador></InfNfse></Nfse></CompNfse>");
    TNFSe n;
    TtpXML tipo{};
    QString tratado;
    ASSERT_TRUE(nfse.Provider()->LerXml(xml, n, tipo, tratado));
    EXPECT_EQ(n.Prestador.RazaoSocial, QStringLiteral("Oficina & Cia"));
    EXPECT_EQ(n.Prestador.Identificacao.CpfCnpj(), QStringLiteral("11222333000181"));
    EXPECT_EQ(n.Prestador.Identificacao.InscricaoMunicipal, QStringLiteral("12345"));
}
