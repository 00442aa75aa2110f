// The product-specific groups of an item: customs nomenclature, import declarations, export
// details, traceability, vehicles, medicines, weapons and fuel.
#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"

namespace doda {

namespace {

bool NFeXmlWriterProdutoPos(const Currency& c) { return c > Currency(); }
QVariant NFeXmlWriterProdutoV(const Currency& c) { return c.toDouble(); }

} // namespace

TNFeXmlWriter::Nos TNFeXmlWriter::GerarNVE(int i)
{
    Nos nos;
    const TNVECollection& lista = *(*NFe.det)[i]->prod->NVE;
    for (const TNVECollectionItem* n : lista) {
        nos.push_back(Campo(tcxTexto, "I05a", "NVE", 6, 6, 0, n->NVE, "Nomenclatura de Valor aduaneio e Estatístico"));
        if (!CodigoNVEValido(n->NVE))
            Alerta("I05a", "NVE", "Nomenclatura de Valor aduaneio e Estatístico", "Conteúdo inválido");
    }
    if (lista.Count() > 8) AlertaOcorrencias("I05a", "NVE", "Nomenclatura de Valor aduaneio e Estatístico", 8);
    return nos;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarDI(int i)
{
    Nos nos;
    const TDICollection& lista = *(*NFe.det)[i]->prod->DI;
    for (const TDICollectionItem* d : lista) {
        No no = CriarElemento(QStringLiteral("DI"));
        no->AnexarFilho(Campo(tcxTexto, "I19", "nDI", 1, 15, 1, d->nDI, "Numero do Documento de Importação"));
        no->AnexarFilho(Campo(tcxData, "I20", "dDI", 10, 10, 1, d->dDI, "Data de registro da DI/DSI/DA"));
        no->AnexarFilho(Campo(tcxTexto, "I21", "xLocDesemb", 1, 60, 1, d->xLocDesemb, "Local de desembaraço aduaneiro"));
        no->AnexarFilho(Campo(tcxTexto, "I22", "UFDesemb", 2, 2, 1, d->UFDesemb, "UF de desembaraço aduaneiro"));
        if (!SiglaUFValida(d->UFDesemb)) Alerta("I22", "UFDesemb", "UF de desembaraço aduaneiro", "Conteúdo inválido");
        no->AnexarFilho(Campo(tcxData, "I23", "dDesemb", 10, 10, 1, d->dDesemb, "Data do desembaraço aduaneiro"));
        if (Versao(3.00)) {
            const QString via = TipoViaTranspToStr(d->tpViaTransp);
            no->AnexarFilho(Campo(tcxTexto, "I23a", "tpViaTransp", 2, 2, 1, via, "Via de transporte internacional"));
            no->AnexarFilho(Campo(tcxDecimal2, "I23b", "vAFRMM", 0, 15, via == QStringLiteral("1") ? 1 : 0, NFeXmlWriterProdutoV(d->vAFRMM),
                                  "Valor Adicional ao frete para renovação de marinha mercante"));
            no->AnexarFilho(Campo(tcxTexto, "I23c", "tpIntermedio", 1, 1, 1, TipoIntermedioToStr(d->tpIntermedio),
                                  "Forma de Importação quanto a intermediação"));
            if (!d->CNPJ.trimmed().isEmpty())
                no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("I23d"), QStringLiteral("I23d1"), d->CNPJ, false));
            no->AnexarFilho(Campo(tcxTexto, "I23e", "UFTerceiro", 2, 2, 0, d->UFTerceiro, "Sigla da UF do adquirente"));
            if (!d->UFTerceiro.isEmpty() && !SiglaUFValida(d->UFTerceiro))
                Alerta("I23e", "UFTerceiro", "Sigla da UF do adquirente", "Conteúdo inválido");
        }
        no->AnexarFilho(Campo(tcxTexto, "I24", "cExportador", 1, 60, 1, d->cExportador, "Código do exportador"));
        for (const TAdiCollectionItem* a : *d->adi) {
            TDODaXmlNode* adi = no->AdicionarFilho(QStringLiteral("adi"));
            adi->AnexarFilho(Campo(tcxInteiro, "I26", "nAdicao", 1, 3, 0, a->nAdicao, "Numero da Adição"));
            adi->AnexarFilho(Campo(tcxInteiro, "I27", "nSeqAdic", 1, 3, 1, a->nSeqAdic, "Numero sequencial do item dentro da Adição"));
            adi->AnexarFilho(Campo(tcxTexto, "I28", "cFabricante", 1, 60, 1, a->cFabricante, "Código do fabricante estrangeiro"));
            adi->AnexarFilho(Campo(tcxDecimal2, "I29", "vDescDI", 0, 15, 0, NFeXmlWriterProdutoV(a->vDescDI), "Valor do desconto do item da DI – adição"));
            adi->AnexarFilho(Campo(tcxTexto, "I29a", "nDraw", 9, 20, 0, a->nDraw, "Número do ato concessório de Drawback"));
            if (!a->nDraw.trimmed().isEmpty() && !NumeroDrawbackValido(a->nDraw))
                Alerta("I29a", "nDraw", "Número do ato concessório de Drawback", "Conteúdo inválido");
        }
        if (d->adi->Count() > 999) AlertaOcorrencias("I25", "adi", "Adições", 999);
        nos.push_back(std::move(no));
    }
    if (lista.Count() > 100) AlertaOcorrencias("I18", "DI", "Declaração de Importação", 100);
    return nos;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarDetExport(int i)
{
    Nos nos;
    const TdetExportCollection& lista = *(*NFe.det)[i]->prod->detExport;
    for (const TdetExportCollectionItem* d : lista) {
        No no = CriarElemento(QStringLiteral("detExport"));
        no->AnexarFilho(Campo(tcxTexto, "I51", "nDraw", 9, 20, 0, d->nDraw, "Número do ato concessório de Drawback"));
        if (!d->nDraw.trimmed().isEmpty() && !NumeroDrawbackValido(d->nDraw))
            Alerta("I51", "nDraw", "Número do ato concessório de Drawback", "Conteúdo inválido");
        if (!d->nRE.isEmpty() || !d->chNFe.isEmpty()) {
            TDODaXmlNode* ind = no->AdicionarFilho(QStringLiteral("exportInd"));
            ind->AnexarFilho(Campo(tcxTexto, "I53", "nRE", 0, 12, 1, d->nRE, "Número do Registro de Exportação"));
            if (!NumeroREValido(d->nRE)) Alerta("I53", "nRE", "Número do Registro de Exportação", "Conteúdo inválido");
            ind->AnexarFilho(Campo(tcxTexto, "I54", "chNFe", 44, 44, 1, d->chNFe, "Chave de Acesso da NF-e recebida para exportação"));
            if (!ChaveAcessoValida(d->chNFe))
                Alerta("I54", "chNFe", "Chave de Acesso da NF-e recebida para exportação", "Conteúdo inválido");
            ind->AnexarFilho(Campo(tcxDecimal4, "I55", "qExport", 0, 15, 1, NFeXmlWriterProdutoV(d->qExport), "Quantidade do item realmente exportado"));
        }
        nos.push_back(std::move(no));
    }
    if (lista.Count() > 500) AlertaOcorrencias("I50", "detExport", "Grupo de informações de exportação para o item", 500);
    return nos;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarRastro(int i)
{
    Nos nos;
    const TRastroCollection& lista = *(*NFe.det)[i]->prod->rastro;
    for (const TRastroCollectionItem* r : lista) {
        No no = CriarElemento(QStringLiteral("rastro"));
        no->AnexarFilho(Campo(tcxTexto, "I81", "nLote", 1, 20, 1, r->nLote, "Número do Lote do produto"));
        no->AnexarFilho(Campo(tcxDecimal3, "I82", "qLote", 0, 11, 1, NFeXmlWriterProdutoV(r->qLote), "Quantidade de produto no Lote"));
        no->AnexarFilho(Campo(tcxData, "I83", "dFab", 10, 10, 1, r->dFab, "Data de fabricação/ Produção"));
        no->AnexarFilho(Campo(tcxData, "I84", "dVal", 10, 10, 1, r->dVal, "Data de validade"));
        no->AnexarFilho(Campo(tcxTexto, "I85", "cAgreg", 1, 20, 0, r->cAgreg, "Código de Agregação"));
        nos.push_back(std::move(no));
    }
    if (lista.Count() > 500) AlertaOcorrencias("I80", "rastro", "Rastreabilidade do produto", 500);
    return nos;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarVeicProd(int i)
{
    const TveicProd& v = *(*NFe.det)[i]->prod->veicProd;
    if (v.chassi.trimmed().isEmpty()) return nullptr;
    const bool v200 = Versao(2.00);
    No no = CriarElemento(QStringLiteral("veicProd"));
    no->AnexarFilho(Campo(tcxTexto, "J02", "tpOp", 1, 1, 1, TipoOperacaoToStr(v.tpOp), "Tipo da Operação"));
    no->AnexarFilho(Campo(tcxTexto, "J03", "chassi", 17, 17, 1, v.chassi, "Chassi do veículo"));
    no->AnexarFilho(Campo(tcxTexto, "J04", "cCor", 1, 4, 1, v.cCor, "Cor"));
    no->AnexarFilho(Campo(tcxTexto, "J05", "xCor", 1, 40, 1, v.xCor, "Descrição da Cor"));
    no->AnexarFilho(Campo(tcxTexto, "J06", "pot", 1, 4, 1, v.pot, "Potência Motor (CV)"));
    no->AnexarFilho(Campo(tcxTexto, "J07", v200 ? "cilin" : "CM3", 4, 4, 1, v.cilin, "Cilindradas"));
    no->AnexarFilho(Campo(tcxTexto, "J08", "pesoL", 0, 9, 1, v.pesoL, "Peso Líquido"));
    no->AnexarFilho(Campo(tcxTexto, "J09", "pesoB", 0, 9, 1, v.pesoB, "Peso Bruto"));
    no->AnexarFilho(Campo(tcxTexto, "J10", "nSerie", 0, 9, 1, v.nSerie, "Serial (série)"));
    no->AnexarFilho(Campo(tcxTexto, "J11", "tpComb", 1, 2, 1, v.tpComb, "Tipo de combustível"));
    no->AnexarFilho(Campo(tcxTexto, "J12", "nMotor", 0, 21, 1, v.nMotor, "Número de Motor"));
    no->AnexarFilho(Campo(tcxTexto, "J13", v200 ? "CMT" : "CMKG", 9, 9, 1, v.CMT, "Capacidade Máxima de Tração"));
    no->AnexarFilho(Campo(tcxTexto, "J14", "dist", 0, 4, 1, v.dist, "Distância entre eixos"));
    no->AnexarFilho(Campo(tcxInteiro, "J16", "anoMod", 0, 4, 1, v.anoMod, "Ano Modelo de Fabricação"));
    no->AnexarFilho(Campo(tcxInteiro, "J17", "anoFab", 0, 4, 1, v.anoFab, "Ano de Fabricação"));
    no->AnexarFilho(Campo(tcxTexto, "J18", "tpPint", 0, 1, 1, v.tpPint, "Tipo de Pintura"));
    no->AnexarFilho(Campo(tcxInteiro, "J19", "tpVeic", 0, 2, 1, v.tpVeic, "Tipo de Veículo"));
    no->AnexarFilho(Campo(tcxInteiro, "J20", "espVeic", 0, 1, 1, v.espVeic, "Espécie de Veículo"));
    no->AnexarFilho(Campo(tcxTexto, "J21", "VIN", 0, 1, 1, v.VIN, "Condição do VIN"));
    no->AnexarFilho(Campo(tcxTexto, "J22", "condVeic", 0, 1, 1, CondicaoVeiculoToStr(v.condVeic), "Condição do Veículo"));
    no->AnexarFilho(Campo(tcxTexto, "J23", "cMod", 0, 6, 1, v.cMod, "Código Marca Modelo"));
    if (v200) {
        no->AnexarFilho(Campo(tcxTexto, "J24", "cCorDENATRAN", 0, 2, 1, v.cCorDENATRAN, "Código da Cor"));
        no->AnexarFilho(Campo(tcxInteiro, "J25", "lota", 1, 3, 1, v.lota, "Capacidade máxima de lotação"));
        no->AnexarFilho(Campo(tcxInteiro, "J26", "tpRest", 1, 1, 1, v.tpRest, "Restrição"));
    }
    return no;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarMed(int i)
{
    Nos nos;
    const TMedCollection& lista = *(*NFe.det)[i]->prod->med;
    const bool v400 = Versao(4.00);
    for (const TMedCollectionItem* m : lista) {
        No no = CriarElemento(QStringLiteral("med"));
        if (v400) {
            no->AnexarFilho(Campo(tcxTexto, "K01a", "cProdANVISA", 6, 13, 1, m->cProdANVISA, "Código de Produto da ANVISA"));
            no->AnexarFilho(Campo(tcxTexto, "K01b", "xMotivoIsencao", 1, 255, 0, m->xMotivoIsencao, "Motivo da isenção da ANVISA"));
        } else {
            no->AnexarFilho(Campo(tcxTexto, "K02", "nLote", 1, 20, 1, m->nLote, "Número do lote do medicamento"));
            no->AnexarFilho(Campo(tcxDecimal3, "K03", "qLote", 0, 11, 1, NFeXmlWriterProdutoV(m->qLote), "Quantidade de produtos no lote"));
            no->AnexarFilho(Campo(tcxData, "K04", "dFab", 10, 10, 1, m->dFab, "Data de fabricação"));
            no->AnexarFilho(Campo(tcxData, "K05", "dVal", 10, 10, 1, m->dVal, "Data de validade"));
        }
        no->AnexarFilho(Campo(tcxDecimal2, "K06", "vPMC", 0, 15, 1, NFeXmlWriterProdutoV(m->vPMC), "Preço máximo consumidor"));
        nos.push_back(std::move(no));
    }
    const int limite = v400 ? 1 : 500;
    if (lista.Count() > limite) AlertaOcorrencias("K01", "med", "Detalhamento de Medicamentos", limite);
    return nos;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarArma(int i)
{
    Nos nos;
    const TArmaCollection& lista = *(*NFe.det)[i]->prod->arma;
    for (const TArmaCollectionItem* a : lista) {
        No no = CriarElemento(QStringLiteral("arma"));
        no->AnexarFilho(Campo(tcxTexto, "L02", "tpArma", 1, 1, 1, TipoArmaToStr(a->tpArma), "Indicador do tipo de arma de fogo"));
        no->AnexarFilho(Campo(tcxTexto, "L03", "nSerie", 1, 15, 1, a->nSerie, "Número de série da arma"));
        no->AnexarFilho(Campo(tcxTexto, "L04", "nCano", 1, 15, 1, a->nCano, "Número de série do cano"));
        no->AnexarFilho(Campo(tcxTexto, "L05", "descr", 1, 256, 1, a->descr, "Descrição completa da arma"));
        nos.push_back(std::move(no));
    }
    if (lista.Count() > 500) AlertaOcorrencias("L01", "arma", "Detalhamento de Armas", 500);
    return nos;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarComb(int i)
{
    const TComb& c = *(*NFe.det)[i]->prod->comb;
    if (c.cProdANP <= 0) return nullptr;
    No no = CriarElemento(QStringLiteral("comb"));
    no->AnexarFilho(Campo(tcxInteiro, "L102", "cProdANP", 9, 9, 1, c.cProdANP, "Código de produto da ANP"));
    if (!Versao(4.00)) {
        no->AnexarFilho(Campo(tcxDecimal4, "L102a", "pMixGN", 0, 6, 0, NFeXmlWriterProdutoV(c.pMixGN), "Percentual de Gás Natural para o produto GLP"));
    } else {
        no->AnexarFilho(Campo(tcxTexto, "LA03", "descANP", 2, 95, 1, c.descANP, "Descrição do produto conforme ANP"));
        if (c.cProdANP == 210203001) {
            auto pct = [&](const char* id, const char* tag, const Currency& v, const char* desc) {
                const bool cem = v == Currency(100);
                no->AnexarFilho(Campo(cem ? tcxDecimal2 : tcxDecimal4, id, tag, 1, 7, cem ? 0 : 1, NFeXmlWriterProdutoV(v), desc));
            };
            pct("LA03a", "pGLP", c.pGLP, "Percentual do GLP derivado do petróleo no produto GLP");
            pct("LA03b", "pGNn", c.pGNn, "Percentual de Gás Natural Nacional – GLGNn para o produto GLP");
            pct("LA03c", "pGNi", c.pGNi, "Percentual de Gás Natural Importado – GLGNi para o produto GLP");
            no->AnexarFilho(Campo(tcxDecimal2, "LA03d", "vPart", 1, 15, 0, NFeXmlWriterProdutoV(c.vPart), "Valor de partida"));
        }
    }
    if (!c.CODIF.trimmed().isEmpty())
        no->AnexarFilho(Campo(tcxTexto, "L103", "CODIF", 0, 21, 1, OnlyNumber(c.CODIF), "Código de autorização / registro do CODIF"));
    if (c.qTemp != Currency())
        no->AnexarFilho(Campo(tcxDecimal4, "L104", "qTemp", 1, 16, 1, NFeXmlWriterProdutoV(c.qTemp),
                              "Quantidade de combustível faturada à temperatura ambiente"));

    auto cide = [&] {
        const TCIDE& d = *c.CIDE;
        if (!(NFeXmlWriterProdutoPos(d.qBCProd) || NFeXmlWriterProdutoPos(d.vAliqProd) || NFeXmlWriterProdutoPos(d.vCIDE))) return;
        TDODaXmlNode* g = no->AdicionarFilho(QStringLiteral("CIDE"));
        g->AnexarFilho(Campo(tcxDecimal4, "L106", "qBCProd", 1, 16, 1, NFeXmlWriterProdutoV(d.qBCProd), "BC da CIDE"));
        g->AnexarFilho(Campo(tcxDecimal4, "L107", "vAliqProd", 1, 15, 1, NFeXmlWriterProdutoV(d.vAliqProd), "Valor da alíquota da CIDE"));
        g->AnexarFilho(Campo(tcxDecimal2, "L108", "vCIDE", 1, 15, 1, NFeXmlWriterProdutoV(d.vCIDE), "Valor da CIDE"));
    };
    const TICMSComb& ic = *c.ICMSComb;
    const TICMSInter& ii = *c.ICMSInter;
    const TICMSCons& ico = *c.ICMSCons;
    if (!Versao(2.00) && (NFeXmlWriterProdutoPos(ic.vBCICMS) || NFeXmlWriterProdutoPos(ic.vICMS) || NFeXmlWriterProdutoPos(ic.vBCICMSST) || NFeXmlWriterProdutoPos(ic.vICMSST) ||
                          NFeXmlWriterProdutoPos(ii.vBCICMSSTDest) || NFeXmlWriterProdutoPos(ii.vICMSSTDest) || NFeXmlWriterProdutoPos(ico.vBCICMSSTCons) ||
                          NFeXmlWriterProdutoPos(ico.vICMSSTCons))) {
        cide();
        TDODaXmlNode* g = no->AdicionarFilho(QStringLiteral("ICMSComb"));
        g->AnexarFilho(Campo(tcxDecimal2, "L110", "vBCICMS", 1, 15, 1, NFeXmlWriterProdutoV(ic.vBCICMS), "BC do ICMS"));
        g->AnexarFilho(Campo(tcxDecimal2, "L111", "vICMS", 1, 15, 1, NFeXmlWriterProdutoV(ic.vICMS), "Valor do ICMS"));
        g->AnexarFilho(Campo(tcxDecimal2, "L112", "vBCICMSST", 1, 15, 1, NFeXmlWriterProdutoV(ic.vBCICMSST), "BC do ICMS ST retido"));
        g->AnexarFilho(Campo(tcxDecimal2, "L113", "vICMSST", 1, 15, 1, NFeXmlWriterProdutoV(ic.vICMSST), "Valor do ICMS ST retido"));
        if (NFeXmlWriterProdutoPos(ii.vBCICMSSTDest) || NFeXmlWriterProdutoPos(ii.vICMSSTDest)) {
            TDODaXmlNode* inter = no->AdicionarFilho(QStringLiteral("ICMSInter"));
            inter->AnexarFilho(Campo(tcxDecimal2, "L115", "vBCICMSSTDest", 1, 15, 1, NFeXmlWriterProdutoV(ii.vBCICMSSTDest),
                                     "BC do ICMS ST da UF destino"));
            inter->AnexarFilho(Campo(tcxDecimal2, "L116", "vICMSSTDest", 1, 15, 1, NFeXmlWriterProdutoV(ii.vICMSSTDest),
                                     "Valor do ICMS ST da UF destino"));
        }
        if (NFeXmlWriterProdutoPos(ico.vBCICMSSTCons) || NFeXmlWriterProdutoPos(ico.vICMSSTCons)) {
            TDODaXmlNode* cons = no->AdicionarFilho(QStringLiteral("ICMSCons"));
            cons->AnexarFilho(Campo(tcxDecimal2, "L118", "vBCICMSSTCons", 1, 15, 1, NFeXmlWriterProdutoV(ico.vBCICMSSTCons),
                                    "BC do ICMS ST da UF de consumo"));
            cons->AnexarFilho(Campo(tcxDecimal2, "L119", "vICMSSTCons", 1, 15, 1, NFeXmlWriterProdutoV(ico.vICMSSTCons),
                                    "Valor do ICMS ST da UF de consumo"));
            cons->AnexarFilho(Campo(tcxTexto, "L120", "UFCons", 2, 2, 1, ico.UFcons, "Sigla da UF de consumo"));
            if (!SiglaUFValida(ico.UFcons)) Alerta("L120", "UFCons", "Sigla da UF de consumo", "Conteúdo inválido");
        }
        return no;
    }
    no->AnexarFilho(Campo(tcxTexto, "L120", "UFCons", 2, 2, 1, c.UFCons, "Sigla da UF de consumo"));
    if (!SiglaUFValida(c.UFCons)) Alerta("L120", "UFCons", "Sigla da UF de consumo", "Conteúdo inválido");
    cide();
    const Tencerrante& e = *c.encerrante;
    if (e.nBico > 0) {
        TDODaXmlNode* g = no->AdicionarFilho(QStringLiteral("encerrante"));
        g->AnexarFilho(Campo(tcxInteiro, "LA12", "nBico", 1, 3, 1, e.nBico, "Numero de identificação do Bico"));
        g->AnexarFilho(Campo(tcxInteiro, "LA13", "nBomba", 1, 3, 0, e.nBomba, "Numero de identificação da bomba"));
        g->AnexarFilho(Campo(tcxInteiro, "LA14", "nTanque", 1, 3, 1, e.nTanque, "Numero de identificação do tanque"));
        g->AnexarFilho(Campo(tcxDecimal3, "LA15", "vEncIni", 1, 15, 1, NFeXmlWriterProdutoV(e.vEncIni), "Valor do Encerrante no ínicio do abastecimento"));
        g->AnexarFilho(Campo(tcxDecimal3, "LA16", "vEncFin", 1, 15, 1, NFeXmlWriterProdutoV(e.vEncFin), "Valor do Encerrante no final do abastecimento"));
    }
    no->AnexarFilho(Campo(tcxDecimal4, "LA17", "pBio", 1, 7, 0, NFeXmlWriterProdutoV(c.pBio), "Percentual do índice de mistura do Biodiesel"));
    for (const TorigCombCollectionItem* o : *c.origComb) {
        TDODaXmlNode* g = no->AdicionarFilho(QStringLiteral("origComb"));
        g->AnexarFilho(Campo(tcxTexto, "LA19", "indImport", 1, 1, 1, indImportToStr(o->indImport), "Indicador de importação"));
        g->AnexarFilho(Campo(tcxInteiro, "LA20", "cUFOrig", 2, 2, 1, o->cUFOrig, "UF de origem do produtor ou do importado"));
        g->AnexarFilho(Campo(tcxDecimal4, "LA21", "pOrig", 1, 7, 1, NFeXmlWriterProdutoV(o->pOrig), "Percentual originário para a UF"));
    }
    if (c.origComb->Count() > 30) AlertaOcorrencias("LA18", "origComb", "Grupo indicador da origem do combustível", 30);
    return no;
}

} // namespace doda
