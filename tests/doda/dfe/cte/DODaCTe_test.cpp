// The document model: what a new document holds before anyone fills it.
#include "doda/dfe/cte/DODaCTe.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace doda::cte;

TEST(TCTe, NewDocumentHasEveryGroupAndEmptyLists)
{
    TCTe cte;
    EXPECT_EQ(cte.ide->infPercurso->Count(), 0);
    EXPECT_EQ(cte.compl_->ObsCont->Count(), 0);
    EXPECT_EQ(cte.compl_->ObsFisco->Count(), 0);
    EXPECT_EQ(cte.compl_->fluxo->pass->Count(), 0);
    EXPECT_EQ(cte.vPrest->Comp->Count(), 0);
    EXPECT_EQ(cte.autXML->Count(), 0);
    EXPECT_EQ(cte.infCTeNorm->infDoc->infNFe->Count(), 0);
    EXPECT_EQ(cte.infCTeNorm->rodo->veic->Count(), 0);
    EXPECT_EQ(cte.infCTeNorm->ferrov->detVag->Count(), 0);
    EXPECT_EQ(cte.det->Count(), 0);
    EXPECT_EQ(cte.pgtoVinc->pgto->Count(), 0);
    EXPECT_TRUE(cte.procCTe->nProt.isEmpty());
    EXPECT_TRUE(cte.signature->DigestValue.isEmpty());

    // Defaults: the two indicators are "no", everything else its first value.
    EXPECT_EQ(cte.ide->indGlobalizado, TIndicador::tiNao);
    EXPECT_EQ(cte.infCTeNorm->infCteSub->indAlteraToma, TIndicador::tiNao);
    EXPECT_EQ(cte.infCteSub->indAlteraToma, TIndicador::tiNao);
    EXPECT_EQ(cte.ide->retira, TdcteRetira::rtSim);
    EXPECT_EQ(cte.ide->tpCTe, TdcteTipoCTe::tcNormal);
    EXPECT_EQ(cte.ide->modal, TModal::mdRodoviario);
    EXPECT_EQ(cte.emit->CRT, TCRT::crtNenhum);
    EXPECT_EQ(cte.infCTeNorm->rodo->lota, TdcteLotacao::ltNao);
    // A new delivery selects "semData" and "semHora".
    EXPECT_EQ(cte.compl_->Entrega->TipoData, TdcteTipoDataPeriodo::tdSemData);
    EXPECT_EQ(cte.compl_->Entrega->TipoHora, TdcteTipoHorarioIntervalo::thSemHorario);
}

TEST(TCTe, GroupsOwnSeparateSubgroups)
{
    TCTe cte;
    TgIBSCBS& g = *cte.imp->IBSCBS->gIBSCBS;
    g.gIBSUF->gDif->pDif = 10;
    g.gCBS->gRed->pRedAliq = 20;
    EXPECT_EQ(g.gIBSMun->gDif->pDif, 0);
    EXPECT_EQ(g.gCBS->gDif->pDif, 0);
    EXPECT_EQ(g.gIBSUF->gRed->pRedAliq, 0);
    EXPECT_NE(g.gIBSUF->gDif.get(), g.gIBSMun->gDif.get());

    // The simplified CT-e's modal objects are not those of the normal content.
    cte.infModal->rodo->RNTRC = QStringLiteral("12345678");
    EXPECT_TRUE(cte.infCTeNorm->rodo->RNTRC.isEmpty());
    // A transport unit owns its own cargo units.
    TInfNFeCollectionItem& nfe = *cte.infCTeNorm->infDoc->infNFe->New();
    nfe.infUnidTransp->New()->infUnidCarga->New();
    EXPECT_EQ(nfe.infUnidCarga->Count(), 0);
    // The dangerous goods of the content and of the air modal are separate lists.
    cte.infCTeNorm->aereo->peri->New();
    EXPECT_EQ(cte.infCTeNorm->peri->Count(), 0);
}
