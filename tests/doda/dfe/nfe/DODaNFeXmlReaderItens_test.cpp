// The NF-e reader's items: numbering, the ICMS group chosen and its internal codes, the IPI code
// without a subgroup, version gates, lenient and strict codes of products and taxes.
#include "NFeLeituraComum.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace nfeleitura;

namespace {

const QString kPisCofins = QStringLiteral("<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>");

QString Icms(const QString& grupo) { return QStringLiteral("<ICMS>") + grupo + QStringLiteral("</ICMS>") + kPisCofins; }

const TDetCollectionItem& Item(const TNFe& nfe, int i = 0) { return *(*nfe.det)[i]; }

} // namespace

TEST(TNFeXmlReaderItens, ItemsAreNumberedByPositionNotByTheirAttribute)
{
    Documento d;
    d.itens = Documento::Item(5, Icms(QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"))) +
              Documento::Item(7, Icms(QStringLiteral("<ICMS40><orig>0</orig><CST>41</CST></ICMS40>"))) +
              Documento::Item(9, Icms(QStringLiteral("<ICMS40><orig>0</orig><CST>50</CST></ICMS40>")));
    std::unique_ptr<TNFe> nfe = Ler(d.Texto());
    ASSERT_EQ(nfe->det->Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Item(*nfe, i).prod->nItem, i + 1);
    EXPECT_EQ(Item(*nfe, 0).prod->cProd, QStringLiteral("005"));
    EXPECT_EQ(Item(*nfe, 1).imposto->ICMS->CST, TCSTIcms::cst41);
    EXPECT_EQ(Item(*nfe, 2).prod->vUnCom, 10.5);
    EXPECT_EQ(Item(*nfe, 2).prod->qCom, Currency(2));
}

TEST(TNFeXmlReaderItens, TheIcmsGroupGivesTheCodes)
{
    const struct {
        const char* grupo;
        TCSTIcms cst;
        TCSOSNIcms csosn;
    } casos[] = {
        {"<ICMSPart><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>21.00</vBC><pICMS>18.00</pICMS><vICMS>3.78</vICMS>"
         "<pBCOp>100.00</pBCOp><UFST>RJ</UFST></ICMSPart>",
         TCSTIcms::cstPart90, TCSOSNIcms::csosnVazio},
        {"<ICMSPart><orig>0</orig><CST>10</CST></ICMSPart>", TCSTIcms::cstPart10, TCSOSNIcms::csosnVazio},
        {"<ICMSST><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet></ICMSST>", TCSTIcms::cstRep60, TCSOSNIcms::csosnVazio},
        {"<ICMSST><orig>0</orig><CST>41</CST></ICMSST>", TCSTIcms::cstRep41, TCSOSNIcms::csosnVazio},
        {"<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>10.00</pRedBC></ICMS20>", TCSTIcms::cst20,
         TCSOSNIcms::csosnVazio},
        {"<ICMS60><orig>0</orig><CST>60</CST></ICMS60>", TCSTIcms::cst60, TCSOSNIcms::csosnVazio},
        {"<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>", TCSTIcms::cstVazio, TCSOSNIcms::csosn102},
        {"<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC></ICMSSN900>", TCSTIcms::cstVazio, TCSOSNIcms::csosn900},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        Documento d;
        d.itens = Documento::Item(1, Icms(QString::fromUtf8(c.grupo)));
        std::unique_ptr<TNFe> nfe = Ler(d.Texto());
        const TICMS& icms = *Item(*nfe).imposto->ICMS;
        EXPECT_EQ(icms.CST, c.cst);
        EXPECT_EQ(icms.CSOSN, c.csosn);
        EXPECT_EQ(icms.orig, TOrigemMercadoria::oeNacional);
    }

    // The Simples group carries no amounts: every one reads zero.
    Documento d;
    d.itens = Documento::Item(1, Icms(QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>")));
    TNFe nfe;
    nfe.det->New()->imposto->ICMS->vBC = Currency(99); // an earlier item keeps its own values
    TNFeXmlReader r(&nfe);
    r.Arquivo = d.Texto();
    ASSERT_TRUE(r.LerXml());
    const TICMS& sn = *Item(nfe, 1).imposto->ICMS;
    EXPECT_EQ(sn.vBC, Currency());
    EXPECT_EQ(sn.vICMS, Currency());
    EXPECT_EQ(sn.vBCST, Currency());
    EXPECT_EQ(sn.modBC, TdfeDeterminacaoBaseIcms::dbiNenhum);
    EXPECT_EQ(Item(nfe, 1).prod->nItem, 2);
    EXPECT_EQ(Item(nfe, 0).imposto->ICMS->vBC, Currency(99));

    // indDeduzDeson: "1" yes, "0" no, absent none.
    for (const auto& [texto, esperado] : {std::pair{"<indDeduzDeson>1</indDeduzDeson>", TIndicadorEx::tieSim},
                                          std::pair{"<indDeduzDeson>0</indDeduzDeson>", TIndicadorEx::tieNao},
                                          std::pair{"", TIndicadorEx::tieNenhum}}) {
        Documento dd;
        dd.itens = Documento::Item(1, Icms(QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>1.00</vICMSDeson>"
                                                          "<motDesICMS>9</motDesICMS>%1</ICMS40>")
                                               .arg(QString::fromUtf8(texto))));
        std::unique_ptr<TNFe> n = Ler(dd.Texto());
        EXPECT_EQ(Item(*n).imposto->ICMS->indDeduzDeson, esperado) << texto;
        EXPECT_EQ(Item(*n).imposto->ICMS->vICMSDeson, Currency(1));
    }
}

TEST(TNFeXmlReaderItens, IpiWithoutSubgroupFollowsTheDocumentsDirection)
{
    const struct {
        const char* tpNF;
        const char* ipi;
        TdfeCstIpi cst;
    } casos[] = {
        {"0", "<IPI><cEnq>999</cEnq></IPI>", TdfeCstIpi::ipi53},
        {"1", "<IPI><cEnq>999</cEnq></IPI>", TdfeCstIpi::ipi03},
        {"1", "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>21.00</vBC><pIPI>5.0000</pIPI><vIPI>1.05</vIPI></IPITrib></IPI>",
         TdfeCstIpi::ipi50},
        {"0", "<IPI><cEnq>999</cEnq><IPINT><CST>52</CST></IPINT></IPI>", TdfeCstIpi::ipi52},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ipi);
        Documento d;
        d.ide.replace(QStringLiteral("<tpNF>1</tpNF>"), QStringLiteral("<tpNF>%1</tpNF>").arg(QString::fromUtf8(c.tpNF)));
        d.itens = Documento::Item(1, QStringLiteral("<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>") +
                                         QString::fromUtf8(c.ipi) + kPisCofins);
        std::unique_ptr<TNFe> nfe = Ler(d.Texto());
        EXPECT_EQ(Item(*nfe).imposto->IPI->CST, c.cst);
        EXPECT_EQ(Item(*nfe).imposto->IPI->cEnq, QStringLiteral("999"));
    }
}

TEST(TNFeXmlReaderItens, ProductElementsByVersionAndTheirCodes)
{
    const QString extras = QStringLiteral(
        "<indEscala>N</indEscala><CNPJFab>11222333000181</CNPJFab><cBenef>SP070001</cBenef>"
        "<gCred><cCredPresumido>SP1</cCredPresumido><pCredPresumido>1.5000</pCredPresumido>"
        "<vCredPresumido>0.32</vCredPresumido></gCred>"
        "<DI><nDI>1</nDI><dDI>2026-12-01</dDI><xLocDesemb>SANTOS</xLocDesemb><UFDesemb>SP</UFDesemb>"
        "<dDesemb>2026-12-02</dDesemb><tpViaTransp>07</tpViaTransp><tpIntermedio>02</tpIntermedio>"
        "<cExportador>E</cExportador><adi><nSeqAdic>1</nSeqAdic><cFabricante>F</cFabricante></adi></DI>"
        "<comb><cProdANP>210203001</cProdANP><descANP>GLP</descANP><UFcons>RJ</UFcons><UFCons>SP</UFCons></comb>");
    Documento d400;
    d400.itens = Documento::Item(1, Icms(QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST></ICMS40>")), extras);
    std::unique_ptr<TNFe> a = Ler(d400.Texto());
    const TProd& p = *Item(*a).prod;
    EXPECT_EQ(p.indEscala, TdfeIndEscala::ieNaoRelevante);
    EXPECT_EQ(p.CNPJFab, QStringLiteral("11222333000181"));
    EXPECT_EQ(p.cBenef, QStringLiteral("SP070001"));
    ASSERT_EQ(p.gCred->Count(), 1);
    EXPECT_EQ((*p.gCred)[0]->pCredPresumido, 1.5);
    EXPECT_EQ(p.indTot, TdfeIndicadorTotal::itSomaTotalNFe);
    ASSERT_EQ(p.DI->Count(), 1);
    EXPECT_EQ((*p.DI)[0]->tpViaTransp, TdfeTipoViaTransp::tvRodoviaria);
    EXPECT_EQ((*p.DI)[0]->tpIntermedio, TdfeTipoIntermedio::tiContaOrdem);
    EXPECT_EQ((*p.DI)[0]->dDI, QDate(2026, 12, 1));
    EXPECT_EQ((*(*p.DI)[0]->adi)[0]->cFabricante, QStringLiteral("F"));
    // "UFcons" directly under the fuel group sets the consumption group's state without "ICMSCons".
    EXPECT_EQ(p.comb->ICMSCons->UFcons, QStringLiteral("RJ"));
    EXPECT_EQ(p.comb->UFCons, QStringLiteral("SP"));

    // 3.10 ignores what 4.00 introduced; a product without indTot does not add to the total.
    Documento d310;
    d310.versao = QStringLiteral("3.10");
    d310.itens = Documento::Item(1, Icms(QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST></ICMS40>")), extras);
    d310.itens.replace(QStringLiteral("<indTot>1</indTot>"), QString());
    d310.itens.replace(QStringLiteral("<tpViaTransp>07</tpViaTransp>"), QStringLiteral("<tpViaTransp>01</tpViaTransp>"));
    std::unique_ptr<TNFe> b = Ler(d310.Texto());
    const TProd& q = *Item(*b).prod;
    EXPECT_EQ(q.indEscala, TdfeIndEscala::ieNenhum);
    EXPECT_TRUE(q.CNPJFab.isEmpty());
    EXPECT_TRUE(q.cBenef.isEmpty());
    EXPECT_EQ(q.gCred->Count(), 0);
    EXPECT_EQ(q.indTot, TdfeIndicadorTotal::itNaoSomaTotalNFe);
    EXPECT_EQ((*q.DI)[0]->tpViaTransp, TdfeTipoViaTransp::tvMaritima);
}

// A strict code of a tax (or its absence where the table has no empty code) stops the read with
// the conversion's message; the item being read stays in the list.
TEST(TNFeXmlReaderItens, StrictTaxCodesFailTheRead)
{
    const QString icms = QStringLiteral("<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>");
    const QString cofins = QStringLiteral("<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>");
    const struct {
        QString impostos;
        const char* mensagem;
    } casos[] = {
        {icms + QStringLiteral("<PIS><PISAliq><vBC>1.00</vBC></PISAliq></PIS>") + cofins, "Valor string inválido para TCSTPIS: "},
        {icms + QStringLiteral("<PIS><PISNT><CST>10</CST></PISNT></PIS>") + cofins, "Valor string inválido para TCSTPIS: 10"},
        {icms + QStringLiteral("<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSOutr><CST>48</CST></COFINSOutr></COFINS>"),
         "Valor string inválido para TCSTCofins: 48"},
        {QStringLiteral("<ICMS><ICMSSN102><orig>0</orig><CSOSN>104</CSOSN></ICMSSN102></ICMS>") + kPisCofins,
         "Valor string inválido para TCSOSNIcms: 104"},
        {QStringLiteral("<ISSQN><vBC>1.00</vBC><vAliq>5.0000</vAliq><vISSQN>0.05</vISSQN><cMunFG>3550308</cMunFG>"
                        "<cListServ>01.01</cListServ><indISS>1</indISS></ISSQN>") + kPisCofins,
         "Valor string inválido para TindIncentivo: "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Documento d;
        d.itens = Documento::Item(1, c.impostos);
        TNFe nfe;
        EXPECT_EQ(FalhaAoLer(d.Texto(), &nfe), QString::fromUtf8(c.mensagem));
        ASSERT_EQ(nfe.det->Count(), 1);
        EXPECT_EQ(Item(nfe).prod->cProd, QStringLiteral("001"));
    }

    // Dates of the product groups fail on texts the parser rejects.
    Documento d;
    d.itens = Documento::Item(1, Icms(QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST></ICMS40>")),
                              QStringLiteral("<rastro><nLote>L</nLote><qLote>1.000</qLote><dFab>2026-13-45</dFab>"
                                             "<dVal>2027-01-01</dVal></rastro>"));
    EXPECT_EQ(FalhaAoLer(d.Texto()), QStringLiteral("Node <dFab> com conteúdo inválido. 2026-13-45"));
}
