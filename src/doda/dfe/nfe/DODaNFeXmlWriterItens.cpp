// The items of the NF-e writer: det, prod, imposto and the item's tax groups.
#include "doda/common/DODaUtil.h"
#include "doda/common/DODaValidador.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"

namespace doda {

namespace {

QString NFeXmlWriterItensU(const char* texto) { return QString::fromUtf8(texto); }

bool NFeXmlWriterItensPos(const Currency& c) { return c > Currency(); }
QVariant NFeXmlWriterItensV(const Currency& c) { return c.toDouble(); }

const char* kHomologacaoItem = "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

} // namespace

// det ---------------------------------------------------------------------------------------------

TNFeXmlWriter::Nos TNFeXmlWriter::GerarDet()
{
    Nos nos;
    const TDetCollection& itens = *NFe.det;
    for (int i = 0; i < itens.Count(); ++i) {
        const TDetCollectionItem& item = *itens[i];
        No det = CriarElemento(QStringLiteral("det"));
        det->DefinirAtributo(QStringLiteral("nItem"), QString::number(item.prod->nItem));
        det->AnexarFilho(GerarProd(i));
        det->AnexarFilho(GerarImposto(i));
        if (NFeXmlWriterItensPos(item.pDevol)) det->AnexarFilho(GerarImpostoDevol(i));
        det->AnexarFilho(Campo(tcxTexto, "V01", "infAdProd", 1, 500, 0, item.infAdProd, "Informações adicionais do Produto"));
        det->AnexarFilho(GerarObsItem(i));
        det->AnexarFilho(Campo(tcxDecimal2, "V01", "vItem", 1, 15, 0, NFeXmlWriterItensV(item.vItem), "Valor total do Item"));
        det->AnexarFilho(GerarDFeReferenciado(*item.DFeReferenciado));
        nos.push_back(std::move(det));
    }
    if (itens.Count() > 990) AlertaOcorrencias("H02", "nItem", "Numero do item", 990);
    return nos;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarProd(int i)
{
    TProd& p = *(*NFe.det)[i]->prod;
    const TIde& ide = *NFe.ide;
    const bool semGtin = Versao(4.00) && ide.dEmi.date() > QDate(2018, 12, 1);
    No no = CriarElemento(QStringLiteral("prod"));
    no->AnexarFilho(Campo(tcxTexto, "I02", "cProd", 1, 60, 1, p.cProd, "Código do produto ou serviço"));

    auto gtin = [&](QString& valor, const char* id, const char* tag, const char* desc) {
        if (semGtin && valor.trimmed().isEmpty()) valor = QStringLiteral("SEM GTIN");
        no->AnexarFilho(Campo(tcxTexto, id, tag, 0, 14, 1, valor, desc));
        if (valor != QStringLiteral("SEM GTIN") && !valor.isEmpty()) {
            const QString msg = ValidarGTIN(valor);
            if (!msg.isEmpty()) RegistrarAlerta(NFeXmlWriterItensU(id), NFeXmlWriterItensU(tag), NFeXmlWriterItensU(desc), msg);
        }
    };
    gtin(p.cEAN, "I03", "cEAN", "Código de Barra do Item");
    no->AnexarFilho(Campo(tcxTexto, "I03a", "cBarra", 3, 30, 0, p.cBarra, "Código de barras diferente do padrão GTIN"));
    if (p.nItem == 1 && ide.tpAmb == TDODaTipoAmbiente::taHomologacao &&
        (ide.mod == 65 || (ide.mod == 55 && ide.tpImp == TDODaTipoImpressao::tiSimplificadoTipo2)))
        p.xProd = NFeXmlWriterItensU(kHomologacaoItem);
    no->AnexarFilho(Campo(tcxTexto, "I04", "xProd", 1, 120, 1, p.xProd, "Descrição do Produto ou Serviço"));
    no->AnexarFilho(Campo(tcxTexto, "I05", "NCM", 2, 8, Versao(2.00) ? 1 : 0, p.NCM, "Código NCM"));
    for (No& g : GerarNVE(i)) no->AnexarFilho(std::move(g));
    if (Versao(4.00)) {
        if (!OnlyNumber(p.CEST).isEmpty()) {
            no->AnexarFilho(Campo(tcxTexto, "I05c", "CEST", 7, 7, 1, OnlyNumber(p.CEST),
                                  "Código Especificador da Substituição Tributária"));
            no->AnexarFilho(Campo(tcxTexto, "I05d", "indEscala", 1, 1, 0, IndEscalaToStr(p.indEscala),
                                  "Indicador de Produção em escala relevante"));
            no->AnexarFilho(Campo(tcxTexto, "I05e", "CNPJFab", 14, 14, 0, p.CNPJFab, "CNPJ do Fabricante da Mercadoria"));
        }
        no->AnexarFilho(Campo(tcxTexto, "I05f", "cBenef", 8, 10, 0, p.cBenef, "Código de Benefício Fiscal na UF"));
        for (No& g : GerarCredPresumido(i)) no->AnexarFilho(std::move(g));
    } else {
        no->AnexarFilho(Campo(tcxTexto, "I05w", "CEST", 7, 7, 0, OnlyNumber(p.CEST),
                              "Código Especificador da Substituição Tributária"));
    }
    no->AnexarFilho(Campo(tcxTexto, "I06", "tpCredPresIBSZFM", 1, 1, 0, TpCredPresIBSZFMToStr(p.tpCredPresIBSZFM),
                          "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito "
                          "presumido na ZFM"));
    no->AnexarFilho(Campo(tcxTexto, "I06", "EXTIPI", 2, 3, 0, p.EXTIPI, "EX TIPI"));
    no->AnexarFilho(Campo(tcxTexto, "I08", "CFOP", 4, 4, 1, OnlyNumber(p.CFOP), "CFOP"));
    no->AnexarFilho(Campo(tcxTexto, "I09", "uCom", 1, 6, 1, p.uCom, "Unidade Comercial"));
    no->AnexarFilho(Campo(tcxDecimal4, "I10", "qCom", 0, 15, 1, NFeXmlWriterItensV(p.qCom), "Quantidade Comercial"));
    no->AnexarFilho(Campo(TipoValorUnitario, "I10a", "vUnCom", 0, 21, 1, p.vUnCom, "Valor Unitário de Comercialização"));
    no->AnexarFilho(Campo(tcxDecimal2, "I11", "vProd", 0, 15, 1, NFeXmlWriterItensV(p.vProd), "Valor Total Bruto dos Produtos ou Serviços"));
    gtin(p.cEANTrib, "I12", "cEANTrib", "Código de Barra do Item Tributação");
    no->AnexarFilho(Campo(tcxTexto, "I12a", "cBarraTrib", 3, 30, 0, p.cBarraTrib,
                          "Código de barras da unidade tributável diferente do padrão GTIN"));
    no->AnexarFilho(Campo(tcxTexto, "I13", "uTrib", 1, 6, 1, p.uTrib, "Unidade Tributável"));
    no->AnexarFilho(Campo(tcxDecimal4, "I14", "qTrib", 0, 15, 1, NFeXmlWriterItensV(p.qTrib), "Quantidade Tributável"));
    no->AnexarFilho(Campo(TipoValorUnitario, "I14a", "vUnTrib", 0, 21, 1, p.vUnTrib, "Valor Unitário de tributação"));
    no->AnexarFilho(Campo(tcxDecimal2, "I15", "vFrete", 0, 15, 0, NFeXmlWriterItensV(p.vFrete), "Valor Total do Frete"));
    no->AnexarFilho(Campo(tcxDecimal2, "I16", "vSeg", 0, 15, 0, NFeXmlWriterItensV(p.vSeg), "Valor Total do Seguro"));
    no->AnexarFilho(Campo(tcxDecimal2, "I17", "vDesc", 0, 15, 0, NFeXmlWriterItensV(p.vDesc), "Valor do Desconto"));
    no->AnexarFilho(Campo(tcxDecimal2, "I17a", "vOutro", 0, 15, 0, NFeXmlWriterItensV(p.vOutro), "Outras despesas acessórias"));
    if (Versao(2.00))
        no->AnexarFilho(Campo(tcxTexto, "I17b", "indTot", 1, 1, 1, IndicadorTotalToStr(p.indTot),
                              "Indica se valor do Item (vProd) entra no valor total da NF-e"));
    if (Versao(4.00) && p.indBemMovelUsado == TIndicadorEx::tieSim)
        no->AnexarFilho(Campo(tcxTexto, "I17c", "indBemMovelUsado", 1, 1, 1, IndicadorExToStr(p.indBemMovelUsado),
                              "Indicador de fornecimento de bem móvel usado"));
    for (No& g : GerarDI(i)) no->AnexarFilho(std::move(g));
    for (No& g : GerarDetExport(i)) no->AnexarFilho(std::move(g));
    no->AnexarFilho(Campo(tcxTexto, "I30", "xPed", 1, 15, 0, p.xPed, "Número do Pedido de Compra"));
    no->AnexarFilho(Campo(tcxTexto, "I31", "nItemPed", 1, 6, 0, OnlyNumber(p.nItemPed), "Item do Pedido de Compra"));
    no->AnexarFilho(Campo(tcxTexto, "I70", "nFCI", 36, 36, 0, p.nFCI, "Número de controle da FCI"));
    if (Versao(4.00))
        for (No& g : GerarRastro(i)) no->AnexarFilho(std::move(g));
    no->AnexarFilho(GerarVeicProd(i));
    for (No& g : GerarMed(i)) no->AnexarFilho(std::move(g));
    for (No& g : GerarArma(i)) no->AnexarFilho(std::move(g));
    no->AnexarFilho(GerarComb(i));
    no->AnexarFilho(Campo(tcxTexto, "L109", "nRECOPI", 20, 20, 0, p.nRECOPI, "Número do RECOPI"));
    if (!p.nRECOPI.trimmed().isEmpty() && !NumeroRECOPIValido(p.nRECOPI))
        Alerta("L109", "nRECOPI", "Número do RECOPI", "Conteúdo inválido");
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarImposto(int i)
{
    const TDetCollectionItem& item = *(*NFe.det)[i];
    const TImposto& imp = *item.imposto;
    const TIde& ide = *NFe.ide;
    No no = CriarElemento(QStringLiteral("imposto"));
    no->AnexarFilho(Campo(tcxDecimal2, "M02", "vTotTrib", 1, 15, 0, NFeXmlWriterItensV(imp.vTotTrib),
                          "Valor aproximado total de tributos federais, estaduais e municipais."));
    const bool especial = ide.finNFe == TdfeFinalidadeNFe::fnCredito || ide.finNFe == TdfeFinalidadeNFe::fnDebito ||
                          tpOperGovToStr(ide.gCompraGov->tpOperGov) == QStringLiteral("2");
    const QString credito = tpNFCreditoToStr(ide.tpNFCredito);
    const QString debito = tpNFDebitoToStr(ide.tpNFDebito);
    const bool classicos = !especial || credito == QStringLiteral("03") || credito == QStringLiteral("04") ||
                           credito == QStringLiteral("06") || debito == QStringLiteral("07");
    if (classicos) {
        if (!(especial && debito == QStringLiteral("06"))) {
            const bool servico = imp.ISSQN->cSitTrib != TdfeSitTribISSQN::sitVazio ||
                                 (NFe.infNFe->versao > 3.00 + 0.0001 && !imp.ISSQN->cListServ.isEmpty());
            if (servico) {
                if (Versao(3.00)) no->AnexarFilho(GerarIPI(i));
                no->AnexarFilho(GerarISSQN(i));
            } else {
                no->AnexarFilho(GerarICMS(i));
                no->AnexarFilho(GerarIPI(i));
                no->AnexarFilho(GerarII(i));
            }
        }
        no->AnexarFilho(GerarPIS(i));
        no->AnexarFilho(GerarPISST(i));
        no->AnexarFilho(GerarCOFINS(i));
        no->AnexarFilho(GerarCOFINSST(i));
        if (NFeXmlWriterItensPos(imp.ICMSUFDest->pICMSInterPart)) no->AnexarFilho(GerarICMSUFDest(i));
    }
    if (!imp.IS->CSTIS.isEmpty() && imp.IS->vBCIS > 0) no->AnexarFilho(GerarIS(*imp.IS));
    no->AnexarFilho(GerarIBSCBS(*imp.IBSCBS));
    return no;
}

// IPI, II, PIS, COFINS ------------------------------------------------------------------------------

TNFeXmlWriter::No TNFeXmlWriter::GerarIPI(int i)
{
    const TIde& ide = *NFe.ide;
    if (ide.mod != 55 || ide.tpImp == TDODaTipoImpressao::tiSimplificadoTipo2) return nullptr;
    TIPI& ipi = *(*NFe.det)[i]->imposto->IPI;
    using enum TdfeCstIpi;
    const bool tributado = ipi.CST == ipi00 || ipi.CST == ipi49 || ipi.CST == ipi50 || ipi.CST == ipi99;
    if (!tributado && !OpcoesNFe().GerarIPINaoTributado) return nullptr;
    const Currency zero;
    if (ipi.cEnq.isEmpty() && ipi.CST == ipi00 && ipi.vBC == zero && ipi.qUnid == zero && ipi.vUnid == zero &&
        ipi.pIPI == zero && ipi.vIPI == zero)
        return nullptr;
    No no = CriarElemento(QStringLiteral("IPI"));
    if (!Versao(4.00))
        no->AnexarFilho(Campo(tcxTexto, "O02", "clEnq", 1, 5, 0, ipi.clEnq,
                              "Classe de enquadramento do IPI para Cigarros e Bebidas"));
    no->AnexarFilho(Campo(tcxTexto, "O03", "CNPJProd", 14, 14, 0, ipi.CNPJProd,
                          "CNPJ do produtor da mercadoria, quando diferente do emitente"));
    no->AnexarFilho(Campo(tcxTexto, "O04", "cSelo", 1, 60, 0, ipi.cSelo, "Código do selo"));
    no->AnexarFilho(Campo(tcxInteiro, "O05", "qSelo", 1, 12, 0, ipi.qSelo, "Quantidade de selo de controle"));
    if (ipi.cEnq.isEmpty()) ipi.cEnq = QStringLiteral("999");
    no->AnexarFilho(Campo(tcxTexto, "O06", "cEnq", 3, 3, 1, ipi.cEnq, "Código de Enquadramento Legal do IPI"));
    const char* descCST = "Código da situação tributária ";
    if (tributado) {
        const bool unidade = ipi.vUnid + ipi.qUnid > zero;
        if (ipi.pIPI + ipi.vBC > zero && unidade)
            Alerta("O07", "IPITrib",
                   "IPI Tributável", "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>");
        TDODaXmlNode* trib = no->AdicionarFilho(QStringLiteral("IPITrib"));
        trib->AnexarFilho(Campo(tcxTexto, "O09", "CST", 2, 2, 1, CstIpiToStr(ipi.CST), descCST));
        if (!unidade) {
            trib->AnexarFilho(Campo(tcxDecimal2, "O10", "vBC", 1, 15, 1, NFeXmlWriterItensV(ipi.vBC), "Valor da BC do ICMS"));
            trib->AnexarFilho(Pct("O13", "pIPI", 1, ipi.pIPI, "Alíquota do IPI"));
        } else {
            trib->AnexarFilho(Campo(tcxDecimal4, "O11", "qUnid", 1, 16, 1, NFeXmlWriterItensV(ipi.qUnid),
                                    "Quantidade total na unidade padrão para tributação (somente para os produtos "
                                    "tributados por unidade)"));
            trib->AnexarFilho(Campo(tcxDecimal4, "O12", "vUnid", 1, 15, 1, NFeXmlWriterItensV(ipi.vUnid), "Valor por Unidade Tributável"));
        }
        trib->AnexarFilho(Campo(tcxDecimal2, "O14", "vIPI", 1, 15, 1, NFeXmlWriterItensV(ipi.vIPI),
                                "Valor do Imposto sobre Produtos Industrializados"));
    } else {
        no->AdicionarFilho(QStringLiteral("IPINT"))
            ->AnexarFilho(Campo(tcxTexto, "O09", "CST", 2, 2, 1, CstIpiToStr(ipi.CST), descCST));
    }
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarII(int i)
{
    const TDetCollectionItem& item = *(*NFe.det)[i];
    const TII& ii = *item.imposto->II;
    if (!NFeXmlWriterItensPos(ii.vBC) && !NFeXmlWriterItensPos(ii.vDespAdu) && !NFeXmlWriterItensPos(ii.vII) && !NFeXmlWriterItensPos(ii.vIOF) &&
        !item.prod->CFOP.trimmed().startsWith(u'3'))
        return nullptr;
    No no = CriarElemento(QStringLiteral("II"));
    no->AnexarFilho(Campo(tcxDecimal2, "P02", "vBC", 1, 15, 1, NFeXmlWriterItensV(ii.vBC), "Valor da BC do ICMS"));
    no->AnexarFilho(Campo(tcxDecimal2, "P03", "vDespAdu", 1, 15, 1, NFeXmlWriterItensV(ii.vDespAdu), "Valor das despesas aduaneiras"));
    no->AnexarFilho(Campo(tcxDecimal2, "P04", "vII", 1, 15, 1, NFeXmlWriterItensV(ii.vII), "Valor do Imposto de Importação"));
    no->AnexarFilho(Campo(tcxDecimal2, "P04", "vIOF", 1, 15, 1, NFeXmlWriterItensV(ii.vIOF),
                          "Valor do Imposto sobre operações Financeiras"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarPIS(int i) { return GerarPISOuCOFINS(i, true); }
TNFeXmlWriter::No TNFeXmlWriter::GerarCOFINS(int i) { return GerarPISOuCOFINS(i, false); }
TNFeXmlWriter::No TNFeXmlWriter::GerarPISST(int i) { return GerarSTFederal(i, true); }
TNFeXmlWriter::No TNFeXmlWriter::GerarCOFINSST(int i) { return GerarSTFederal(i, false); }

TNFeXmlWriter::No TNFeXmlWriter::GerarPISOuCOFINS(int i, bool pis)
{
    const TImposto& imp = *(*NFe.det)[i]->imposto;
    const QString cst = pis ? CSTPisToStr(imp.PIS->CST) : CSTCofinsToStr(imp.COFINS->CST);
    const Currency vBC = pis ? imp.PIS->vBC : imp.COFINS->vBC;
    const Currency aliq = pis ? imp.PIS->pPIS : imp.COFINS->pCOFINS;
    const Currency valor = pis ? imp.PIS->vPIS : imp.COFINS->vCOFINS;
    const Currency qBCProd = pis ? imp.PIS->qBCProd : imp.COFINS->qBCProd;
    const Currency vAliqProd = pis ? imp.PIS->vAliqProd : imp.COFINS->vAliqProd;
    const Currency zero;
    static const QStringList kSempre = {QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                        QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                        QStringLiteral("49"), QStringLiteral("99")};
    if (NFe.ide->mod != 55 && vBC == zero && aliq == zero && valor == zero && qBCProd == zero && vAliqProd == zero &&
        !kSempre.contains(cst))
        return nullptr;

    const char* grupo = pis ? "PIS" : "COFINS";
    No no = CriarElemento(NFeXmlWriterItensU(grupo));
    auto sub = [&](const char* sufixo) { return no->AdicionarFilho(NFeXmlWriterItensU(grupo) + NFeXmlWriterItensU(sufixo)); };
    auto campoCST = [&] {
        return pis ? Campo(tcxTexto, "Q06", "CST", 2, 2, 1, cst, "Código da situação tributária ")
                   : Campo(tcxTexto, "S06", "CST", 2, 2, 1, cst, "Código da situação tributária ");
    };
    auto campoVBC = [&] {
        return Campo(tcxDecimal2, pis ? "Q07" : "S07", "vBC", 1, 15, 1, NFeXmlWriterItensV(vBC), "Valor da BC do ICMS");
    };
    auto campoAliq = [&] {
        return pis ? Pct("Q08", "pPIS", 1, aliq, "Alíquota do PIS (em percentual)")
                   : Pct("S08", "pCOFINS", 1, aliq, "Alíquota da COFINS (em percentual)");
    };
    auto campoValor = [&] {
        return pis ? Campo(tcxDecimal2, "Q09", "vPIS", 1, 15, 1, NFeXmlWriterItensV(valor), "Valor do PIS")
                   : Campo(tcxDecimal2, "S11", "vCOFINS", 1, 15, 1, NFeXmlWriterItensV(valor), "Valor do COFINS");
    };
    auto campoQBC = [&] {
        return Campo(tcxDecimal4, pis ? "Q10" : "S09", "qBCProd", 1, 16, 1, NFeXmlWriterItensV(qBCProd), "BC da CIDE");
    };
    auto campoVAliq = [&] {
        return Campo(tcxDecimal4, pis ? "Q11" : "S10", "vAliqProd", 1, 15, 1, NFeXmlWriterItensV(vAliqProd), "Valor da alíquota (em reais)");
    };

    const int codigo = cst.toInt();
    if (codigo == 1 || codigo == 2) {
        TDODaXmlNode* g = sub("Aliq");
        g->AnexarFilho(campoCST());
        g->AnexarFilho(campoVBC());
        g->AnexarFilho(campoAliq());
        g->AnexarFilho(campoValor());
    } else if (codigo == 3) {
        TDODaXmlNode* g = sub("Qtde");
        g->AnexarFilho(campoCST());
        g->AnexarFilho(campoQBC());
        g->AnexarFilho(campoVAliq());
        g->AnexarFilho(campoValor());
    } else if (codigo >= 4 && codigo <= 9) {
        sub("NT")->AnexarFilho(campoCST());
    } else {
        const bool quantidade = vAliqProd + qBCProd > zero;
        if (aliq + vBC > zero && quantidade) {
            if (pis)
                Alerta("Q05", "PISOutr", "Grupo PIS outras operações",
                       "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>");
            else
                Alerta("S05", "COFINSOutr", "Grupo PIS outras operações",
                       "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>");
        }
        TDODaXmlNode* g = sub("Outr");
        g->AnexarFilho(campoCST());
        if (!quantidade) {
            g->AnexarFilho(campoVBC());
            g->AnexarFilho(campoAliq());
        } else {
            g->AnexarFilho(campoQBC());
            g->AnexarFilho(campoVAliq());
        }
        g->AnexarFilho(campoValor());
    }
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarSTFederal(int i, bool pis)
{
    const TImposto& imp = *(*NFe.det)[i]->imposto;
    const Currency vBC = pis ? imp.PISST->vBC : imp.COFINSST->vBC;
    const Currency aliq = pis ? imp.PISST->pPIS : imp.COFINSST->pCOFINS;
    const Currency valor = pis ? imp.PISST->vPIS : imp.COFINSST->vCOFINS;
    const Currency qBCProd = pis ? imp.PISST->qBCProd : imp.COFINSST->qBCProd;
    const Currency vAliqProd = pis ? imp.PISST->vAliqProd : imp.COFINSST->vAliqProd;
    const QString ind = pis ? IndSomaPISSTToStr(imp.PISST->indSomaPISST)
                            : IndSomaCOFINSSTToStr(imp.COFINSST->indSomaCOFINSST);
    const bool indInformado = pis ? imp.PISST->indSomaPISST != TdfeIndSomaPISST::ispNenhum
                                  : imp.COFINSST->indSomaCOFINSST != TdfeIndSomaCOFINSST::iscNenhum;
    const Currency zero;
    if (!NFeXmlWriterItensPos(vBC) && !NFeXmlWriterItensPos(aliq) && !NFeXmlWriterItensPos(qBCProd) && !NFeXmlWriterItensPos(vAliqProd) && !NFeXmlWriterItensPos(valor)) return nullptr;
    const bool porAliquota = aliq + vBC > zero;
    const bool porQuantidade = vAliqProd + qBCProd > zero;
    if (porAliquota && porQuantidade) {
        if (pis)
            Alerta("R01", "PISST", "Grupo PIS outras operações",
                   "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>");
        else
            Alerta("T01", "COFINSST", "Grupo de COFINS Substituição Tributária",
                   "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>");
    }
    if (!porAliquota && !porQuantidade) return nullptr;
    No no = CriarElemento(pis ? QStringLiteral("PISST") : QStringLiteral("COFINSST"));
    if (!porQuantidade) {
        no->AnexarFilho(Campo(tcxDecimal2, pis ? "R02" : "T02", "vBC", 1, 15, 1, NFeXmlWriterItensV(vBC), "Valor da BC do ICMS"));
        no->AnexarFilho(pis ? Pct("R03", "pPIS", 1, aliq, "Alíquota do PIS (em percentual)")
                            : Pct("T03", "pCOFINS", 1, aliq, "Alíquota da COFINS (em percentual)"));
    } else {
        no->AnexarFilho(Campo(tcxDecimal4, pis ? "R04" : "T04", "qBCProd", 1, 16, 1, NFeXmlWriterItensV(qBCProd), "BC da CIDE"));
        no->AnexarFilho(Campo(tcxDecimal4, pis ? "R05" : "T05", "vAliqProd", 1, 15, 1, NFeXmlWriterItensV(vAliqProd),
                              "Valor da alíquota (em reais)"));
    }
    no->AnexarFilho(pis ? Campo(tcxDecimal2, "R06", "vPIS", 1, 15, 1, NFeXmlWriterItensV(valor), "Valor do PIS")
                        : Campo(tcxDecimal2, "T06", "vCOFINS", 1, 15, 1, NFeXmlWriterItensV(valor), "Valor do COFINS"));
    if (Versao(4.00) && indInformado)
        no->AnexarFilho(pis ? Campo(tcxTexto, "R07", "indSomaPISST", 1, 1, 1, ind,
                                    "Indica se o valor do PIS ST compõe o valor total da NF-e")
                            : Campo(tcxTexto, "T07", "indSomaCOFINSST", 1, 1, 1, ind,
                                    "Indica se o valor da COFINS ST compõe o valor total da NF-e"));
    return no;
}

// ISSQN, interstate share, returned IPI, observations, presumed credit ------------------------------

TNFeXmlWriter::No TNFeXmlWriter::GerarISSQN(int i)
{
    const TISSQN& s = *(*NFe.det)[i]->imposto->ISSQN;
    if (!NFeXmlWriterItensPos(s.vBC) && !NFeXmlWriterItensPos(s.vAliq) && !NFeXmlWriterItensPos(s.vISSQN) && s.cMunFG < 1 && s.cListServ.isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("ISSQN"));
    no->AnexarFilho(Campo(tcxDecimal2, "U02", "vBC", 1, 15, 1, NFeXmlWriterItensV(s.vBC), "Valor da Base de Cálculo do ISSQN"));
    no->AnexarFilho(Pct("U03", "vAliq", 1, s.vAliq, "Alíquota"));
    no->AnexarFilho(Campo(tcxDecimal2, "U04", "vISSQN", 1, 15, 1, NFeXmlWriterItensV(s.vISSQN),
                          "Valor do Imposto sobre Serviço de Qualquer Natureza"));
    no->AnexarFilho(Campo(tcxInteiro, "U05", "cMunFG", 7, 7, 1, s.cMunFG, "Código do Município FG"));
    if (!CodigoMunicipioValido(s.cMunFG)) Alerta("U05", "cMunFG", "Código do Município FG", "Conteúdo inválido");
    QString codigo = s.cListServ;
    if (Layout310) {
        no->AnexarFilho(Campo(tcxTexto, "U06", "cListServ", 5, 5, 1, s.cListServ, "Lista Prestação de Serviços"));
        codigo = s.cListServ.left(2) + s.cListServ.mid(3, 2);
    } else {
        no->AnexarFilho(Campo(tcxTexto, "U06", "cListServ", 3, 4, 1, s.cListServ, "Lista Prestação de Serviços"));
    }
    if (OpcoesNFe().ConferirListaServicos && !s.cListServ.isEmpty() && !ItemListaServicoValido(codigo.toInt()))
        Alerta("U06", "cListServ", "Lista Prestação de Serviços", "Conteúdo inválido");
    if (Versao(2.00) && !Versao(3.00))
        no->AnexarFilho(Campo(tcxTexto, "U07", "cSitTrib", 1, 1, 1, SitTribISSQNToStr(s.cSitTrib),
                              "Código de Tributação do ISSQN"));
    if (Layout310) {
        no->AnexarFilho(Campo(tcxDecimal2, "U07", "vDeducao", 1, 15, 0, NFeXmlWriterItensV(s.vDeducao), "Valor da Dedução"));
        no->AnexarFilho(Campo(tcxDecimal2, "U08", "vOutro", 1, 15, 0, NFeXmlWriterItensV(s.vOutro), "Valor Outras Deduções"));
        no->AnexarFilho(Campo(tcxDecimal2, "U09", "vDescIncond", 1, 15, 0, NFeXmlWriterItensV(s.vDescIncond), "Valor Desconto Incondicionado"));
        no->AnexarFilho(Campo(tcxDecimal2, "U10", "vDescCond", 1, 15, 0, NFeXmlWriterItensV(s.vDescCond), "Valor Desconto Condicionado"));
        no->AnexarFilho(Campo(tcxDecimal2, "U12", "vISSRet", 1, 15, 0, NFeXmlWriterItensV(s.vISSRet), "Valor Retenção ISS"));
        no->AnexarFilho(Campo(tcxTexto, "U13", "indISS", 1, 1, 1, indISSToStr(s.indISS), "Indicador da Exigibilidade do ISS"));
        no->AnexarFilho(Campo(tcxTexto, "U14", "cServico", 1, 20, 0, s.cServico, "Código do Serviço"));
        no->AnexarFilho(Campo(tcxInteiro, "U15", "cMun", 1, 7, 0, s.cMun, "Código IBGE do município"));
        no->AnexarFilho(Campo(tcxInteiro, "U16", "cPais", 1, 4, 0, s.cPais, "Código do País"));
        no->AnexarFilho(Campo(tcxTexto, "U17", "nProcesso", 1, 30, 0, s.nProcesso, "Número do Processo"));
        no->AnexarFilho(Campo(tcxTexto, "U18", "indIncentivo", 1, 1, 1, indIncentivoToStr(s.indIncentivo),
                              "Indicador de Incentivo Fiscal"));
    }
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarICMSUFDest(int i)
{
    const TICMSUFDest& u = *(*NFe.det)[i]->imposto->ICMSUFDest;
    No no = CriarElemento(QStringLiteral("ICMSUFDest"));
    no->AnexarFilho(Campo(tcxDecimal2, "NA03", "vBCUFDest", 1, 15, 1, NFeXmlWriterItensV(u.vBCUFDest), "Valor da BC do ICMS na UF do destinatário"));
    if (Versao(4.00))
        no->AnexarFilho(Campo(tcxDecimal2, "NA04", "vBCFCPUFDest", 1, 15, 1, NFeXmlWriterItensV(u.vBCFCPUFDest),
                              "Valor da BC do ICMS na UF do destinatário"));
    no->AnexarFilho(Pct("NA05", "pFCPUFDest", 1, u.pFCPUFDest, "Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"));
    no->AnexarFilho(Pct("NA07", "pICMSUFDest", 1, u.pICMSUFDest, "Alíquota interna da UF do destinatário"));
    no->AnexarFilho(Campo(tcxDecimal2, "NA09", "pICMSInter", 1, 5, 1, NFeXmlWriterItensV(u.pICMSInter), "Alíquota interestadual das UF envolvidas"));
    no->AnexarFilho(Pct("NA11", "pICMSInterPart", 1, u.pICMSInterPart, "Percentual provisório de partilha entre os Estados"));
    no->AnexarFilho(Campo(tcxDecimal2, "NA13", "vFCPUFDest", 1, 15, 1, NFeXmlWriterItensV(u.vFCPUFDest),
                          "Valor do ICMS realtivo ao Fundo de Combate à Pobreza"));
    no->AnexarFilho(Campo(tcxDecimal2, "NA15", "vICMSUFDest", 1, 15, 1, NFeXmlWriterItensV(u.vICMSUFDest),
                          "Valor do ICMS de partilha para a UF do destinatário"));
    no->AnexarFilho(Campo(tcxDecimal2, "NA17", "vICMSUFRemet", 1, 15, 1, NFeXmlWriterItensV(u.vICMSUFRemet),
                          "Valor do ICMS de partilha para a UF do remetente"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarImpostoDevol(int i)
{
    const TDetCollectionItem& item = *(*NFe.det)[i];
    No no = CriarElemento(QStringLiteral("impostoDevol"));
    no->AnexarFilho(Campo(tcxDecimal2, "U51", "pDevol", 1, 5, 1, NFeXmlWriterItensV(item.pDevol), "Percentual da Mercadoria Devolvida"));
    no->AdicionarFilho(QStringLiteral("IPI"))
        ->AnexarFilho(Campo(tcxDecimal2, "U61", "vIPIDevol", 1, 15, 1, NFeXmlWriterItensV(item.vIPIDevol), "Valor do IPI Devolvido"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarObs(const char* nome, const TobsItem& obs, const char* idCampo,
                                          const char* idTexto)
{
    No no = CriarElemento(NFeXmlWriterItensU(nome));
    QString xCampo = obs.xCampo;
    if (LimparTextoXml(xCampo)) Alerta(idCampo, "xCampo", "Identificação do Campo", "Conteúdo inválido");
    no->DefinirAtributo(QStringLiteral("xCampo"), xCampo);
    const QString aparado = xCampo.trimmed();
    if (aparado.size() > 20) Alerta(idCampo, "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido");
    if (aparado.isEmpty()) Alerta(idCampo, "xCampo", "Identificação do Campo", "Nenhum valor informado");
    no->AnexarFilho(Campo(tcxTexto, idTexto, "xTexto", 1, 60, 1, obs.xTexto, "Conteúdo do Campo"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarObsItem(int i)
{
    const TDetCollectionItem& item = *(*NFe.det)[i];
    if (item.obsCont->xTexto.isEmpty() && item.obsFisco->xTexto.isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("obsItem"));
    if (!item.obsCont->xTexto.isEmpty()) no->AnexarFilho(GerarObs("obsCont", *item.obsCont, "VA03", "VA04"));
    if (!item.obsFisco->xTexto.isEmpty()) no->AnexarFilho(GerarObs("obsFisco", *item.obsFisco, "VA06", "VA07"));
    return no;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarCredPresumido(int i)
{
    Nos nos;
    const TCredPresumidoCollection& lista = *(*NFe.det)[i]->prod->gCred;
    for (const TCredPresumidoCollectionItem* c : lista) {
        No no = CriarElemento(QStringLiteral("gCred"));
        no->AnexarFilho(Campo(tcxTexto, "I05h", "cCredPresumido", 8, 10, 1, c->cCredPresumido,
                              "Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item"));
        no->AnexarFilho(Campo(TipoPercentual, "I05i", "pCredPresumido", 1, Layout310 ? 7 : 5, 1, c->pCredPresumido,
                              "Percentual do Crédito Presumido"));
        no->AnexarFilho(Campo(tcxDecimal2, "I05j", "vCredPresumido", 1, 15, 1, c->vCredPresumido,
                              "Valor do Crédito Presumido"));
        nos.push_back(std::move(no));
    }
    if (lista.Count() > 4) AlertaOcorrencias("I05g", "gCred", "Quantidade de Documento Fiscal", 4);
    return nos;
}

} // namespace doda
