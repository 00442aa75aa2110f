// The groups of the MDF-e writer after the modal: the transported documents by unloading
// municipality (infDoc), insurance, predominant product, totals, additional information and the
// technical responsible.
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/mdfe/DODaMDFeXmlWriter.h"

namespace doda::mdfe {

// Transported documents ---------------------------------------------------------------------------

TMDFeXmlWriter::No TMDFeXmlWriter::GerarInfDoc()
{
    const TIde& ide = *MDFe.ide;
    No infDoc = CriarElemento(QStringLiteral("infDoc"));
    const TinfMunDescargaCollection& municipios = *MDFe.infDoc->infMunDescarga;
    const bool semPosterior = ide.indCarregaPosterior == TIndicador::tiNao;
    const bool transportadora = ide.tpEmit == TTpEmitenteMDFe::teTransportadora;
    for (const TinfMunDescargaCollectionItem* m : municipios) {
        TDODaXmlNode* no = infDoc->AnexarFilho(CriarElemento(QStringLiteral("infMunDescarga")));
        no->AnexarFilho(Campo(tcxInteiro, "#046", "cMunDescarga", 7, 7, 1, m->cMunDescarga, "Código IBGE do município"));
        if (!CodigoMunicipioValido(m->cMunDescarga))
            Alerta("#045", "cMunDescarga", "Código IBGE do município", "Conteúdo inválido");
        no->AnexarFilho(Campo(tcxTexto, "#046", "xMunDescarga", 2, 60, 1, m->xMunDescarga, "Nome do município"));

        if (semPosterior && transportadora) {
            for (const TinfCTeCollectionItem* cte : *m->infCTe) {
                No g = GerarDocumentoChave("infCTe", "chCTe", "Chave de acesso do CT-e referenciado", cte->chCTe,
                                           cte->SegCodBarra, true, cte->indReentrega, *cte->infUnidTransp,
                                           cte->peri.get());
                if (V3()) {
                    const TinfEntregaParcial& ep = *cte->infEntregaParcial;
                    if (ide.modal == TModalMDFe::moAereo && (ep.qtdTotal != 0 || ep.qtdParcial != 0)) {
                        TDODaXmlNode* e = g->AnexarFilho(CriarElemento(QStringLiteral("infEntregaParcial")));
                        e->AnexarFilho(Campo(tcxDecimal4, "#97", "qtdTotal", 1, 15, 1, ep.qtdTotal, "Quantidade Total"));
                        e->AnexarFilho(Campo(tcxDecimal4, "#98", "qtdParcial", 1, 15, 1, ep.qtdParcial,
                                             "Quantidade Parcial"));
                    }
                    if (cte->indPrestacaoParcial == TIndicadorEx::tieSim)
                        g->AnexarFilho(Campo(tcxTexto, "#", "indPrestacaoParcial", 1, 1, 0, QStringLiteral("1")));
                    for (const TinfNFePrestParcialCollectionItem* nfe : *cte->infNFePrestParcial) {
                        TDODaXmlNode* p = g->AnexarFilho(CriarElemento(QStringLiteral("infNFePrestParcial")));
                        p->AnexarFilho(Campo(tcxTexto, "#060", "chNFe", 44, 44, 1, nfe->chNFe, "Chave do DFe"));
                    }
                    Limite("#059", "infNFePrestParcial", cte->infNFePrestParcial->Count(), 990);
                }
                no->AnexarFilho(std::move(g));
            }
            Limite("#048", "infCTe", m->infCTe->Count(), 20000);
            for (const TinfCTCollectionItem* ct : *m->infCT) {
                TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infCT")));
                g->AnexarFilho(Campo(tcxTexto, "#052", "nCT", 1, 20, 1, ct->nCT, "Número do CT"));
                g->AnexarFilho(Campo(tcxInteiro, "#053", "serie", 1, 3, 1, ct->serie, "Série do Documento Fiscal"));
                g->AnexarFilho(Campo(tcxInteiro, "#054", "subser", 1, 2, 1, ct->subser, "Subsérie do CT"));
                g->AnexarFilho(Campo(tcxData, "#055", "dEmi", 10, 10, 1, ct->dEmi, "Data de emissão"));
                g->AnexarFilho(Campo(tcxDecimal2, "#056", "vCarga", 1, 15, 1, ct->vCarga.toDouble(), "Valor do documento"));
                Anexar(*g, GerarInfUnidTransp(*ct->infUnidTransp));
            }
            Limite("#048", "infCT", m->infCT->Count(), 10000);
        } else if (semPosterior) {
            for (const TinfNFeCollectionItem* nfe : *m->infNFe)
                no->AnexarFilho(GerarDocumentoChave("infNFe", "chNFe", "Chave de acesso das NF-e referenciadas",
                                                    nfe->chNFe, nfe->SegCodBarra, true, nfe->indReentrega,
                                                    *nfe->infUnidTransp, nfe->peri.get()));
            Limite("#048", "infNFe", m->infNFe->Count(), 20000);
            for (const TinfNFCollectionItem* nf : *m->infNF) {
                TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infNF")));
                g->AnexarFilho(Campo(tcxTexto, "#061", "CNPJ", 14, 14, 1, nf->CNPJ, "CNPJ(MF)"));
                g->AnexarFilho(Campo(tcxTexto, "#062", "UF", 2, 2, 1, nf->UF, "Sigla da UF"));
                g->AnexarFilho(Campo(tcxTexto, "#063", "nNF", 1, 20, 1, QString::number(nf->nNF),
                                     "Numero do Documento Fiscal"));
                g->AnexarFilho(Campo(tcxInteiro, "#064", "serie", 1, 3, 1, nf->serie, "Série do Documento Fiscal"));
                g->AnexarFilho(Campo(tcxData, "#065", "dEmi", 10, 10, 1, nf->dEmi, "Data de emissão"));
                g->AnexarFilho(Campo(tcxDecimal2, "#066", "vNF", 1, 15, 1, nf->vNF.toDouble(), "Valor do documento"));
                g->AnexarFilho(Campo(tcxInteiro, "#067", "PIN", 2, 9, 0, nf->PIN, "PIN SUFRAMA"));
                Anexar(*g, GerarInfUnidTransp(*nf->infUnidTransp));
            }
            Limite("#048", "infNF", m->infNF->Count(), 10000);
        }
        if (ide.modal == TModalMDFe::moAquaviario) {
            for (const TinfMDFeTranspCollectionItem* t : *m->infMDFeTransp)
                no->AnexarFilho(GerarDocumentoChave("infMDFeTransp", "chMDFe", "Chave de acesso do MDF-e transportado",
                                                    t->chMDFe, QString(), false, t->indReentrega, *t->infUnidTransp,
                                                    t->peri.get()));
            Limite("#048", "infMDFeTransp", m->infMDFeTransp->Count(), 20000);
        }
    }
    Limite("#045", "infMunDescarga", municipios.Count(), 1000);
    return infDoc;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarDocumentoChave(const char* tag, const char* tagChave, const char* descricao,
                                                       const QString& chave, const QString& segCodBarra,
                                                       bool comSegCodBarra, const QString& indReentrega,
                                                       const TinfUnidTranspCTeCollection& unidades,
                                                       const TPeriCTeCollection* peri)
{
    No no = CriarElemento(QString::fromUtf8(tag));
    const QString semPrefixo = ChaveSemPrefixo(chave);
    no->AnexarFilho(Campo(tcxTexto, "#049", tagChave, 44, 44, 1, semPrefixo, descricao));
    if (!semPrefixo.isEmpty() && !ChaveAcessoValida(chave)) Alerta("#049", tagChave, descricao, "Conteúdo inválido");
    if (comSegCodBarra)
        no->AnexarFilho(Campo(tcxTexto, "#050", "SegCodBarra", 36, 36, 0, segCodBarra, "Segundo código de barras"));
    if (V3())
        no->AnexarFilho(Campo(tcxTexto, "#050", "indReentrega", 1, 1, 0, indReentrega, "Indicador de reentrega"));
    Anexar(*no, GerarInfUnidTransp(unidades));
    if (V3() && peri) Anexar(*no, GerarPeri(*peri));
    return no;
}

TMDFeXmlWriter::Nos TMDFeXmlWriter::GerarInfUnidTransp(const TinfUnidTranspCTeCollection& lista)
{
    Nos nos;
    for (const TinfUnidTranspCollectionItem* u : lista) {
        No no = CriarElemento(QStringLiteral("infUnidTransp"));
        no->AnexarFilho(Campo(tcxTexto, "#052", "tpUnidTransp", 1, 1, 1, UnidTranspToStr(u->tpUnidTransp),
                              "Tipo de Unidade de Transporte"));
        no->AnexarFilho(Campo(tcxTexto, "#053", "idUnidTransp", 1, 20, 1, u->idUnidTransp,
                              "Identificação da Unidade de Transporte"));
        Anexar(*no, GerarLacres(*u->lacUnidTransp, "lacUnidTransp", "#055", "#054", 990));
        for (const TinfUnidCargaCollectionItem* c : *u->infUnidCarga) {
            TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infUnidCarga")));
            g->AnexarFilho(Campo(tcxTexto, "#057", "tpUnidCarga", 1, 1, 1, UnidCargaToStr(c->tpUnidCarga),
                                 "Tipo de Unidade de Carga"));
            g->AnexarFilho(Campo(tcxTexto, "#058", "idUnidCarga", 1, 20, 1, c->idUnidCarga,
                                 "Identificação da Unidade de Carga"));
            Anexar(*g, GerarLacres(*c->lacUnidCarga, "lacUnidCarga", "#060", "#059", 990));
            g->AnexarFilho(Campo(tcxDecimal2, "#061", "qtdRat", 1, 5, 1, c->qtdRat, "Quantidade Rateada"));
        }
        Limite("#056", "infUnidCarga", u->infUnidCarga->Count(), 990);
        no->AnexarFilho(Campo(tcxDecimal2, "#062", "qtdRat", 1, 5, 0, u->qtdRat, "Quantidade Rateada"));
        nos.push_back(std::move(no));
    }
    Limite("#89", "infUnidTransp", lista.Count(), 990);
    return nos;
}

TMDFeXmlWriter::Nos TMDFeXmlWriter::GerarPeri(const TPeriCTeCollection& lista)
{
    Nos nos;
    for (const TPeriCollectionItem* p : lista) {
        No no = CriarElemento(QStringLiteral("peri"));
        no->AnexarFilho(Campo(tcxTexto, "#90", "nONU", 1, 15, 1, p->nONU, "Número ONU/UN"));
        no->AnexarFilho(Campo(tcxTexto, "#91", "xNomeAE", 1, 150, 0, p->xNomeAE, "Nome apropriado para embarque do produto"));
        no->AnexarFilho(Campo(tcxTexto, "#92", "xClaRisco", 1, 40, 0, p->xClaRisco, "Classe e Risco secundário"));
        no->AnexarFilho(Campo(tcxTexto, "#93", "grEmb", 1, 6, 0, p->grEmb, "Grupo de Embalagem"));
        no->AnexarFilho(Campo(tcxTexto, "#94", "qTotProd", 1, 20, 1, p->qTotProd, "Quantidade total por produto"));
        no->AnexarFilho(Campo(tcxTexto, "#95", "qVolTipo", 1, 60, 0, p->qVolTipo, "Quantidade e tipo de volumes"));
        nos.push_back(std::move(no));
    }
    Limite("#89", "peri", lista.Count(), 990);
    return nos;
}

// Insurance, product, totals ----------------------------------------------------------------------

TMDFeXmlWriter::Nos TMDFeXmlWriter::GerarSeg()
{
    const TTpEmitenteMDFe tpEmit = MDFe.ide->tpEmit;
    Nos nos;
    for (const TSegCollectionItem* s : *MDFe.seg) {
        No no = CriarElemento(QStringLiteral("seg"));
        TDODaXmlNode* resp = no->AnexarFilho(CriarElemento(QStringLiteral("infResp")));
        resp->AnexarFilho(Campo(tcxTexto, "#120", "respSeg", 1, 1, 1, RspSegMDFeToStr(s->respSeg), "Responsável pelo Seguro"));
        if (s->respSeg == TRspSegMDFe::rsTomadorServico)
            resp->AnexarFilho(EscreverCNPJCPF(QStringLiteral("#121"), QStringLiteral("#122"), s->CNPJCPF, false));
        const bool comSeguradora = tpEmit != TTpEmitenteMDFe::teTranspCargaPropria ||
                                   (!s->xSeg.isEmpty() && !s->CNPJ.isEmpty());
        if (comSeguradora) {
            TDODaXmlNode* inf = no->AnexarFilho(CriarElemento(QStringLiteral("infSeg")));
            inf->AnexarFilho(Campo(tcxTexto, "#130", "xSeg", 1, 30, 1, s->xSeg, "Nome da Seguradora"));
            inf->AnexarFilho(EscreverCNPJCPF(QStringLiteral("#131"), QStringLiteral("#132"), s->CNPJ));
        }
        no->AnexarFilho(Campo(tcxTexto, "#126", "nApol", 1, 20, 0, s->nApol, "Número da Apólice"));
        for (const TAverCollectionItem* a : *s->aver)
            no->AnexarFilho(Campo(tcxTexto, "#127", "nAver", 1, 40, 0, a->nAver, "Número da Averbação"));
        Limite("#", "nAver", s->aver->Count(), 990);
        nos.push_back(std::move(no));
    }
    Limite("#118", "seg", MDFe.seg->Count(), 990);
    return nos;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarProdPred()
{
    const TprodPred& p = *MDFe.prodPred;
    No no = CriarElemento(QStringLiteral("prodPred"));
    no->AnexarFilho(Campo(tcxTexto, "#136", "tpCarga", 2, 2, 1, CargaToStr(p.tpCarga), "Tipo de Carga"));
    no->AnexarFilho(Campo(tcxTexto, "#137", "xProd", 1, 120, 1, p.xProd, "Descrição do Produto ou Serviço"));
    no->AnexarFilho(Campo(tcxTexto, "#138", "cEAN", 0, 14, 0, p.cEAN, "Código de Barra do Item"));
    no->AnexarFilho(Campo(tcxTexto, "#139", "NCM", 2, 8, 0, p.NCM, "Código NCM"));
    auto conhecido = [](const TinfLocal& l) { return l.CEP > 0 || l.latitude != 0 || l.longitude != 0; };
    if (conhecido(*p.infLocalCarrega) || conhecido(*p.infLocalDescarrega)) {
        TDODaXmlNode* lot = no->AnexarFilho(CriarElemento(QStringLiteral("infLotacao")));
        auto local = [&](const char* tag, const TinfLocal& l) {
            TDODaXmlNode* g = lot->AnexarFilho(CriarElemento(QString::fromUtf8(tag)));
            if (l.CEP > 0) {
                g->AnexarFilho(Campo(tcxInteiro, "#141", "CEP", 8, 8, 1, l.CEP, "CEP"));
            } else if (l.latitude != 0 || l.longitude != 0) {
                g->AnexarFilho(Campo(tcxDecimal6, "#142", "latitude", 1, 10, 1, l.latitude, "Latitude"));
                g->AnexarFilho(Campo(tcxDecimal6, "#143", "longitude", 1, 11, 1, l.longitude, "Longitude"));
            }
        };
        local("infLocalCarrega", *p.infLocalCarrega);
        local("infLocalDescarrega", *p.infLocalDescarrega);
    }
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarTot()
{
    const Ttot& t = *MDFe.tot;
    No no = CriarElemento(QStringLiteral("tot"));
    no->AnexarFilho(Campo(tcxInteiro, "#069", "qCTe", 1, 4, 0, t.qCTe, "Quantidade total de CTe relacionados no Manifesto"));
    no->AnexarFilho(Campo(tcxInteiro, "#070", "qCT", 1, 4, 0, t.qCT, "Quantidade total de CT relacionados no Manifesto"));
    no->AnexarFilho(Campo(tcxInteiro, "#071", "qNFe", 1, 4, 0, t.qNFe, "Quantidade total de NFe relacionados no Manifesto"));
    no->AnexarFilho(Campo(tcxInteiro, "#072", "qNF", 1, 4, 0, t.qNF, "Quantidade total de NF relacionados no Manifesto"));
    no->AnexarFilho(Campo(tcxInteiro, "#073", "qMDFe", 1, 4, 0, t.qMDFe,
                          "Quantidade total de MDF-e relacionados no Manifesto"));
    no->AnexarFilho(Campo(tcxDecimal2, "#074", "vCarga", 1, 15, 1, t.vCarga.toDouble(), "Valor do documento"));
    no->AnexarFilho(Campo(tcxTexto, "#075", "cUnid", 2, 2, 1, UnidMedToStr(t.cUnid), "Código da unidade de medida"));
    no->AnexarFilho(Campo(tcxDecimal4, "#076", "qCarga", 1, 15, 1, t.qCarga,
                          "Peso Bruto Total da Carga / Mercadoria Transportada"));
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarInfAdic()
{
    const TinfAdic& a = *MDFe.infAdic;
    if (a.infAdFisco.trimmed().isEmpty() && a.infCpl.trimmed().isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("infAdic"));
    no->AnexarFilho(Campo(tcxTexto, "#308", "infAdFisco", 1, 2000, 0, a.infAdFisco,
                          "Informações adicionais de interesse do Fisco"));
    no->AnexarFilho(Campo(tcxTexto, "#309", "infCpl", 1, 5000, 0, a.infCpl,
                          "Informações complementares de interesse do Contribuinte"));
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarInfRespTec()
{
    const TinfRespTec& r = *MDFe.infRespTec;
    if (r.CNPJ.isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("infRespTec"));
    no->AnexarFilho(EscreverCNPJ(QStringLiteral("#311"), r.CNPJ, 1058, true));
    no->AnexarFilho(Campo(tcxTexto, "#312", "xContato", 2, 60, 1, r.xContato, "Nome da pessoa a ser contatada"));
    no->AnexarFilho(Campo(tcxTexto, "#313", "email", 6, 60, 1, r.email, "Endereço de E-mail"));
    no->AnexarFilho(Campo(tcxTexto, "#314", "fone", 7, 12, 1, r.fone, "Telefone"));
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        no->AnexarFilho(Campo(tcxInteiro, "#315", "idCSRT", 3, 3, 1, IdCSRT,
                              "Identificador do código de segurança do responsável técnico"));
        no->AnexarFilho(Campo(tcxTexto, "#316", "hashCSRT", 28, 28, 1, HashResponsavelTecnico(CSRT, ChaveMDFe),
                              "Hash do token do código de segurança do responsável técnico"));
    }
    return no;
}

} // namespace doda::mdfe
