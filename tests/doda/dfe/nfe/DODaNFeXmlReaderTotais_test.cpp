// The NF-e reader's groups after the items: payments by layout version, the service totals'
// regime code, freight, observations, the sugar-cane days and amounts that do not fit.
#include "NFeLeituraComum.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace nfeleitura;

namespace {

// A model that already holds one payment and a change amount, to see what a read keeps.
std::unique_ptr<TNFe> ComPagamentoAnterior()
{
    auto nfe = std::make_unique<TNFe>();
    nfe->pag->New()->vPag = Currency(99);
    nfe->pag->vTroco = Currency(1);
    return nfe;
}

TNFe& LerEm(TNFe& nfe, const QString& xml)
{
    TNFeXmlReader r(&nfe);
    r.Arquivo = xml;
    r.LerXml();
    return nfe;
}

} // namespace

TEST(TNFeXmlReaderTotais, PaymentsByLayoutVersion)
{
    // 4.00: one container with the change and its payment occurrences; the earlier list goes.
    Documento d400;
    d400.depois = QStringLiteral(
        "<transp><modFrete>9</modFrete></transp><pag>"
        "<detPag><indPag>0</indPag><tPag>01</tPag><vPag>50.00</vPag></detPag>"
        "<detPag><tPag>03</tPag><vPag>100.00</vPag><card><tpIntegra>1</tpIntegra><CNPJ>00000000000191</CNPJ>"
        "<tBand>02</tBand><cAut>A1</cAut></card></detPag><vTroco>29.00</vTroco></pag>");
    std::unique_ptr<TNFe> a = ComPagamentoAnterior();
    LerEm(*a, d400.Texto());
    ASSERT_EQ(a->pag->Count(), 2);
    EXPECT_EQ(a->pag->vTroco, Currency(29));
    EXPECT_EQ((*a->pag)[0]->indPag, TdfeIndicadorPagamento::ipVista);
    EXPECT_EQ((*a->pag)[0]->vPag, Currency(50));
    EXPECT_EQ((*a->pag)[1]->tPag, TdfeFormaPagamento::fpCartaoCredito);
    EXPECT_EQ((*a->pag)[1]->indPag, TdfeIndicadorPagamento::ipNenhum);
    EXPECT_EQ((*a->pag)[1]->tpIntegra, TtpIntegra::tiPagIntegrado);
    EXPECT_EQ((*a->pag)[1]->tBand, TdfeBandeiraCartao::bcMasterCard);
    EXPECT_EQ((*a->pag)[1]->cAut, QStringLiteral("A1"));

    // 4.00 without "pag": an empty list.
    Documento semPag;
    semPag.depois = QStringLiteral("<transp><modFrete>9</modFrete></transp>");
    std::unique_ptr<TNFe> b = ComPagamentoAnterior();
    EXPECT_EQ(LerEm(*b, semPag.Texto()).pag->Count(), 0);

    // 3.10: every "pag" under infNFe is one payment (billing alongside).
    Documento d310;
    d310.versao = QStringLiteral("3.10");
    d310.depois = QStringLiteral("<transp><modFrete>9</modFrete></transp><cobr><fat><nFat>1</nFat><vOrig>21.00</vOrig>"
                                 "<vLiq>21.00</vLiq></fat><dup><nDup>001</nDup><dVenc>2027-01-17</dVenc><vDup>21.00</vDup>"
                                 "</dup></cobr><pag><tPag>01</tPag><vPag>11.00</vPag></pag>"
                                 "<pag><tPag>77</tPag><vPag>10.00</vPag></pag>");
    std::unique_ptr<TNFe> c = ComPagamentoAnterior();
    LerEm(*c, d310.Texto());
    ASSERT_EQ(c->pag->Count(), 2);
    EXPECT_EQ((*c->pag)[1]->vPag, Currency(10));
    EXPECT_EQ((*c->pag)[1]->tPag, TdfeFormaPagamento::fpDinheiro); // an unknown payment kind reads "01"
    EXPECT_EQ(c->cobr->fat->vLiq, Currency(21));
    ASSERT_EQ(c->cobr->dup->Count(), 1);
    EXPECT_EQ((*c->cobr->dup)[0]->dVenc, QDate(2027, 1, 17));

    // 2.00 has no payment group: the list stays as it was.
    Documento d200 = d310;
    d200.versao = QStringLiteral("2.00");
    std::unique_ptr<TNFe> e = ComPagamentoAnterior();
    LerEm(*e, d200.Texto());
    ASSERT_EQ(e->pag->Count(), 1);
    EXPECT_EQ((*e->pag)[0]->vPag, Currency(99));

    // A strict code of a payment stops the read.
    Documento ruim;
    ruim.depois = QStringLiteral("<pag><detPag><indPag>5</indPag><tPag>01</tPag><vPag>1.00</vPag></detPag></pag>");
    EXPECT_EQ(FalhaAoLer(ruim.Texto()), QStringLiteral("Valor string inválido para TdfeIndicadorPagamento: 5"));
    ruim.depois = QStringLiteral("<pag><detPag><tPag>03</tPag><vPag>1.00</vPag><card><tpIntegra>3</tpIntegra></card></detPag></pag>");
    EXPECT_EQ(FalhaAoLer(ruim.Texto()), QStringLiteral("Valor string inválido para TtpIntegra: 3"));
}

TEST(TNFeXmlReaderTotais, ServiceTotalsRegimeCodeByVersion)
{
    const QString issqn = QStringLiteral("<ISSQNtot><vServ>42.00</vServ><dCompet>2026-12-17</dCompet>%1</ISSQNtot>");
    Documento d;
    d.total = QStringLiteral("<total><ICMSTot><vNF>42.00</vNF></ICMSTot>") + issqn.arg(QString()) + QStringLiteral("</total>");
    TNFe a;
    a.total->ISSQNtot->cRegTrib = TRegTribISSQN::RTISSMEI;
    LerEm(a, d.Texto());
    EXPECT_EQ(a.total->ISSQNtot->cRegTrib, StrToRegTribISSQN(QStringLiteral("0")));
    EXPECT_EQ(a.total->ISSQNtot->dCompet, QDate(2026, 12, 17));
    EXPECT_EQ(a.total->ISSQNtot->vServ, Currency(42));

    d.total = QStringLiteral("<total>") + issqn.arg(QStringLiteral("<cRegTrib>5</cRegTrib>")) + QStringLiteral("</total>");
    EXPECT_EQ(Ler(d.Texto())->total->ISSQNtot->cRegTrib, TRegTribISSQN::RTISSMEI);
    d.total = QStringLiteral("<total>") + issqn.arg(QStringLiteral("<cRegTrib>8</cRegTrib>")) + QStringLiteral("</total>");
    EXPECT_EQ(FalhaAoLer(d.Texto()), QStringLiteral("Valor string inválido para TRegTribISSQN: 8"));

    // 2.00 reads neither the regime nor the competence date.
    d.versao = QStringLiteral("2.00");
    TNFe b;
    b.total->ISSQNtot->cRegTrib = TRegTribISSQN::RTISSMEI;
    LerEm(b, d.Texto());
    EXPECT_EQ(b.total->ISSQNtot->cRegTrib, TRegTribISSQN::RTISSMEI);
    EXPECT_FALSE(b.total->ISSQNtot->dCompet.isValid());
    EXPECT_EQ(b.total->ISSQNtot->vServ, Currency(42));
}

TEST(TNFeXmlReaderTotais, TransportAndAdditionalInformation)
{
    Documento d;
    d.depois = QStringLiteral(
        "<transp><transporta><CPF>11144477735</CPF><xNome>A &amp;amp; B</xNome></transporta>"
        "<vol><qVol>2</qVol><pesoL>10.500</pesoL><lacres><nLacre>L1</nLacre></lacres><lacres><nLacre>L2</nLacre></lacres></vol>"
        "</transp><infAdic><obsCont><xTexto>SEM CAMPO</xTexto></obsCont>"
        "<obsFisco xCampo=\"REGIME\"><xTexto>ESPECIAL</xTexto></obsFisco>"
        "<procRef><nProc>P1</nProc><indProc>7</indProc></procRef></infAdic>");
    TNFe nfe;
    nfe.transp->modFrete = TdfeModalidadeFrete::mfSemFrete;
    nfe.transp->vol->New()->esp = QStringLiteral("ANTERIOR");
    LerEm(nfe, d.Texto());
    EXPECT_EQ(nfe.transp->modFrete, TdfeModalidadeFrete::mfContaEmitente);
    EXPECT_EQ(nfe.transp->transporta->CNPJCPF, QStringLiteral("11144477735"));
    EXPECT_EQ(nfe.transp->transporta->xNome, QStringLiteral("A & B"));
    ASSERT_EQ(nfe.transp->vol->Count(), 1);
    EXPECT_EQ((*nfe.transp->vol)[0]->pesoL, Currency(10.5));
    EXPECT_EQ((*nfe.transp->vol)[0]->lacres->Count(), 2);
    ASSERT_EQ(nfe.infAdic->obsCont->Count(), 1);
    EXPECT_EQ((*nfe.infAdic->obsCont)[0]->xCampo, QString());
    EXPECT_EQ((*nfe.infAdic->obsCont)[0]->xTexto, QStringLiteral("SEM CAMPO"));
    EXPECT_EQ((*nfe.infAdic->obsFisco)[0]->xCampo, QStringLiteral("REGIME"));
    EXPECT_EQ((*nfe.infAdic->procRef)[0]->indProc, TdfeIndProc::ipSEFAZ);
    EXPECT_EQ((*nfe.infAdic->procRef)[0]->tpAto, TtpAto::taNenhum);
}

TEST(TNFeXmlReaderTotais, SugarCaneDaysAreWholeNumbers)
{
    const QString cana = QStringLiteral("<cana><safra>2026</safra><ref>12/2026</ref><forDia %1><qtde>10.0000000000</qtde>"
                                        "</forDia><qTotMes>10</qTotMes></cana>");
    Documento d;
    d.depois += cana.arg(QStringLiteral("dia=\"3\""));
    std::unique_ptr<TNFe> nfe = Ler(d.Texto());
    ASSERT_EQ(nfe->cana->forDia->Count(), 1);
    EXPECT_EQ((*nfe->cana->forDia)[0]->dia, 3);
    EXPECT_EQ((*nfe->cana->forDia)[0]->qtde, Currency(10));
    EXPECT_EQ(nfe->cana->qTotMes, 10.0);

    Documento x;
    x.depois += cana.arg(QStringLiteral("dia=\"x\""));
    EXPECT_EQ(FalhaAoLer(x.Texto()), QStringLiteral("\"x\" is an invalid integer"));
    Documento sem;
    sem.depois += cana.arg(QString());
    EXPECT_EQ(FalhaAoLer(sem.Texto()), QStringLiteral("Não encontrei o atributo: dia"));
}

// An amount beyond what the model's fixed-point type holds fails naming the element instead of
// wrapping around or passing for another value; an unusable number still reads 0.
TEST(TNFeXmlReaderTotais, AmountsThatDoNotFitFailTheRead)
{
    Documento d;
    d.total = QStringLiteral("<total><ICMSTot><vNF>99999999999999999999.00</vNF></ICMSTot></total>");
    EXPECT_EQ(FalhaAoLer(d.Texto()), QStringLiteral("Node <vNF> com conteúdo inválido. 99999999999999999999.00"));

    d.total = QStringLiteral("<total><ICMSTot><vNF>1.234,56</vNF><vProd>abc</vProd></ICMSTot></total>");
    std::unique_ptr<TNFe> nfe = Ler(d.Texto());
    EXPECT_EQ(nfe->total->ICMSTot->vNF, Currency(1234.56));
    EXPECT_EQ(nfe->total->ICMSTot->vProd, Currency());
}
