// The NF-e document model and its items: what a new document and new collection items hold, and
// that every owned group is there to reach without checks.
#include "doda/dfe/nfe/DODaNFeClasses.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(TNFe, NewDocumentHasEmptyCollectionsAndTheLayoutDefaults)
{
    TNFe nfe;
    EXPECT_EQ(nfe.infNFe->versao, 0.0);
    EXPECT_TRUE(nfe.infNFe->Id.isEmpty());
    const int contagens[] = {nfe.det->Count(),
                             nfe.pag->Count(),
                             nfe.autXML->Count(),
                             nfe.ide->NFref->Count(),
                             nfe.ide->gCompraGov->refDFeAnt->Count(),
                             nfe.ide->gPagAntecipado->refNFe->Count(),
                             nfe.transp->vol->Count(),
                             nfe.transp->reboque->Count(),
                             nfe.cobr->dup->Count(),
                             nfe.infAdic->obsCont->Count(),
                             nfe.infAdic->obsFisco->Count(),
                             nfe.infAdic->procRef->Count(),
                             nfe.cana->forDia->Count(),
                             nfe.cana->deduc->Count(),
                             nfe.agropecuario->defensivo->Count()};
    for (int n : contagens) EXPECT_EQ(n, 0);

    EXPECT_EQ(nfe.emit->enderEmit->cPais, 1058);
    EXPECT_EQ(nfe.emit->enderEmit->xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(nfe.dest->enderDest->cPais, 1058);
    EXPECT_EQ(nfe.dest->enderDest->xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(nfe.emit->CRT, TdfeCRT::crtRegimeNormal);
    EXPECT_EQ(nfe.pag->vTroco, Currency());
    EXPECT_EQ(nfe.agropecuario->guiaTransito->tpGuia, TtpGuia::tpgNenhum);
    // Optional groups exist as objects, empty; only the addresses carry the country defaults.
    EXPECT_TRUE(nfe.emit->CNPJCPF.isEmpty());
    EXPECT_TRUE(nfe.retirada->xPais.isEmpty());
    EXPECT_EQ(nfe.retirada->cPais, 0);
    EXPECT_TRUE(nfe.protNFe->nProt.isEmpty());
    EXPECT_TRUE(nfe.protNFe->TagProc.isEmpty());
    EXPECT_TRUE(nfe.Signature->DigestValue.isEmpty());
    EXPECT_EQ(nfe.total->IBSCBSTot->vBCIBSCBS, 0.0);
}

TEST(TNFe, NewItemsOfTheHeaderCollectionsArriveWithTheirGroupsAndDefaults)
{
    TNFe nfe;
    TpagCollectionItem* p1 = nfe.pag->New();
    TpagCollectionItem* p2 = nfe.pag->New();
    ASSERT_EQ(nfe.pag->Count(), 2);
    EXPECT_NE(p1, p2);
    EXPECT_EQ(nfe.pag->GetItem(0), p1);
    EXPECT_EQ(nfe.pag->GetItem(1), p2);
    for (const TpagCollectionItem* p : {p1, p2}) {
        EXPECT_EQ(p->indPag, TdfeIndicadorPagamento::ipNenhum);
        EXPECT_EQ(static_cast<int>(p->tBand), 255);
        EXPECT_EQ(p->vPag, Currency());
    }
    EXPECT_EQ(nfe.pag->vTroco, Currency());

    TNFrefCollectionItem* ref = nfe.ide->NFref->New();
    EXPECT_TRUE(ref->refNFe.isEmpty());
    EXPECT_EQ(ref->refNF->nNF, 0);
    EXPECT_TRUE(ref->refNF->CNPJ.isEmpty());
    EXPECT_EQ(ref->refECF->mod, TdfeECFModRef::ECFModRefVazio);
    EXPECT_TRUE(ref->refECF->nCOO.isEmpty());
    EXPECT_TRUE(ref->refNFP->CNPJCPF.isEmpty());

    TVolCollectionItem* v1 = nfe.transp->vol->New();
    TVolCollectionItem* v2 = nfe.transp->vol->New();
    v1->lacres->New()->nLacre = QStringLiteral("L-1");
    v1->lacres->New()->nLacre = QStringLiteral("L-2");
    EXPECT_EQ(v1->lacres->Count(), 2);
    EXPECT_EQ(v2->lacres->Count(), 0);
    EXPECT_NE(v1->lacres.get(), v2->lacres.get());

    TdefensivoCollectionItem* defensivo = nfe.agropecuario->defensivo->Add();
    EXPECT_EQ(nfe.agropecuario->defensivo->GetItem(0), defensivo);
}

TEST(TNFe, AnIndexOutsideTheListRaisesInsteadOfReachingFreedMemory)
{
    TNFe nfe;
    nfe.det->New();
    for (int indice : {-1, 1, 5}) EXPECT_THROW(nfe.det->GetItem(indice), EDODaException) << indice;
    EXPECT_NO_THROW(nfe.det->GetItem(0));
}

TEST(TDetCollectionItem, NewItemOwnsEveryGroupWithEmptyCollections)
{
    TNFe nfe;
    TDetCollectionItem* det = nfe.det->New();
    TProd& prod = *det->prod;
    TImposto& imp = *det->imposto;
    EXPECT_NE(det->obsCont.get(), det->obsFisco.get());
    EXPECT_TRUE(det->DFeReferenciado->chaveAcesso.isEmpty());
    EXPECT_EQ(det->DFeReferenciado->nItem, 0);

    // The eleven tax objects.
    EXPECT_EQ(imp.ICMS->vBC, Currency());
    EXPECT_EQ(imp.IPI->qSelo, 0);
    EXPECT_EQ(imp.II->vII, Currency());
    EXPECT_EQ(imp.PIS->vPIS, Currency());
    EXPECT_EQ(imp.PISST->indSomaPISST, TdfeIndSomaPISST::ispNenhum);
    EXPECT_EQ(imp.COFINS->vCOFINS, Currency());
    EXPECT_EQ(imp.COFINSST->indSomaCOFINSST, TdfeIndSomaCOFINSST::iscNenhum);
    EXPECT_EQ(imp.ISSQN->cMunFG, 0);
    EXPECT_EQ(imp.ICMSUFDest->vICMSUFDest, Currency());
    EXPECT_TRUE(imp.IS->CSTIS.isEmpty());
    EXPECT_EQ(imp.IBSCBS->CST, TCSTIBSCBS::cstNenhum);

    // The fuel group with its five sub-objects and its origin list.
    TComb& comb = *prod.comb;
    EXPECT_EQ(comb.CIDE->vCIDE, Currency());
    EXPECT_EQ(comb.ICMSComb->vICMS, Currency());
    EXPECT_EQ(comb.ICMSInter->vICMSSTDest, Currency());
    EXPECT_TRUE(comb.ICMSCons->UFcons.isEmpty());
    EXPECT_EQ(comb.encerrante->nBico, 0);
    EXPECT_EQ(comb.origComb->Count(), 0);
    EXPECT_EQ(prod.veicProd->tpOp, TdfeTipoOperacao::toVendaConcessionaria);

    const int contagens[] = {prod.DI->Count(),  prod.detExport->Count(), prod.rastro->Count(), prod.med->Count(),
                             prod.arma->Count(), prod.NVE->Count(),       prod.gCred->Count()};
    for (int n : contagens) EXPECT_EQ(n, 0);

    // The two defaults that are not the first value; the rest start at the first one.
    EXPECT_EQ(prod.indEscala, TdfeIndEscala::ieNenhum);
    EXPECT_EQ(imp.ICMS->indDeduzDeson, TIndicadorEx::tieNenhum);
    EXPECT_EQ(imp.ICMS->orig, TOrigemMercadoria::oeNacional);
    EXPECT_EQ(imp.ICMS->CST, TCSTIcms::cstVazio);
    EXPECT_EQ(imp.ICMS->CSOSN, TCSOSNIcms::csosnVazio);
    EXPECT_EQ(imp.ICMS->modBC, TdfeDeterminacaoBaseIcms::dbiMargemValorAgregado);
    EXPECT_EQ(imp.ICMS->modBCST, TdfeDeterminacaoBaseIcmsST::dbisPrecoTabelado);
    EXPECT_EQ(prod.indTot, TdfeIndicadorTotal::itSomaTotalNFe);
    EXPECT_EQ(prod.nItem, 0);

    TDICollectionItem* di1 = prod.DI->New();
    TDICollectionItem* di2 = prod.DI->New();
    di1->adi->New()->nAdicao = 1;
    EXPECT_EQ(di1->adi->Count(), 1);
    EXPECT_EQ(di2->adi->Count(), 0);
}

TEST(TProd, SetCFOPStoresTheTextUnchanged)
{
    const char* casos[] = {"5102", " 5102", "5102 ", " 51 02 ", "", "   ", "51O2"};
    TProd prod;
    for (const char* caso : casos) {
        const QString texto = QString::fromLatin1(caso);
        prod.SetCFOP(texto);
        EXPECT_EQ(prod.CFOP, texto) << '"' << caso << '"';
    }
}

// Run under AddressSanitizer or valgrind, this shows each object of a full document freed once.
TEST(TNFe, DestroyingAFullDocumentFreesEveryItemAndGroup)
{
    auto nfe = std::make_unique<TNFe>();
    for (int i = 1; i <= 990; ++i) {
        TDetCollectionItem* det = nfe->det->New();
        det->prod->nItem = i;
        det->prod->SetCFOP(QStringLiteral("5102"));
        det->prod->DI->New()->adi->New();
        det->prod->comb->origComb->New();
        det->prod->rastro->New();
        det->prod->NVE->New()->NVE = QStringLiteral("AA0001");
        det->imposto->IBSCBS->CST = TCSTIBSCBS::cst000;
        det->imposto->IBSCBS->cClassTrib = QStringLiteral("000001");
        det->imposto->IBSCBS->gIBSCBS->vBC = i;
    }
    nfe->ide->NFref->New();
    nfe->ide->gCompraGov->refDFeAnt->New();
    nfe->transp->vol->New()->lacres->New();
    nfe->pag->New();
    ASSERT_EQ(nfe->det->Count(), 990);
    EXPECT_EQ(nfe->det->GetItem(989)->prod->nItem, 990);
    EXPECT_EQ(nfe->det->GetItem(989)->imposto->IBSCBS->gIBSCBS->vBC, 990.0);
    nfe.reset();
    SUCCEED();
}
