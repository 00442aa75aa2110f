#include "doda/dfe/nfe/print/DANFeRLComum.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DANFeRL.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

namespace doda {

using namespace platform::report;

TReportFont FontePx(const QString& familia, int pixels, bool negrito)
{
    TReportFont f;
    f.Name = familia;
    f.Size = pixels * 72.0 / 96.0;
    f.Bold = negrito;
    return f;
}

TReportLabel* Rotulo(TReportBand* banda, const QString& texto, int left, int top, int width, int height,
                     const TReportFont& fonte, TReportAlignment alinhamento)
{
    TReportLabel* l = banda->AddLabel(texto, left, top, width, height);
    l->Font = fonte;
    l->Alignment = alinhamento;
    return l;
}

TReportLabel* Memo(TReportBand* banda, int left, int top, int width, int height, const TReportFont& fonte)
{
    TReportLabel* m = Rotulo(banda, QString(), left, top, width, height, fonte);
    m->WordWrap = true;
    m->AutoHeight = true;
    return m;
}

TReportBarcode* BarrasCode128(TReportBand* banda, int left, int top, int width, int height)
{
    auto* b = banda->Add<TReportBarcode>();
    b->Kind = TReportBarcodeKind::bcCode128;
    b->Left = left;
    b->Top = top;
    b->Width = width;
    b->Height = height;
    return b;
}

QString LinhaEndereco(const TenderEmit& e)
{
    QString r = e.xLgr;
    if (e.nro != QLatin1String("0"))
        r += QStringLiteral(", ") + e.nro;
    if (!e.xCpl.isEmpty())
        r += QStringLiteral(", ") + e.xCpl;
    if (!e.xBairro.isEmpty())
        r += QStringLiteral(", ") + e.xBairro;
    r += QStringLiteral(", ") + e.xMun;
    r += QStringLiteral("/ ") + e.UF;
    return r;
}

QStringList CodigosDaChave(const QString& chave)
{
    bool digitos = !chave.isEmpty();
    for (const QChar c : chave) digitos = digitos && c >= u'0' && c <= u'9';
    if (digitos)
        return {chave};
    return {chave.mid(0, 22), chave.mid(22, 22)};
}

QString DescricaoProtocolo(const TNFe& nfe)
{
    const TDODaTipoEmissao tp = nfe.ide->tpEmis;
    if (tp != TDODaTipoEmissao::teNormal && tp != TDODaTipoEmissao::teSCAN)
        return QString();
    switch (nfe.protNFe->cStat) {
    case 100: return QStringLiteral("Protocolo de Autorização");
    case 101:
    case 151:
    case 155: return QStringLiteral("Protocolo de Homologação de Cancelamento");
    case 110: return QStringLiteral("Protocolo de Denegação de Uso");
    default: return QString();
    }
}

QString TextoProtocolo(const TNFe& nfe, const TDODaNFeDANFeRL& danfe)
{
    if (!danfe.Protocolo.isEmpty())
        return danfe.Protocolo;
    return nfe.protNFe->nProt + u' ' + FormatDateTimeBr(nfe.protNFe->dhRecbto);
}

QString MensagemTipoEmissao(const TNFe& nfe, bool cancelada)
{
    QString r;
    if (nfe.ide->tpAmb == TDODaTipoAmbiente::taHomologacao)
        r = QStringLiteral("HOMOLOGAÇÂO - SEM VALOR FISCAL");
    const int cStat = nfe.protNFe->cStat;
    if (cStat > 0) {
        if (cancelada || cStat == 101 || cStat == 151 || cStat == 155)
            r = QStringLiteral("NF-e CANCELADA");
        if (cStat == 110)
            r = QStringLiteral("NF-e DENEGADA");
        if (cStat != 100 && cStat != 101 && cStat != 110 && cStat != 151 && cStat != 155)
            r = nfe.protNFe->xMotivo;
    }
    if (nfe.ide->tpEmis == TDODaTipoEmissao::teContingencia || nfe.ide->tpEmis == TDODaTipoEmissao::teFSDA)
        r = QStringLiteral("DANFE em Contingencia - impresso em decorrencia de problemas tecnicos");
    return r;
}

QString NumeroESerie(const TNFe& nfe, bool formatar)
{
    return QStringLiteral("Número: ") + TfrlDANFeRL::NumeroFormatado(nfe, formatar) + QStringLiteral(" - Série: ") +
           FormatFloatBr(double(nfe.ide->serie), QStringLiteral("000"));
}

} // namespace doda
