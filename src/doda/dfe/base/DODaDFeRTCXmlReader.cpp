#include "doda/dfe/base/DODaDFeRTCXmlReader.h"

#include <QRegularExpression>

#include <cmath>

namespace doda {

namespace {

using No = const TDODaXmlNode*;

No Filho(No pai, const char* nome) { return pai->Filhos().Buscar(QString::fromLatin1(nome)); }

QString Texto(No pai, const char* nome) { return ConteudoDoNo(Filho(pai, nome), tcxTexto).toString(); }

// A number element: empty or absent gives 0; anything that is not a plain decimal number raises
// a message naming the element instead of passing for 0.
double Decimal(No pai, const char* nome)
{
    No no = Filho(pai, nome);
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

int Inteiro(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    const QString texto = no ? no->GetConteudo().trimmed() : QString();
    if (texto.isEmpty()) return 0;
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok)
        throw EDODaException(QStringLiteral("Node <") + no->GetNome() + QStringLiteral("> com conteúdo inválido. ") + texto);
    return v;
}

// "2025-07" is the first day of that month; an absent or empty element gives the null date.
QDate AnoMes(No pai, const char* nome)
{
    const QString texto = Texto(pai, nome);
    if (texto.isEmpty()) return {};
    const QDate d = QDate::fromString(texto + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw EDODaException(QStringLiteral("Node <") + QString::fromLatin1(nome) + QStringLiteral("> com conteúdo inválido. ") +
                             texto);
    return d;
}

void LerDif(No pai, TgDif& g)
{
    if (No no = Filho(pai, "gDif")) {
        g.pDif = Decimal(no, "pDif");
        g.vDif = Decimal(no, "vDif");
    }
}

void LerDevTrib(No pai, TgDevTrib& g)
{
    if (No no = Filho(pai, "gDevTrib")) {
        g.pDevTrib = Decimal(no, "pDevTrib");
        g.vDevTrib = Decimal(no, "vDevTrib");
    }
}

void LerRed(No pai, TgRed& g)
{
    if (No no = Filho(pai, "gRed")) {
        g.pRedAliq = Decimal(no, "pRedAliq");
        g.pAliqEfet = Decimal(no, "pAliqEfet");
    }
}

void LerGIBSCBS(No no, TgIBSCBS& g)
{
    if (!no) return;
    g.vBC = Decimal(no, "vBC");
    g.vIBS = Decimal(no, "vIBS");
    if (No uf = Filho(no, "gIBSUF")) {
        g.gIBSUF->pIBSUF = Decimal(uf, "pIBSUF");
        LerDif(uf, *g.gIBSUF->gDif);
        LerDevTrib(uf, *g.gIBSUF->gDevTrib);
        LerRed(uf, *g.gIBSUF->gRed);
        g.gIBSUF->vIBSUF = Decimal(uf, "vIBSUF");
    }
    if (No mun = Filho(no, "gIBSMun")) {
        g.gIBSMun->pIBSMun = Decimal(mun, "pIBSMun");
        LerDif(mun, *g.gIBSMun->gDif);
        LerDevTrib(mun, *g.gIBSMun->gDevTrib);
        LerRed(mun, *g.gIBSMun->gRed);
        g.gIBSMun->vIBSMun = Decimal(mun, "vIBSMun");
    }
    if (No cbs = Filho(no, "gCBS")) {
        TgCBSValores& c = *g.gCBS;
        c.pCBS = Decimal(cbs, "pCBS");
        LerDif(cbs, *c.gDif);
        LerDevTrib(cbs, *c.gDevTrib);
        LerRed(cbs, *c.gRed);
        if (No alc = Filho(cbs, "gALCZFMCBS")) {
            c.gALCZFMCBS->tpALCZFMCBS = StrTotpALCZFMCBS(Texto(alc, "tpALCZFMCBS"));
            c.gALCZFMCBS->nProcSuframa = Texto(alc, "nProcSuframa");
            c.gALCZFMCBS->pAliqEfetRegCBS = Decimal(alc, "pAliqEfetRegCBS");
            c.gALCZFMCBS->vTribRegCBS = Decimal(alc, "vTribRegCBS");
        }
        c.vCBS = Decimal(cbs, "vCBS");
    }
    if (No reg = Filho(no, "gTribRegular")) {
        TgTribRegular& r = *g.gTribRegular;
        r.CSTReg = StrToCSTIBSCBS(Texto(reg, "CSTReg"));
        r.cClassTribReg = Texto(reg, "cClassTribReg");
        r.pAliqEfetRegIBSUF = Decimal(reg, "pAliqEfetRegIBSUF");
        r.vTribRegIBSUF = Decimal(reg, "vTribRegIBSUF");
        r.pAliqEfetRegIBSMun = Decimal(reg, "pAliqEfetRegIBSMun");
        r.vTribRegIBSMun = Decimal(reg, "vTribRegIBSMun");
        r.pAliqEfetRegCBS = Decimal(reg, "pAliqEfetRegCBS");
        r.vTribRegCBS = Decimal(reg, "vTribRegCBS");
    }
    if (No gov = Filho(no, "gTribCompraGov")) {
        TgTribCompraGov& t = *g.gTribCompraGov;
        t.pAliqIBSUF = Decimal(gov, "pAliqIBSUF");
        t.vTribIBSUF = Decimal(gov, "vTribIBSUF");
        t.pAliqIBSMun = Decimal(gov, "pAliqIBSMun");
        t.vTribIBSMun = Decimal(gov, "vTribIBSMun");
        t.pAliqCBS = Decimal(gov, "pAliqCBS");
        t.vTribCBS = Decimal(gov, "vTribCBS");
    }
}

// The four containers of the monophase group share their two last leaves per tax.
void LerMonoRetIBS(No pai, TgMonoRetIBS& r, TgpBioDiferencaIBS& b)
{
    if (No no = Filho(pai, "gMonoRet")) r.vIBSMonoRet = Decimal(no, "vIBSMonoRet");
    if (No no = Filho(pai, "gpBioDiferenca")) {
        b.qBCBioComb = Decimal(no, "qBCBioComb");
        b.vIBSDiferenca = Decimal(no, "vIBSDiferenca");
    }
}

void LerMonoRetCBS(No pai, TgMonoRetCBS& r, TgpBioDiferencaCBS& b)
{
    if (No no = Filho(pai, "gMonoRet")) r.vCBSMonoRet = Decimal(no, "vCBSMonoRet");
    if (No no = Filho(pai, "gpBioDiferenca")) {
        b.qBCBioComb = Decimal(no, "qBCBioComb");
        b.vCBSDiferenca = Decimal(no, "vCBSDiferenca");
    }
}

void LerGIBSCBSMono(No no, TgIBSCBSMono& g)
{
    if (!no) return;
    if (No c = Filho(no, "gIBSMonoAdRem")) {
        TgIBSMonoAdRem& m = *g.gIBSMonoAdRem;
        if (No p = Filho(c, "gMonoPadrao")) {
            m.gMonoPadrao->qBCMono = Decimal(p, "qBCMono");
            m.gMonoPadrao->adRemIBS = Decimal(p, "adRemIBS");
            m.gMonoPadrao->vIBSMono = Decimal(p, "vIBSMono");
        }
        if (No r = Filho(c, "gMonoReten")) {
            m.gMonoReten->qBCMonoReten = Decimal(r, "qBCMonoReten");
            m.gMonoReten->adRemIBSReten = Decimal(r, "adRemIBSReten");
            m.gMonoReten->vIBSMonoReten = Decimal(r, "vIBSMonoReten");
        }
        LerMonoRetIBS(c, *m.gMonoRet, *m.gpBioDiferenca);
    }
    if (No c = Filho(no, "gIBSMonoAdValorem")) {
        TgIBSMonoAdValorem& m = *g.gIBSMonoAdValorem;
        if (No p = Filho(c, "gMonoPadrao")) {
            m.gMonoPadrao->vBCMono = Decimal(p, "vBCMono");
            m.gMonoPadrao->pAliqMonoUF = Decimal(p, "pAliqMonoUF");
            m.gMonoPadrao->vIBSMonoUF = Decimal(p, "vIBSMonoUF");
            m.gMonoPadrao->pAliqMonoMun = Decimal(p, "pAliqMonoMun");
            m.gMonoPadrao->vIBSMonoMun = Decimal(p, "vIBSMonoMun");
            m.gMonoPadrao->vIBSMono = Decimal(p, "vIBSMono");
        }
        if (No r = Filho(c, "gMonoReten")) {
            m.gMonoReten->vBCMonoReten = Decimal(r, "vBCMonoReten");
            m.gMonoReten->pAliqMonoReten = Decimal(r, "pAliqMonoReten");
            m.gMonoReten->vIBSMonoReten = Decimal(r, "vIBSMonoReten");
        }
        LerMonoRetIBS(c, *m.gMonoRet, *m.gpBioDiferenca);
    }
    if (No c = Filho(no, "gCBSMonoAdRem")) {
        TgCBSMonoAdRem& m = *g.gCBSMonoAdRem;
        if (No p = Filho(c, "gMonoPadrao")) {
            m.gMonoPadrao->qBCMono = Decimal(p, "qBCMono");
            m.gMonoPadrao->adRemCBS = Decimal(p, "adRemCBS");
            m.gMonoPadrao->vCBSMono = Decimal(p, "vCBSMono");
        }
        if (No r = Filho(c, "gMonoReten")) {
            m.gMonoReten->qBCMonoReten = Decimal(r, "qBCMonoReten");
            m.gMonoReten->adRemCBSReten = Decimal(r, "adRemCBSReten");
            m.gMonoReten->vCBSMonoReten = Decimal(r, "vCBSMonoReten");
        }
        LerMonoRetCBS(c, *m.gMonoRet, *m.gpBioDiferenca);
    }
    if (No c = Filho(no, "gCBSMonoAdValorem")) {
        TgCBSMonoAdValorem& m = *g.gCBSMonoAdValorem;
        if (No p = Filho(c, "gMonoPadrao")) {
            m.gMonoPadrao->vBCMono = Decimal(p, "vBCMono");
            m.gMonoPadrao->pAliqMonoCBS = Decimal(p, "pAliqMonoCBS");
            m.gMonoPadrao->vCBSMono = Decimal(p, "vCBSMono");
        }
        if (No r = Filho(c, "gMonoReten")) {
            m.gMonoReten->vBCMonoReten = Decimal(r, "vBCMonoReten");
            m.gMonoReten->pAliqMonoReten = Decimal(r, "pAliqMonoReten");
            m.gMonoReten->vCBSMonoReten = Decimal(r, "vCBSMonoReten");
        }
        LerMonoRetCBS(c, *m.gMonoRet, *m.gpBioDiferenca);
    }
    g.vTotIBSMonoItem = Decimal(no, "vTotIBSMonoItem");
    g.vTotCBSMonoItem = Decimal(no, "vTotCBSMonoItem");
}

void LerEstornoCred(No no, TgEstornoCred& g)
{
    if (!no) return;
    g.vIBSEstCred = Decimal(no, "vIBSEstCred");
    g.vCBSEstCred = Decimal(no, "vCBSEstCred");
}

void LerCredPres(No no, TgIBSCBSCredPres& g)
{
    if (!no) return;
    g.pCredPres = Decimal(no, "pCredPres");
    g.vCredPres = Decimal(no, "vCredPres");
    g.vCredPresCondSus = Decimal(no, "vCredPresCondSus");
}

} // namespace

void TDFeRTCXmlReader::LerIBSCBS(const TDODaXmlNode* no, TIBSCBS& g)
{
    if (!no) return;
    g.CST = StrToCSTIBSCBS(Texto(no, "CST"));
    g.cClassTrib = Texto(no, "cClassTrib");
    const QString doacao = Texto(no, "indDoacao");
    g.indDoacao = doacao.isEmpty() ? TIndicadorEx::tieNenhum : StrToIndicadorEx(doacao);
    LerGIBSCBS(Filho(no, "gIBSCBS"), *g.gIBSCBS);
    LerGIBSCBSMono(Filho(no, "gIBSCBSMono"), *g.gIBSCBSMono);
    if (No t = Filho(no, "gTransfCred")) {
        g.gTransfCred->vIBS = Decimal(t, "vIBS");
        g.gTransfCred->vCBS = Decimal(t, "vCBS");
    }
    if (No a = Filho(no, "gAjusteCompet")) {
        g.gAjusteCompet->competApur = AnoMes(a, "competApur");
        g.gAjusteCompet->vIBS = Decimal(a, "vIBS");
        g.gAjusteCompet->vCBS = Decimal(a, "vCBS");
    }
    LerEstornoCred(Filho(no, "gEstornoCred"), *g.gEstornoCred);
    if (No c = Filho(no, "gCredPresOper")) {
        TgCredPresOper& o = *g.gCredPresOper;
        o.vBCCredPres = Decimal(c, "vBCCredPres");
        o.cCredPres = StrToCCredPres(Texto(c, "cCredPres"));
        LerCredPres(Filho(c, "gIBSCredPres"), *o.gIBSCredPres);
        LerCredPres(Filho(c, "gCBSCredPres"), *o.gCBSCredPres);
    }
    if (No z = Filho(no, "gCredPresIBSZFM")) {
        TCredPresIBSZFM& c = *g.gCredPresIBSZFM;
        c.competApur = AnoMes(z, "competApur");
        c.tpCredPresIBSZFM = StrToTpCredPresIBSZFM(Texto(z, "tpCredPresIBSZFM"));
        c.vCredPresIBSZFM = Decimal(z, "vCredPresIBSZFM");
    }
}

void TDFeRTCXmlReader::LerIS(const TDODaXmlNode* no, TgIS& g)
{
    if (!no) return;
    g.CSTIS = Texto(no, "CSTIS");
    g.cClassTribIS = Texto(no, "cClassTribIS");
    g.vBCIS = Decimal(no, "vBCIS");
    g.pIS = Decimal(no, "pIS");
    g.adRemIS = Decimal(no, "adRemIS");
    g.uTrib = Texto(no, "uTrib");
    g.qTrib = Decimal(no, "qTrib");
    g.vIS = Decimal(no, "vIS");
}

void TDFeRTCXmlReader::LerIBSCBSTot(const TDODaXmlNode* no, TIBSCBSTot& g)
{
    if (!no) return;
    g.vBCIBSCBS = Decimal(no, "vBCIBSCBS");
    if (No ibs = Filho(no, "gIBS")) {
        if (No uf = Filho(ibs, "gIBSUF")) {
            g.gIBS->gIBSUF->vDif = Decimal(uf, "vDif");
            g.gIBS->gIBSUF->vDevTrib = Decimal(uf, "vDevTrib");
            g.gIBS->gIBSUF->vIBSUF = Decimal(uf, "vIBSUF");
        }
        if (No mun = Filho(ibs, "gIBSMun")) {
            g.gIBS->gIBSMun->vDif = Decimal(mun, "vDif");
            g.gIBS->gIBSMun->vDevTrib = Decimal(mun, "vDevTrib");
            g.gIBS->gIBSMun->vIBSMun = Decimal(mun, "vIBSMun");
        }
        g.gIBS->vIBS = Decimal(ibs, "vIBS");
        g.gIBS->vCredPres = Decimal(ibs, "vCredPres");
        g.gIBS->vCredPresCondSus = Decimal(ibs, "vCredPresCondSus");
    }
    if (No cbs = Filho(no, "gCBS")) {
        g.gCBS->vDif = Decimal(cbs, "vDif");
        g.gCBS->vDevTrib = Decimal(cbs, "vDevTrib");
        g.gCBS->vCBS = Decimal(cbs, "vCBS");
        g.gCBS->vCredPres = Decimal(cbs, "vCredPres");
        g.gCBS->vCredPresCondSus = Decimal(cbs, "vCredPresCondSus");
    }
    if (No mono = Filho(no, "gMono")) {
        TgMono& m = *g.gMono;
        m.vIBSMono = Decimal(mono, "vIBSMono");
        m.vCBSMono = Decimal(mono, "vCBSMono");
        m.vIBSMonoReten = Decimal(mono, "vIBSMonoReten");
        m.vCBSMonoReten = Decimal(mono, "vCBSMonoReten");
        m.vIBSMonoRet = Decimal(mono, "vIBSMonoRet");
        m.vCBSMonoRet = Decimal(mono, "vCBSMonoRet");
    }
    LerEstornoCred(Filho(no, "gEstornoCred"), *g.gEstornoCred);
}

void TDFeRTCXmlReader::LerISTot(const TDODaXmlNode* no, TISTot& g)
{
    if (!no) return;
    g.vIS = Decimal(no, "vIS");
}

void TDFeRTCXmlReader::LerGCompraGov(const TDODaXmlNode* no, TgCompraGov& g)
{
    if (!no) return;
    g.tpEnteGov = StrToTpEnteGov(Texto(no, "tpEnteGov"));
    g.pRedutor = Decimal(no, "pRedutor");
    g.tpOperGov = StrTotpOperGov(Texto(no, "tpOperGov"));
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
    g.chaveAcesso = Texto(no, "chaveAcesso");
    g.nItem = Inteiro(no, "nItem");
}

} // namespace doda
