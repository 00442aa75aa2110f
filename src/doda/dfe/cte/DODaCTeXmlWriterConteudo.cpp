// The CT-e writer: the content groups (normal content, complement, annulment, GTV-e details, the
// simplified CT-e's legs, linked payments) and the modals.
#include "doda/dfe/cte/DODaCTeXmlWriter.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeUtil.h"

namespace doda::cte {

namespace {

QString UCTeC(const char* texto) { return QString::fromUtf8(texto); }

bool PositivoCTeC(const Currency& v) { return v > Currency(); }

const char* const kDescChaveCTeC = "Chave de acesso das NF-e referenciadas";

} // namespace

// Normal content -----------------------------------------------------------------------------------

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfCTeNorm()
{
    const TIde& ide = *CTe.ide;
    if (ide.tpCTe != TdcteTipoCTe::tcNormal && ide.tpCTe != TdcteTipoCTe::tcSubstituto) return nullptr;
    const TInfCTeNorm& n = *CTe.infCTeNorm;
    const bool cte = ModeloDF == TModeloCTe::moCTe;
    const bool os = ModeloDF == TModeloCTe::moCTeOS;
    No no = CriarElemento(QStringLiteral("infCTeNorm"));
    if (os && Versao300()) {
        no->AnexarFilho(EscreverInfServico());
        Anexar(*no, EscreverInfDocRef());
        Anexar(*no, EscreverSeg());
    } else {
        no->AnexarFilho(EscreverInfCarga(*n.infCarga));
        if (ide.tpServ != TdcteTipoServico::tsIntermediario && ide.tpServ != TdcteTipoServico::tsMultimodal)
            no->AnexarFilho(EscreverInfDoc());
        if (n.docAnt->emiDocAnt->Count() > 0) no->AnexarFilho(EscreverDocAnt());
        if (!Versao300()) Anexar(*no, EscreverSeg());
    }
    if (cte || (os && ide.modal == TModal::mdRodoviario && ide.tpServ != TdcteTipoServico::tsTranspValores))
        no->AnexarFilho(EscreverInfModal(false));
    const bool substituto = ide.tpCTe == TdcteTipoCTe::tcSubstituto;
    if (cte) {
        if (!Versao300()) Anexar(*no, EscreverPeri(*n.peri));
        Anexar(*no, EscreverVeicNovos());
        no->AnexarFilho(EscreverCobr(*n.cobr));
        if (substituto) no->AnexarFilho(EscreverInfCteSub(*n.infCteSub));
        if (Versao300()) {
            no->AnexarFilho(EscreverInfGlobalizado());
            no->AnexarFilho(EscreverInfServVinc());
        }
    }
    if (os) {
        if (substituto) no->AnexarFilho(EscreverInfCteSub(*n.infCteSub));
        if (ide.tpServ == TdcteTipoServico::tsTranspValores)
            no->AnexarFilho(Chave("#133", "refCTeCanc", 0, n.refCTeCanc, "Chave do DFe", kDescChaveCTeC));
        no->AnexarFilho(EscreverCobr(*n.cobr));
        Anexar(*no, EscreverInfGTVe());
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfServico()
{
    const TInfServico& s = *CTe.infCTeNorm->infServico;
    No no = CriarElemento(QStringLiteral("infServico"));
    no->AnexarFilho(Campo(tcxTexto, "#133", "xDescServ", 1, 30, 1, s.xDescServ, "Descrição do Serviço"));
    if (PositivoCTeC(s.qCarga)) {
        No q = CriarElemento(QStringLiteral("infQ"));
        q->AnexarFilho(Valor(tcxDecimal4, "#135", "qCarga", 1, 15, 1, s.qCarga, "Quantidade de Carga"));
        no->AnexarFilho(std::move(q));
    }
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfDocRef()
{
    Nos nos;
    const TinfDocRefCollection& lista = *CTe.infCTeNorm->infDocRef;
    for (const TinfDocRefCollectionItem* d : lista) {
        No no = CriarElemento(QStringLiteral("infDocRef"));
        if (d->chBPe.isEmpty()) {
            no->AnexarFilho(Campo(tcxTexto, "#137", "nDoc", 1, 20, 1, OnlyNumber(d->nDoc), "Número da Nota Fiscal"));
            no->AnexarFilho(Campo(tcxTexto, "#138", "serie", 1, 3, 0, d->serie, "Série do Documento Fiscal"));
            no->AnexarFilho(Campo(tcxTexto, "#139", "subserie", 1, 3, 0, d->subserie, "Série do Documento Fiscal"));
            no->AnexarFilho(Data("#140", "dEmi", 1, d->dEmi, "Data de emissão"));
            no->AnexarFilho(Valor(tcxDecimal2, "#141", "vDoc", 1, 15, 0, d->vDoc, "Valor Total do DF-e"));
        } else {
            no->AnexarFilho(Chave("#137", "chBPe", 1, d->chBPe, "Chave do BP-e", "Chave do BP-e"));
        }
        nos.push_back(std::move(no));
    }
    Limite("#136", "infDocRef", "Informações de quantidades da Carga", lista.Count(), 990, "990");
    return nos;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverSeg()
{
    Nos nos;
    const TSegCollection& lista = *CTe.infCTeNorm->seg;
    const bool cte = ModeloDF == TModeloCTe::moCTe;
    for (const TSegCollectionItem* s : lista) {
        No no = CriarElemento(QStringLiteral("seg"));
        no->AnexarFilho(Campo(tcxTexto, "#361", "respSeg", 1, 1, 1, RspSegToStr(s->respSeg), "Responsável pelo Seguro"));
        no->AnexarFilho(Campo(tcxTexto, "#362", "xSeg", 1, 30, 0, s->xSeg, "Nome da Seguradora"));
        no->AnexarFilho(Campo(tcxTexto, "#363", "nApol", 1, 20, 0, s->nApol, "Número da Apólice"));
        if (cte) {
            no->AnexarFilho(Campo(tcxTexto, "#364", "nAver", 1, 20, 0, s->nAver, "Número da Averbação"));
            no->AnexarFilho(Valor(tcxDecimal2, "#365", "vCarga", 1, 15, 0, s->vCarga,
                                  "Valor da mercadoria para efeito de averbação"));
        }
        nos.push_back(std::move(no));
    }
    Limite("#360", "seg", "Informações de seguro da carga", lista.Count(), 990, "990");
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfCarga(const TInfCarga& c)
{
    No no = CriarElemento(QStringLiteral("infCarga"));
    no->AnexarFilho(Valor(tcxDecimal2, "#254", "vCarga", 1, 15, 1, c.vCarga, "Valor total da mercadoria"));
    no->AnexarFilho(Campo(tcxTexto, "#255", "proPred", 1, 60, 1, c.proPred, "Produto predominante"));
    no->AnexarFilho(Campo(tcxTexto, "#256", "xOutCat", 1, 30, 0, c.xOutCat, "Outras características da carga"));
    for (const TInfQCollectionItem* q : *c.infQ) {
        No infQ = CriarElemento(QStringLiteral("infQ"));
        infQ->AnexarFilho(Campo(tcxTexto, "#258", "cUnid", 2, 2, 1, UnidMedToStr(q->cUnid), "Código da unidade de medida"));
        infQ->AnexarFilho(Campo(tcxTexto, "#259", "tpMed", 1, 20, 1, q->tpMed, "Tipo da Medida"));
        infQ->AnexarFilho(Valor(tcxDecimal4, "#260", "qCarga", 1, 15, 1, q->qCarga, "Quantidade"));
        no->AnexarFilho(std::move(infQ));
    }
    Limite("#257", "infQ", "Informações de quantidades da Carga", c.infQ->Count(), 990, "990");
    if (Versao300())
        no->AnexarFilho(Valor(tcxDecimal2, "#250", "vCargaAverb", 1, 15, 0, c.vCargaAverb, "Valor total da mercadoria"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfDoc()
{
    const TInfDoc& d = *CTe.infCTeNorm->infDoc;
    if (d.infNF->Count() == 0 && d.infNFe->Count() == 0 && d.infOutros->Count() == 0 && d.infDCe->Count() == 0)
        return nullptr;
    No no = CriarElemento(QStringLiteral("infDoc"));
    Anexar(*no, EscreverInfNF());
    Anexar(*no, EscreverInfNFe(*d.infNFe));
    Anexar(*no, EscreverInfOutros());
    Anexar(*no, EscreverInfDCe());
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfNF()
{
    Nos nos;
    const TInfNFCollection& lista = *CTe.infCTeNorm->infDoc->infNF;
    for (const TInfNFCollectionItem* n : lista) {
        No no = CriarElemento(QStringLiteral("infNF"));
        no->AnexarFilho(Campo(tcxTexto, "#263", "nRoma", 1, 20, 0, n->nRoma, "Numero do Romaneio"));
        no->AnexarFilho(Campo(tcxTexto, "#264", "nPed", 1, 20, 0, n->nPed, "Numero do Pedido"));
        no->AnexarFilho(Campo(tcxTexto, "#265", "mod", 2, 2, 1, ModeloNFToStr(n->mod), "Modelo do Documento Fiscal"));
        no->AnexarFilho(Campo(tcxTexto, "#266", "serie", 1, 3, 1, n->serie, "Série do Documento Fiscal"));
        no->AnexarFilho(Campo(tcxTexto, "#267", "nDoc", 1, 20, 1, OnlyNumber(n->nDoc), "Número da Nota Fiscal"));
        no->AnexarFilho(Data("#268", "dEmi", 1, n->dEmi, "Data de emissão"));
        no->AnexarFilho(Valor(tcxDecimal2, "#269", "vBC", 1, 15, 1, n->vBC, "Valor da BC do ICMS"));
        no->AnexarFilho(Valor(tcxDecimal2, "#270", "vICMS", 1, 15, 1, n->vICMS, "Valor do ICMS"));
        no->AnexarFilho(Valor(tcxDecimal2, "#271", "vBCST", 1, 15, 1, n->vBCST, "Valor da BC do ICMS ST"));
        no->AnexarFilho(Valor(tcxDecimal2, "#272", "vST", 1, 15, 1, n->vST, "Valor do ICMS Substituição Tributária"));
        no->AnexarFilho(Valor(tcxDecimal2, "#273", "vProd", 1, 15, 1, n->vProd, "Valor Total Bruto dos Produtos ou Serviços"));
        no->AnexarFilho(Valor(tcxDecimal2, "#274", "vNF", 1, 15, 1, n->vNF, "Valor Total do DF-e"));
        no->AnexarFilho(Campo(tcxInteiro, "#275", "nCFOP", 4, 4, 1, n->nCFOP, "CFOP"));
        no->AnexarFilho(Valor(tcxDecimal3, "#276", "nPeso", 1, 15, 0, n->nPeso, "Peso"));
        no->AnexarFilho(Campo(tcxTexto, "#277", "PIN", 2, 9, 0, n->PIN, "Inscrição na SUFRAMA"));
        if (OpcoesCTe().VerificarInscricoes && !n->PIN.trimmed().isEmpty() && !InscricaoSuframaValida(n->PIN))
            Alerta("#277", "PIN", "Inscrição na SUFRAMA", "Conteúdo inválido");
        no->AnexarFilho(Data("#278", "dPrev", 0, n->dPrev, "Data prevista de entrega"));
        EscreverUnidades(*no, *n->infUnidTransp, *n->infUnidCarga);
        nos.push_back(std::move(no));
    }
    Limite("#262", "infNF", "Informações da Nota Fiscal", lista.Count(), 990, "990");
    return nos;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfNFe(const TInfNFeCollection& lista)
{
    Nos nos;
    const bool simp = ModeloDF == TModeloCTe::moCTeSimp;
    for (const TInfNFeCollectionItem* n : lista) {
        No no = CriarElemento(QStringLiteral("infNFe"));
        no->AnexarFilho(Chave("#298", simp ? "chNFe" : "chave", 1, n->chave, kDescChaveCTeC, kDescChaveCTeC));
        no->AnexarFilho(Campo(tcxTexto, "#299", "PIN", 2, 9, 0, n->PIN, "Inscrição na SUFRAMA"));
        if (OpcoesCTe().VerificarInscricoes && !n->PIN.trimmed().isEmpty() && !InscricaoSuframaValida(n->PIN))
            Alerta("#299", "PIN", "Inscrição na SUFRAMA", "Conteúdo inválido");
        no->AnexarFilho(Data("#300", "dPrev", 0, n->dPrev, "Data prevista de entrega"));
        EscreverUnidades(*no, *n->infUnidTransp, *n->infUnidCarga);
        nos.push_back(std::move(no));
    }
    Limite("#297", "infNFe", "Informações da Nota Fiscal Eletrônica", lista.Count(), 990, "990");
    return nos;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfOutros()
{
    Nos nos;
    const TInfOutrosCollection& lista = *CTe.infCTeNorm->infDoc->infOutros;
    for (const TInfOutrosCollectionItem* o : lista) {
        No no = CriarElemento(QStringLiteral("infOutros"));
        no->AnexarFilho(Campo(tcxTexto, "#320", "tpDoc", 2, 2, 1, TipoDocumentoToStr(o->tpDoc), "Tipo de documento originário"));
        no->AnexarFilho(Campo(tcxTexto, "#321", "descOutros", 1, 100, 0, o->descOutros, "Descrição"));
        no->AnexarFilho(Campo(tcxTexto, "#322", "nDoc", 1, 20, 0, o->nDoc, "Número do Logradouro"));
        no->AnexarFilho(Data("#323", "dEmi", 0, o->dEmi, "Data de emissão"));
        no->AnexarFilho(Valor(tcxDecimal2, "#324", "vDocFisc", 1, 15, 0, o->vDocFisc, "Valor do documento"));
        no->AnexarFilho(Data("#325", "dPrev", 0, o->dPrev, "Data prevista de entrega"));
        EscreverUnidades(*no, *o->infUnidTransp, *o->infUnidCarga);
        nos.push_back(std::move(no));
    }
    Limite("#319", "infOutros", "informações dos demais documentos", lista.Count(), 990, "990");
    return nos;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfDCe()
{
    Nos nos;
    const TInfDCeCollection& lista = *CTe.infCTeNorm->infDoc->infDCe;
    for (const TInfDCeCollectionItem* d : lista) {
        No no = CriarElemento(QStringLiteral("infDCe"));
        no->AnexarFilho(Chave("#298", "chave", 1, d->chave, kDescChaveCTeC, kDescChaveCTeC));
        nos.push_back(std::move(no));
    }
    Limite("#297", "infDCe", "Informações da Nota Fiscal Eletrônica", lista.Count(), 990, "990");
    return nos;
}

void TCTeXmlWriter::EscreverUnidades(TDODaXmlNode& no, const TinfUnidTranspCollection& transp,
                                     const TinfUnidCargaCollection& carga)
{
    Anexar(no, EscreverInfUnidCarga(carga));
    Anexar(no, EscreverInfUnidTransp(transp));
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfUnidCarga(const TinfUnidCargaCollection& lista)
{
    Nos nos;
    for (const TinfUnidCargaCollectionItem* u : lista) {
        No no = CriarElemento(QStringLiteral("infUnidCarga"));
        no->AnexarFilho(Campo(tcxTexto, "#292", "tpUnidCarga", 1, 1, 1, UnidCargaToStr(u->tpUnidCarga), "Tipo de Unidade de Carga"));
        no->AnexarFilho(Campo(tcxTexto, "#293", "idUnidCarga", 1, 20, 1, u->idUnidCarga, "Identificação da Unidade de Carga"));
        for (const TLacreCollectionItem* l : *u->lacUnidCarga) {
            No lac = CriarElemento(QStringLiteral("lacUnidCarga"));
            lac->AnexarFilho(Campo(tcxTexto, "#295", "nLacre", 1, 20, 1, l->nLacre, "Número dos Lacres"));
            no->AnexarFilho(std::move(lac));
        }
        no->AnexarFilho(Campo(TipoCampoQtdRat(), "#296", "qtdRat", 1, 5, 0, u->qtdRat, "Quantidade Rateada"));
        nos.push_back(std::move(no));
    }
    return nos;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfUnidTransp(const TinfUnidTranspCollection& lista)
{
    Nos nos;
    for (const TinfUnidTranspCollectionItem* u : lista) {
        No no = CriarElemento(QStringLiteral("infUnidTransp"));
        no->AnexarFilho(Campo(tcxTexto, "#280", "tpUnidTransp", 1, 1, 1, UnidTranspToStr(u->tpUnidTransp),
                              "Tipo de Unidade de Transporte"));
        no->AnexarFilho(Campo(tcxTexto, "#281", "idUnidTransp", 1, 20, 1, u->idUnidTransp,
                              "Identificação da Unidade de Transporte"));
        for (const TLacreCollectionItem* l : *u->lacUnidTransp) {
            No lac = CriarElemento(QStringLiteral("lacUnidTransp"));
            lac->AnexarFilho(Campo(tcxTexto, "#283", "nLacre", 1, 20, 1, l->nLacre, "Número dos Lacres"));
            no->AnexarFilho(std::move(lac));
        }
        Anexar(*no, EscreverInfUnidCarga(*u->infUnidCarga));
        no->AnexarFilho(Campo(TipoCampoQtdRat(), "#296", "qtdRat", 1, 5, 0, u->qtdRat, "Quantidade Rateada"));
        nos.push_back(std::move(no));
    }
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverDocAnt()
{
    const TEmiDocAntCollection& emis = *CTe.infCTeNorm->docAnt->emiDocAnt;
    No no = CriarElemento(QStringLiteral("docAnt"));
    for (const TEmiDocAntCollectionItem* e : emis) {
        No emi = CriarElemento(QStringLiteral("emiDocAnt"));
        emi->AnexarFilho(CNPJCPF("#346", "#347", e->CNPJCPF));
        emi->AnexarFilho(EscreverIE(e->IE, e->UF));
        emi->AnexarFilho(Campo(tcxTexto, "#349", "UF", 2, 2, 1, e->UF, "Sigla da UF"));
        ConferirUF(e->UF, "#349", "UF", "Sigla da UF");
        emi->AnexarFilho(Campo(tcxTexto, "#350", "xNome", 2, 60, 1, e->xNome, "Razão social ou Nome"));
        for (const TIdDocAntCollectionItem* id : *e->idDocAnt) {
            No idDoc = CriarElemento(QStringLiteral("idDocAnt"));
            for (const TIdDocAntPapCollectionItem* p : *id->idDocAntPap) {
                No pap = CriarElemento(QStringLiteral("idDocAntPap"));
                pap->AnexarFilho(Campo(tcxTexto, "#353", "tpDoc", 2, 2, 1, TipoDocumentoAnteriorToStr(p->tpDoc),
                                       "Tipo do Documento Fiscal"));
                pap->AnexarFilho(Campo(tcxTexto, "#354", "serie", 1, 3, 1, p->serie, "Série do Documento Fiscal"));
                pap->AnexarFilho(Campo(tcxTexto, "#355", "subser", 1, 2, 0, p->subser, "Série do Documento Fiscal"));
                pap->AnexarFilho(Campo(tcxTexto, "#356", "nDoc", 1, 30, 1, p->nDoc, "Numero do Documento Fiscal"));
                pap->AnexarFilho(Data("#357", "dEmi", 1, p->dEmi, "Data de emissão"));
                idDoc->AnexarFilho(std::move(pap));
            }
            Limite("#352", "idDocAntPap", "Documentos de transporte anterior de Papel", id->idDocAntPap->Count(), 990,
                   "990");
            for (const TIdDocAntEleCollectionItem* el : *id->idDocAntEle) {
                No ele = CriarElemento(QStringLiteral("idDocAntEle"));
                if (Versao300())
                    ele->AnexarFilho(Chave("#359", "chCTe", 1, el->chCTe, "Chave do DFe",
                                           "Chave de acesso do CT-e referenciado"));
                else
                    ele->AnexarFilho(Chave("#359", "chave", 1, el->chave, "Chave do DFe",
                                           "Chave de acesso do CT-e referenciado"));
                idDoc->AnexarFilho(std::move(ele));
            }
            Limite("#358", "idDocAntEle", "Documentos de transporte anterior eletrônicos", id->idDocAntEle->Count(),
                   990, "990");
            emi->AnexarFilho(std::move(idDoc));
        }
        Limite("#351", "idDocAnt", "Documentos de transporte anterior", e->idDocAnt->Count(), 2, "02");
        no->AnexarFilho(std::move(emi));
    }
    Limite("#345", "emiDocAnt", "Emissor do documento anterior", emis.Count(), 990, "990");
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverPeri(const TPeriCollection& lista)
{
    Nos nos;
    for (const TPeriCollectionItem* p : lista) {
        No no = CriarElemento(QStringLiteral("peri"));
        if (!Versao300()) {
            no->AnexarFilho(Campo(tcxTexto, "#370", "nONU", 1, 4, 1, p->nONU, "Número ONU/UN"));
            no->AnexarFilho(Campo(tcxTexto, "#371", "xNomeAE", 1, 150, 1, p->xNomeAE, "Nome apropriado para embarque do produto"));
            no->AnexarFilho(Campo(tcxTexto, "#372", "xClaRisco", 1, 40, 1, p->xClaRisco, "Classe e Risco secundário"));
            no->AnexarFilho(Campo(tcxTexto, "#373", "grEmb", 1, 6, 0, p->grEmb, "Grupo de Embalagem"));
            no->AnexarFilho(Campo(tcxTexto, "#374", "qTotProd", 1, 20, 1, p->qTotProd, "Quantidade total por produto"));
            no->AnexarFilho(Campo(tcxTexto, "#375", "qVolTipo", 1, 60, 0, p->qVolTipo, "Quantidade e tipo de volumes"));
            no->AnexarFilho(Campo(tcxTexto, "#376", "pontoFulgor", 1, 6, 0, p->pontoFulgor, "Ponto de Fulgor"));
        } else {
            no->AnexarFilho(Campo(tcxTexto, "#13", "nONU", 1, 4, 1, p->nONU, "Número ONU/UN"));
            no->AnexarFilho(Campo(tcxTexto, "#14", "qTotEmb", 1, 20, 1, p->qTotEmb, "Quantidade Total de Embalagens"));
            No tot = CriarElemento(QStringLiteral("infTotAP"));
            tot->AnexarFilho(Campo(tcxTexto, "#16", "qTotProd", 1, 20, 1, p->qTotProd, "Quantidade total por produto"));
            tot->AnexarFilho(Campo(tcxTexto, "#17", "uniAP", 1, 1, 1, UniMedToStr(p->uniAP), "Unidade de Medida"));
            no->AnexarFilho(std::move(tot));
        }
        nos.push_back(std::move(no));
    }
    Limite("#369", "peri", "Produtos Perigosos", lista.Count(), 990, "990");
    return nos;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverVeicNovos()
{
    Nos nos;
    const TVeicNovosCollection& lista = *CTe.infCTeNorm->veicNovos;
    for (const TVeicNovosCollectionItem* v : lista) {
        No no = CriarElemento(QStringLiteral("veicNovos"));
        no->AnexarFilho(Campo(tcxTexto, "#378", "chassi", 17, 17, 1, v->chassi, "Número do chassi"));
        no->AnexarFilho(Campo(tcxTexto, "#379", "cCor", 1, 4, 1, v->cCor, "Cor do Veículo"));
        no->AnexarFilho(Campo(tcxTexto, "#380", "xCor", 1, 40, 1, v->xCor, "Descrição da Cor"));
        no->AnexarFilho(Campo(tcxTexto, "#381", "cMod", 1, 6, 1, v->cMod, "Modelo do Veículo"));
        no->AnexarFilho(Valor(tcxDecimal2, "#382", "vUnit", 1, 15, 1, v->vUnit, "Valor Unitário do Veículo"));
        no->AnexarFilho(Valor(tcxDecimal2, "#383", "vFrete", 1, 15, 1, v->vFrete, "Frete Unitário"));
        nos.push_back(std::move(no));
    }
    Limite("#377", "veicNovos", "Veículos Novos", lista.Count(), 990, "990");
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverCobr(const TCobr& c)
{
    const TFat& f = *c.fat;
    const bool temFat = !f.nFat.trimmed().isEmpty() || PositivoCTeC(f.vOrig) || PositivoCTeC(f.vDesc) ||
                        PositivoCTeC(f.vLiq);
    if (!temFat && c.dup->Count() == 0) return nullptr;
    No no = CriarElemento(QStringLiteral("cobr"));
    if (temFat) {
        No fat = CriarElemento(QStringLiteral("fat"));
        fat->AnexarFilho(Campo(tcxTexto, "#386", "nFat", 1, 60, 0, f.nFat, "Número da fatura"));
        fat->AnexarFilho(Valor(tcxDecimal2, "#387", "vOrig", 1, 15, 0, f.vOrig, "Valor Original da Fatura"));
        fat->AnexarFilho(Valor(tcxDecimal2, "#388", "vDesc", 1, 15, 0, f.vDesc, "Valor do desconto"));
        fat->AnexarFilho(Valor(tcxDecimal2, "#389", "vLiq", 1, 15, 0, f.vLiq, "Valor Líquido da Fatura"));
        no->AnexarFilho(std::move(fat));
    }
    for (const TDupCollectionItem* d : *c.dup) {
        No dup = CriarElemento(QStringLiteral("dup"));
        dup->AnexarFilho(Campo(tcxTexto, "#391", "nDup", 1, 60, 0, d->nDup, "Número da duplicata"));
        dup->AnexarFilho(Data("#392", "dVenc", 0, d->dVenc, "Data de vencimento"));
        dup->AnexarFilho(Valor(tcxDecimal2, "#393", "vDup", 1, 15, 0, d->vDup, "Valor da duplicata"));
        no->AnexarFilho(std::move(dup));
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfCteSub(const TInfCteSub& s)
{
    const auto tp = CTe.ide->tpCTe;
    if (tp != TdcteTipoCTe::tcSubstituto && tp != TdcteTipoCTe::tcSubstCTeSimpl) return nullptr;
    No no = CriarElemento(QStringLiteral("infCteSub"));
    no->AnexarFilho(Chave("#395", "chCte", 1, s.chCte, "Chave do DFe", kDescChaveCTeC));
    if (VersaoDF == TVersaoCTe::ve200) {
        if (!s.tomaNaoICMS->refCteAnu.trimmed().isEmpty()) {
            No nao = CriarElemento(QStringLiteral("tomaNaoICMS"));
            nao->AnexarFilho(Chave("#409", "refCteAnu", 1, s.tomaNaoICMS->refCteAnu, "Chave do DFe", kDescChaveCTeC));
            no->AnexarFilho(std::move(nao));
        } else {
            no->AnexarFilho(EscreverTomaICMS(*s.tomaICMS));
        }
    } else if (VersaoDF == TVersaoCTe::ve300) {
        if (!s.refCteAnu.trimmed().isEmpty())
            no->AnexarFilho(Chave("#372", "refCteAnu", 1, s.refCteAnu, "Chave do DFe", kDescChaveCTeC));
        else
            no->AnexarFilho(EscreverTomaICMS(*s.tomaICMS));
    }
    if (Versao300() && s.indAlteraToma == TIndicador::tiSim)
        no->AnexarFilho(Campo(tcxTexto, "#385", "indAlteraToma", 1, 1, 0, IndicadorToStr(s.indAlteraToma),
                              "Indicador de alteração de Tomador"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverTomaICMS(const TTomaICMS& t)
{
    No no = CriarElemento(QStringLiteral("tomaICMS"));
    if (!t.refNFe.trimmed().isEmpty()) {
        no->AnexarFilho(Chave("#397", "refNFe", 1, t.refNFe, "Chave do DFe", kDescChaveCTeC));
    } else if (!t.refNF->CNPJCPF.trimmed().isEmpty()) {
        const TRefNF& r = *t.refNF;
        No ref = CriarElemento(QStringLiteral("refNF"));
        ref->AnexarFilho(CNPJCPF("#399", "#400", r.CNPJCPF));
        ref->AnexarFilho(Campo(tcxTexto, "#401", "mod", 2, 2, 1, r.mod, "Modelo do Documento Fiscal"));
        ref->AnexarFilho(Campo(tcxInteiro, "#402", "serie", 1, 3, 1, r.serie, "Série do Documento Fiscal"));
        ref->AnexarFilho(Campo(tcxInteiro, "#403", "subserie", 1, 3, 0, r.subserie, "Série do Documento Fiscal"));
        ref->AnexarFilho(Campo(tcxInteiro, "#404", "nro", 1, 6, 1, r.nro, "Numero do Documento Fiscal"));
        ref->AnexarFilho(Valor(tcxDecimal2, "#405", "valor", 1, 15, 1, r.valor, "Valor do documento"));
        ref->AnexarFilho(Data("#406", "dEmi", 1, r.dEmi, "Data de emissão"));
        no->AnexarFilho(std::move(ref));
    } else {
        no->AnexarFilho(Chave("#407", "refCte", 1, t.refCte, "Chave do DFe", kDescChaveCTeC));
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfGlobalizado()
{
    const QString& xObs = CTe.infCTeNorm->infGlobalizado->xObs;
    if (TrimCtrl(xObs).isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("infGlobalizado"));
    no->AnexarFilho(Campo(tcxTexto, "#387", "xObs", 15, 256, 1, xObs, "Observações Gerais"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfServVinc()
{
    const TInfCTeMultimodalCollection& lista = *CTe.infCTeNorm->infServVinc->infCTeMultimodal;
    if (lista.Count() == 0) return nullptr;
    No no = CriarElemento(QStringLiteral("infServVinc"));
    for (const TInfCTeMultimodalCollectionItem* m : lista) {
        No item = CriarElemento(QStringLiteral("infCTeMultimodal"));
        item->AnexarFilho(Campo(tcxTexto, "#390", "chCTeMultimodal", 44, 44, 1, m->chCTeMultimodal,
                                "Chave do CT-e Multimodal"));
        no->AnexarFilho(std::move(item));
    }
    Limite("#389", "infCTeMultimodal", "Informações do CT-e Multimodal", lista.Count(), 999, "999");
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfGTVe()
{
    Nos nos;
    const TinfGTVeCollection& lista = *CTe.infCTeNorm->infGTVe;
    for (const TinfGTVeCollectionItem* g : lista) {
        No no = CriarElemento(QStringLiteral("infGTVe"));
        no->AnexarFilho(Campo(tcxTexto, "#390", "chCTe", 44, 44, 1, g->chCTe, "Chave do DFe"));
        for (const TinfGTVeCompCollectionItem* c : *g->Comp) {
            if (c->vComp == Currency()) continue;
            No comp = CriarElemento(QStringLiteral("Comp"));
            comp->AnexarFilho(Campo(tcxTexto, "#212", "tpComp", 1, 1, 1, TipoCompToStr(c->tpComp), "Tipo de Componente"));
            comp->AnexarFilho(Valor(tcxDecimal2, "#213", "vComp", 1, 15, 1, c->vComp, "Valor do Componente"));
            comp->AnexarFilho(Campo(tcxTexto, "#213", "xComp", 1, 15, 0, c->xComp, "Descrição do Componente"));
            no->AnexarFilho(std::move(comp));
        }
        Limite("#211", "Comp", "", g->Comp->Count(), 990, "990");
        nos.push_back(std::move(no));
    }
    Limite("#", "infGTVe", "Informações do GTVe", lista.Count(), 999, "999");
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfCteComp()
{
    if (CTe.ide->tpCTe != TdcteTipoCTe::tcComplemento) return nullptr;
    No no = CriarElemento(QStringLiteral("infCteComp"));
    no->AnexarFilho(Chave("#411", Versao300() ? "chCTe" : "chave", 1, CTe.infCteComp->chCTe, "Chave do DFe",
                          kDescChaveCTeC));
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverInfCteCompLista()
{
    Nos nos;
    if (CTe.ide->tpCTe != TdcteTipoCTe::tcComplemento) return nos;
    for (const TInfCteCompCollectionItem* c : *CTe.infCteCompLista) {
        No no = CriarElemento(QStringLiteral("infCteComp"));
        no->AnexarFilho(Chave("#383", "chCTe", 1, c->chCTe, "Chave do DFe", kDescChaveCTeC));
        nos.push_back(std::move(no));
    }
    Limite("#382", "infCteComp", "", CTe.infCteCompLista->Count(), 10, "10");
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfCteAnu()
{
    if (CTe.ide->tpCTe != TdcteTipoCTe::tcAnulacao) return nullptr;
    No no = CriarElemento(QStringLiteral("infCteAnu"));
    no->AnexarFilho(Chave("#413", "chCte", 1, CTe.infCteAnu->chCte, "Chave do DFe", kDescChaveCTeC));
    no->AnexarFilho(Data("#414", "dEmi", 1, CTe.infCteAnu->dEmi, "Data de emissão"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverDetGTV()
{
    const TdetGTV& d = *CTe.detGTV;
    No no = CriarElemento(QStringLiteral("detGTV"));
    for (const TinfEspecieCollectionItem* e : *d.infEspecie) {
        No esp = CriarElemento(QStringLiteral("infEspecie"));
        esp->AnexarFilho(Campo(tcxTexto, "#139", "tpEspecie", 1, 1, 1, EspecieToStr(e->tpEspecie), "Tipo de Espécie"));
        esp->AnexarFilho(Campo(tcxDecimal2, "#140", "vEspecie", 1, 15, 1, e->vEspecie, "Valor em Espécie"));
        esp->AnexarFilho(Campo(tcxTexto, "#141", "tpNumerario", 1, 1, 1, NumerarioToStr(e->tpNumerario), "Tipo de Numerário"));
        esp->AnexarFilho(Campo(tcxTexto, "#142", "xMoedaEstr", 2, 60, 0, e->xMoedaEstr, "Nome da Moeda Estrangeira"));
        no->AnexarFilho(std::move(esp));
    }
    Limite("#138", "infEspecie", "", d.infEspecie->Count(), 999, "999");
    no->AnexarFilho(Campo(tcxDecimal4, "#143", "qCarga", 1, 15, 1, d.qCarga, "Logradouro"));
    for (const TinfVeiculoCollectionItem* v : *d.infVeiculo) {
        No vei = CriarElemento(QStringLiteral("infVeiculo"));
        vei->AnexarFilho(Campo(tcxTexto, "#145", "placa", 1, 7, 1, v->placa, "Placa do Veículo"));
        vei->AnexarFilho(Campo(tcxTexto, "#146", "UF", 2, 2, 0, v->UF, "Sigla da UF"));
        vei->AnexarFilho(Campo(tcxTexto, "#147", "RNTRC", 8, 8, 0, v->RNTRC,
                               "Registro Nacional de Transportadores Rodoviários de Carga"));
        no->AnexarFilho(std::move(vei));
    }
    Limite("#148", "infVeiculo", "", d.infVeiculo->Count(), 999, "999");
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverDet()
{
    Nos nos;
    const char* descMun = "Código do Município onde o CT-e está sendo emitido";
    int n = 0;
    for (const TdetCollectionItem* d : *CTe.det) {
        No no = CriarElemento(QStringLiteral("det"));
        no->DefinirAtributo(QStringLiteral("nItem"), QString::number(++n));
        no->AnexarFilho(Campo(tcxInteiro, "#027", "cMunIni", 7, 7, 1, d->cMunIni, descMun));
        if (!CodigoMunicipioValido(d->cMunIni)) Alerta("#027", "cMunIni", descMun, "Conteúdo inválido");
        no->AnexarFilho(Campo(tcxTexto, "#028", "xMunIni", 2, 60, 1, d->xMunIni, "Nome do município"));
        no->AnexarFilho(Campo(tcxInteiro, "#030", "cMunFim", 7, 7, 1, d->cMunFim, descMun));
        if (!CodigoMunicipioValido(d->cMunFim)) Alerta("#030", "cMunFim", descMun, "Conteúdo inválido");
        no->AnexarFilho(Campo(tcxTexto, "#031", "xMunFim", 2, 60, 1, d->xMunFim, "Nome do município"));
        no->AnexarFilho(Valor(tcxDecimal2, "#209", "vPrest", 1, 15, 1, d->vPrest, "Valor total da prestação do serviço"));
        no->AnexarFilho(Valor(tcxDecimal2, "#210", "vRec", 1, 15, 1, d->vRec, "Valor a Receber"));
        Anexar(*no, EscreverComp(*d->Comp));
        Anexar(*no, EscreverInfNFe(*d->infNFe));
        for (const TinfDocAntCollectionItem* a : *d->infDocAnt) {
            No ant = CriarElemento(QStringLiteral("infDocAnt"));
            ant->AnexarFilho(Chave("#298", "chCTe", 1, a->chCTe, kDescChaveCTeC, kDescChaveCTeC));
            ant->AnexarFilho(Campo(tcxTexto, "#349", "tpPrest", 1, 1, 1, PrestToStr(a->tpPrest), "Tipo de Prestação"));
            for (const TinfNFeTranspParcialCollectionItem* p : *a->infNFeTranspParcial) {
                No parc = CriarElemento(QStringLiteral("infNFeTranspParcial"));
                parc->AnexarFilho(Chave("#298", "chNFe", 1, p->chNFe, kDescChaveCTeC, kDescChaveCTeC));
                ant->AnexarFilho(std::move(parc));
            }
            Limite("#351", "infNFeTranspParcial", "Documentos de transporte anterior", a->infNFeTranspParcial->Count(),
                   999, "999");
            no->AnexarFilho(std::move(ant));
        }
        Limite("#345", "infDocAnt", "Emissor do documento anterior", d->infDocAnt->Count(), 990, "990");
        nos.push_back(std::move(no));
    }
    Limite("#148", "det", "", CTe.det->Count(), 999, "999");
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverPgtoVinc()
{
    const TpgtoCollection& lista = *CTe.pgtoVinc->pgto;
    No no = CriarElemento(QStringLiteral("pgtoVinc"));
    for (const TpgtoCollectionItem* p : lista) {
        No pgto = CriarElemento(QStringLiteral("pgto"));
        pgto->DefinirAtributo(QStringLiteral("nPag"), QString::number(p->nPag));
        pgto->DefinirAtributo(QStringLiteral("idTransacao"), p->idTransacao);
        pgto->AnexarFilho(Campo(tcxTexto, "#44", "tpMeioPgto", 2, 2, 1, p->tpMeioPgto, "Meio de pagamento utilizado"));
        pgto->AnexarFilho(Campo(tcxTexto, "#44", "CNPJReceb", 14, 14, 1, OnlyAlphaNum(p->CNPJReceb),
                                "CNPJ do recebedor do pagamento"));
        pgto->AnexarFilho(Campo(tcxTexto, "#44", "CNPJBasePSP", 8, 8, 1, OnlyAlphaNum(p->CNPJBasePSP),
                                "CNPJ base da instituição financeira"));
        no->AnexarFilho(std::move(pgto));
    }
    Limite("#42", "pgto", "", lista.Count(), 99, "99");
    if (lista.Count() < 1)
        RegistrarAlerta(QStringLiteral("#42"), QStringLiteral("pgto"), QString(),
                        UCTeC("Número de ocorrências menor que o mínimo permitido - Mínimo 1"));
    return no;
}

// Modals -------------------------------------------------------------------------------------------

TCTeXmlWriter::No TCTeXmlWriter::EscreverInfModal(bool simplificado)
{
    const TIde& ide = *CTe.ide;
    No no = CriarElemento(QStringLiteral("infModal"));
    no->DefinirAtributo(QStringLiteral("versaoModal"), VersaoModalToStr(VersaoDF, ide.modal));
    const int modal = ModalToStr(ide.modal).toInt();
    if (simplificado) {
        const TinfModal& m = *CTe.infModal;
        if (modal == 1) no->AnexarFilho(EscreverRodo(*m.rodo));
        if (modal == 2) no->AnexarFilho(EscreverAereo(*m.aereo));
        if (modal == 3) no->AnexarFilho(EscreverAquav(*m.aquav));
        return no;
    }
    const TInfCTeNorm& n = *CTe.infCTeNorm;
    switch (modal) {
    case 1: no->AnexarFilho(ModeloDF == TModeloCTe::moCTe ? EscreverRodo(*n.rodo) : EscreverRodoOS()); break;
    case 2: no->AnexarFilho(EscreverAereo(*n.aereo)); break;
    case 3: no->AnexarFilho(EscreverAquav(*n.aquav)); break;
    case 4: no->AnexarFilho(EscreverFerrov()); break;
    case 5: no->AnexarFilho(EscreverDuto()); break;
    case 6: no->AnexarFilho(EscreverMultimodal()); break;
    default: break;
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverRodo(const TRodo& r)
{
    No no = CriarElemento(QStringLiteral("rodo"));
    no->AnexarFilho(RNTRC("#02", r.RNTRC));
    const bool v200 = !Versao300();
    if (v200) {
        no->AnexarFilho(Data("#03", "dPrev", 1, r.dPrev, "Data prevista de entrega"));
        no->AnexarFilho(Campo(tcxTexto, "#04", "lota", 1, 1, 1, LotacaoToStr(r.lota), "Indicador de lotação"));
        no->AnexarFilho(Campo(tcxTexto, "#05", "CIOT", 12, 12, 0, r.CIOT, "Código Identificador da Operação de Transporte"));
    }
    for (const TOccCollectionItem* o : *r.occ) {
        No occ = CriarElemento(QStringLiteral("occ"));
        occ->AnexarFilho(Campo(tcxTexto, "#07", "serie", 1, 3, 0, o->serie, "Série do Documento Fiscal"));
        occ->AnexarFilho(Campo(tcxInteiro, "#08", "nOcc", 1, 6, 1, o->nOcc, "Número da Ordem de Coleta"));
        occ->AnexarFilho(Data("#09", "dEmi", 1, o->dEmi, "Data de emissão"));
        const TEmiOCC& e = *o->emiOcc;
        No emi = CriarElemento(QStringLiteral("emiOcc"));
        emi->AnexarFilho(CNPJBrasil("#11", e.CNPJ));
        emi->AnexarFilho(Campo(tcxTexto, "#12", "cInt", 1, 10, 0, e.cInt, "Código interno do emitente"));
        emi->AnexarFilho(Campo(tcxTexto, "#13", "IE", 2, 14, 1, OnlyNumber(e.IE), "Inscrição Estadual"));
        if (OpcoesCTe().VerificarInscricoes && !IEValida(e.IE, e.UF)) Alerta("#13", "IE", "Inscrição Estadual", "Conteúdo inválido");
        emi->AnexarFilho(Campo(tcxTexto, "#14", "UF", 2, 2, 1, e.UF, "Código IBGE da UF"));
        ConferirUF(e.UF, "#14", "UF", "Sigla da UF");
        emi->AnexarFilho(Campo(tcxTexto, "#15", "fone", 7, 12, 0, OnlyNumber(e.fone), "Telefone"));
        occ->AnexarFilho(std::move(emi));
        no->AnexarFilho(std::move(occ));
    }
    Limite("#06", "occ", "Ordens de Coleta associados", r.occ->Count(), 10, "10");
    if (!v200) return no;

    for (const TValePedCollectionItem* v : *r.valePed) {
        No vp = CriarElemento(QStringLiteral("valePed"));
        vp->AnexarFilho(Campo(tcxTexto, "#17", "CNPJForn", 14, 14, 1, v->CNPJForn, "CNPJ(MF)"));
        vp->AnexarFilho(Campo(tcxTexto, "#18", "nCompra", 1, 20, 1, v->nCompra, "Número do Comprovante de Compra"));
        vp->AnexarFilho(Campo(tcxTexto, "#19", "CNPJPg", 14, 14, 0, v->CNPJPg, "CNPJ(MF)"));
        vp->AnexarFilho(Valor(tcxDecimal2, "#20", "vValePed", 1, 15, 1, v->vValePed, "Valor do Vale-Pedagio"));
        no->AnexarFilho(std::move(vp));
    }
    Limite("#16", "valePed", "Valor do Vale-Pedagio", r.valePed->Count(), 990, "990");
    const bool lotacao = r.lota == TdcteLotacao::ltSim;
    if (lotacao) {
        for (const TVeicCollectionItem* v : *r.veic) {
            No veic = CriarElemento(QStringLiteral("veic"));
            veic->AnexarFilho(Campo(tcxTexto, "#22", "cInt", 1, 10, 0, v->cInt, "Código interno do Veículo"));
            veic->AnexarFilho(Campo(tcxTexto, "#23", "RENAVAM", 9, 11, 1, v->RENAVAM, "RENAVAM"));
            veic->AnexarFilho(Campo(tcxTexto, "#24", "placa", 1, 7, 1, v->placa, "Placa do Veículo"));
            veic->AnexarFilho(Campo(tcxInteiro, "#25", "tara", 1, 6, 1, v->tara, "Tara em KG"));
            veic->AnexarFilho(Campo(tcxInteiro, "#26", "capKG", 1, 6, 1, v->capKG, "Capacidade em KG"));
            veic->AnexarFilho(Campo(tcxInteiro, "#27", "capM3", 1, 3, 1, v->capM3, "Capacidade em M3"));
            veic->AnexarFilho(Campo(tcxTexto, "#28", "tpProp", 1, 1, 1, TipoPropriedadeToStr(v->tpProp), "Tipo de Proprietário"));
            veic->AnexarFilho(Campo(tcxTexto, "#29", "tpVeic", 1, 1, 1, TipoVeiculoToStr(v->tpVeic), "Tipo de Veículo"));
            veic->AnexarFilho(Campo(tcxTexto, "#30", "tpRod", 2, 2, 1, TipoRodadoToStr(v->tpRod), "Tipo de Rodado"));
            veic->AnexarFilho(Campo(tcxTexto, "#31", "tpCar", 2, 2, 1, TipoCarroceriaToStr(v->tpCar), "Tipo de Carroceria"));
            veic->AnexarFilho(Campo(tcxTexto, "#32", "UF", 2, 2, 1, v->UF, "Código IBGE da UF"));
            ConferirUF(v->UF, "#32", "UF", "Sigla da UF");
            const TProp& p = *v->prop;
            if (!p.CNPJCPF.trimmed().isEmpty() || !p.RNTRC.trimmed().isEmpty() || !p.xNome.trimmed().isEmpty()) {
                No prop = CriarElemento(QStringLiteral("prop"));
                prop->AnexarFilho(CNPJCPF("#34", "#35", p.CNPJCPF));
                prop->AnexarFilho(RNTRC("#36", p.RNTRC));
                prop->AnexarFilho(Campo(tcxTexto, "#37", "xNome", 2, 60, 1, p.xNome, "Razão social ou Nome"));
                prop->AnexarFilho(EscreverIE(p.IE, p.UF));
                prop->AnexarFilho(Campo(tcxTexto, "#39", "UF", 2, 2, 1, p.UF, "Código IBGE da UF"));
                ConferirUF(p.UF, "#39", "UF", "Sigla da UF");
                prop->AnexarFilho(Campo(tcxTexto, "#40", "tpProp", 1, 1, 1, TpPropToStr(p.tpProp), "Tipo de Proprietário"));
                veic->AnexarFilho(std::move(prop));
            }
            no->AnexarFilho(std::move(veic));
        }
        Limite("#21", "veic", "Veiculos", r.veic->Count(), 4, "4");
    }
    for (const TLacreCollectionItem* l : *r.lacRodo) {
        No lac = CriarElemento(QStringLiteral("lacRodo"));
        lac->AnexarFilho(Campo(tcxTexto, "#42", "nLacre", 1, 20, 1, l->nLacre, "Número dos Lacres"));
        no->AnexarFilho(std::move(lac));
    }
    Limite("#41", "lacRodo", "Grupo de lacres", r.lacRodo->Count(), 990, "990");
    if (lotacao) {
        for (const TMotoCollectionItem* m : *r.moto) {
            No moto = CriarElemento(QStringLiteral("moto"));
            moto->AnexarFilho(Campo(tcxTexto, "#44", "xNome", 2, 60, 1, m->xNome, "Razão social ou Nome"));
            moto->AnexarFilho(Campo(tcxTexto, "#45", "CPF", 11, 11, 1, m->CPF, "CPF"));
            no->AnexarFilho(std::move(moto));
        }
        Limite("#43", "moto", "Grupo de lacres", r.moto->Count(), 990, "990");
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverRodoOS()
{
    const TRodoOS& r = *CTe.infCTeNorm->rodoOS;
    No no = CriarElemento(QStringLiteral("rodoOS"));
    if (!r.TAF.isEmpty())
        no->AnexarFilho(Campo(tcxTexto, "#02", "TAF", 12, 12, 1, r.TAF, "Termo de Autorização de Fretamento"));
    else
        no->AnexarFilho(Campo(tcxTexto, "#03", "NroRegEstadual", 25, 25, 1, r.NroRegEstadual, "Número do Registro Estadual"));
    const TVeicOS& v = *r.veic;
    if (!v.placa.trimmed().isEmpty()) {
        No veic = CriarElemento(QStringLiteral("veic"));
        veic->AnexarFilho(Campo(tcxTexto, "#05", "placa", 1, 7, 1, v.placa, "Placa do Veículo"));
        veic->AnexarFilho(Campo(tcxTexto, "#06", "RENAVAM", 9, 11, 0, v.RENAVAM, "RENAVAM"));
        const TPropOS& p = *v.prop;
        if (!p.CNPJCPF.trimmed().isEmpty() || !p.xNome.trimmed().isEmpty()) {
            No prop = CriarElemento(QStringLiteral("prop"));
            prop->AnexarFilho(CNPJCPF("#08", "#09", p.CNPJCPF));
            if (!p.TAF.isEmpty())
                prop->AnexarFilho(Campo(tcxTexto, "#10", "TAF", 12, 12, 1, p.TAF, "Termo de Autorização de Fretamento"));
            else
                prop->AnexarFilho(Campo(tcxTexto, "#11", "NroRegEstadual", 25, 25, 1, p.NroRegEstadual,
                                        "Número do Registro Estadual"));
            prop->AnexarFilho(Campo(tcxTexto, "#12", "xNome", 2, 60, 1, p.xNome, "Razão social ou Nome"));
            prop->AnexarFilho(EscreverIE(p.IE, p.UF));
            prop->AnexarFilho(Campo(tcxTexto, "#14", "UF", 2, 2, 1, p.UF, "Código IBGE da UF"));
            ConferirUF(p.UF, "#14", "UF", "Sigla da UF");
            prop->AnexarFilho(Campo(tcxTexto, "#15", "tpProp", 1, 1, 1, TpPropToStr(p.tpProp), "Tipo de Proprietário"));
            veic->AnexarFilho(std::move(prop));
        }
        veic->AnexarFilho(Campo(tcxTexto, "#16", "UF", 2, 2, 0, v.UF, "Código IBGE da UF"));
        if (!v.UF.isEmpty()) ConferirUF(v.UF, "#16", "UF", "Sigla da UF");
        no->AnexarFilho(std::move(veic));
    }
    const TinfFretamento& f = *r.infFretamento;
    if (CTe.ide->tpServ == TdcteTipoServico::tsTranspPessoas && f.tpFretamento != TtpFretamento::tfNenhum) {
        No fret = CriarElemento(QStringLiteral("infFretamento"));
        fret->AnexarFilho(Campo(tcxTexto, "#18", "tpFretamento", 1, 1, 1, FretamentoToStr(f.tpFretamento), "Tipo de Fretamento"));
        if (f.tpFretamento == TtpFretamento::tfEventual)
            fret->AnexarFilho(DataHoraFuso("#19", "dhViagem", 0, f.dhViagem, "Data / Hora da Viagem"));
        no->AnexarFilho(std::move(fret));
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverAereo(const TAereo& a)
{
    const bool v200 = !Versao300();
    No no = CriarElemento(QStringLiteral("aereo"));
    no->AnexarFilho(Campo(tcxInteiro, "#02", "nMinu", 9, 9, 0, a.nMinu, "Número da Minuta"));
    no->AnexarFilho(Campo(tcxTexto, "#03", "nOCA", 11, 11, 0, a.nOCA, "Número Operacional do Conhecimento Aéreo"));
    no->AnexarFilho(Data("#04", "dPrevAereo", 0, a.dPrevAereo, "Data prevista de entrega"));
    if (v200) {
        no->AnexarFilho(Campo(tcxTexto, "#05", "xLAgEmi", 1, 20, 0, a.xLAgEmi, "Identificação do Emissor"));
        no->AnexarFilho(Campo(tcxTexto, "#06", "IdT", 1, 14, 0, a.IdT, "Identificação Interna do Tomador"));
    }
    auto natCarga = [&]() -> No {
        const TNatCarga& n = *a.natCarga;
        if (n.xDime.trimmed().isEmpty() && n.cInfManu->Count() == 0 && !(v200 && !n.cIMP.trimmed().isEmpty()))
            return nullptr;
        No nat = CriarElemento(QStringLiteral("natCarga"));
        nat->AnexarFilho(Campo(tcxTexto, "#12", "xDime", 5, 14, 0, n.xDime, "Dimensão"));
        for (const TpInfManuCollectionItem* m : *n.cInfManu)
            nat->AnexarFilho(Campo(tcxTexto, "#13", "cInfManu", 1, 2, 0, InfManuToStr(m->nInfManu), "Informações de Manuseio"));
        nat->AnexarFilho(Campo(tcxTexto, "#14", "cIMP", 3, 3, v200 ? 1 : -1, n.cIMP, "Carga Especial"));
        return nat;
    };
    auto tarifa = [&]() -> No {
        const TTarifa& t = *a.tarifa;
        No tar = CriarElemento(QStringLiteral("tarifa"));
        tar->AnexarFilho(Campo(tcxTexto, "#08", "CL", 1, 2, 1, t.CL, "Classe"));
        tar->AnexarFilho(Campo(tcxTexto, "#09", "cTar", 1, 4, 0, t.cTar, "Código da Tarifa"));
        tar->AnexarFilho(Valor(tcxDecimal2, "#10", "vTar", 1, 15, 1, t.vTar, "Valor da Tarifa"));
        return tar;
    };
    if (v200) {
        no->AnexarFilho(tarifa());
        no->AnexarFilho(natCarga());
    } else {
        no->AnexarFilho(natCarga());
        no->AnexarFilho(tarifa());
        Anexar(*no, EscreverPeri(*a.peri));
    }
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverAquav(const TAquav& a)
{
    const bool v200 = !Versao300();
    No no = CriarElemento(QStringLiteral("aquav"));
    no->AnexarFilho(Valor(tcxDecimal2, "#02", "vPrest", 1, 15, 1, a.vPrest, "Valor da prestação BC do AFRMM"));
    no->AnexarFilho(Valor(tcxDecimal2, "#03", "vAFRMM", 1, 15, 1, a.vAFRMM, "Valor da AFRMM"));
    if (v200) {
        no->AnexarFilho(Campo(tcxTexto, "#04", "nBooking", 1, 10, 0, a.nBooking, "Número do Booking"));
        no->AnexarFilho(Campo(tcxTexto, "#05", "nCtrl", 1, 10, 0, a.nCtrl, "Número de Controle"));
    }
    no->AnexarFilho(Campo(tcxTexto, "#06", "xNavio", 1, 60, 1, a.xNavio, "Identificação do Navio"));
    for (const TBalsaCollectionItem* b : *a.balsa) {
        No balsa = CriarElemento(QStringLiteral("balsa"));
        balsa->AnexarFilho(Campo(tcxTexto, "#08", "xBalsa", 1, 60, 1, b->xBalsa, "Identificador da Balsa"));
        no->AnexarFilho(std::move(balsa));
    }
    Limite("#07", "balsa", "Identificador da Balsa", a.balsa->Count(), 3, "3");
    no->AnexarFilho(Campo(tcxTexto, "#09", "nViag", 1, 10, 0, a.nViag, "Número da Viagem"));
    no->AnexarFilho(Campo(tcxTexto, "#10", "direc", 1, 1, 1, DirecaoToStr(a.direc), "Direção"));
    if (v200) {
        no->AnexarFilho(Campo(tcxTexto, "#11", "prtEmb", 1, 60, 0, a.prtEmb, "Porto de Embarque"));
        no->AnexarFilho(Campo(tcxTexto, "#12", "prtTrans", 1, 60, 0, a.prtTrans, "Porto de Transbordo"));
        no->AnexarFilho(Campo(tcxTexto, "#13", "prtDest", 1, 60, 0, a.prtDest, "Porto de Destino"));
        no->AnexarFilho(Campo(tcxTexto, "#14", "tpNav", 1, 1, 1, TipoNavegacaoToStr(a.tpNav), "Tipo de Navegação"));
    }
    no->AnexarFilho(Campo(tcxTexto, "#15", "irin", 1, 10, 1, a.irin, "Irin do navio sempre deverá ser informado"));
    for (const TdetContCollectionItem* c : *a.detCont) {
        No det = CriarElemento(QStringLiteral("detCont"));
        det->AnexarFilho(Campo(tcxTexto, "#17", "nCont", 1, 20, 1, c->nCont, "Identificação do Container"));
        for (const TLacreCollectionItem* l : *c->lacre) {
            No lac = CriarElemento(QStringLiteral("lacre"));
            lac->AnexarFilho(Campo(tcxTexto, "#19", "nLacre", 1, 20, 1, l->nLacre, "Número dos Lacres"));
            det->AnexarFilho(std::move(lac));
        }
        Limite("#18", "lacre", "Número dos Lacres", c->lacre->Count(), 3, "3");
        const TInfDocAquav& d = *c->infDoc;
        if (d.infNF->Count() > 0 || d.infNFe->Count() > 0) {
            No doc = CriarElemento(QStringLiteral("infDoc"));
            for (const TInfNFAquavCollectionItem* n : *d.infNF) {
                No nf = CriarElemento(QStringLiteral("infNF"));
                nf->AnexarFilho(Campo(tcxTexto, "#22", "serie", 1, 3, 1, n->serie, "Série do Documento Fiscal"));
                nf->AnexarFilho(Campo(tcxTexto, "#23", "nDoc", 1, 20, 1, OnlyNumber(n->nDoc), "Número da Nota Fiscal"));
                nf->AnexarFilho(Campo(tcxDecimal2, "#24", "unidRat", 1, 5, 0, n->unidRat, "Quantidade Rateada"));
                doc->AnexarFilho(std::move(nf));
            }
            Limite("#21", "infNF", "Informações da Nota Fiscal", d.infNF->Count(), 999, "999");
            for (const TInfNFeAquavCollectionItem* n : *d.infNFe) {
                No nfe = CriarElemento(QStringLiteral("infNFe"));
                nfe->AnexarFilho(Chave("#26", "chave", 1, n->chave, "Série do Documento Fiscal", kDescChaveCTeC));
                nfe->AnexarFilho(Campo(tcxDecimal2, "#27", "unidRat", 1, 5, 0, n->unidRat, "Quantidade Rateada"));
                doc->AnexarFilho(std::move(nfe));
            }
            Limite("#25", "infNFe", "Informações da Nota Fiscal", d.infNFe->Count(), 999, "999");
            det->AnexarFilho(std::move(doc));
        }
        no->AnexarFilho(std::move(det));
    }
    Limite("#16", "detCont", "Detalhamento dos Containers", a.detCont->Count(), 999, "999");
    if (!v200) no->AnexarFilho(Campo(tcxTexto, "#28", "tpNav", 1, 1, 0, TipoNavegacaoToStr(a.tpNav), "Tipo de Navegação"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverFerrov()
{
    const TFerrov& f = *CTe.infCTeNorm->ferrov;
    const bool v200 = !Versao300();
    No no = CriarElemento(QStringLiteral("ferrov"));
    no->AnexarFilho(Campo(tcxTexto, "#02", "tpTraf", 1, 1, 1, TipoTrafegoToStr(f.tpTraf), "Tipo de Tráfego"));
    if (f.tpTraf == TdcteTipoTrafego::ttMutuo) {
        const TTrafMut& t = *f.trafMut;
        No traf = CriarElemento(QStringLiteral("trafMut"));
        traf->AnexarFilho(Campo(tcxTexto, "#04", "respFat", 1, 1, 1, TrafegoMutuoToStr(t.respFat), "Responsável pelo Faturamento"));
        traf->AnexarFilho(Campo(tcxTexto, "#05", "ferrEmi", 1, 1, 1, TrafegoMutuoToStr(t.ferrEmi), "Ferrovia Emitente do CTe"));
        if (!v200) {
            traf->AnexarFilho(Valor(tcxDecimal2, "#06", "vFrete", 1, 15, 0, t.vFrete, "Valor Total do Frete"));
            traf->AnexarFilho(Chave("#07", "chCTeFerroOrigem", 0, t.chCTeFerroOrigem, "Chave do DFe", "Chave do DFe"));
            Anexar(*traf, EscreverFerroEnv());
        }
        no->AnexarFilho(std::move(traf));
    }
    no->AnexarFilho(Campo(tcxTexto, "#22", "fluxo", 1, 10, 1, f.fluxo, "Fluxo Ferroviário"));
    if (v200) {
        no->AnexarFilho(Campo(tcxTexto, "#07", "idTrem", 1, 7, 0, f.idTrem, "Identificação do Trem"));
        no->AnexarFilho(Valor(tcxDecimal2, "#08", "vFrete", 1, 15, 0, f.vFrete, "Valor Total do Frete"));
        Anexar(*no, EscreverFerroEnv());
        // detVag: the model's list has no items in this system.
    }
    return no;
}

TCTeXmlWriter::Nos TCTeXmlWriter::EscreverFerroEnv()
{
    Nos nos;
    for (TFerroEnvCollectionItem* f : *CTe.infCTeNorm->ferrov->ferroEnv) {
        if (f->CNPJ.trimmed().isEmpty() && f->xNome.trimmed().isEmpty()) continue;
        TEnderFerro& e = *f->enderFerro;
        No no = CriarElemento(QStringLiteral("ferroEnv"));
        no->AnexarFilho(CNPJBrasil("#10", f->CNPJ));
        no->AnexarFilho(Campo(tcxTexto, "#11", "cInt", 1, 10, 0, f->cInt, "Código interno da Ferrovia envolvida"));
        if (!f->IE.trimmed().isEmpty()) {
            no->AnexarFilho(Campo(tcxTexto, "#12", "IE", 2, 14, 1, f->IE, "Inscrição Estadual"));
            if (OpcoesCTe().VerificarInscricoes && !IEValida(f->IE, e.UF))
                Alerta("#12", "IE", "Inscrição Estadual", "Conteúdo inválido");
        }
        no->AnexarFilho(Campo(tcxTexto, "#13", "xNome", 2, 60, 1, f->xNome, "Razão social ou Nome"));
        No end = CriarElemento(QStringLiteral("enderFerro"));
        EscreverLogradouro(*end, e.xLgr, e.nro, e.xCpl, e.xBairro, e.cMun, e.xMun, e.CEP, e.UF, 1058);
        no->AnexarFilho(std::move(end));
        nos.push_back(std::move(no));
    }
    return nos;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverDuto()
{
    const TDuto& d = *CTe.infCTeNorm->duto;
    No no = CriarElemento(QStringLiteral("duto"));
    no->AnexarFilho(Valor(tcxDecimal6, "#02", "vTar", 1, 15, 0, d.vTar, "Valor da Tarifa"));
    no->AnexarFilho(Data("#03", "dIni", 1, d.dIni, "Data inicial"));
    no->AnexarFilho(Data("#04", "dFim", 1, d.dFim, "Data final"));
    no->AnexarFilho(Campo(tcxTexto, "#05", "classDuto", 1, 1, 0, ClassDutoToStr(d.classDuto), "Classificação do Dutoviário"));
    no->AnexarFilho(Campo(tcxTexto, "#06", "tpContratacao", 1, 1, 0, ContratacaoToStr(d.tpContratacao),
                          "Tipo de contratação do serviço de transporte (apenas para gasoduto)"));
    no->AnexarFilho(Campo(tcxTexto, "#07", "codPontoEntrada", 2, 20, 0, d.codPontoEntrada, "Código do Ponto de Entrada"));
    no->AnexarFilho(Campo(tcxTexto, "#08", "codPontoSaida", 2, 20, 0, d.codPontoSaida, "Código do Ponto de Saída"));
    no->AnexarFilho(Campo(tcxTexto, "#09", "nContrato", 2, 20, 0, d.nContrato, "Número do Contrato de Capacidade"));
    return no;
}

TCTeXmlWriter::No TCTeXmlWriter::EscreverMultimodal()
{
    const TMultimodal& m = *CTe.infCTeNorm->multimodal;
    No no = CriarElemento(QStringLiteral("multimodal"));
    no->AnexarFilho(Campo(tcxTexto, "#02", "COTM", 1, 255, 1, m.COTM,
                          "Número do Certificado do Operador de Transporte Multimodal"));
    no->AnexarFilho(Campo(tcxTexto, "#03", "indNegociavel", 1, 1, 1, IndNegociavelToStr(m.indNegociavel), "Indicador Negociável"));
    if (Versao300() && !m.xSeg.isEmpty()) {
        No seg = CriarElemento(QStringLiteral("seg"));
        No inf = CriarElemento(QStringLiteral("infSeg"));
        inf->AnexarFilho(Campo(tcxTexto, "#06", "xSeg", 1, 30, 0, m.xSeg, "Nome da Seguradora"));
        inf->AnexarFilho(CNPJBrasil("#07", m.CNPJ));
        seg->AnexarFilho(std::move(inf));
        seg->AnexarFilho(Campo(tcxTexto, "#08", "nApol", 1, 20, 0, m.nApol, "Número da Apólice"));
        seg->AnexarFilho(Campo(tcxTexto, "#09", "nAver", 1, 20, 0, m.nAver, "Número da Averbação"));
        no->AnexarFilho(std::move(seg));
    }
    return no;
}

} // namespace doda::cte
