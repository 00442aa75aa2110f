#include "doda/dfe/base/DODaDFeRTCXmlReader.h"

#include <QRegularExpression>

#include <cmath>

namespace doda {

namespace {

using DFeRTCXmlReaderNo = const TDODaXmlNode*;

DFeRTCXmlReaderNo DFeRTCXmlReaderFilho(DFeRTCXmlReaderNo pai, const char* nome) { return pai->Filhos().Buscar(QString::fromLatin1(nome)); }

QString DFeRTCXmlReaderTexto(DFeRTCXmlReaderNo pai, const char* nome) { return ConteudoDoNo(DFeRTCXmlReaderFilho(pai, nome), tcxTexto).toString(); }

// A number element: empty or absent gives 0; anything that is not a plain decimal number raises
// a message naming the element instead of passing for 0.
double DFeRTCXmlReaderDecimal(DFeRTCXmlReaderNo pai, const char* nome)
{
    DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, nome);
    const QString texto = no ? no->GetConteudo().trimmed() : QString();
    if (texto.isEmpty()) return 0;
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    bool ok = numero.match(texto).hasMatch();
    double v = 0;
    if (ok) {
        v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        ok = ok && std::isfinite(v);
    }
    if (!ok)
        throw EDODaException(QStringLiteral("Node <") + no->GetNome() + QStringLiteral("> com conteúdo inválido. ") + texto);
    return v;
}

int DFeRTCXmlReaderInteiro(DFeRTCXmlReaderNo pai, const char* nome)
{
    DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, nome);
    const QString texto = no ? no->GetConteudo().trimmed() : QString();
    if (texto.isEmpty()) return 0;
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok)
        throw EDODaException(QStringLiteral("Node <") + no->GetNome() + QStringLiteral("> com conteúdo inválido. ") + texto);
    return v;
}

// "2025-07" is the first day of that month; an absent or empty element gives the null date.
QDate DFeRTCXmlReaderAnoMes(DFeRTCXmlReaderNo pai, const char* nome)
{
    const QString texto = DFeRTCXmlReaderTexto(pai, nome);
    if (texto.isEmpty()) return {};
    const QDate d = QDate::fromString(texto + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw EDODaException(QStringLiteral("Node <") + QString::fromLatin1(nome) + QStringLiteral("> com conteúdo inválido. ") +
                             texto);
    return d;
}

void LerDif(DFeRTCXmlReaderNo pai, TgDif& g)
{
    if (DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, "gDif")) {
        g.pDif = DFeRTCXmlReaderDecimal(no, "pDif");
        g.vDif = DFeRTCXmlReaderDecimal(no, "vDif");
    }
}

void LerDevTrib(DFeRTCXmlReaderNo pai, TgDevTrib& g)
{
    if (DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, "gDevTrib")) {
        g.pDevTrib = DFeRTCXmlReaderDecimal(no, "pDevTrib");
        g.vDevTrib = DFeRTCXmlReaderDecimal(no, "vDevTrib");
    }
}

void LerRed(DFeRTCXmlReaderNo pai, TgRed& g)
{
    if (DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, "gRed")) {
        g.pRedAliq = DFeRTCXmlReaderDecimal(no, "pRedAliq");
        g.pAliqEfet = DFeRTCXmlReaderDecimal(no, "pAliqEfet");
    }
}

void LerGIBSCBS(DFeRTCXmlReaderNo no, TgIBSCBS& g)
{
    if (!no) return;
    g.vBC = DFeRTCXmlReaderDecimal(no, "vBC");
    g.vIBS = DFeRTCXmlReaderDecimal(no, "vIBS");
    if (DFeRTCXmlReaderNo uf = DFeRTCXmlReaderFilho(no, "gIBSUF")) {
        g.gIBSUF->pIBSUF = DFeRTCXmlReaderDecimal(uf, "pIBSUF");
        LerDif(uf, *g.gIBSUF->gDif);
        LerDevTrib(uf, *g.gIBSUF->gDevTrib);
        LerRed(uf, *g.gIBSUF->gRed);
        g.gIBSUF->vIBSUF = DFeRTCXmlReaderDecimal(uf, "vIBSUF");
    }
    if (DFeRTCXmlReaderNo mun = DFeRTCXmlReaderFilho(no, "gIBSMun")) {
        g.gIBSMun->pIBSMun = DFeRTCXmlReaderDecimal(mun, "pIBSMun");
        LerDif(mun, *g.gIBSMun->gDif);
        LerDevTrib(mun, *g.gIBSMun->gDevTrib);
        LerRed(mun, *g.gIBSMun->gRed);
        g.gIBSMun->vIBSMun = DFeRTCXmlReaderDecimal(mun, "vIBSMun");
    }
    if (DFeRTCXmlReaderNo cbs = DFeRTCXmlReaderFilho(no, "gCBS")) {
        TgCBSValores& c = *g.gCBS;
        c.pCBS = DFeRTCXmlReaderDecimal(cbs, "pCBS");
        LerDif(cbs, *c.gDif);
        LerDevTrib(cbs, *c.gDevTrib);
        LerRed(cbs, *c.gRed);
        if (DFeRTCXmlReaderNo alc = DFeRTCXmlReaderFilho(cbs, "gALCZFMCBS")) {
            c.gALCZFMCBS->tpALCZFMCBS = StrTotpALCZFMCBS(DFeRTCXmlReaderTexto(alc, "tpALCZFMCBS"));
            c.gALCZFMCBS->nProcSuframa = DFeRTCXmlReaderTexto(alc, "nProcSuframa");
            c.gALCZFMCBS->pAliqEfetRegCBS = DFeRTCXmlReaderDecimal(alc, "pAliqEfetRegCBS");
            c.gALCZFMCBS->vTribRegCBS = DFeRTCXmlReaderDecimal(alc, "vTribRegCBS");
        }
        c.vCBS = DFeRTCXmlReaderDecimal(cbs, "vCBS");
    }
    if (DFeRTCXmlReaderNo reg = DFeRTCXmlReaderFilho(no, "gTribRegular")) {
        TgTribRegular& r = *g.gTribRegular;
        r.CSTReg = StrToCSTIBSCBS(DFeRTCXmlReaderTexto(reg, "CSTReg"));
        r.cClassTribReg = DFeRTCXmlReaderTexto(reg, "cClassTribReg");
        r.pAliqEfetRegIBSUF = DFeRTCXmlReaderDecimal(reg, "pAliqEfetRegIBSUF");
        r.vTribRegIBSUF = DFeRTCXmlReaderDecimal(reg, "vTribRegIBSUF");
        r.pAliqEfetRegIBSMun = DFeRTCXmlReaderDecimal(reg, "pAliqEfetRegIBSMun");
        r.vTribRegIBSMun = DFeRTCXmlReaderDecimal(reg, "vTribRegIBSMun");
        r.pAliqEfetRegCBS = DFeRTCXmlReaderDecimal(reg, "pAliqEfetRegCBS");
        r.vTribRegCBS = DFeRTCXmlReaderDecimal(reg, "vTribRegCBS");
    }
    if (DFeRTCXmlReaderNo gov = DFeRTCXmlReaderFilho(no, "gTribCompraGov")) {
        TgTribCompraGov& t = *g.gTribCompraGov;
        t.pAliqIBSUF = DFeRTCXmlReaderDecimal(gov, "pAliqIBSUF");
        t.vTribIBSUF = DFeRTCXmlReaderDecimal(gov, "vTribIBSUF");
        t.pAliqIBSMun = DFeRTCXmlReaderDecimal(gov, "pAliqIBSMun");
        t.vTribIBSMun = DFeRTCXmlReaderDecimal(gov, "vTribIBSMun");
        t.pAliqCBS = DFeRTCXmlReaderDecimal(gov, "pAliqCBS");
        t.vTribCBS = DFeRTCXmlReaderDecimal(gov, "vTribCBS");
    }
}

// The four containers of the monophase group share their two last leaves per tax.
void LerMonoRetIBS(DFeRTCXmlReaderNo pai, TgMonoRetIBS& r, TgpBioDiferencaIBS& b)
{
    if (DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, "gMonoRet")) r.vIBSMonoRet = DFeRTCXmlReaderDecimal(no, "vIBSMonoRet");
    if (DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, "gpBioDiferenca")) {
        b.qBCBioComb = DFeRTCXmlReaderDecimal(no, "qBCBioComb");
        b.vIBSDiferenca = DFeRTCXmlReaderDecimal(no, "vIBSDiferenca");
    }
}

void LerMonoRetCBS(DFeRTCXmlReaderNo pai, TgMonoRetCBS& r, TgpBioDiferencaCBS& b)
{
    if (DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, "gMonoRet")) r.vCBSMonoRet = DFeRTCXmlReaderDecimal(no, "vCBSMonoRet");
    if (DFeRTCXmlReaderNo no = DFeRTCXmlReaderFilho(pai, "gpBioDiferenca")) {
        b.qBCBioComb = DFeRTCXmlReaderDecimal(no, "qBCBioComb");
        b.vCBSDiferenca = DFeRTCXmlReaderDecimal(no, "vCBSDiferenca");
    }
}

void LerGIBSCBSMono(DFeRTCXmlReaderNo no, TgIBSCBSMono& g)
{
    if (!no) return;
    if (DFeRTCXmlReaderNo c = DFeRTCXmlReaderFilho(no, "gIBSMonoAdRem")) {
        TgIBSMonoAdRem& m = *g.gIBSMonoAdRem;
        if (DFeRTCXmlReaderNo p = DFeRTCXmlReaderFilho(c, "gMonoPadrao")) {
            m.gMonoPadrao->qBCMono = DFeRTCXmlReaderDecimal(p, "qBCMono");
            m.gMonoPadrao->adRemIBS = DFeRTCXmlReaderDecimal(p, "adRemIBS");
            m.gMonoPadrao->vIBSMono = DFeRTCXmlReaderDecimal(p, "vIBSMono");
        }
        if (DFeRTCXmlReaderNo r = DFeRTCXmlReaderFilho(c, "gMonoReten")) {
            m.gMonoReten->qBCMonoReten = DFeRTCXmlReaderDecimal(r, "qBCMonoReten");
            m.gMonoReten->adRemIBSReten = DFeRTCXmlReaderDecimal(r, "adRemIBSReten");
            m.gMonoReten->vIBSMonoReten = DFeRTCXmlReaderDecimal(r, "vIBSMonoReten");
        }
        LerMonoRetIBS(c, *m.gMonoRet, *m.gpBioDiferenca);
    }
    if (DFeRTCXmlReaderNo c = DFeRTCXmlReaderFilho(no, "gIBSMonoAdValorem")) {
        TgIBSMonoAdValorem& m = *g.gIBSMonoAdValorem;
        if (DFeRTCXmlReaderNo p = DFeRTCXmlReaderFilho(c, "gMonoPadrao")) {
            m.gMonoPadrao->vBCMono = DFeRTCXmlReaderDecimal(p, "vBCMono");
            m.gMonoPadrao->pAliqMonoUF = DFeRTCXmlReaderDecimal(p, "pAliqMonoUF");
            m.gMonoPadrao->vIBSMonoUF = DFeRTCXmlReaderDecimal(p, "vIBSMonoUF");
            m.gMonoPadrao->pAliqMonoMun = DFeRTCXmlReaderDecimal(p, "pAliqMonoMun");
            m.gMonoPadrao->vIBSMonoMun = DFeRTCXmlReaderDecimal(p, "vIBSMonoMun");
            m.gMonoPadrao->vIBSMono = DFeRTCXmlReaderDecimal(p, "vIBSMono");
        }
        if (DFeRTCXmlReaderNo r = DFeRTCXmlReaderFilho(c, "gMonoReten")) {
            m.gMonoReten->vBCMonoReten = DFeRTCXmlReaderDecimal(r, "vBCMonoReten");
            m.gMonoReten->pAliqMonoReten = DFeRTCXmlReaderDecimal(r, "pAliqMonoReten");
            m.gMonoReten->vIBSMonoReten = DFeRTCXmlReaderDecimal(r, "vIBSMonoReten");
        }
        LerMonoRetIBS(c, *m.gMonoRet, *m.gpBioDiferenca);
    }
    if (DFeRTCXmlReaderNo c = DFeRTCXmlReaderFilho(no, "gCBSMonoAdRem")) {
        TgCBSMonoAdRem& m = *g.gCBSMonoAdRem;
        if (DFeRTCXmlReaderNo p = DFeRTCXmlReaderFilho(c, "gMonoPadrao")) {
            m.gMonoPadrao->qBCMono = DFeRTCXmlReaderDecimal(p, "qBCMono");
            m.gMonoPadrao->adRemCBS = DFeRTCXmlReaderDecimal(p, "adRemCBS");
            m.gMonoPadrao->vCBSMono = DFeRTCXmlReaderDecimal(p, "vCBSMono");
        }
        if (DFeRTCXmlReaderNo r = DFeRTCXmlReaderFilho(c, "gMonoReten")) {
            m.gMonoReten->qBCMonoReten = DFeRTCXmlReaderDecimal(r, "qBCMonoReten");
            m.gMonoReten->adRemCBSReten = DFeRTCXmlReaderDecimal(r, "adRemCBSReten");
            m.gMonoReten->vCBSMonoReten = DFeRTCXmlReaderDecimal(r, "vCBSMonoReten");
        }
        LerMonoRetCBS(c, *m.gMonoRet, *m.gpBioDiferenca);
    }
    if (DFeRTCXmlReaderNo c = DFeRTCXmlReaderFilho(no, "gCBSMonoAdValorem")) {
        TgCBSMonoAdValorem& m = *g.gCBSMonoAdValorem;
        if (DFeRTCXmlReaderNo p = DFeRTCXmlReaderFilho(c, "gMonoPadrao")) {
            m.gMonoPadrao->vBCMono = DFeRTCXmlReaderDecimal(p, "vBCMono");
            m.gMonoPadrao->pAliqMonoCBS = DFeRTCXmlReaderDecimal(p, "pAliqMonoCBS");
            m.gMonoPadrao->vCBSMono = DFeRTCXmlReaderDecimal(p, "vCBSMono");
        }
        if (DFeRTCXmlReaderNo r = DFeRTCXmlReaderFilho(c, "gMonoReten")) {
            m.gMonoReten->vBCMonoReten = DFeRTCXmlReaderDecimal(r, "vBCMonoReten");
            m.gMonoReten->pAliqMonoReten = DFeRTCXmlReaderDecimal(r, "pAliqMonoReten");
            m.gMonoReten->vCBSMonoReten = DFeRTCXmlReaderDecimal(r, "vCBSMonoReten");
        }
        LerMonoRetCBS(c, *m.gMonoRet, *m.gpBioDiferenca);
    }
    g.vTotIBSMonoItem = DFeRTCXmlReaderDecimal(no, "vTotIBSMonoItem");
    g.vTotCBSMonoItem = DFeRTCXmlReaderDecimal(no, "vTotCBSMonoItem");
}

void LerEstornoCred(DFeRTCXmlReaderNo no, TgEstornoCred& g)
{
    if (!no) return;
    g.vIBSEstCred = DFeRTCXmlReaderDecimal(no, "vIBSEstCred");
    g.vCBSEstCred = DFeRTCXmlReaderDecimal(no, "vCBSEstCred");
}

void DFeRTCXmlReaderLerCredPres(DFeRTCXmlReaderNo no, TgIBSCBSCredPres& g)
{
    if (!no) return;
    g.pCredPres = DFeRTCXmlReaderDecimal(no, "pCredPres");
    g.vCredPres = DFeRTCXmlReaderDecimal(no, "vCredPres");
    g.vCredPresCondSus = DFeRTCXmlReaderDecimal(no, "vCredPresCondSus");
}

} // namespace

void TDFeRTCXmlReader::LerIBSCBS(const TDODaXmlNode* no, TIBSCBS& g)
{
    if (!no) return;
    g.CST = StrToCSTIBSCBS(DFeRTCXmlReaderTexto(no, "CST"));
    g.cClassTrib = DFeRTCXmlReaderTexto(no, "cClassTrib");
    const QString doacao = DFeRTCXmlReaderTexto(no, "indDoacao");
    g.indDoacao = doacao.isEmpty() ? TIndicadorEx::tieNenhum : StrToIndicadorEx(doacao);
    LerGIBSCBS(DFeRTCXmlReaderFilho(no, "gIBSCBS"), *g.gIBSCBS);
    LerGIBSCBSMono(DFeRTCXmlReaderFilho(no, "gIBSCBSMono"), *g.gIBSCBSMono);
    if (DFeRTCXmlReaderNo t = DFeRTCXmlReaderFilho(no, "gTransfCred")) {
        g.gTransfCred->vIBS = DFeRTCXmlReaderDecimal(t, "vIBS");
        g.gTransfCred->vCBS = DFeRTCXmlReaderDecimal(t, "vCBS");
    }
    if (DFeRTCXmlReaderNo a = DFeRTCXmlReaderFilho(no, "gAjusteCompet")) {
        g.gAjusteCompet->competApur = DFeRTCXmlReaderAnoMes(a, "competApur");
        g.gAjusteCompet->vIBS = DFeRTCXmlReaderDecimal(a, "vIBS");
        g.gAjusteCompet->vCBS = DFeRTCXmlReaderDecimal(a, "vCBS");
    }
    LerEstornoCred(DFeRTCXmlReaderFilho(no, "gEstornoCred"), *g.gEstornoCred);
    if (DFeRTCXmlReaderNo c = DFeRTCXmlReaderFilho(no, "gCredPresOper")) {
        TgCredPresOper& o = *g.gCredPresOper;
        o.vBCCredPres = DFeRTCXmlReaderDecimal(c, "vBCCredPres");
        o.cCredPres = StrToCCredPres(DFeRTCXmlReaderTexto(c, "cCredPres"));
        DFeRTCXmlReaderLerCredPres(DFeRTCXmlReaderFilho(c, "gIBSCredPres"), *o.gIBSCredPres);
        DFeRTCXmlReaderLerCredPres(DFeRTCXmlReaderFilho(c, "gCBSCredPres"), *o.gCBSCredPres);
    }
    if (DFeRTCXmlReaderNo z = DFeRTCXmlReaderFilho(no, "gCredPresIBSZFM")) {
        TCredPresIBSZFM& c = *g.gCredPresIBSZFM;
        c.competApur = DFeRTCXmlReaderAnoMes(z, "competApur");
        c.tpCredPresIBSZFM = StrToTpCredPresIBSZFM(DFeRTCXmlReaderTexto(z, "tpCredPresIBSZFM"));
        c.vCredPresIBSZFM = DFeRTCXmlReaderDecimal(z, "vCredPresIBSZFM");
    }
}

void TDFeRTCXmlReader::LerGIBSCBS(const TDODaXmlNode* no, TgIBSCBS& g) { doda::LerGIBSCBS(no, g); }

void TDFeRTCXmlReader::LerGEstornoCred(const TDODaXmlNode* no, TgEstornoCred& g) { LerEstornoCred(no, g); }

void TDFeRTCXmlReader::LerIS(const TDODaXmlNode* no, TgIS& g)
{
    if (!no) return;
    g.CSTIS = DFeRTCXmlReaderTexto(no, "CSTIS");
    g.cClassTribIS = DFeRTCXmlReaderTexto(no, "cClassTribIS");
    g.vBCIS = DFeRTCXmlReaderDecimal(no, "vBCIS");
    g.pIS = DFeRTCXmlReaderDecimal(no, "pIS");
    g.adRemIS = DFeRTCXmlReaderDecimal(no, "adRemIS");
    g.uTrib = DFeRTCXmlReaderTexto(no, "uTrib");
    g.qTrib = DFeRTCXmlReaderDecimal(no, "qTrib");
    g.vIS = DFeRTCXmlReaderDecimal(no, "vIS");
}

void TDFeRTCXmlReader::LerIBSCBSTot(const TDODaXmlNode* no, TIBSCBSTot& g)
{
    if (!no) return;
    g.vBCIBSCBS = DFeRTCXmlReaderDecimal(no, "vBCIBSCBS");
    if (DFeRTCXmlReaderNo ibs = DFeRTCXmlReaderFilho(no, "gIBS")) {
        if (DFeRTCXmlReaderNo uf = DFeRTCXmlReaderFilho(ibs, "gIBSUF")) {
            g.gIBS->gIBSUF->vDif = DFeRTCXmlReaderDecimal(uf, "vDif");
            g.gIBS->gIBSUF->vDevTrib = DFeRTCXmlReaderDecimal(uf, "vDevTrib");
            g.gIBS->gIBSUF->vIBSUF = DFeRTCXmlReaderDecimal(uf, "vIBSUF");
        }
        if (DFeRTCXmlReaderNo mun = DFeRTCXmlReaderFilho(ibs, "gIBSMun")) {
            g.gIBS->gIBSMun->vDif = DFeRTCXmlReaderDecimal(mun, "vDif");
            g.gIBS->gIBSMun->vDevTrib = DFeRTCXmlReaderDecimal(mun, "vDevTrib");
            g.gIBS->gIBSMun->vIBSMun = DFeRTCXmlReaderDecimal(mun, "vIBSMun");
        }
        g.gIBS->vIBS = DFeRTCXmlReaderDecimal(ibs, "vIBS");
        g.gIBS->vCredPres = DFeRTCXmlReaderDecimal(ibs, "vCredPres");
        g.gIBS->vCredPresCondSus = DFeRTCXmlReaderDecimal(ibs, "vCredPresCondSus");
    }
    if (DFeRTCXmlReaderNo cbs = DFeRTCXmlReaderFilho(no, "gCBS")) {
        g.gCBS->vDif = DFeRTCXmlReaderDecimal(cbs, "vDif");
        g.gCBS->vDevTrib = DFeRTCXmlReaderDecimal(cbs, "vDevTrib");
        g.gCBS->vCBS = DFeRTCXmlReaderDecimal(cbs, "vCBS");
        g.gCBS->vCredPres = DFeRTCXmlReaderDecimal(cbs, "vCredPres");
        g.gCBS->vCredPresCondSus = DFeRTCXmlReaderDecimal(cbs, "vCredPresCondSus");
    }
    if (DFeRTCXmlReaderNo mono = DFeRTCXmlReaderFilho(no, "gMono")) {
        TgMono& m = *g.gMono;
        m.vIBSMono = DFeRTCXmlReaderDecimal(mono, "vIBSMono");
        m.vCBSMono = DFeRTCXmlReaderDecimal(mono, "vCBSMono");
        m.vIBSMonoReten = DFeRTCXmlReaderDecimal(mono, "vIBSMonoReten");
        m.vCBSMonoReten = DFeRTCXmlReaderDecimal(mono, "vCBSMonoReten");
        m.vIBSMonoRet = DFeRTCXmlReaderDecimal(mono, "vIBSMonoRet");
        m.vCBSMonoRet = DFeRTCXmlReaderDecimal(mono, "vCBSMonoRet");
    }
    LerEstornoCred(DFeRTCXmlReaderFilho(no, "gEstornoCred"), *g.gEstornoCred);
}

void TDFeRTCXmlReader::LerISTot(const TDODaXmlNode* no, TISTot& g)
{
    if (!no) return;
    g.vIS = DFeRTCXmlReaderDecimal(no, "vIS");
}

void TDFeRTCXmlReader::LerGCompraGov(const TDODaXmlNode* no, TgCompraGov& g)
{
    if (!no) return;
    g.tpEnteGov = StrToTpEnteGov(DFeRTCXmlReaderTexto(no, "tpEnteGov"));
    g.pRedutor = DFeRTCXmlReaderDecimal(no, "pRedutor");
    g.tpOperGov = StrTotpOperGov(DFeRTCXmlReaderTexto(no, "tpOperGov"));
    g.refDFeAnt->Clear();
    for (const TDODaXmlNode* ref : no->Filhos().BuscarTodos(QStringLiteral("refDFeAnt")))
        g.refDFeAnt->New()->refDFeAnt = ConteudoDoNo(ref, tcxTexto).toString();
}

void TDFeRTCXmlReader::LerGPagAntecipado(const TDODaXmlNode* no, TgPagAntecipado& g)
{
    if (!no) return;
    g.refNFe->Clear();
    for (const TDODaXmlNode* ref : no->Filhos().BuscarTodos(QStringLiteral("refNFe")))
        g.refNFe->New()->refNFe = ConteudoDoNo(ref, tcxTexto).toString();
}

void TDFeRTCXmlReader::LerDFeReferenciado(const TDODaXmlNode* no, TDFeReferenciado& g)
{
    if (!no) return;
    g.chaveAcesso = DFeRTCXmlReaderTexto(no, "chaveAcesso");
    g.nItem = DFeRTCXmlReaderInteiro(no, "nItem");
}

} // namespace doda
