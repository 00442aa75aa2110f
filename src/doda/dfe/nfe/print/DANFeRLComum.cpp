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

QString TextoTipoEmissao(const TNFe& nfe)
{
    const bool contingencia =
        nfe.ide->tpEmis == TDODaTipoEmissao::teContingencia || nfe.ide->tpEmis == TDODaTipoEmissao::teFSDA;
    return contingencia ? QStringLiteral("CONTINGENCIA FS-DA") : QStringLiteral("EMISSÃO NORMAL");
}

QString TextoEmitente(const TNFe& nfe, const TDODaNFeDANFeRL& danfe)
{
    return danfe.ManterNomeImpresso(nfe.emit->xNome, nfe.emit->xFant) + u'\n' + LinhaEndereco(*nfe.emit->enderEmit) + u'\n' +
           QStringLiteral("CNPJ: ") + FormatarCNPJouCPF(nfe.emit->CNPJCPF) + QStringLiteral(" IE: ") + nfe.emit->IE;
}

QString TextoDestinatario(const TNFe& nfe)
{
    return nfe.dest->xNome + u'\n' + LinhaEndereco(*nfe.dest->enderDest) + u'\n' + QStringLiteral("CPF/CNPJ: ") +
           FormatarCNPJouCPF(nfe.dest->CNPJCPF) + QStringLiteral(" IE: ") + nfe.dest->IE;
}

void TCaixaChave::Preencher(TReportBand& banda, const TNFe& nfe, const TDODaNFeDANFeRL& danfe) const
{
    const QStringList codigos = CodigosDaChave(ChaveSemPrefixo(nfe.infNFe->Id));
    Barras1->Text = codigos.value(0);
    Barras2->Visible = codigos.size() > 1;
    Barras2->Text = codigos.value(1);
    Chave->Top = (Barras2->Visible ? Barras2 : Barras1)->Bottom() + 2;
    Chave->Text = FormatarChaveEmBlocos(nfe.infNFe->Id);
    Descricao->Top = Chave->Bottom() + 4;
    Protocolo->Top = Descricao->Bottom() + 2;
    const QString descricao = DescricaoProtocolo(nfe);
    Descricao->Text = descricao.isEmpty() ? QStringLiteral("Protocolo de Autorização:") : descricao;
    Protocolo->Text = TextoProtocolo(nfe, danfe);
    banda.Height = Protocolo->Bottom() + 2;
}

void PreencherDestinatario(TReportLabel& memo, TReportLabel& mensagem, const TNFe& nfe, bool cancelada)
{
    memo.Text = TextoDestinatario(nfe);
    const QString msg = MensagemTipoEmissao(nfe, cancelada);
    mensagem.Visible = !msg.isEmpty();
    mensagem.Text = msg;
    memo.Top = msg.isEmpty() ? 20 : 40;
}

} // namespace doda
