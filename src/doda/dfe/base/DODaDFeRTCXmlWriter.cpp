#include "doda/dfe/base/DODaDFeRTCXmlWriter.h"

#include "doda/dfe/base/DODaDFeUtil.h"

namespace doda {

namespace {

using No = std::unique_ptr<TDODaXmlNode>;

QString DFeRTCXmlWriterU(const char* texto) { return QString::fromUtf8(texto); }

bool Positivo(double v) { return v > 0; } // NaN is not positive

QString AnoMes(const QDate& data) { return data.isValid() ? data.toString(QStringLiteral("yyyy-MM")) : QString(); }

} // namespace

std::unique_ptr<TDODaXmlWriterOptions> TDFeRTCXmlWriter::CriarOpcoes()
{
    return std::make_unique<TDODaXmlWriterOptions>();
}

void TDFeRTCXmlWriter::IniciarDocumentoRTC()
{
    GerouIBSCBS = false;
    pRedutorCompraGov = 0;
    tpEnteGovCompraGov = TtpEnteGov::tcgNenhum;
}

// Fields -----------------------------------------------------------------------------------------

#define CAMPO(tipo, id, tag, min, max, oc, valor, desc) \
    EscreverCampo(tipo, DFeRTCXmlWriterU(id), DFeRTCXmlWriterU(tag), min, max, oc, QVariant(valor), DFeRTCXmlWriterU(desc))

No TDFeRTCXmlWriter::GerarGCompraGov(const TgCompraGov& g)
{
    IniciarDocumentoRTC();
    pRedutorCompraGov = g.pRedutor;
    tpEnteGovCompraGov = g.tpEnteGov;
    if (!Positivo(g.pRedutor)) return nullptr;
    No no = CriarElemento(QStringLiteral("gCompraGov"));
    no->AnexarFilho(CAMPO(tcxTexto, "B32", "tpEnteGov", 1, 1, 1, TpEnteGovToStr(g.tpEnteGov), "Tipo de Ente governamental"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "B33", "pRedutor", 1, 7, 1, g.pRedutor,
                          "Percentual de redução de aliquota em compra governamental"));
    no->AnexarFilho(CAMPO(tcxTexto, "B34", "tpOperGov", 1, 1, 1, tpOperGovToStr(g.tpOperGov),
                          "Tipo de Operação com o ente governamental"));
    for (const TDFErefCollectionItem* ref : *g.refDFeAnt)
        no->AnexarFilho(CAMPO(tcxTexto, "B35", "refDFeAnt", 44, 44, 1, ref->refDFeAnt, "Chave do DFe"));
    return no;
}

No TDFeRTCXmlWriter::GerarGPagAntecipado(const TgPagAntecipado& g)
{
    if (g.refNFe->Count() == 0) return nullptr;
    No no = CriarElemento(QStringLiteral("gPagAntecipado"));
    for (const TrefDFePagAntCollectionItem* ref : *g.refNFe)
        no->AnexarFilho(CAMPO(tcxTexto, "BC02", "refNFe", 44, 44, 1, ref->refNFe, "NFe Referenciada"));
    if (g.refNFe->Count() > 99)
        RegistrarAlerta(QStringLiteral("BB02"), QStringLiteral("refNFe"), QStringLiteral("NFe Referenciada"),
                        DFeRTCXmlWriterU("Número de ocorrências maior que o máximo permitido - Máximo ") + QStringLiteral("99"));
    return no;
}

No TDFeRTCXmlWriter::GerarDFeReferenciado(const TDFeReferenciado& g)
{
    if (g.chaveAcesso.trimmed().isEmpty()) return nullptr;
    const QString descricao = DFeRTCXmlWriterU("Chave de acesso do DF-e referenciado");
    No no = CriarElemento(QStringLiteral("DFeReferenciado"));
    no->AnexarFilho(EscreverCampo(tcxTexto, QStringLiteral("VB02"), QStringLiteral("chaveAcesso"), 44, 44, 1,
                                  g.chaveAcesso, descricao));
    if (!ChaveAcessoValida(g.chaveAcesso))
        RegistrarAlerta(QStringLiteral("VB02"), QStringLiteral("chaveAcesso"), descricao, DFeRTCXmlWriterU("Conteúdo inválido"));
    no->AnexarFilho(CAMPO(tcxInteiro, "VB03", "nItem", 1, 3, 0, g.nItem, "Numero do item"));
    return no;
}

No TDFeRTCXmlWriter::GerarIS(const TgIS& g)
{
    No no = CriarElemento(QStringLiteral("IS"));
    no->AnexarFilho(CAMPO(tcxTexto, "UB03", "CSTIS", 3, 3, 1, g.CSTIS, "Código da situação tributária "));
    no->AnexarFilho(CAMPO(tcxTexto, "UB04", "cClassTribIS", 6, 6, 1, g.cClassTribIS,
                          "Código de Classificação Tributária do IBS e CBS"));
    if (Positivo(g.vBCIS) || Positivo(g.pIS) || Positivo(g.qTrib) || Positivo(g.vIS) || !g.uTrib.isEmpty()) {
        no->AnexarFilho(CAMPO(tcxDecimal2, "UB06", "vBCIS", 1, 15, 1, g.vBCIS,
                              "Valor da Base de Cálculo do Imposto Seletivo"));
        no->AnexarFilho(CAMPO(tcxDecimal2, "UB07", "pIS", 1, 5, 1, g.pIS, "Alíquota do Imposto Seletivo (percentual)"));
        no->AnexarFilho(CAMPO(tcxDecimal4, "UB08", "adRemIS", 1, 5, 0, g.adRemIS,
                              "Alíquota do Imposto Seletivo (por valor)"));
        if (!g.uTrib.isEmpty() || Positivo(g.qTrib)) {
            no->AnexarFilho(CAMPO(tcxTexto, "UB09", "uTrib", 1, 6, 1, g.uTrib, "Unidade Tributável"));
            no->AnexarFilho(CAMPO(tcxDecimal4, "UB10", "qTrib", 1, 15, 0, g.qTrib, "Quantidade Tributável"));
        }
        no->AnexarFilho(CAMPO(tcxDecimal2, "UB11", "vIS", 1, 15, 1, g.vIS, "Valor do Imposto Seletivo"));
    }
    return no;
}

No TDFeRTCXmlWriter::GerarIBSCBS(const TIBSCBS& g)
{
    if (g.CST == TCSTIBSCBS::cstNenhum || g.cClassTrib.isEmpty()) return nullptr;
    GerouIBSCBS = true;
    const bool nfe = ModeloRTC == TdfeModeloDF::moNFe;
    No no = CriarElemento(QStringLiteral("IBSCBS"));
    no->AnexarFilho(CAMPO(tcxTexto, "#1", "CST", 3, 3, 1, CSTIBSCBSToStr(g.CST), "Código da situação tributária "));
    no->AnexarFilho(CAMPO(tcxTexto, "#2", "cClassTrib", 6, 6, 1, g.cClassTrib,
                          "Código de Classificação Tributária do IBS e CBS"));
    if (g.indDoacao == TIndicadorEx::tieSim)
        no->AnexarFilho(CAMPO(tcxTexto, "#3", "indDoacao", 1, 1, 0, QStringLiteral("1"), "Informar quando doação"));

    using enum TCSTIBSCBS;
    switch (g.CST) {
    case cst000:
    case cst200:
        no->AnexarFilho(GerarGIBSCBS(*g.gIBSCBS));
        break;
    case cst510:
    case cst515:
    case cst550:
    case cst830:
        if (nfe) no->AnexarFilho(GerarGIBSCBS(*g.gIBSCBS));
        break;
    case cst620:
        no->AnexarFilho(GerarGIBSCBSMono(*g.gIBSCBSMono));
        break;
    case cst800:
        if (nfe) no->AnexarFilho(GerarGTransfCred(*g.gTransfCred));
        break;
    case cst811:
        if (nfe) no->AnexarFilho(GerarGAjusteCompet(*g.gAjusteCompet));
        break;
    default:
        break;
    }

    if (Positivo(g.gEstornoCred->vIBSEstCred) || Positivo(g.gEstornoCred->vCBSEstCred) ||
        (nfe && tpNFDebito == TtpNFDebito::tdPerdaEmEstoque))
        no->AnexarFilho(GerarGEstornoCred(*g.gEstornoCred));

    if (nfe) {
        if (g.gCredPresOper->cCredPres != TcCredPres::cpNenhum)
            no->AnexarFilho(GerarGCredPresOper(*g.gCredPresOper));
        else if (g.gCredPresIBSZFM->tpCredPresIBSZFM != TTpCredPresIBSZFM::tcpNenhum)
            no->AnexarFilho(GerarGCredPresIBSZFM(*g.gCredPresIBSZFM));
    }
    return no;
}

No TDFeRTCXmlWriter::GerarGIBSCBS(const TgIBSCBS& g)
{
    No no = CriarElemento(QStringLiteral("gIBSCBS"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#4", "vBC", 1, 15, 1, g.vBC, "Valor da Base de Calculo IBS/CBS"));
    no->AnexarFilho(GerarGIBSUF(*g.gIBSUF));
    no->AnexarFilho(GerarGIBSMun(*g.gIBSMun));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#26a", "vIBS", 1, 15, 1, g.vIBS, "Valor da IBS"));
    no->AnexarFilho(GerarGCBS(*g.gCBS));
    if (g.gTribRegular->CSTReg != TCSTIBSCBS::cstNenhum) no->AnexarFilho(GerarGTribRegular(*g.gTribRegular));
    if (Positivo(g.gTribCompraGov->pAliqIBSUF) && tpEnteGovCompraGov != TtpEnteGov::tcgNenhum)
        no->AnexarFilho(GerarGTribCompraGov(*g.gTribCompraGov));
    return no;
}

void TDFeRTCXmlWriter::GerarGruposValores(TDODaXmlNode& no, const TgDif& dif, const TgDevTrib& devTrib,
                                          const TgRed& red)
{
    if (Positivo(dif.pDif)) {
        No g = CriarElemento(QStringLiteral("gDif"));
        g->AnexarFilho(CAMPO(tcxDecimal4, "#10", "pDif", 1, 7, 1, dif.pDif, "Percentual de diferimento"));
        g->AnexarFilho(CAMPO(tcxDecimal2, "#11", "vDif", 1, 15, 1, dif.vDif, "Valor do Diferimento"));
        no.AnexarFilho(std::move(g));
    }
    if (Positivo(devTrib.vDevTrib)) {
        No g = CriarElemento(QStringLiteral("gDevTrib"));
        g->AnexarFilho(CAMPO(tcxDecimal2, "#12", "pDevTrib", 1, 15, 0, devTrib.pDevTrib, "Percentual de devolução do IBS"));
        g->AnexarFilho(CAMPO(tcxDecimal2, "#13", "vDevTrib", 1, 15, 1, devTrib.vDevTrib, "Valor do tributo devolvido"));
        no.AnexarFilho(std::move(g));
    }
    if (Positivo(red.pRedAliq) || Positivo(red.pAliqEfet) || Positivo(pRedutorCompraGov)) {
        No g = CriarElemento(QStringLiteral("gRed"));
        g->AnexarFilho(CAMPO(tcxDecimal4, "#15", "pRedAliq", 1, 7, 1, red.pRedAliq, "Percentual da redução de alíquota"));
        g->AnexarFilho(CAMPO(tcxDecimal4, "#16", "pAliqEfet", 1, 7, 1, red.pAliqEfet,
                             "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo"));
        no.AnexarFilho(std::move(g));
    }
}

No TDFeRTCXmlWriter::GerarGIBSUF(const TgIBSUFValores& g)
{
    No no = CriarElemento(QStringLiteral("gIBSUF"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#6", "pIBSUF", 1, 7, 1, g.pIBSUF, "Alíquota do IBS de competência das UF"));
    GerarGruposValores(*no, *g.gDif, *g.gDevTrib, *g.gRed);
    no->AnexarFilho(CAMPO(tcxDecimal2, "#23", "vIBSUF", 1, 15, 1, g.vIBSUF, "Valor do IBS de competência da UF"));
    return no;
}

No TDFeRTCXmlWriter::GerarGIBSMun(const TgIBSMunValores& g)
{
    No no = CriarElemento(QStringLiteral("gIBSMun"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#6", "pIBSMun", 1, 7, 1, g.pIBSMun, "Alíquota do IBS de competência do Município"));
    GerarGruposValores(*no, *g.gDif, *g.gDevTrib, *g.gRed);
    no->AnexarFilho(CAMPO(tcxDecimal2, "#23", "vIBSMun", 1, 15, 1, g.vIBSMun, "Valor do IBS de competência do Município"));
    return no;
}

No TDFeRTCXmlWriter::GerarGCBS(const TgCBSValores& g)
{
    No no = CriarElemento(QStringLiteral("gCBS"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#44", "pCBS", 1, 7, 1, g.pCBS, "Alíquota da CBS"));
    GerarGruposValores(*no, *g.gDif, *g.gDevTrib, *g.gRed);
    const TgALCZFMCBS& alc = *g.gALCZFMCBS;
    if (Positivo(alc.pAliqEfetRegCBS) || Positivo(alc.vTribRegCBS)) {
        No z = CriarElemento(QStringLiteral("gALCZFMCBS"));
        z->AnexarFilho(CAMPO(tcxTexto, "UB66b", "tpALCZFMCBS", 1, 1, 1, tpALCZFMCBSToStr(alc.tpALCZFMCBS),
                             "Tipo de aplicação da alíquota zero da CBS"));
        z->AnexarFilho(CAMPO(tcxTexto, "UB66c", "nProcSuframa", 8, 12, 0, alc.nProcSuframa,
                             "Número do processo na Suframa para o item comercializado"));
        z->AnexarFilho(CAMPO(tcxDecimal4, "UB66d", "pAliqEfetRegCBS", 1, 7, 1, alc.pAliqEfetRegCBS,
                             "Percentual efetivo sem a redução"));
        z->AnexarFilho(CAMPO(tcxDecimal2, "UB66e", "vTribRegCBS", 1, 15, 1, alc.vTribRegCBS, "Valor efetivo sem a redução"));
        no->AnexarFilho(std::move(z));
    }
    no->AnexarFilho(CAMPO(tcxDecimal2, "#61", "vCBS", 1, 15, 1, g.vCBS, "Valor da CBS"));
    return no;
}

No TDFeRTCXmlWriter::GerarGTribRegular(const TgTribRegular& g)
{
    No no = CriarElemento(QStringLiteral("gTribRegular"));
    no->AnexarFilho(CAMPO(tcxTexto, "#56", "CSTReg", 3, 3, 1, CSTIBSCBSToStr(g.CSTReg), "Código da situação tributária "));
    no->AnexarFilho(CAMPO(tcxTexto, "#57", "cClassTribReg", 6, 6, 1, g.cClassTribReg,
                          "Código de Classificação Tributária do IBS e CBS"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#58", "pAliqEfetRegIBSUF", 1, 7, 1, g.pAliqEfetRegIBSUF, "Valor da alíquota"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#59", "vTribRegIBSUF", 1, 15, 1, g.vTribRegIBSUF, "Valor do Tributo"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#60", "pAliqEfetRegIBSMun", 1, 7, 1, g.pAliqEfetRegIBSMun, "Valor da alíquota"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#61", "vTribRegIBSMun", 1, 15, 1, g.vTribRegIBSMun, "Valor do Tributo"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#62", "pAliqEfetRegCBS", 1, 7, 1, g.pAliqEfetRegCBS, "Valor da alíquota"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#63", "vTribRegCBS", 1, 15, 1, g.vTribRegCBS, "Valor do Tributo"));
    return no;
}

No TDFeRTCXmlWriter::GerarGTribCompraGov(const TgTribCompraGov& g)
{
    No no = CriarElemento(QStringLiteral("gTribCompraGov"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#1", "pAliqIBSUF", 1, 7, 1, g.pAliqIBSUF, "Aliquota do IBS UF"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#1", "vTribIBSUF", 1, 15, 1, g.vTribIBSUF, "Valor da Tributação do IBS UF"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#1", "pAliqIBSMun", 1, 7, 1, g.pAliqIBSMun, "Aliquota do IBS Municipal"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#1", "vTribIBSMun", 1, 15, 1, g.vTribIBSMun,
                          "Valor da Tributação do IBS Municipal"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "#1", "pAliqCBS", 1, 7, 1, g.pAliqCBS, "Aliquota do CBS"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#1", "vTribCBS", 1, 15, 1, g.vTribCBS, "Valor da Tributação do CBS"));
    return no;
}

// Monophase --------------------------------------------------------------------------------------

namespace {

bool TemIBSMonoAdRem(const TgIBSMonoAdRem& g)
{
    return Positivo(g.gMonoPadrao->qBCMono) || Positivo(g.gMonoReten->qBCMonoReten) || Positivo(g.gMonoRet->vIBSMonoRet);
}
bool TemIBSMonoAdValorem(const TgIBSMonoAdValorem& g)
{
    return Positivo(g.gMonoPadrao->vBCMono) || Positivo(g.gMonoReten->vBCMonoReten) || Positivo(g.gMonoRet->vIBSMonoRet);
}
bool TemCBSMonoAdRem(const TgCBSMonoAdRem& g)
{
    return Positivo(g.gMonoPadrao->qBCMono) || Positivo(g.gMonoReten->qBCMonoReten) || Positivo(g.gMonoRet->vCBSMonoRet);
}
bool TemCBSMonoAdValorem(const TgCBSMonoAdValorem& g)
{
    return Positivo(g.gMonoPadrao->vBCMono) || Positivo(g.gMonoReten->vBCMonoReten) || Positivo(g.gMonoRet->vCBSMonoRet);
}

} // namespace

No TDFeRTCXmlWriter::GerarGIBSCBSMono(const TgIBSCBSMono& g)
{
    const bool ibsAdRem = TemIBSMonoAdRem(*g.gIBSMonoAdRem);
    const bool ibsAdValorem = TemIBSMonoAdValorem(*g.gIBSMonoAdValorem);
    const bool cbsAdRem = TemCBSMonoAdRem(*g.gCBSMonoAdRem);
    const bool cbsAdValorem = TemCBSMonoAdValorem(*g.gCBSMonoAdValorem);
    if (!ibsAdRem && !ibsAdValorem && !cbsAdRem && !cbsAdValorem) return nullptr;
    No no = CriarElemento(QStringLiteral("gIBSCBSMono"));
    if (ibsAdRem)
        no->AnexarFilho(GerarGIBSMonoAdRem(*g.gIBSMonoAdRem));
    else if (ibsAdValorem)
        no->AnexarFilho(GerarGIBSMonoAdValorem(*g.gIBSMonoAdValorem));
    if (cbsAdRem)
        no->AnexarFilho(GerarGCBSMonoAdRem(*g.gCBSMonoAdRem));
    else if (cbsAdValorem)
        no->AnexarFilho(GerarGCBSMonoAdValorem(*g.gCBSMonoAdValorem));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB104", "vTotIBSMonoItem", 1, 15, 1, g.vTotIBSMonoItem, "Total de IBS Monofásico."));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB105", "vTotCBSMonoItem", 1, 15, 1, g.vTotCBSMonoItem, "Total da CBS Monofásica"));
    return no;
}

No TDFeRTCXmlWriter::GerarGIBSMonoAdRem(const TgIBSMonoAdRem& g)
{
    No no = CriarElemento(QStringLiteral("gIBSMonoAdRem"));
    if (const auto& p = *g.gMonoPadrao; Positivo(p.qBCMono)) {
        No e = CriarElemento(QStringLiteral("gMonoPadrao"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB85", "qBCMono", 1, 15, 0, p.qBCMono, "Quantidade tributada"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB86", "adRemIBS", 1, 7, 1, p.adRemIBS, "Alíquota ad rem do IBS"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB88", "vIBSMono", 1, 15, 1, p.vIBSMono, "Valor do IBS monofásico"));
        no->AnexarFilho(std::move(e));
    }
    if (const auto& r = *g.gMonoReten; Positivo(r.qBCMonoReten)) {
        No e = CriarElemento(QStringLiteral("gMonoReten"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB91", "qBCMonoReten", 1, 15, 0, r.qBCMonoReten,
                             "Quantidade tributada sujeita a retenção"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB92", "adRemIBSReten", 1, 7, 1, r.adRemIBSReten,
                             "Alíquota ad rem do imposto sujeito a retenção"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB93", "vIBSMonoReten", 1, 15, 1, r.vIBSMonoReten,
                             "Valor do IBS monofásico sujeito a retenção"));
        no->AnexarFilho(std::move(e));
    }
    no->AnexarFilho(GerarGMonoRetIBS(*g.gMonoRet));
    no->AnexarFilho(GerarGpBioDiferencaIBS(*g.gpBioDiferenca));
    return no;
}

No TDFeRTCXmlWriter::GerarGIBSMonoAdValorem(const TgIBSMonoAdValorem& g)
{
    No no = CriarElemento(QStringLiteral("gIBSMonoAdValorem"));
    if (const auto& p = *g.gMonoPadrao; Positivo(p.vBCMono)) {
        No e = CriarElemento(QStringLiteral("gMonoPadrao"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB85", "vBCMono", 1, 15, 0, p.vBCMono, "Valor tributado na monofasia"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB86", "pAliqMonoUF", 1, 7, 1, p.pAliqMonoUF, "Alíquota ad valorem do IBS Estadual"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB88", "vIBSMonoUF", 1, 15, 1, p.vIBSMonoUF, "Valor do IBS monofásico Estadual"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB88", "pAliqMonoMun", 1, 7, 1, p.pAliqMonoMun,
                             "Alíquota ad valorem do IBS Municipal"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB88", "vIBSMonoMun", 1, 15, 1, p.vIBSMonoMun,
                             "Valor do IBS monofásico do Municipal"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB88", "vIBSMono", 1, 15, 1, p.vIBSMono, "Valor do IBS monofásico"));
        no->AnexarFilho(std::move(e));
    }
    if (const auto& r = *g.gMonoReten; Positivo(r.vBCMonoReten)) {
        No e = CriarElemento(QStringLiteral("gMonoReten"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB91", "vBCMonoReten", 1, 15, 0, r.vBCMonoReten,
                             "Valor tributado sujeito à retenção na monofasia"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB92", "pAliqMonoReten", 1, 7, 1, r.pAliqMonoReten,
                             "Alíquota ad valorem do IBS sujeito à retenção"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB93", "vIBSMonoReten", 1, 15, 1, r.vIBSMonoReten,
                             "Valor do IBS monofásico sujeito a retenção"));
        no->AnexarFilho(std::move(e));
    }
    no->AnexarFilho(GerarGMonoRetIBS(*g.gMonoRet));
    no->AnexarFilho(GerarGpBioDiferencaIBS(*g.gpBioDiferenca));
    return no;
}

No TDFeRTCXmlWriter::GerarGCBSMonoAdRem(const TgCBSMonoAdRem& g)
{
    No no = CriarElemento(QStringLiteral("gCBSMonoAdRem"));
    if (const auto& p = *g.gMonoPadrao; Positivo(p.qBCMono)) {
        No e = CriarElemento(QStringLiteral("gMonoPadrao"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB85", "qBCMono", 1, 15, 0, p.qBCMono, "Quantidade tributada"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB86", "adRemCBS", 1, 7, 1, p.adRemCBS, "Alíqutoa ad rem da CBS"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB88", "vCBSMono", 1, 15, 1, p.vCBSMono, "Valor da CBS monofásica"));
        no->AnexarFilho(std::move(e));
    }
    if (const auto& r = *g.gMonoReten; Positivo(r.qBCMonoReten)) {
        No e = CriarElemento(QStringLiteral("gMonoReten"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB91", "qBCMonoReten", 1, 15, 0, r.qBCMonoReten,
                             "Quantidade tributada sujeita a retenção"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB92", "adRemCBSReten", 1, 7, 1, r.adRemCBSReten,
                             "Alíquota ad rem da CBS sujeita à retenção"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB93", "vCBSMonoReten", 1, 15, 1, r.vCBSMonoReten,
                             "Valor total da CBS monofásica sujeita a retenção"));
        no->AnexarFilho(std::move(e));
    }
    no->AnexarFilho(GerarGMonoRetCBS(*g.gMonoRet));
    no->AnexarFilho(GerarGpBioDiferencaCBS(*g.gpBioDiferenca));
    return no;
}

No TDFeRTCXmlWriter::GerarGCBSMonoAdValorem(const TgCBSMonoAdValorem& g)
{
    No no = CriarElemento(QStringLiteral("gCBSMonoAdValorem"));
    if (const auto& p = *g.gMonoPadrao; Positivo(p.vBCMono)) {
        No e = CriarElemento(QStringLiteral("gMonoPadrao"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB85", "vBCMono", 1, 15, 0, p.vBCMono, "Valor tributado na monofasia"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB86", "pAliqMonoCBS", 1, 7, 1, p.pAliqMonoCBS, "Alíquota ad valorem da CBS"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB88", "vCBSMono", 1, 15, 1, p.vCBSMono, "Valor da CBS monofásica"));
        no->AnexarFilho(std::move(e));
    }
    if (const auto& r = *g.gMonoReten; Positivo(r.vBCMonoReten)) {
        No e = CriarElemento(QStringLiteral("gMonoReten"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB91", "vBCMonoReten", 1, 15, 0, r.vBCMonoReten,
                             "Valor tributado sujeito à retenção na monofasia"));
        e->AnexarFilho(CAMPO(tcxDecimal4, "UB92", "pAliqMonoReten", 1, 7, 1, r.pAliqMonoReten,
                             "Alíquota ad valorem do IBS sujeito à retenção"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "UB93", "vCBSMonoReten", 1, 15, 1, r.vCBSMonoReten,
                             "Valor total da CBS monofásica sujeita a retenção"));
        no->AnexarFilho(std::move(e));
    }
    no->AnexarFilho(GerarGMonoRetCBS(*g.gMonoRet));
    no->AnexarFilho(GerarGpBioDiferencaCBS(*g.gpBioDiferenca));
    return no;
}

No TDFeRTCXmlWriter::GerarGMonoRetIBS(const TgMonoRetIBS& g)
{
    if (!Positivo(g.vIBSMonoRet)) return nullptr;
    No no = CriarElemento(QStringLiteral("gMonoRet"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB93", "vIBSMonoRet", 1, 15, 1, g.vIBSMonoRet,
                          "Valor do IBS monofásico retido anteriormente"));
    return no;
}

No TDFeRTCXmlWriter::GerarGpBioDiferencaIBS(const TgpBioDiferencaIBS& g)
{
    if (!Positivo(g.qBCBioComb)) return nullptr;
    No no = CriarElemento(QStringLiteral("gpBioDiferenca"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "UB93", "qBCBioComb", 1, 15, 1, g.qBCBioComb,
                          "Quantidade de Biocombustível (EAC) a recolher ou a ressarcir"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB93", "vIBSDiferenca", 1, 15, 1, g.vIBSDiferenca,
                          "Valor do IBS correspondente a diferença em relação ao pBioObrigatorio"));
    return no;
}

No TDFeRTCXmlWriter::GerarGMonoRetCBS(const TgMonoRetCBS& g)
{
    if (!Positivo(g.vCBSMonoRet)) return nullptr;
    No no = CriarElemento(QStringLiteral("gMonoRet"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB93", "vCBSMonoRet", 1, 15, 1, g.vCBSMonoRet,
                          "Valor da CBS monofásica retida anteriormente"));
    return no;
}

No TDFeRTCXmlWriter::GerarGpBioDiferencaCBS(const TgpBioDiferencaCBS& g)
{
    if (!Positivo(g.qBCBioComb)) return nullptr;
    No no = CriarElemento(QStringLiteral("gpBioDiferenca"));
    no->AnexarFilho(CAMPO(tcxDecimal4, "UB93", "qBCBioComb", 1, 15, 1, g.qBCBioComb,
                          "Quantidade de Biocombustível (EAC) a recolher ou a ressarcir"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB93", "vCBSDiferenca", 1, 15, 1, g.vCBSDiferenca,
                          "Valor da CBS correspondente a diferença em relação ao pBioObrigatorio"));
    return no;
}

// Other item subgroups ---------------------------------------------------------------------------

No TDFeRTCXmlWriter::GerarGTransfCred(const TgTransfCred& g)
{
    No no = CriarElemento(QStringLiteral("gTransfCred"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB85", "vIBS", 1, 15, 1, g.vIBS, "Valor da IBS"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB86", "vCBS", 1, 15, 1, g.vCBS, "Valor da CBS"));
    return no;
}

No TDFeRTCXmlWriter::GerarGAjusteCompet(const TgAjusteCompet& g)
{
    No no = CriarElemento(QStringLiteral("gAjusteCompet"));
    no->AnexarFilho(CAMPO(tcxTexto, "UB112", "competApur", 7, 7, 1, AnoMes(g.competApur), ""));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB113", "vIBS", 1, 15, 1, g.vIBS, "Valor da IBS"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB114", "vCBS", 1, 15, 1, g.vCBS, "Valor da CBS"));
    return no;
}

No TDFeRTCXmlWriter::GerarGEstornoCred(const TgEstornoCred& g)
{
    No no = CriarElemento(QStringLiteral("gEstornoCred"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#1", "vIBSEstCred", 1, 15, 1, g.vIBSEstCred, "Valor do IBS a ser estornado"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#1", "vCBSEstCred", 1, 15, 1, g.vCBSEstCred, "Valor do CBS a ser estornado"));
    return no;
}

No TDFeRTCXmlWriter::GerarGCredPresOper(const TgCredPresOper& g)
{
    No no = CriarElemento(QStringLiteral("gCredPresOper"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#1", "vBCCredPres", 1, 15, 1, g.vBCCredPres,
                          "Valor da Base de Cálculo do Crédito Presumido da Operação "));
    no->AnexarFilho(CAMPO(tcxTexto, "#1", "cCredPres", 2, 2, 1, CCredPresToStr(g.cCredPres),
                          "Código de Classificação do Crédito Presumido"));
    if (Positivo(g.gIBSCredPres->pCredPres)) no->AnexarFilho(GerarGCredPres(QStringLiteral("gIBSCredPres"), *g.gIBSCredPres));
    if (Positivo(g.gCBSCredPres->pCredPres)) no->AnexarFilho(GerarGCredPres(QStringLiteral("gCBSCredPres"), *g.gCBSCredPres));
    return no;
}

No TDFeRTCXmlWriter::GerarGCredPres(const QString& nome, const TgIBSCBSCredPres& g)
{
    No no = CriarElemento(nome);
    no->AnexarFilho(CAMPO(tcxDecimal4, "UB57", "pCredPres", 1, 7, 1, g.pCredPres, "Percentual do Crédito Presumido"));
    if (Positivo(g.vCredPresCondSus))
        no->AnexarFilho(CAMPO(tcxDecimal2, "UB59", "vCredPresCondSus", 1, 15, 1, g.vCredPresCondSus,
                              "Valor do Crédito Presumido em condição suspensiva."));
    else
        no->AnexarFilho(CAMPO(tcxDecimal2, "UB58", "vCredPres", 1, 15, 1, g.vCredPres, "Valor do Crédito Presumido"));
    return no;
}

No TDFeRTCXmlWriter::GerarGCredPresIBSZFM(const TCredPresIBSZFM& g)
{
    No no = CriarElemento(QStringLiteral("gCredPresIBSZFM"));
    no->AnexarFilho(CAMPO(tcxTexto, "UB132", "competApur", 7, 7, 1, AnoMes(g.competApur), ""));
    no->AnexarFilho(CAMPO(tcxTexto, "UB133", "tpCredPresIBSZFM", 1, 15, 1, TpCredPresIBSZFMToStr(g.tpCredPresIBSZFM),
                          "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito "
                          "presumido na ZFM"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "UB134", "vCredPresIBSZFM", 1, 15, 1, g.vCredPresIBSZFM,
                          "Valor do crédito presumido calculado sobre o saldo devedor apurado"));
    return no;
}

// Totals -----------------------------------------------------------------------------------------

No TDFeRTCXmlWriter::GerarISTot(const TISTot& g)
{
    if (!Positivo(g.vIS)) return nullptr;
    No no = CriarElemento(QStringLiteral("ISTot"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "W35", "vIS", 1, 15, 1, g.vIS, "Valor Total do Imposto Seletivo"));
    return no;
}

No TDFeRTCXmlWriter::GerarIBSCBSTot(const TIBSCBSTot& g)
{
    if (!GerouIBSCBS) return nullptr;
    No no = CriarElemento(QStringLiteral("IBSCBSTot"));
    no->AnexarFilho(CAMPO(tcxDecimal2, "#1", "vBCIBSCBS", 1, 15, 1, g.vBCIBSCBS, "Total da Base de cálculo do IBS/CBS"));

    const TgIBS& ibs = *g.gIBS;
    if (Positivo(ibs.vIBS) || Positivo(ibs.gIBSUF->vDif) || Positivo(ibs.gIBSUF->vDevTrib) ||
        Positivo(ibs.gIBSMun->vDif) || Positivo(ibs.gIBSMun->vDevTrib) || Positivo(ibs.vCredPres) ||
        Positivo(ibs.vCredPresCondSus)) {
        No e = CriarElemento(QStringLiteral("gIBS"));
        No uf = CriarElemento(QStringLiteral("gIBSUF"));
        uf->AnexarFilho(CAMPO(tcxDecimal2, "#4", "vDif", 1, 15, 1, ibs.gIBSUF->vDif, "Valor do Diferimento"));
        uf->AnexarFilho(CAMPO(tcxDecimal2, "#5", "vDevTrib", 1, 15, 1, ibs.gIBSUF->vDevTrib, "Valor do tributo devolvido"));
        uf->AnexarFilho(CAMPO(tcxDecimal2, "#7", "vIBSUF", 1, 15, 1, ibs.gIBSUF->vIBSUF, "Valor do IBS de competência da UF"));
        e->AnexarFilho(std::move(uf));
        No mun = CriarElemento(QStringLiteral("gIBSMun"));
        mun->AnexarFilho(CAMPO(tcxDecimal2, "#9", "vDif", 1, 15, 1, ibs.gIBSMun->vDif, "Valor do Diferimento"));
        mun->AnexarFilho(CAMPO(tcxDecimal2, "#10", "vDevTrib", 1, 15, 1, ibs.gIBSMun->vDevTrib, "Valor do tributo devolvido"));
        mun->AnexarFilho(CAMPO(tcxDecimal2, "#12", "vIBSMun", 1, 15, 1, ibs.gIBSMun->vIBSMun,
                               "Valor do IBS de competência do Município"));
        e->AnexarFilho(std::move(mun));
        e->AnexarFilho(CAMPO(tcxDecimal2, "#15", "vIBS", 1, 15, 1, ibs.vIBS, "Total do IBS (IBS UF + IBS Mun)"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "#15", "vCredPres", 1, 15, 1, ibs.vCredPres, "Valor do Crédito Presumido"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "#15", "vCredPresCondSus", 1, 15, 1, ibs.vCredPresCondSus,
                             "Valor do Crédito Presumido em condição suspensiva."));
        no->AnexarFilho(std::move(e));
    }

    const TgCBS& cbs = *g.gCBS;
    if (Positivo(cbs.vCBS) || Positivo(cbs.vDif) || Positivo(cbs.vDevTrib) || Positivo(cbs.vCredPres) ||
        Positivo(cbs.vCredPresCondSus)) {
        No e = CriarElemento(QStringLiteral("gCBS"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "#17", "vDif", 1, 15, 1, cbs.vDif, "Valor do Diferimento"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "#18", "vDevTrib", 1, 15, 1, cbs.vDevTrib, "Valor do tributo devolvido"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "#21", "vCBS", 1, 15, 1, cbs.vCBS, "Valor da CBS"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "#15", "vCredPres", 1, 15, 1, cbs.vCredPres, "Valor do Crédito Presumido"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "#15", "vCredPresCondSus", 1, 15, 1, cbs.vCredPresCondSus,
                             "Valor do Crédito Presumido em condição suspensiva."));
        no->AnexarFilho(std::move(e));
    }

    const TgMono& mono = *g.gMono;
    if (Positivo(mono.vIBSMono) || Positivo(mono.vCBSMono) || Positivo(mono.vIBSMonoReten) ||
        Positivo(mono.vCBSMonoReten) || Positivo(mono.vIBSMonoRet) || Positivo(mono.vCBSMonoRet)) {
        No e = CriarElemento(QStringLiteral("gMono"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "W58", "vIBSMono", 1, 15, 1, mono.vIBSMono, "Valor do IBS monofásico"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "W59", "vCBSMono", 1, 15, 1, mono.vCBSMono, "Valor da CBS monofásica"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "W58", "vIBSMonoReten", 1, 15, 1, mono.vIBSMonoReten,
                             "Valor do IBS monofásico sujeito a retenção"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "W59", "vCBSMonoReten", 1, 15, 1, mono.vCBSMonoReten,
                             "Valor total da CBS monofásica sujeita a retenção"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "W58", "vIBSMonoRet", 1, 15, 1, mono.vIBSMonoRet,
                             "Valor do IBS monofásico retido anteriormente"));
        e->AnexarFilho(CAMPO(tcxDecimal2, "W59", "vCBSMonoRet", 1, 15, 1, mono.vCBSMonoRet,
                             "Valor da CBS monofásica retida anteriormente"));
        no->AnexarFilho(std::move(e));
    }

    if (Positivo(g.gEstornoCred->vIBSEstCred) || Positivo(g.gEstornoCred->vCBSEstCred))
        no->AnexarFilho(GerarGEstornoCred(*g.gEstornoCred));
    return no;
}

#undef CAMPO

} // namespace doda
