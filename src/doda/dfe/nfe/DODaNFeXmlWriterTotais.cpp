// The document-level groups of the NF-e writer after the items: totals, transport, billing,
// payment, additional information and the smaller groups.
#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"

namespace doda {

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }
bool NFeXmlWriterTotaisPos(const Currency& c) { return c > Currency(); }
QVariant NFeXmlWriterTotaisV(const Currency& c) { return c.toDouble(); }

} // namespace

// Totals ------------------------------------------------------------------------------------------

TNFeXmlWriter::No TNFeXmlWriter::GerarTotal()
{
    No no = CriarElemento(QStringLiteral("total"));
    no->AnexarFilho(GerarICMSTot());
    no->AnexarFilho(GerarISSQNtot());
    no->AnexarFilho(GerarRetTrib());
    no->AnexarFilho(GerarISTot(*NFe.total->ISTot));
    no->AnexarFilho(GerarIBSCBSTot(*NFe.total->IBSCBSTot));
    no->AnexarFilho(Campo(tcxDecimal2, "W60", "vNFTot", 1, 15, 0, NFe.total->vNFTot, "Valor total da NF-e com IBS / CBS / IS"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarICMSTot()
{
    const TICMSTot& t = *NFe.total->ICMSTot;
    No no = CriarElemento(QStringLiteral("ICMSTot"));
    auto v = [&](const char* id, const char* tag, const Currency& valor, int oc, const char* desc) {
        no->AnexarFilho(Campo(tcxDecimal2, id, tag, 1, 15, oc, NFeXmlWriterTotaisV(valor), desc));
    };
    v("W03", "vBC", t.vBC, 1, "Base de Cálculo do ICMS");
    v("W04", "vICMS", t.vICMS, 1, "Valor Total do ICMS");
    if (Layout310) {
        v("W04a", "vICMSDeson", t.vICMSDeson, 1, "Valor Total do ICMS desonerado");
        v("W04c", "vFCPUFDest", t.vFCPUFDest, 0, "Valor total do ICMS relativo ao Fundo de Combate à Pobreza (FCP) para a UF de destino");
        v("W04e", "vICMSUFDest", t.vICMSUFDest, 0, "Valor total do ICMS de partilha para a UF do destinatário");
        v("W04g", "vICMSUFRemet", t.vICMSUFRemet, 0, "Valor total do ICMS de partilha para a UF do remetente");
    }
    const bool v400 = Versao(4.00);
    if (v400) v("W04h", "vFCP", t.vFCP, 1, "Valor Total do FCP (Fundo de Combate à Pobreza)");
    v("W05", "vBCST", t.vBCST, 1, "Base de Cálculo do ICMS ST");
    v("W06", "vST", t.vST, 1, "Valor Total do ICMS ST");
    if (v400) {
        v("W06a", "vFCPST", t.vFCPST, 1, "Valor Total do FCP (Fundo de Combate à Pobreza) retido por substituição tributária");
        v("W06b", "vFCPSTRet", t.vFCPSTRet, 1, "Valor Total do FCP retido anteriormente por Substituição Tributária");
        v("W06b1", "qBCMono", t.qBCMono, 0, "Valor total da quantidade tributada do ICMS monofásico próprio");
        v("W06c", "vICMSMono", t.vICMSMono, 0, "Valor total do ICMS monofásico próprio");
        v("W06c1", "qBCMonoReten", t.qBCMonoReten, 0, "Valor total da quantidade tributada do ICMS monofásico sujeito a retenção");
        v("W06d", "vICMSMonoReten", t.vICMSMonoReten, 0, "Valor total do ICMS monofásico sujeito a retenção");
        v("W06d1", "qBCMonoRet", t.qBCMonoRet, 0, "Valor total da quantidade tributada do ICMS monofásico retido anteriormente");
        v("W06e", "vICMSMonoRet", t.vICMSMonoRet, 0, "Valor total do ICMS monofásico retido anteriormente");
    }
    v("W07", "vProd", t.vProd, 1, "Valor Total dos produtos e serviços");
    v("W08", "vFrete", t.vFrete, 1, "Valor Total do Frete");
    v("W09", "vSeg", t.vSeg, 1, "Valor Total do Seguro");
    v("W10", "vDesc", t.vDesc, 1, "Valor Total do Desconto");
    v("W11", "vII", t.vII, 1, "Valor Total do II");
    v("W12", "vIPI", t.vIPI, 1, "Valor Total do IPI");
    if (v400) v("W12a", "vIPIDevol", t.vIPIDevol, 1, "Valor Total do IPI devolvido");
    v("W13", "vPIS", t.vPIS, 1, "Valor do PIS");
    v("W14", "vCOFINS", t.vCOFINS, 1, "Valor do COFINS");
    v("W15", "vOutro", t.vOutro, 1, "Outras Despesas acessórias");
    v("W16", "vNF", t.vNF, 1, "Valor Total da NF-e");
    v("W16a", "vTotTrib", t.vTotTrib, 0, "Valor aproximado total de tributos federais, estaduais e municipais.");
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarISSQNtot()
{
    const TISSQNtot& t = *NFe.total->ISSQNtot;
    if (!(NFeXmlWriterTotaisPos(t.vServ) || NFeXmlWriterTotaisPos(t.vBC) || NFeXmlWriterTotaisPos(t.vISS) || NFeXmlWriterTotaisPos(t.vPIS) || NFeXmlWriterTotaisPos(t.vCOFINS))) return nullptr;
    No no = CriarElemento(QStringLiteral("ISSQNtot"));
    auto v = [&](const char* id, const char* tag, const Currency& valor, const char* desc) {
        no->AnexarFilho(Campo(tcxDecimal2, id, tag, 1, 15, 0, NFeXmlWriterTotaisV(valor), desc));
    };
    v("W18", "vServ", t.vServ, "Valor Total dos Serviços sob não-incidência ou não tributados pelo ICMS");
    v("W19", "vBC", t.vBC, "Base de Cálculo do ISS");
    v("W20", "vISS", t.vISS, "Valor Total do ISS");
    v("W21", "vPIS", t.vPIS, "Valor do PIS sobre serviços");
    v("W22", "vCOFINS", t.vCOFINS, "Valor do COFINS sobre serviços");
    if (Layout310) {
        no->AnexarFilho(Campo(tcxData, "W22a", "dCompet", 10, 10, 1, t.dCompet, "Data da prestação do serviço"));
        v("W22b", "vDeducao", t.vDeducao, "Valor dedução para redução da Base de Cálculo");
        v("W22c", "vOutro", t.vOutro, "Valor outras retenções");
        v("W22d", "vDescIncond", t.vDescIncond, "Valor desconto incondicionado");
        v("W22e", "vDescCond", t.vDescCond, "Valor desconto condicionado");
        v("W22f", "vISSRet", t.vISSRet, "Valor total retenção ISS");
        if (RegTribISSQNToStr(t.cRegTrib) != QStringLiteral("0"))
            no->AnexarFilho(Campo(tcxTexto, "W22g", "cRegTrib", 1, 1, 0, RegTribISSQNToStr(t.cRegTrib),
                                  "Código do Regime Especial de Tributação"));
    }
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarRetTrib()
{
    const TretTrib& t = *NFe.total->retTrib;
    if (!(NFeXmlWriterTotaisPos(t.vRetPIS) || NFeXmlWriterTotaisPos(t.vRetCOFINS) || NFeXmlWriterTotaisPos(t.vRetCSLL) || NFeXmlWriterTotaisPos(t.vBCIRRF) || NFeXmlWriterTotaisPos(t.vIRRF) ||
          NFeXmlWriterTotaisPos(t.vBCRetPrev) || NFeXmlWriterTotaisPos(t.vRetPrev)))
        return nullptr;
    No no = CriarElemento(QStringLiteral("retTrib"));
    auto v = [&](const char* id, const char* tag, const Currency& valor, const char* desc) {
        no->AnexarFilho(Campo(tcxDecimal2, id, tag, 1, 15, 0, NFeXmlWriterTotaisV(valor), desc));
    };
    v("W24", "vRetPIS", t.vRetPIS, "Valor Retido de PIS");
    v("W25", "vRetCOFINS", t.vRetCOFINS, "Valor Retido de COFINS");
    v("W26", "vRetCSLL", t.vRetCSLL, "Valor Retido de CSLL");
    v("W27", "vBCIRRF", t.vBCIRRF, "Base de Cálculo do IRRF");
    v("W28", "vIRRF", t.vIRRF, "Valor Retido do IRRF");
    v("W29", "vBCRetPrev", t.vBCRetPrev, "Base de Cálculo da Retenção da Previdência Social");
    v("W30", "vRetPrev", t.vRetPrev, "Valor da Retenção da Previdência Social");
    return no;
}

// Billing and payment -----------------------------------------------------------------------------

TNFeXmlWriter::No TNFeXmlWriter::GerarCobr()
{
    const TFat& f = *NFe.cobr->fat;
    const bool semFat = f.nFat.trimmed().isEmpty() && !NFeXmlWriterTotaisPos(f.vOrig) && !NFeXmlWriterTotaisPos(f.vDesc) && !NFeXmlWriterTotaisPos(f.vLiq);
    if (semFat && NFe.cobr->dup->Count() == 0) return nullptr;
    No no = CriarElemento(QStringLiteral("cobr"));
    no->AnexarFilho(GerarFat());
    for (No& dup : GerarDup()) no->AnexarFilho(std::move(dup));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarFat()
{
    const TFat& f = *NFe.cobr->fat;
    if (f.nFat.trimmed().isEmpty() && !NFeXmlWriterTotaisPos(f.vOrig) && !NFeXmlWriterTotaisPos(f.vDesc) && !NFeXmlWriterTotaisPos(f.vLiq)) return nullptr;
    const int oc = OpcoesNFe().CamposFatObrigatorios && Versao(4.00) ? 1 : 0;
    No no = CriarElemento(QStringLiteral("fat"));
    no->AnexarFilho(Campo(tcxTexto, "Y03", "nFat", 1, 60, oc, f.nFat, "Número da fatura"));
    no->AnexarFilho(Campo(tcxDecimal2, "Y04", "vOrig", 1, 15, oc, NFeXmlWriterTotaisV(f.vOrig), "Valor original da fatura"));
    no->AnexarFilho(Campo(tcxDecimal2, "Y05", "vDesc", 1, 15, oc, NFeXmlWriterTotaisV(f.vDesc), "Valor do desconto da fatura"));
    no->AnexarFilho(Campo(tcxDecimal2, "Y06", "vLiq", 1, 15, oc, NFeXmlWriterTotaisV(f.vLiq), "Valor líquido da fatura"));
    return no;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarDup()
{
    Nos nos;
    const int oc = Versao(4.00) ? 1 : 0;
    for (const TDupCollectionItem* d : *NFe.cobr->dup) {
        No no = CriarElemento(QStringLiteral("dup"));
        no->AnexarFilho(Campo(tcxTexto, "Y08", "nDup", 1, 60, oc, d->nDup, "Número da duplicata"));
        no->AnexarFilho(Campo(tcxData, "Y09", "dVenc", 10, 10, oc, d->dVenc, "Data de vencimento"));
        no->AnexarFilho(Campo(tcxDecimal2, "Y10", "vDup", 1, 15, 1, NFeXmlWriterTotaisV(d->vDup), "Valor da duplicata"));
        nos.push_back(std::move(no));
    }
    if (NFe.cobr->dup->Count() > 120) AlertaOcorrencias("Y07", "dup", "Duplicata", 120);
    return nos;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarPag()
{
    Nos nos;
    const bool v400 = Versao(4.00);
    const TpagCollection& pags = *NFe.pag;
    No grupo;
    if (v400) grupo = CriarElemento(QStringLiteral("pag"));
    for (const TpagCollectionItem* p : pags) {
        No no = CriarElemento(v400 ? QStringLiteral("detPag") : QStringLiteral("pag"));
        if (v400)
            no->AnexarFilho(Campo(tcxTexto, "YA01b", "indPag", 1, 1, 0, IndicadorPagamentoToStr(p->indPag),
                                  "Indicador da Forma de Pagamento"));
        no->AnexarFilho(Campo(tcxTexto, "YA02", "tPag", 2, 2, 1, FormaPagamentoToStr(p->tPag), "Forma de Pagamento"));
        no->AnexarFilho(Campo(tcxTexto, "YA02a", "xPag", 2, 60, 0, p->xPag, "Descrição do Meio de Pagamento"));
        no->AnexarFilho(Campo(tcxDecimal2, "YA03", "vPag", 1, 15, 1, NFeXmlWriterTotaisV(p->vPag), "Valor do Pagamento"));
        no->AnexarFilho(Campo(tcxData, "YA03a", "dPag", 10, 10, 0, p->dPag, "Data do Pagamento"));
        if (!p->CNPJPag.isEmpty() || !p->UFPag.isEmpty()) {
            no->AnexarFilho(Campo(tcxTexto, "YA03c", "CNPJPag", 14, 14, 1, p->CNPJPag,
                                  "CNPJ transacional do pagamento"));
            no->AnexarFilho(Campo(tcxTexto, "YA03d", "UFPag", 2, 2, 1, p->UFPag, "UF do CNPJ do estabelecimento"));
        }
        if (p->tpIntegra != TtpIntegra::tiNaoInformado) {
            TDODaXmlNode* card = no->AdicionarFilho(QStringLiteral("card"));
            card->AnexarFilho(Campo(tcxTexto, "YA04a", "tpIntegra", 1, 1, 1, tpIntegraToStr(p->tpIntegra),
                                    "Tipo de Integração para pagamento"));
            card->AnexarFilho(Campo(tcxTexto, "YA05", "CNPJ", 14, 14, 0, p->CNPJ, "CNPJ da Credenciadora de cartão"));
            card->AnexarFilho(Campo(tcxTexto, "YA06", "tBand", 2, 2, 0, BandeiraCartaoToStr(p->tBand),
                                    "Bandeira da operadora de cartão"));
            card->AnexarFilho(Campo(tcxTexto, "YA07", "cAut", 1, 128, 0, p->cAut, "Número de autorização da operação"));
            card->AnexarFilho(Campo(tcxTexto, "YA07a", "CNPJReceb", 14, 14, 0, p->CNPJReceb,
                                    "CNPJ do beneficiário do pagamento"));
            card->AnexarFilho(Campo(tcxTexto, "YA07b", "idTermPag", 0, 40, 0, p->idTermPag,
                                    "Identificador do terminal de pagamento"));
        }
        if (v400)
            grupo->AnexarFilho(std::move(no));
        else
            nos.push_back(std::move(no));
    }
    if (v400) {
        grupo->AnexarFilho(Campo(tcxDecimal2, "YA09", "vTroco", 1, 15, 0, NFeXmlWriterTotaisV(pags.vTroco), "Valor do troco"));
        nos.push_back(std::move(grupo));
    }
    if (pags.Count() > 100) AlertaOcorrencias("YA01", "pag", "", 100);
    return nos;
}

// Transport ---------------------------------------------------------------------------------------

TNFeXmlWriter::No TNFeXmlWriter::GerarTransp()
{
    const TTransp& t = *NFe.transp;
    No no = CriarElemento(QStringLiteral("transp"));
    no->AnexarFilho(Campo(tcxTexto, "X02", "modFrete", 1, 1, 1, ModalidadeFreteToStr(t.modFrete), "Modalidade do frete"));
    no->AnexarFilho(GerarTransporta());
    no->AnexarFilho(GerarRetTransp());
    no->AnexarFilho(GerarVeicTransp());
    for (No& r : GerarReboque()) no->AnexarFilho(std::move(r));
    no->AnexarFilho(Campo(tcxTexto, "X25a", "vagao", 1, 20, 0, t.vagao, "Identificação do vagão"));
    no->AnexarFilho(Campo(tcxTexto, "X25b", "balsa", 1, 20, 0, t.balsa, "Identificação da balsa"));
    for (No& v : GerarVol()) no->AnexarFilho(std::move(v));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarTransporta()
{
    const TTransporta& t = *NFe.transp->transporta;
    if (t.CNPJCPF.trimmed().isEmpty() && t.xNome.trimmed().isEmpty() && t.IE.trimmed().isEmpty() &&
        t.xEnder.trimmed().isEmpty() && t.xMun.trimmed().isEmpty() && t.UF.trimmed().isEmpty())
        return nullptr;
    No no = CriarElemento(QStringLiteral("transporta"));
    if (!t.CNPJCPF.trimmed().isEmpty()) no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("X04"), QStringLiteral("X05"), t.CNPJCPF));
    no->AnexarFilho(Campo(tcxTexto, "X06", "xNome", 1, 60, 0, t.xNome, "Razão Social ou nome"));
    const bool isento = t.IE.trimmed().toUpper() == QStringLiteral("ISENTO");
    const QString ie = isento ? QStringLiteral("ISENTO") : OnlyNumber(t.IE);
    no->AnexarFilho(Campo(tcxTexto, "X07", "IE", 2, 14, 0, ie, "Inscrição Estadual"));
    if (OpcoesNFe().ConferirInscricoes && !ie.isEmpty() && !isento && !IEValida(ie, t.UF))
        Alerta("X07", "IE", "Inscrição Estadual", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "X08", "xEnder", 1, 60, 0, t.xEnder, "Endereço Completo"));
    no->AnexarFilho(Campo(tcxTexto, "X09", "xMun", 1, 60, 0, t.xMun, "Nome do munícipio"));
    if (!t.UF.trimmed().isEmpty()) {
        no->AnexarFilho(Campo(tcxTexto, "X10", "UF", 1, 2, 0, t.UF, "Sigla da UF"));
        if (!SiglaUFValida(t.UF)) Alerta("X10", "UF", "Sigla da UF", "Conteúdo inválido");
    }
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarRetTransp()
{
    const TretTransp& r = *NFe.transp->retTransp;
    if (!(NFeXmlWriterTotaisPos(r.vServ) || NFeXmlWriterTotaisPos(r.vBCRet) || NFeXmlWriterTotaisPos(r.pICMSRet) || NFeXmlWriterTotaisPos(r.vICMSRet) || !r.CFOP.isEmpty() || r.cMunFG >= 1))
        return nullptr;
    No no = CriarElemento(QStringLiteral("retTransp"));
    no->AnexarFilho(Campo(tcxDecimal2, "X12", "vServ", 1, 15, 1, NFeXmlWriterTotaisV(r.vServ), "Valor do Serviço"));
    no->AnexarFilho(Campo(tcxDecimal2, "X13", "vBCRet", 1, 15, 1, NFeXmlWriterTotaisV(r.vBCRet), "BC da Retenção do ICMS"));
    no->AnexarFilho(Campo(tcxDecimal2, "X14", "pICMSRet", 1, 5, 1, NFeXmlWriterTotaisV(r.pICMSRet), "Alíquota da Retenção"));
    no->AnexarFilho(Campo(tcxDecimal2, "X15", "vICMSRet", 1, 15, 1, NFeXmlWriterTotaisV(r.vICMSRet), "Valor do ICMS Retido"));
    no->AnexarFilho(Campo(tcxTexto, "X16", "CFOP", 4, 4, 1, OnlyNumber(r.CFOP), "CFOP"));
    no->AnexarFilho(Campo(tcxInteiro, "X17", "cMunFG", 7, 7, 1, r.cMunFG, "Código do município de ocorrência do fato gerador"));
    if (!CodigoMunicipioValido(r.cMunFG))
        Alerta("X17", "cMunFG", "Código do município de ocorrência do fato gerador", "Conteúdo inválido");
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarVeicTransp()
{
    const TveicTransp& v = *NFe.transp->veicTransp;
    if (v.placa.trimmed().isEmpty() && v.UF.trimmed().isEmpty() && v.RNTC.trimmed().isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("veicTransp"));
    no->AnexarFilho(Campo(tcxTexto, "X19", "placa", 6, 7, 1, v.placa, "Placa do Veículo"));
    no->AnexarFilho(Campo(tcxTexto, "X20", "UF", 2, 2, 0, v.UF, "Sigla da UF"));
    if (!v.UF.isEmpty() && !SiglaUFValida(v.UF)) Alerta("X20", "UF", "Sigla da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "X21", "RNTC", 1, 20, 0, v.RNTC, "Registro Nacional de Transportador de Carga (ANTT)"));
    return no;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarReboque()
{
    Nos nos;
    const TReboqueCollection& lista = *NFe.transp->reboque;
    if (lista.Count() > 5) AlertaOcorrencias("X22", "reboque", "Reboque", 5);
    for (const TReboqueCollectionItem* r : lista) {
        No no = CriarElemento(QStringLiteral("reboque"));
        no->AnexarFilho(Campo(tcxTexto, "X23", "placa", 6, 7, 1, r->placa, "Placa do Veículo"));
        no->AnexarFilho(Campo(tcxTexto, "X24", "UF", 2, 2, 0, r->UF, "Sigla da UF"));
        if (!r->UF.isEmpty() && !SiglaUFValida(r->UF)) Alerta("X24", "UF", "Sigla da UF", "Conteúdo inválido");
        no->AnexarFilho(Campo(tcxTexto, "X25", "RNTC", 1, 20, 0, r->RNTC, "Registro Nacional de Transportador de Carga (ANTT)"));
        nos.push_back(std::move(no));
    }
    return nos;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarVol()
{
    Nos nos;
    for (const TVolCollectionItem* v : *NFe.transp->vol) {
        No no = CriarElemento(QStringLiteral("vol"));
        no->AnexarFilho(Campo(tcxInteiro, "X27", "qVol", 1, 15, 1, v->qVol, "Quantidade de volumes transportados"));
        no->AnexarFilho(Campo(tcxTexto, "X28", "esp", 1, 60, 0, v->esp, "Espécie dos volumes transportados"));
        no->AnexarFilho(Campo(tcxTexto, "X29", "marca", 1, 60, 0, v->marca, "Marca dos volumes transportados"));
        no->AnexarFilho(Campo(tcxTexto, "X30", "nVol", 1, 60, 0, v->nVol, "Numeração dos volumes transportados"));
        no->AnexarFilho(Campo(tcxDecimal3, "X31", "pesoL", 1, 15, 0, NFeXmlWriterTotaisV(v->pesoL), "Peso Líquido (em kg)"));
        no->AnexarFilho(Campo(tcxDecimal3, "X32", "pesoB", 1, 15, 0, NFeXmlWriterTotaisV(v->pesoB), "Peso Bruto (em kg)"));
        for (const TLacresCollectionItem* l : *v->lacres)
            no->AdicionarFilho(QStringLiteral("lacres"))
                ->AnexarFilho(Campo(tcxTexto, "X34", "nLacre", 1, 60, 1, l->nLacre, "Número dos Lacres"));
        nos.push_back(std::move(no));
    }
    return nos;
}

// Additional information and the smaller groups --------------------------------------------------------

TNFeXmlWriter::No TNFeXmlWriter::GerarInfAdic()
{
    const TInfAdic& a = *NFe.infAdic;
    if (a.infAdFisco.trimmed().isEmpty() && a.infCpl.trimmed().isEmpty() && a.obsCont->Count() == 0 &&
        a.obsFisco->Count() == 0 && a.procRef->Count() == 0)
        return nullptr;
    No no = CriarElemento(QStringLiteral("infAdic"));
    no->AnexarFilho(Campo(tcxTexto, "Z02", "infAdFisco", 1, 2000, 0, a.infAdFisco,
                          "Informações Adicionais de Interesse do Fisco"));
    no->AnexarFilho(Campo(tcxTexto, "Z03", "infCpl", 1, 5000, 0, a.infCpl,
                          "Informações Complementares de interesse do Contribuinte"));
    auto obs = [&](const QString& xCampoBruto, const QString& xTexto, const char* nome, const char* idCampo,
                   const char* idTexto) {
        No o = CriarElemento(U(nome));
        QString xCampo = xCampoBruto;
        if (LimparTextoXml(xCampo)) Alerta(idCampo, "xCampo", "Identificação do Campo", "Conteúdo inválido");
        o->DefinirAtributo(QStringLiteral("xCampo"), xCampo);
        if (xCampo.trimmed().size() > 20)
            Alerta(idCampo, "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido");
        if (xCampo.trimmed().isEmpty()) Alerta(idCampo, "xCampo", "Identificação do Campo", "Nenhum valor informado");
        o->AnexarFilho(Campo(tcxTexto, idTexto, "xTexto", 1, 60, 1, xTexto, "Conteúdo do Campo"));
        no->AnexarFilho(std::move(o));
    };
    if (a.obsCont->Count() > 10) AlertaOcorrencias("Z04", "obsCont", "", 10);
    for (const TobsContCollectionItem* o : *a.obsCont) obs(o->xCampo, o->xTexto, "obsCont", "Z05", "Z06");
    if (a.obsFisco->Count() > 10) AlertaOcorrencias("Z07", "obsFisco", "", 10);
    for (const TobsFiscoCollectionItem* o : *a.obsFisco) obs(o->xCampo, o->xTexto, "obsFisco", "Z08", "Z09");
    for (const TprocRefCollectionItem* p : *a.procRef) {
        No r = CriarElemento(QStringLiteral("procRef"));
        r->AnexarFilho(Campo(tcxTexto, "Z11", "nProc", 1, 60, 1, p->nProc, "Identificador do processo ou ato concessório"));
        r->AnexarFilho(Campo(tcxTexto, "Z12", "indProc", 1, 1, 1, IndProcToStr(p->indProc), "Indicador da origem do processo"));
        if (p->tpAto != TtpAto::taNenhum)
            r->AnexarFilho(Campo(tcxTexto, "Z13", "tpAto", 2, 2, 0, tpAtoToStr(p->tpAto), "Tipo do ato concessório"));
        no->AnexarFilho(std::move(r));
    }
    if (a.procRef->Count() > 100) AlertaOcorrencias("Z10", "procRef", "", 100);
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarInfIntermed()
{
    const TinfIntermed& i = *NFe.infIntermed;
    if (!Versao(4.00) || i.CNPJ.trimmed().isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("infIntermed"));
    no->AnexarFilho(Campo(tcxTexto, "YB02", "CNPJ", 14, 14, 1, i.CNPJ, "CNPJ do Intermediador da Transação"));
    no->AnexarFilho(Campo(tcxTexto, "YB03", "idCadIntTran", 2, 60, 1, i.idCadIntTran,
                          "Identificador cadastrado no intermediador"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarExporta()
{
    const TExporta& e = *NFe.exporta;
    if (!Layout310) {
        if (e.UFEmbarq.trimmed().isEmpty()) return nullptr;
        No no = CriarElemento(QStringLiteral("exporta"));
        no->AnexarFilho(Campo(tcxTexto, "ZA02", "UFEmbarq", 2, 2, 1, e.UFEmbarq, "Sigla da UF de Embarque ou de transposição de fronteira"));
        if (!SiglaUFValida(e.UFEmbarq))
            Alerta("ZA02", "UFEmbarq", "Sigla da UF de Embarque ou de transposição de fronteira", "Conteúdo inválido");
        no->AnexarFilho(Campo(tcxTexto, "ZA03", "xLocEmbarq", 1, 60, 1, e.xLocEmbarq, "Local de Embarque ou de transposição de fronteira"));
        return no;
    }
    if (e.UFSaidaPais.trimmed().isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("exporta"));
    no->AnexarFilho(Campo(tcxTexto, "ZA02", "UFSaidaPais", 2, 2, 1, e.UFSaidaPais,
                          "Sigla da UF de Embarque ou de transposição de fronteira"));
    if (!SiglaUFValida(e.UFSaidaPais))
        Alerta("ZA02", "UFSaidaPais", "Sigla da UF de Embarque ou de transposição de fronteira", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "ZA03", "xLocExporta", 1, 60, 1, e.xLocExporta,
                          "Descrição do Local de Embarque ou de transposição de fronteira"));
    no->AnexarFilho(Campo(tcxTexto, "ZA04", "xLocDespacho", 1, 60, 0, e.xLocDespacho, "Descrição do local de despacho"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarCompra()
{
    const TCompra& c = *NFe.compra;
    if (c.xNEmp.isEmpty() && c.xPed.isEmpty() && c.xCont.isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("compra"));
    no->AnexarFilho(Campo(tcxTexto, "ZB02", "xNEmp", 1, 22, 0, c.xNEmp, "Nota de Empenho"));
    no->AnexarFilho(Campo(tcxTexto, "ZB03", "xPed", 1, 60, 0, c.xPed, "Pedido"));
    no->AnexarFilho(Campo(tcxTexto, "ZB04", "xCont", 1, 60, 0, c.xCont, "Contrato"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarCana()
{
    const Tcana& c = *NFe.cana;
    if (c.safra.trimmed().isEmpty() && c.ref.trimmed().isEmpty() && c.forDia->Count() == 0 && c.deduc->Count() == 0)
        return nullptr;
    No no = CriarElemento(QStringLiteral("cana"));
    no->AnexarFilho(Campo(tcxTexto, "ZC02", "safra", 4, 9, 0, c.safra, "Identificação da safra"));
    no->AnexarFilho(Campo(tcxTexto, "ZC03", "ref", 4, 9, 0, c.ref, "Mês e ano de referência"));
    if (c.forDia->Count() > 31) AlertaOcorrencias("ZC04", "forDia", "", 31);
    for (const TForDiaCollectionItem* f : *c.forDia) {
        No d = CriarElemento(QStringLiteral("forDia"));
        d->DefinirAtributo(QStringLiteral("dia"), QString::number(f->dia));
        d->AnexarFilho(Campo(tcxDecimal10, "ZC06", "qtde", 11, 21, 1, NFeXmlWriterTotaisV(f->qtde), "Quantidade"));
        no->AnexarFilho(std::move(d));
    }
    no->AnexarFilho(Campo(tcxDecimal10, "ZC07", "qTotMes", 1, 21, 1, c.qTotMes, "Quantidade Total do Mês"));
    no->AnexarFilho(Campo(tcxDecimal10, "ZC08", "qTotAnt", 1, 21, 1, c.qTotAnt, "Quantidade Total Anterior"));
    no->AnexarFilho(Campo(tcxDecimal10, "ZC09", "qTotGer", 1, 21, 1, c.qTotGer, "Quantidade Total Geral"));
    if (c.deduc->Count() > 10) AlertaOcorrencias("ZC10", "deduc", "", 10);
    for (const TDeducCollectionItem* d : *c.deduc) {
        No g = CriarElemento(QStringLiteral("deduc"));
        g->AnexarFilho(Campo(tcxTexto, "ZC11", "xDed", 1, 60, 1, d->xDed, "Descrição da Dedução"));
        g->AnexarFilho(Campo(tcxDecimal2, "ZC12", "vDed", 1, 15, 1, NFeXmlWriterTotaisV(d->vDed), "Valor da Dedução"));
        no->AnexarFilho(std::move(g));
    }
    no->AnexarFilho(Campo(tcxDecimal2, "ZC13", "vFor", 1, 15, 1, NFeXmlWriterTotaisV(c.vFor), "Valor dos Fornecimentos"));
    no->AnexarFilho(Campo(tcxDecimal2, "ZC14", "vTotDed", 1, 15, 1, NFeXmlWriterTotaisV(c.vTotDed), "Valor Total da Dedução"));
    no->AnexarFilho(Campo(tcxDecimal2, "ZC15", "vLiqFor", 1, 15, 1, NFeXmlWriterTotaisV(c.vLiqFor), "Valor Líquido dos Fornecimentos"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarAgropecuario()
{
    const Tagropecuario& a = *NFe.agropecuario;
    if (a.defensivo->Count() > 0) {
        No no = CriarElemento(QStringLiteral("agropecuario"));
        for (const TdefensivoCollectionItem* d : *a.defensivo) {
            TDODaXmlNode* g = no->AdicionarFilho(QStringLiteral("defensivo"));
            g->AnexarFilho(Campo(tcxTexto, "ZF03", "nReceituario", 1, 30, 1, d->nReceituario));
            g->AnexarFilho(Campo(tcxTexto, "ZF03a", "CPFRespTec", 1, 11, 1, d->CPFRespTec));
        }
        if (a.defensivo->Count() > 20) AlertaOcorrencias("ZF02", "defensivo", "", 20);
        return no;
    }
    const TguiaTransito& g = *a.guiaTransito;
    if (g.tpGuia == TtpGuia::tpgNenhum) return nullptr;
    No no = CriarElemento(QStringLiteral("agropecuario"));
    TDODaXmlNode* guia = no->AdicionarFilho(QStringLiteral("guiaTransito"));
    guia->AnexarFilho(Campo(tcxTexto, "ZF06", "tpGuia", 0, 1, 1, tpGuiaToStr(g.tpGuia)));
    guia->AnexarFilho(Campo(tcxTexto, "ZF05", "UFGuia", 0, 2, 1, g.UFGuia));
    guia->AnexarFilho(Campo(tcxTexto, "ZF07", "serieGuia", 1, 9, 0, g.serieGuia));
    guia->AnexarFilho(Campo(tcxTexto, "ZF08", "nGuia", 1, 9, 1, g.nGuia));
    return no;
}

} // namespace doda
