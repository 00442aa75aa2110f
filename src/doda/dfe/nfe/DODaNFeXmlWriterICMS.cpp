// The ICMS group of an item: one group element chosen by CST or CSOSN and the issuer's regime.
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"

namespace doda {

namespace {

bool Pos(const Currency& c) { return c > Currency(); }
QVariant V(const Currency& c) { return c.toDouble(); }

bool Aplica(TForcarGeracaoTag opcao, TDODaTipoAmbiente amb)
{
    return opcao == TForcarGeracaoTag::fgtSempre ||
           (opcao == TForcarGeracaoTag::fgtSomenteProducao && amb == TDODaTipoAmbiente::taProducao) ||
           (opcao == TForcarGeracaoTag::fgtSomenteHomologacao && amb == TDODaTipoAmbiente::taHomologacao);
}

// The group-name suffix of a CST ("" for the values without a group of their own).
QString SufixoCST(TCSTIcms cst, bool layout400)
{
    using enum TCSTIcms;
    switch (cst) {
    case cst00: return QStringLiteral("00");
    case cst10: return QStringLiteral("10");
    case cst20: return QStringLiteral("20");
    case cst30: return QStringLiteral("30");
    case cst40:
    case cst41:
    case cst50: return QStringLiteral("40");
    case cst51: return QStringLiteral("51");
    case cst60: return QStringLiteral("60");
    case cst70: return QStringLiteral("70");
    case cst80: return QStringLiteral("80");
    case cst81: return QStringLiteral("81");
    case cst90: return QStringLiteral("90");
    case cstPart10:
    case cstPart90: return QStringLiteral("Part");
    case cstRep41: return QStringLiteral("ST");
    case cstRep60: return layout400 ? QStringLiteral("ST") : QStringLiteral("60");
    case cst02: return QStringLiteral("02");
    case cst15: return QStringLiteral("15");
    case cst53: return QStringLiteral("53");
    case cst61: return QStringLiteral("61");
    // The element list of ICMS20; the group bears its name.
    case cstPart20: return QStringLiteral("20");
    default: return QString();
    }
}

QString SufixoCSOSN(TCSOSNIcms csosn)
{
    using enum TCSOSNIcms;
    switch (csosn) {
    case csosn101: return QStringLiteral("101");
    case csosn102:
    case csosn103:
    case csosn300:
    case csosn400: return QStringLiteral("102");
    case csosn201: return QStringLiteral("201");
    case csosn202:
    case csosn203: return QStringLiteral("202");
    case csosn500: return QStringLiteral("500");
    case csosn900: return QStringLiteral("900");
    default: return QString();
    }
}

} // namespace

bool TNFeXmlWriter::RegraRetencao() { return Aplica(OpcoesNFe().ForcarGerarTagRejeicao938, NFe.ide->tpAmb); }

bool TNFeXmlWriter::RegraEfetiva()
{
    return NFe.ide->indFinal == TdfeConsumidorFinal::cfConsumidorFinal &&
           Aplica(OpcoesNFe().ForcarGerarTagRejeicao906, NFe.ide->tpAmb);
}

TNFeXmlWriter::No TNFeXmlWriter::GerarICMS(int i)
{
    const TICMS& icms = *(*NFe.det)[i]->imposto->ICMS;
    No no = CriarElemento(QStringLiteral("ICMS"));
    using enum TCSTIcms;
    const bool monofasico = icms.CST == cst02 || icms.CST == cst15 || icms.CST == cst53 || icms.CST == cst61;
    const TdfeCRT crt = NFe.emit->CRT;
    const bool pelaCST = monofasico || crt == TdfeCRT::crtSimplesExcessoReceita || crt == TdfeCRT::crtRegimeNormal;
    const char* descOrig = "Origem da mercadoria";
    if (pelaCST) {
        const QString sufixo = SufixoCST(icms.CST, Versao(4.00));
        TDODaXmlNode* g = no->AdicionarFilho(QStringLiteral("ICMS") + sufixo);
        g->AnexarFilho(Campo(tcxTexto, "N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(icms.orig), descOrig));
        g->AnexarFilho(Campo(tcxTexto, "N12", "CST", 2, 2, 1, CSTIcmsToStr(icms.CST), "Código da situação tributária "));
        // Groups no layout schema accepts: an inner element named ICMS, ICMS80, ICMS81, the
        // transfer list inside ICMS60 below 4.00 (and the partition elements inside ICMS10, below). The document is written as it is, with a readable reason.
        if (sufixo.isEmpty() || icms.CST == cst80 || icms.CST == cst81 || (icms.CST == cstRep60 && !Versao(4.00)))
            Alerta("N12", "CST", "Código da situação tributária ", "Conteúdo inválido");
        if (monofasico)
            IcmsMonofasico(*g, icms);
        else
            IcmsCST(*g, icms);
    } else {
        TDODaXmlNode* g = no->AdicionarFilho(QStringLiteral("ICMSSN") + SufixoCSOSN(icms.CSOSN));
        using enum TCSOSNIcms;
        const bool origOpcional = icms.CSOSN == csosn102 || icms.CSOSN == csosn103 || icms.CSOSN == csosn300 ||
                                  icms.CSOSN == csosn400 || icms.CSOSN == csosn900;
        g->AnexarFilho(Campo(tcxTexto, "N11", "orig", 1, 1, origOpcional ? 0 : 1, OrigemMercadoriaToStr(icms.orig), descOrig));
        g->AnexarFilho(Campo(tcxTexto, "N12a", "CSOSN", 3, 3, 1, CSOSNIcmsToStr(icms.CSOSN),
                             "Código de Situação da Operação – Simples Nacional"));
        IcmsCSOSN(*g, icms);
    }
    return no;
}

void TNFeXmlWriter::IcmsMonofasico(TDODaXmlNode& g, const TICMS& icms)
{
    auto qBCMono = [&](int oc) {
        return Campo(tcxDecimal4, "N15", "qBCMono", 1, 15, oc, V(icms.qBCMono), "Quantidade tributada");
    };
    auto adRem = [&](int oc) {
        return Campo(tcxDecimal4, "N15", "adRemICMS", 1, 7, oc, V(icms.adRemICMS), "Alíquota ad rem do imposto");
    };
    using enum TCSTIcms;
    switch (icms.CST) {
    case cst02:
        g.AnexarFilho(qBCMono(1));
        g.AnexarFilho(adRem(1));
        g.AnexarFilho(Campo(tcxDecimal2, "N17", "vICMSMono", 1, 15, 1, V(icms.vICMSMono), "Valor do ICMS próprio"));
        break;
    case cst15:
        g.AnexarFilho(qBCMono(1));
        g.AnexarFilho(adRem(1));
        g.AnexarFilho(Campo(tcxDecimal2, "N17", "vICMSMono", 1, 15, 1, V(icms.vICMSMono), "Valor do ICMS próprio"));
        g.AnexarFilho(Campo(tcxDecimal4, "N15", "qBCMonoReten", 1, 15, 1, V(icms.qBCMonoReten),
                            "Quantidade tributada sujeita a retenção"));
        g.AnexarFilho(Campo(tcxDecimal4, "N15", "adRemICMSReten", 1, 7, 1, V(icms.adRemICMSReten),
                            "Alíquota ad rem do imposto com retenção "));
        g.AnexarFilho(Campo(tcxDecimal2, "N17", "vICMSMonoReten", 1, 15, 1, V(icms.vICMSMonoReten),
                            "Valor do ICMS com retenção"));
        if (icms.qBCMono != Currency()) {
            g.AnexarFilho(Campo(tcxDecimal2, "N15", "pRedAdRem", 1, 5, 1, V(icms.pRedAdRem),
                                "Percentual de redução do valor da alíquota adrem do ICMS"));
            g.AnexarFilho(Campo(tcxTexto, "N33b", "motRedAdRem", 1, 1, 1, motRedAdRemToStr(icms.motRedAdRem),
                                "Motivo da redução do adrem"));
        }
        break;
    case cst53: {
        g.AnexarFilho(qBCMono(1));
        g.AnexarFilho(adRem(0));
        g.AnexarFilho(Campo(tcxDecimal2, "N15", "vICMSMonoOp", 1, 15, 0, V(icms.vICMSMonoOp), "Valor do ICMS da operação"));
        const TTipoCampoXml tipoDif = icms.pDif == Currency(100) ? tcxDecimal2 : tcxDecimal4;
        g.AnexarFilho(Campo(tipoDif, "N15", "pDif", 1, 7, 0, V(icms.pDif), "Percentual do diferimento"));
        g.AnexarFilho(Campo(tcxDecimal2, "N43", "vICMSMonoDif", 1, 15, 0, V(icms.vICMSMonoDif), "Valor do ICMS diferido"));
        g.AnexarFilho(Campo(tcxDecimal2, "N39", "vICMSMono", 1, 15, 0, V(icms.vICMSMono), "Valor do ICMS próprio"));
        g.AnexarFilho(Campo(tcxDecimal4, "N15", "qBCMonoDif", 1, 15, 0, V(icms.qBCMonoDif), "Quantidade tributada diferida"));
        g.AnexarFilho(Campo(tcxDecimal4, "N15", "adRemICMSDif", 1, 7, 0, V(icms.adRemICMSDif),
                            "Alíquota ad rem do imposto diferido"));
        break;
    }
    case cst61:
        g.AnexarFilho(Campo(tcxDecimal4, "N15", "qBCMonoRet", 1, 15, 1, V(icms.qBCMonoRet),
                            "Quantidade tributada retida anteriormente"));
        g.AnexarFilho(Campo(tcxDecimal4, "N15", "adRemICMSRet", 1, 7, 1, V(icms.adRemICMSRet),
                            "Alíquota ad rem do imposto retido anteriormente"));
        g.AnexarFilho(Campo(tcxDecimal2, "N17", "vICMSMonoRet", 1, 15, 1, V(icms.vICMSMonoRet),
                            "Valor do ICMS retido anteriormente"));
        break;
    default: break;
    }
}

// Blocks ------------------------------------------------------------------------------------------

void TNFeXmlWriter::BlocoFCP(TDODaXmlNode& g, const TICMS& icms, bool opcional, const char* idBC, const char* idP,
                             const char* idV)
{
    if (!Versao(4.00) || !(Pos(icms.vBCFCP) || Pos(icms.pFCP) || Pos(icms.vFCP))) return;
    const int oc = opcional ? 0 : 1;
    g.AnexarFilho(Campo(tcxDecimal2, idBC, "vBCFCP", 1, 15, oc, V(icms.vBCFCP), "Valor da Base de Cálculo do FCP"));
    g.AnexarFilho(Pct(idP, "pFCP", oc, icms.pFCP, "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
    g.AnexarFilho(Campo(tcxDecimal2, idV, "vFCP", 1, 15, oc, V(icms.vFCP),
                        "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
}

void TNFeXmlWriter::BlocoFCPST(TDODaXmlNode& g, const TICMS& icms, bool opcional)
{
    if (!Versao(4.00) || !(Pos(icms.vBCFCPST) || Pos(icms.pFCPST) || Pos(icms.vFCPST))) return;
    const int oc = opcional ? 0 : 1;
    g.AnexarFilho(Campo(tcxDecimal2, "N23a", "vBCFCPST", 1, 15, oc, V(icms.vBCFCPST),
                        "Valor da Base de Cálculo do FCP por Substituição Tributária"));
    g.AnexarFilho(Pct("N23b", "pFCPST", oc, icms.pFCPST, "Percentual do FCP retido por Substituição Tributária"));
    g.AnexarFilho(Campo(tcxDecimal2, "N23d", "vFCPST", 1, 15, oc, V(icms.vFCPST),
                        "Valor do FCP retido por Substituição Tributária"));
}

void TNFeXmlWriter::BlocoST(TDODaXmlNode& g, const TICMS& icms, bool pMVASTDec2)
{
    g.AnexarFilho(Campo(tcxTexto, "N18", "modBCST", 1, 1, 1, DeterminacaoBaseIcmsSTToStr(icms.modBCST),
                        "Modalidade de determinação da BC do ICMS ST"));
    const char* descMVA = "Percentual da margem de valor Adicionado do ICMS ST";
    if (pMVASTDec2)
        g.AnexarFilho(Campo(tcxDecimal2, "N19", "pMVAST", 1, 5, 0, V(icms.pMVAST), descMVA));
    else
        g.AnexarFilho(Pct("N19", "pMVAST", 0, icms.pMVAST, descMVA));
    g.AnexarFilho(Pct("N20", "pRedBCST", 0, icms.pRedBCST, "Percentual da Redução de BC do ICMS ST"));
    g.AnexarFilho(Campo(tcxDecimal2, "N21", "vBCST", 1, 15, 1, V(icms.vBCST), "Valor da BC do ICMS ST"));
    g.AnexarFilho(Pct("N22", "pICMSST", 1, icms.pICMSST, "Alíquota do imposto do ICMS ST"));
    g.AnexarFilho(Campo(tcxDecimal2, "N23", "vICMSST", 1, 15, 1, V(icms.vICMSST), "Valor do ICMS Substituição Tributaria"));
}

void TNFeXmlWriter::BlocoDeson(TDODaXmlNode& g, const TICMS& icms, bool ids40)
{
    if (!Pos(icms.vICMSDeson)) return;
    g.AnexarFilho(Campo(tcxDecimal2, ids40 ? "N13a" : "N27a", "vICMSDeson", 1, 15, 1, V(icms.vICMSDeson),
                        "Valor do ICMS Desoneração"));
    g.AnexarFilho(Campo(tcxTexto, ids40 ? "N13b" : "N28", "motDesICMS", 1, 2, 1,
                        MotivoDesoneracaoICMSToStr(icms.motDesICMS), "Motivo da desoneração do ICMS"));
    if (Versao(4.00))
        g.AnexarFilho(Campo(tcxTexto, ids40 ? "N13c" : "N28b", "indDeduzDeson", 1, 1, 0,
                            IndicadorExToStr(icms.indDeduzDeson), ""));
}

void TNFeXmlWriter::BlocoSTDeson(TDODaXmlNode& g, const TICMS& icms)
{
    if (!Versao(4.00) || !Pos(icms.vICMSSTDeson)) return;
    g.AnexarFilho(Campo(tcxDecimal2, "N33a", "vICMSSTDeson", 1, 15, 1, V(icms.vICMSSTDeson), "Valor do ICMS- ST desonerado"));
    g.AnexarFilho(Campo(tcxTexto, "N33b", "motDesICMSST", 1, 2, 1, MotivoDesoneracaoICMSToStr(icms.motDesICMSST),
                        "Motivo da desoneração do ICMS- ST"));
}

void TNFeXmlWriter::BlocoPart(TDODaXmlNode& g, const TICMS& icms)
{
    g.AnexarFilho(Pct("N25", "pBCOp", 1, icms.pBCOp, "Percentual da BC operação própria"));
    g.AnexarFilho(Campo(tcxTexto, "N24", "UFST", 2, 2, 1, icms.UFST, "UF para qual é devido o ICMS ST"));
}

void TNFeXmlWriter::BlocoRet(TDODaXmlNode& g, const TICMS& icms)
{
    const bool regra = RegraRetencao();
    if (!(Pos(icms.vBCSTRet) || Pos(icms.pST) || Pos(icms.vICMSSubstituto) || Pos(icms.vICMSSTRet) || regra)) return;
    g.AnexarFilho(Campo(tcxDecimal2, "N26", "vBCSTRet", 1, 15, 1, V(icms.vBCSTRet), "Valor da BC do ICMS ST Retido"));
    if (Versao(4.00)) {
        g.AnexarFilho(Pct("N26.1", "pST", 1, icms.pST, "Alíquota suportada pelo Consumidor Final"));
        g.AnexarFilho(Campo(tcxDecimal2, "N26b", "vICMSSubstituto", 1, 15, regra ? 1 : 0, V(icms.vICMSSubstituto),
                            "Valor do ICMS Substituto"));
    }
    g.AnexarFilho(Campo(tcxDecimal2, "N27", "vICMSSTRet", 1, 15, 1, V(icms.vICMSSTRet),
                        "Valor do ICMS Substituição Tributaria Retido"));
}

void TNFeXmlWriter::BlocoFCPSTRet(TDODaXmlNode& g, const TICMS& icms, bool grupoST)
{
    if (!(Pos(icms.vBCFCPSTRet) || Pos(icms.pFCPSTRet) || Pos(icms.vFCPSTRet))) return;
    if (grupoST) {
        g.AnexarFilho(Campo(tcxDecimal2, "N27a", "vBCFCPSTRet", 1, 15, 0, V(icms.vBCFCPSTRet),
                            "Valor da Base de Cálculo do FCP"));
        g.AnexarFilho(Pct("N27b", "pFCPSTRet", 0, icms.pFCPSTRet,
                          "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
        g.AnexarFilho(Campo(tcxDecimal2, "N27c", "vFCPSTRet", 1, 15, 0, V(icms.vFCPSTRet),
                            "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
        return;
    }
    g.AnexarFilho(Campo(tcxDecimal2, "N23a", "vBCFCPSTRet", 1, 15, 1, V(icms.vBCFCPSTRet),
                        "Valor da Base de Cálculo do FCP por Substituição Tributária"));
    g.AnexarFilho(Pct("N27b", "pFCPSTRet", 1, icms.pFCPSTRet,
                      "Percentual do FCP retido anteriormente por Substituição Tributária"));
    g.AnexarFilho(Campo(tcxDecimal2, "N27d", "vFCPSTRet", 1, 15, 1, V(icms.vFCPSTRet),
                        "Valor do FCP retido por Substituição Tributária"));
}

void TNFeXmlWriter::BlocoEfet(TDODaXmlNode& g, const TICMS& icms, bool forcar)
{
    if (!(Pos(icms.pRedBCEfet) || Pos(icms.vBCEfet) || Pos(icms.pICMSEfet) || Pos(icms.vICMSEfet) || forcar)) return;
    g.AnexarFilho(Pct("N34", "pRedBCEfet", 1, icms.pRedBCEfet, "Percentual de redução da base de cálculo efetiva"));
    g.AnexarFilho(Campo(tcxDecimal2, "N35", "vBCEfet", 1, 15, 1, V(icms.vBCEfet), "Valor da base de cálculo efetiva"));
    g.AnexarFilho(Pct("N36", "pICMSEfet", 1, icms.pICMSEfet, "Alíquota do ICMS efetiva"));
    g.AnexarFilho(Campo(tcxDecimal2, "N37", "vICMSEfet", 1, 15, 1, V(icms.vICMSEfet), "Valor do ICMS efetivo"));
}

void TNFeXmlWriter::BlocoFCPDif(TDODaXmlNode& g, const TICMS& icms)
{
    if (!Versao(4.00) || !(Pos(icms.pFCPDif) || Pos(icms.vFCPDif) || Pos(icms.vFCPEfet))) return;
    g.AnexarFilho(Pct("N17d", "pFCPDif", 1, icms.pFCPDif,
                      "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
    g.AnexarFilho(Campo(tcxDecimal2, "N17e", "vFCPDif", 1, 15, 1, V(icms.vFCPDif),
                        "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido"));
    g.AnexarFilho(Campo(tcxDecimal2, "N17f", "vFCPEfet", 1, 15, 0, V(icms.vFCPEfet),
                        "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
}

// CST path ----------------------------------------------------------------------------------------

void TNFeXmlWriter::IcmsCST(TDODaXmlNode& g, const TICMS& icms)
{
    using enum TCSTIcms;
    const bool v400 = Versao(4.00);
    auto modBC = [&](int oc) {
        return Campo(tcxTexto, "N13", "modBC", 1, 1, oc, DeterminacaoBaseIcmsToStr(icms.modBC),
                     "Modalidade de determinação da BC do ICMS");
    };
    auto vBC = [&](int oc) { return Campo(tcxDecimal2, "N15", "vBC", 1, 15, oc, V(icms.vBC), "Valor da BC do ICMS"); };
    auto pICMS = [&](int oc) { return Pct("N16", "pICMS", oc, icms.pICMS, "Alíquota do imposto"); };
    auto vICMS = [&](int oc) { return Campo(tcxDecimal2, "N17", "vICMS", 1, 15, oc, V(icms.vICMS), "Valor do ICMS"); };
    auto pRedBC = [&](int oc) { return Pct("N14", "pRedBC", oc, icms.pRedBC, "Percentual da Redução de BC"); };
    auto cBenefRBC = [&] {
        return Campo(tcxTexto, "N14a", "cBenefRBC", 8, 10, 0, icms.cBenefRBC,
                     "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.");
    };

    switch (icms.CST) {
    case cst00:
        g.AnexarFilho(modBC(1));
        g.AnexarFilho(vBC(1));
        g.AnexarFilho(pICMS(1));
        g.AnexarFilho(vICMS(1));
        if (v400 && (Pos(icms.pFCP) || Pos(icms.vFCP))) {
            g.AnexarFilho(Pct("N17b", "pFCP", 1, icms.pFCP, "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
            g.AnexarFilho(Campo(tcxDecimal2, "N17c", "vFCP", 1, 15, 1, V(icms.vFCP),
                                "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
        }
        break;
    case cst10:
    case cstPart10: {
        const bool p10 = !icms.UFST.isEmpty() || icms.pBCOp != Currency() || icms.CST == cstPart10;
        if (icms.CST == cst10 && p10)
            Alerta("N24", "UFST", "UF para qual é devido o ICMS ST", "Conteúdo inválido");
        g.AnexarFilho(modBC(1));
        g.AnexarFilho(vBC(1));
        if (p10) g.AnexarFilho(Campo(tcxDecimal2, "N14", "pRedBC", 1, 5, 0, V(icms.pRedBC), "Percentual da Redução de BC"));
        g.AnexarFilho(pICMS(1));
        g.AnexarFilho(vICMS(1));
        if (icms.CST == cstPart10) {
            // Group ICMSPart: the FCP of the ST after the ST, the exemption after UFST; the group
            // has no own-operation FCP and no ST exemption.
            BlocoST(g, icms, false);
            BlocoFCPST(g, icms, false);
            BlocoPart(g, icms);
            if (v400) BlocoDeson(g, icms, false);
            break;
        }
        BlocoFCP(g, icms, false, "N17a", "N17b", "N17c");
        BlocoST(g, icms, false);
        BlocoFCPST(g, icms, false);
        if (p10) BlocoPart(g, icms);
        BlocoSTDeson(g, icms);
        break;
    }
    case cst20:
    case cstPart20:
        g.AnexarFilho(modBC(1));
        g.AnexarFilho(pRedBC(1));
        g.AnexarFilho(vBC(1));
        g.AnexarFilho(pICMS(1));
        g.AnexarFilho(vICMS(1));
        BlocoFCP(g, icms, false, "N17a", "N17b", "N17c");
        if ((icms.CST == cst20 && Layout310) || (icms.CST == cstPart20 && v400)) BlocoDeson(g, icms, false);
        break;
    case cst30:
        BlocoST(g, icms, false);
        BlocoFCPST(g, icms, false);
        if (Layout310) BlocoDeson(g, icms, false);
        break;
    case cst40:
    case cst41:
    case cst50:
        if (Layout310) {
            BlocoDeson(g, icms, true);
        } else {
            g.AnexarFilho(vICMS(0));
            if (Pos(icms.vICMS))
                g.AnexarFilho(Campo(tcxTexto, "N28", "motDesICMS", 1, 1, 0, MotivoDesoneracaoICMSToStr(icms.motDesICMS),
                                    "Motivo da desoneração do ICMS"));
        }
        break;
    case cst51: {
        const int r = (NFe.ide->cUF == 33 || NFe.ide->cUF == 35 || NFe.ide->cUF == 41) ? 1 : 0;
        if (icms.modBC != TdfeDeterminacaoBaseIcms::dbiNenhum) g.AnexarFilho(modBC(r));
        g.AnexarFilho(pRedBC(r));
        g.AnexarFilho(cBenefRBC());
        g.AnexarFilho(vBC(r));
        g.AnexarFilho(pICMS(r));
        g.AnexarFilho(Campo(tcxDecimal2, "N16a", "vICMSOp", 1, 15, r, V(icms.vICMSOp), "Valor do ICMS"));
        g.AnexarFilho(Pct("N16b", "pDif", r, icms.pDif, "Percentual do diferimento"));
        g.AnexarFilho(Campo(tcxDecimal2, "N16c", "vICMSDif", 1, 15, r, V(icms.vICMSDif), "Valor do ICMS"));
        g.AnexarFilho(vICMS(r));
        BlocoFCP(g, icms, false, "N17a", "N17b", "N17c");
        BlocoFCPDif(g, icms);
        break;
    }
    case cst60:
        if (!Versao(2.00)) {
            g.AnexarFilho(Campo(tcxDecimal2, "N21", "vBCST", 1, 15, 1, V(icms.vBCST), "Valor da BC do ICMS ST"));
            g.AnexarFilho(Campo(tcxDecimal2, "N23", "vICMSST", 1, 15, 1, V(icms.vICMSST),
                                "Valor do ICMS Substituição Tributaria"));
            break;
        }
        BlocoRet(g, icms);
        if (v400) {
            BlocoFCPSTRet(g, icms, false);
            BlocoEfet(g, icms, RegraEfetiva());
        }
        break;
    case cst70:
        g.AnexarFilho(modBC(1));
        g.AnexarFilho(pRedBC(1));
        g.AnexarFilho(vBC(1));
        g.AnexarFilho(pICMS(1));
        g.AnexarFilho(vICMS(1));
        BlocoFCP(g, icms, false, "N23a", "N23b", "N23d");
        BlocoST(g, icms, false);
        BlocoFCPST(g, icms, false);
        if (Versao(3.00)) BlocoDeson(g, icms, false);
        BlocoSTDeson(g, icms);
        break;
    case cst90:
    case cstPart90: {
        const bool e90 = icms.CST == cst90;
        if (Pos(icms.vBC) || Pos(icms.vICMS)) {
            g.AnexarFilho(modBC(1));
            g.AnexarFilho(vBC(1));
            g.AnexarFilho(pRedBC(0));
            if (e90) g.AnexarFilho(cBenefRBC());
            g.AnexarFilho(pICMS(1));
            if (v400 && e90 && (Pos(icms.vICMSOp) || Pos(icms.pDif) || Pos(icms.vICMSDif))) {
                g.AnexarFilho(Campo(tcxDecimal2, "N16b", "vICMSOp", 1, 15, 1, V(icms.vICMSOp), "Valor do ICMS"));
                g.AnexarFilho(Pct("N16c", "pDif", 1, icms.pDif, "Percentual do diferimento"));
                g.AnexarFilho(Campo(tcxDecimal2, "N16d", "vICMSDif", 1, 15, 1, V(icms.vICMSDif), "Valor do ICMS"));
            }
            g.AnexarFilho(vICMS(1));
        }
        if (e90) BlocoFCP(g, icms, true, "N17a", "N17b", "N17c");
        if (e90) BlocoFCPDif(g, icms);
        if (Pos(icms.vBCST) || Pos(icms.vICMSST) || Pos(icms.pICMSST)) BlocoST(g, icms, true);
        // ICMSPart takes the FCP of the ST too, and its exemption only after UFST.
        BlocoFCPST(g, icms, true);
        if (e90 && Layout310) BlocoDeson(g, icms, false);
        if (!icms.UFST.isEmpty() || icms.pBCOp != Currency() || !e90) BlocoPart(g, icms);
        if (!e90 && v400) BlocoDeson(g, icms, false);
        if (e90) BlocoSTDeson(g, icms);
        break;
    }
    case cstRep41:
    case cstRep60: {
        const int regra = RegraRetencao() ? 1 : 0;
        g.AnexarFilho(Campo(tcxDecimal2, "N26", "vBCSTRet", 1, 15, 1, V(icms.vBCSTRet), "BC do ICMS ST retido"));
        if (v400) {
            g.AnexarFilho(Pct("N26a", "pST", regra, icms.pST, "Alíquota suportada pelo Consumidor Final"));
            g.AnexarFilho(Campo(tcxDecimal2, "N26b", "vICMSSubstituto", 1, 15, regra, V(icms.vICMSSubstituto),
                                "Valor do ICMS Substituto"));
        }
        g.AnexarFilho(Campo(tcxDecimal2, "N27", "vICMSSTRet", 1, 15, 1, V(icms.vICMSSTRet),
                            "Valor do ICMS Substituição Tributaria Retido"));
        BlocoFCPSTRet(g, icms, true);
        g.AnexarFilho(Campo(tcxDecimal2, "N31", "vBCSTDest", 1, 15, 1, V(icms.vBCSTDest), "BC do ICMS ST da UF de destino"));
        g.AnexarFilho(Campo(tcxDecimal2, "N32", "vICMSSTDest", 1, 15, 1, V(icms.vICMSSTDest),
                            "BC do ICMS ST da UF de destino"));
        BlocoEfet(g, icms, RegraEfetiva());
        break;
    }
    default: break;
    }
}

// CSOSN path --------------------------------------------------------------------------------------

void TNFeXmlWriter::IcmsCSOSN(TDODaXmlNode& g, const TICMS& icms)
{
    auto credito = [&] {
        g.AnexarFilho(Pct("N29", "pCredSN", 1, icms.pCredSN,
                          "Alíquota aplicável de cálculo do crédito (Simples Nacional)."));
        g.AnexarFilho(Campo(tcxDecimal2, "N30", "vCredICMSSN", 1, 15, 1, V(icms.vCredICMSSN),
                            "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples "
                            "Nacional)"));
    };
    using enum TCSOSNIcms;
    switch (icms.CSOSN) {
    case csosn101: credito(); break;
    case csosn201:
        BlocoST(g, icms, false);
        BlocoFCPST(g, icms, false);
        credito();
        break;
    case csosn202:
    case csosn203:
        BlocoST(g, icms, false);
        BlocoFCPST(g, icms, false);
        break;
    case csosn500:
        BlocoRet(g, icms);
        if (Versao(4.00)) {
            BlocoFCPSTRet(g, icms, false);
            BlocoEfet(g, icms, RegraEfetiva());
        }
        break;
    case csosn900:
        if (Pos(icms.vBC) || Pos(icms.vICMS)) {
            g.AnexarFilho(Campo(tcxTexto, "N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC),
                                "Modalidade de determinação da BC do ICMS"));
            g.AnexarFilho(Campo(tcxDecimal2, "N15", "vBC", 1, 15, 1, V(icms.vBC), "Valor da BC do ICMS"));
            g.AnexarFilho(Pct("N14", "pRedBC", 0, icms.pRedBC, "Percentual da Redução de BC"));
            g.AnexarFilho(Pct("N16", "pICMS", 1, icms.pICMS, "Alíquota do imposto"));
            g.AnexarFilho(Campo(tcxDecimal2, "N17", "vICMS", 1, 15, 1, V(icms.vICMS), "Valor do ICMS"));
        }
        if (Pos(icms.vBCST) || Pos(icms.vICMSST)) BlocoST(g, icms, false);
        BlocoFCPST(g, icms, false);
        if (Pos(icms.pCredSN)) credito();
        break;
    default: break;
    }
}

} // namespace doda
